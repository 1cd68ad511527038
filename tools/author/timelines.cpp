#include "timelines.h"

#include "art.h"
#include "segment_plan.h"
#include "speech.h"

namespace author {

std::map<std::string, TimelinePlan> planTimelines(const Book& book, Report& report) {
    std::map<std::string, TimelinePlan> plans;
    for (const auto& p : book.pages) {
        for (const auto& t : p.timelines) {
            const std::string where = "page " + std::to_string(p.number) + ": timeline " + t.name;
            if (static_cast<int>(p.items.size()) != t.segments) continue;  // checkLibrary reports it
            if (t.segments < 1) {
                report.error(where + " has no segments");
                continue;
            }
            auto found = plans.find(t.name);
            if (found != plans.end()) {
                if (static_cast<int>(found->second.items.size()) != t.segments)
                    report.error(where + " is given " + std::to_string(t.segments) + " segments here and " +
                                 std::to_string(found->second.items.size()) + " on page " +
                                 std::to_string(found->second.firstPage));
                continue;
            }
            TimelinePlan plan;
            plan.name = t.name;
            plan.companion = t.companion();
            plan.onContainer = t.onContainer();
            plan.captionLang = t.languageFrame() == "en" ? "en" : "hi";
            plan.firstPage = p.number;
            plan.items = p.items;
            std::vector<double> speech;
            for (const auto& it : p.items) {
                plan.scripts.push_back(narrationScript(book, p, it));
                // A companion is timed by the same narration, so its ends fall on its partner's.
                speech.push_back(speechSeconds(plan.scripts.back()));
            }
            SegmentEnds ends = segmentEndsFor(t.name, speech);
            if (!ends.fromTable) report.note(where + ": no segment table; ends spread evenly");
            if (static_cast<int>(ends.ends.size()) != t.segments) {
                // Left unplanned: the timeline's art and sounds are made per item and per end.
                report.error(where + ": the segment table has " + std::to_string(ends.ends.size()) +
                             " segments but the page has " + std::to_string(t.segments) + " items");
                continue;
            }
            plan.ends = ends.ends;
            plans[t.name] = std::move(plan);
        }
    }
    return plans;
}

namespace {

std::string shortSide(const Item& it) { return it.translit.empty() ? it.en : it.translit + "  ·  " + it.en; }

// The art of one segment: the narrated item enlarged on a glowing card.
Json segmentArt(const TimelinePlan& plan, const Item& it) {
    Json kids = Json::array();
    if (plan.onContainer || !plan.companion) {
        const double w = 690, h = 146;
        Json card = place(cardShape(w, h, 36, "#FFF3B0", "#FFB547", 6));
        card["filters"] = Json::array();
        card["filters"].push_back(Json{{"type", "dropShadow"}, {"distance", 6}, {"alpha", 0.3}});
        kids.push_back(card);
        kids.push_back(place(emojiPicture("🔊", 64), 20, 41));  // a picture scales to its box; text would be cut
        kids.push_back(place(textSymbol(it.ur, "urdu", it.ur.size() > 40 ? 36 : 54, "#4A2C0F", 580, 92), 90, 4));
        kids.push_back(place(textSymbol(shortSide(it), "latin", 22, "#8A6A4A", 580, 40), 90, 100));
    } else {
        const bool hindi = plan.captionLang == "hi" && !it.devanagari.empty();
        const std::string caption = hindi ? it.devanagari : it.translit;
        kids.push_back(place(cardShape(690, 104, 30, "#E8F6F4", "#4DB6AC", 4)));
        kids.push_back(place(textSymbol(caption, hindi ? "hindi" : "latin", 46, "#2E8C83", 650, 90, "center", true), 20, 7));
    }
    return {{"kind", "clip"}, {"children", kids}};
}

}  // namespace

void addTimelines(LibraryModel& lib, const std::map<std::string, TimelinePlan>& plans) {
    for (const auto& [name, plan] : plans) {
        Json labels = Json::object(), children = Json::array(), sounds = Json::array();
        const int n = static_cast<int>(plan.ends.size());
        for (int k = 1; k <= n; ++k) {
            const int from = plan.labelFrame(k), to = plan.ends[static_cast<size_t>(k - 1)];
            labels["_" + std::to_string(k)] = from;
            const Item& it = plan.items[static_cast<size_t>(k - 1)];
            Json p = place(segmentArt(plan, it), 30, plan.onContainer ? 944 : 128);
            p["frames"] = op(from, to);
            p["keys"] = Json::array({Json{{"frame", from}, {"alpha", 0.35}, {"y", plan.onContainer ? 960 : 138}},
                                     Json{{"frame", std::min(from + 5, to)}, {"alpha", 1}, {"y", plan.onContainer ? 944 : 128},
                                          {"tween", true}}});
            children.push_back(p);
            if (!plan.companion) {
                lib.addSound(plan.soundName(k), plan.scripts[static_cast<size_t>(k - 1)]);
                sounds.push_back(Json{{"frame", from}, {"sound", plan.soundName(k)}});
            }
        }
        lib.add({{"name", name}, {"kind", "clip"}, {"class", name}, {"frames", plan.ends.back()}, {"labels", labels},
                 {"autoplay", false}, {"children", children}, {"sounds", sounds}});
    }
}

}  // namespace author
