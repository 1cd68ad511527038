#pragma once
// The more-apps button that a page of the book carries: a click on it shows its own parental
// gate for the maker's apps page. It does not open the about screen.
#include "rt/clip.h"
#include "rt/event.h"

namespace app {

class ParentalGate;

class MoreAppsButton : public rt::Clip {
public:
    explicit MoreAppsButton(const rt::SymbolInit& init);

    void clickHandler(rt::Event& e);
    ParentalGate* gate() const;

private:
    void frame1();
};

}  // namespace app
