// Steppers: registration, removal and one step each pass.
#include "rt/steppers.h"

#include <algorithm>

namespace rt {

// Ids count upwards and are not reused after remove(), so an old id cannot hit a newer stepper.
int Steppers::add(std::function<void(double)> step, std::function<bool()> busy) {
    int id = ++seq_;
    steppers_.push_back({id, std::move(step), std::move(busy)});
    return id;
}

bool Steppers::busy() const {
    // A stepper without a busy function always counts as busy.
    return std::any_of(steppers_.begin(), steppers_.end(), [](const Stepper& s) { return !s.busy || s.busy(); });
}

void Steppers::remove(int id) {
    std::erase_if(steppers_, [id](const Stepper& s) { return s.id == id; });
}

void Steppers::stepAll(double nowMs) {
    // Works on a copy because a step may add or remove steppers: added ones wait for the next
    // pass, removed ones are skipped.
    auto steppers = steppers_;
    for (auto& s : steppers) {
        bool still = std::any_of(steppers_.begin(), steppers_.end(), [&](const Stepper& x) { return x.id == s.id; });
        if (still && s.step) s.step(nowMs);
    }
}

}  // namespace rt
