#pragma once
// A narration timeline: an authored clip cut into numbered segments, one per item of its page.
// Frame 1 rests; label "_k" starts segment k; the k-th segment end stops the timeline and applies
// the timeline's end action. One class serves every timeline of the book: the segment table
// named like the symbol says where the ends lie and which end action they apply.
#include <cstdint>

#include "app/lessons/narration_tables.h"
#include "rt/clip.h"

namespace app::lessons {

class NarrationTimeline : public rt::Clip {
public:
    explicit NarrationTimeline(const rt::SymbolInit& init);

    // The segment table of this timeline, or null for a symbol the tables do not list (such a
    // clip only rests).
    const NarrationTable* table() const { return table_; }

private:
    void restFrame();
    void segmentEnd();
    // Applies the end action of a segment end reached earlier in this tick, with the loop switch
    // as it stood there; run at the end of the tick, never by a frame script itself.
    void applyEndAction(bool looping);
    void playFromLastLabel();

    const NarrationTable* table_ = nullptr;
};

}  // namespace app::lessons
