#include "lessons/pending_end_actions.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "lessons/narration_timeline.h"
#include "shell/tarvel.h"

namespace app::lessons {

namespace {

struct Pending {
    std::weak_ptr<rt::Object> alive;
    NarrationTimeline* timeline;
    uint64_t entries;  // the timeline's frame entries when it reached its end
    bool looping;
};

std::vector<Pending>& queue() {
    static std::vector<Pending> pending;
    return pending;
}

// 0: the page container's own timeline, 1: the one inside the container's clip, 2: elsewhere.
int placeRank(const NarrationTimeline& t) {
    rt::Clip* con = Tarvel::ROOT ? Tarvel::ROOT->pageContainer() : nullptr;
    if (!con || !t.parent()) return 2;
    if (t.parent() == con) return 0;
    if (t.parent()->parent() == con && t.parent()->name() == "clip") return 1;
    return 2;
}

}  // namespace

void queueEndAction(NarrationTimeline& timeline, bool looping) {
    queue().push_back({timeline.weakSelf(), &timeline, timeline.frameEntries(), looping});
}

void applyPendingEndActions() {
    std::vector<Pending> batch = std::move(queue());
    queue().clear();
    std::vector<std::pair<int, size_t>> order;
    for (size_t i = 0; i < batch.size(); ++i)
        if (!batch[i].alive.expired()) order.emplace_back(placeRank(*batch[i].timeline), i);
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto [rank, i] : order) {
        const Pending& p = batch[i];
        if (p.alive.expired() || !p.timeline->onStage()) continue;
        // Moved since its end (sent to rest by an earlier end action, or to a new label).
        if (p.timeline->frameEntries() != p.entries) continue;
        p.timeline->applyEndAction(p.looping);
    }
}

}  // namespace app::lessons
