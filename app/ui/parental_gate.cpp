/*
 * Puts a multiplication in front of a browser address: show() copies the shared address and draws
 * two factors, and a submit by click or Enter compares the typed number with their product. Frame
 * 1 hides the gate and attaches the listeners, so a show() before it would be undone. The factors
 * and the address belong to each gate, while the random source is shared by all gates.
 */
#include "app/ui/parental_gate.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <random>

#include "app/shell/tarvel.h"
#include "rt/runtime.h"
#include "rt/text.h"

namespace app {

namespace {

ParentalGate::RandomSource& randomSource() {
    // A local static exists from the first call on, whatever the order of start-up. It begins
    // empty, which makes draw() use the default generator.
    static ParentalGate::RandomSource source;
    return source;
}

double defaultUniform() {
    static std::mt19937 generator{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(generator);
}

}  // namespace

ParentalGate::ParentalGate(const rt::SymbolInit& init) : rt::Clip(init) { addFrameScript(1, &ParentalGate::frame1); }

void ParentalGate::frame1() {
    setVisible(false);
    noHandler();
    if (auto* answer = requireAs<rt::TextField>("txt3")) {
        answer->setRestrict("0-9");
        answer->on(rt::events::KEY_DOWN, this, &ParentalGate::keyHandler);
    }
    if (auto* submit = require("mcSubmit")) submit->on(rt::events::CLICK, this, &ParentalGate::clickHandler);
    if (auto* close = require("btnClose")) close->on(rt::events::CLICK, this, &ParentalGate::closeHandler);
}

void ParentalGate::setRandomSource(RandomSource source) { randomSource() = std::move(source); }

ParentalGate::RandomSource ParentalGate::seededSource(uint32_t seed) {
    // Copies of the returned function share this generator, so they continue one sequence instead
    // of each replaying it.
    auto generator = std::make_shared<std::mt19937>(seed);
    return [generator] { return std::uniform_real_distribution<double>(0.0, 1.0)(*generator); };
}

int32_t ParentalGate::draw() {
    // Eleven equal steps: r = 0.5 gives 5.5 and so 5, r = 0.95 gives 10.45 and so 10.
    const double r = randomSource() ? randomSource()() : defaultUniform();
    // A source may round up to 1.0; the number still stays within 0..10.
    return std::clamp(static_cast<int32_t>(std::floor(r * 11)), 0, 10);
}

void ParentalGate::noHandler() {
    randomRounded1 = draw();
    randomRounded2 = draw();
    if (auto* first = requireAs<rt::TextField>("txt1")) first->setText(std::to_string(randomRounded1));
    if (auto* second = requireAs<rt::TextField>("txt2")) second->setText(std::to_string(randomRounded2));
}

void ParentalGate::show() {
    address_ = Tarvel::USER_URL;
    noHandler();
    auto* answer = requireAs<rt::TextField>("txt3");
    if (answer) answer->setText("");
    setVisible(true);
    // The answer can be typed at once, without a tap on its field first.
    if (answer && stage()) stage()->setFocus(answer);
}

void ParentalGate::keyHandler(rt::KeyEvent& e) {
    // Enter submits like the tick, and only while the gate shows.
    if (e.charCode() == 13 && visible()) clickHandler();
}

// Builds the number digit by digit: "007" gives 7 and "100" passes, while "1000" fails at its last
// digit.
int ParentalGate::readAnswer(const std::string& text) {
    if (text.empty()) return -1;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
        if (value > 100) return -1;  // no product is larger; stop before any overflow
    }
    return value;
}

void ParentalGate::clickHandler() {
    auto* answer = requireAs<rt::TextField>("txt3");
    if (!answer) return;
    const int typed = readAnswer(answer->text());
    // An empty field reads as -1, not 0, so it does not pass when a factor is 0.
    if (typed < 0 || typed != randomRounded1 * randomRounded2) return;  // silent: all stays
    setVisible(false);
    // Another gate may have changed the shared address since show(), so this gate's own copy is
    // put back.
    Tarvel::USER_URL = address_;
    try {
        if (auto browser = rt::current().services().browser) browser->open(address_);
    } catch (const std::exception& e) {
        rt::current().trace(std::string("browser: ") + e.what());
    } catch (...) {
        rt::current().trace("browser: failed");
    }
}

void ParentalGate::closeHandler() { setVisible(false); }

}  // namespace app
