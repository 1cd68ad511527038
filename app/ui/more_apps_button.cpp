#include "app/ui/more_apps_button.h"

#include "app/shell/constants.h"
#include "app/shell/tarvel.h"
#include "app/ui/parental_gate.h"
#include "rt/runtime.h"

namespace app {

MoreAppsButton::MoreAppsButton(const rt::SymbolInit& init) : rt::Clip(init) {
    addFrameScript(1, &MoreAppsButton::frame1);
}

void MoreAppsButton::frame1() { on(rt::events::CLICK, this, &MoreAppsButton::clickHandler); }

ParentalGate* MoreAppsButton::gate() const { return requireAs<ParentalGate>("mcParenalControl"); }

void MoreAppsButton::clickHandler(rt::Event& e) {
    ParentalGate* own = gate();
    if (!own) return;
    // The gate is a child of the button, so its clicks bubble up here: they are the gate's alone.
    if (e.target() && own->contains(e.target())) return;
    Tarvel::USER_URL = Constants::strMoreApps;  // on iOS the start-up swap already chose the iOS page
    own->show();
}

}  // namespace app
