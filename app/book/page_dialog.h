#pragma once
// The page-number dialog: opens the page whose number is typed (1 to the page count).
#include <string>

#include "rt/clip.h"
#include "rt/event.h"

namespace app {

class PageDialog : public rt::Clip {
public:
    explicit PageDialog(const rt::SymbolInit& init);

    void dilayCall1();
    void goHandler();
    void keyHandler(rt::KeyEvent& e);
    void closeHandler();

    // The typed text as a page number: "" is 0, leading zeros count for nothing, and a value
    // above `limit` is returned as limit + 1 (no overflow for any length).
    static int parsePage(const std::string& text, int limit);

private:
    void frame1();
    rt::Clip* container() const;
};

}  // namespace app
