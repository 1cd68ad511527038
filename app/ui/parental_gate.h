#pragma once
// The parental gate in front of every external link: it shows two numbers from 0 to 10 and,
// once the adult has typed their product, hides and opens in the system browser the address
// it was shown for. Whoever shows the gate sets Tarvel::USER_URL first; the gate keeps that
// address, so a second gate shown and closed while this one stays up cannot change where this
// one leads.
#include <cstdint>
#include <functional>
#include <string>

#include "rt/clip.h"

namespace app {

class ParentalGate : public rt::Clip {
public:
    explicit ParentalGate(const rt::SymbolInit& init);

    // Draws two new numbers and shows them in txt1 and txt2.
    void noHandler();
    // Submit: a right answer hides the gate and opens the address; a wrong one changes nothing.
    void clickHandler();
    // Close: hides the gate; numbers, typed text and address stay.
    void closeHandler();
    // Makes the gate visible for a new answer: new numbers and an empty answer field, so that
    // an answer left from an adult's earlier pass can never let a child through. The gate leads
    // to Tarvel::USER_URL as it stands now.
    void show();
    // The address a right answer opens: the one the gate was last shown for.
    const std::string& address() const { return address_; }
    // Enter in the answer field submits.
    void keyHandler(rt::KeyEvent& e);

    int32_t randomRounded1 = 0;
    int32_t randomRounded2 = 0;

    // The answer field's text as a number from 0 to 100 (leading zeros allowed), or -1 for
    // an empty text, any character but a digit, or a value over 100 of any length.
    static int readAnswer(const std::string& text);

    // The source of uniform numbers in [0, 1) behind the draws. Tests set a fixed or seeded
    // one; null puts back the default (a generator seeded from the system's entropy).
    using RandomSource = std::function<double()>;
    static void setRandomSource(RandomSource source);
    static RandomSource seededSource(uint32_t seed);

private:
    void frame1();
    std::string address_;
    static int32_t draw();
};

}  // namespace app
