/*
 * Turns the timelines named by the book's pages into clip symbols in two passes. Planning collects
 * each timeline's items, narration scripts and segment end frames, and reports what does not
 * agree. Building then walks those ends to place one card or caption per segment, with its label,
 * its fade keys and, unless the timeline is a companion, its sound. Building does no checks of its
 * own: it relies on each plan having at least one segment and equally many items, scripts and
 * ends.
 */
#include "timelines.h"

#include "art.h"
#include "layout.h"
#include "segment_plan.h"
#include "speech.h"

namespace author {

std::map<std::string, TimelinePlan> planTimelines(const Book& book, Report& report) {
    std::map<std::string, TimelinePlan> plans;
    for (const auto& p : book.pages) {
        for (const auto& t : p.timelines) {
            const std::string where = "page " + std::to_string(p.number) + ": timeline " + t.name;
            // Past this point the page has exactly one item per segment, which is what lets
            // scripts and ends share the items' index.
            if (static_cast<int>(p.items.size()) != t.segments) continue;  // checkLibrary reports it
            if (t.segments < 1) {
                report.error(where + " has no segments");
                continue;
            }
            auto found = plans.find(t.name);
            // The first page that yields a plan fixes the items and scripts. A later page naming
            // the same timeline adds nothing; its segment count is compared and the first plan
            // stands even when they differ.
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
            // Without a table, the longest narration sets every span. If that is 24 spoken
            // characters, it takes 24 / 12 + 0.3 = 2.3 s; with the half second of quiet, 2.8 * 24
            // = 67.2 rounds up to 68 frames, so the ends are 69, 137 and so on.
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

// The art of one segment: the narrated item enlarged on a glowing card, or on a companion the
// caption alone.
Json segmentArt(const LayoutNode& N, const TimelinePlan& plan, const Item& it) {
    Json kids = Json::array();
    // The caption alone needs both conditions: a companion that is not on a container. A companion
    // on a container still gets the full card.
    if (plan.onContainer || !plan.companion) {
        const LayoutNode c = N["item"];
        const LayoutNode speaker = c["speaker"], text = c["text"], gloss = c["gloss"];
        Json card =
            place(cardShape(c.num("w"), c.num("h"), c.num("r"), c.str("fill"), c.str("line"), c.num("lineWidth")));
        card["filters"] = Json::array();
        card["filters"].push_back(Json{
            {"type", "dropShadow"}, {"distance", c["shadow"].num("distance")}, {"alpha", c["shadow"].num("alpha")}});
        kids.push_back(card);
        // A picture scales to its box; text would be cut.
        kids.push_back(
            place(emojiPicture(speaker.str("emoji"), speaker.num("size")), speaker.num("x"), speaker.num("y")));
        // The length compared with longOver is in UTF-8 bytes, not letters: ten Arabic-script
        // letters of two bytes each count as 20.
        const double size =
            static_cast<double>(it.ur.size()) > text.num("longOver") ? text.num("sizeLong") : text.num("size");
        kids.push_back(place(textSymbol(it.ur, "urdu", size, text.str("color"), text.num("w"), text.num("h")),
                             text.num("x"), text.num("y")));
        // The separator appears only between two parts; an item without a transliteration shows
        // its English text alone.
        const std::string side = it.translit.empty() ? it.en : it.translit + gloss.str("separator") + it.en;
        kids.push_back(place(textSymbol(side, "latin", gloss.num("size"), gloss.str("color"), gloss.num("w"),
                                        gloss.num("h"), "center", false, true),
                             gloss.num("x"), gloss.num("y")));
    } else {
        const LayoutNode c = N["caption"];
        const LayoutNode text = c["text"];
        // A Hindi caption whose item has no Devanagari falls back to the transliteration, and the
        // font follows the text actually chosen, not the plan's language.
        const bool hindi = plan.captionLang == "hi" && !it.devanagari.empty();
        const std::string caption = hindi ? it.devanagari : it.translit;
        kids.push_back(
            place(cardShape(c.num("w"), c.num("h"), c.num("r"), c.str("fill"), c.str("line"), c.num("lineWidth"))));
        kids.push_back(place(textSymbol(caption, hindi ? "hindi" : "latin", text.num("size"), text.str("color"),
                                        text.num("w"), text.num("h"), "center", true),
                             text.num("x"), text.num("y")));
    }
    return {{"kind", "clip"}, {"children", kids}};
}

}  // namespace

// Expects plans that passed planTimelines. They come from a std::map, so the symbols are added in
// name order, whatever the page order was.
void addTimelines(LibraryModel& lib, const std::map<std::string, TimelinePlan>& plans, const LayoutNode& layout) {
    const LayoutNode N = layout["narration"];
    const LayoutNode enter = N["enter"], leave = N["leave"];
    for (const auto& [name, plan] : plans) {
        Json labels = Json::object(), children = Json::array(), sounds = Json::array();
        const int n = static_cast<int>(plan.ends.size());
        for (int k = 1; k <= n; ++k) {
            // Segments are contiguous: with ends 69 and 137, segment 1 covers frames 2 to 69 and
            // segment 2 covers 70 to 137.
            const int from = plan.labelFrame(k), to = plan.ends[static_cast<size_t>(k - 1)];
            labels["_" + std::to_string(k)] = from;
            const Item& it = plan.items[static_cast<size_t>(k - 1)];
            const double y = N.num(plan.onContainer ? "yOnContainer" : "yOnPage");
            const double drop = enter.num(plan.onContainer ? "dropOnContainer" : "dropOnPage");
            // The card is gone by the segment's last frame, where a stopped timeline rests and a
            // repeat starts again: shown for the narration and a little after, never for the whole
            // segment.
            const int narration =
                static_cast<int>(speechSeconds(plan.scripts[static_cast<size_t>(k - 1)]) * kFps + 0.5);
            // For a segment on frames 70 to 137 with 2.3 s of speech, narration is 55 frames; if
            // the two leave values add up to 10, gone is min(136, 135) = 135. The inner max covers
            // a segment of a single frame, where to - 1 would fall before from.
            const int gone = std::min(std::max(from, to - 1),
                                      from + narration + leave.whole("afterNarration") + leave.whole("frames"));
            // Both clamps keep from <= shown <= sinks <= gone in a short segment, provided the
            // layout's frame counts are not negative. When time runs out, the still stretch
            // between shown and sinks shrinks first, and keys may then share a frame.
            const int shown = std::min(from + enter.whole("frames"), gone);
            const int sinks = std::max(shown, gone - leave.whole("frames"));
            Json p = place(segmentArt(N, plan, it), N.num("x"), y);
            p["frames"] = op(from, gone);
            // Alpha and y change only from the first key to shown and from sinks to gone, and the
            // key that ends each change carries the tween flag. The keys at shown and sinks hold
            // equal values, so the card stays still between them.
            p["keys"] =
                Json::array({Json{{"frame", from}, {"alpha", enter.num("alpha")}, {"y", y + drop}},
                             Json{{"frame", shown}, {"alpha", 1}, {"y", y}, {"tween", true}},
                             Json{{"frame", sinks}, {"alpha", 1}, {"y", y}},
                             Json{{"frame", gone}, {"alpha", 0}, {"y", y + leave.num("drop")}, {"tween", true}}});
            children.push_back(p);
            // A companion runs beside a partner that already plays the narration, so sounds here
            // would be heard twice. For the others, the registered sound and the frame entry must
            // use the same soundName(k), or the entry would name a sound this loop never added.
            if (!plan.companion) {
                lib.addSound(plan.soundName(k), plan.scripts[static_cast<size_t>(k - 1)]);
                sounds.push_back(Json{{"frame", from}, {"sound", plan.soundName(k)}});
            }
        }
        // The last end is also the frame count, because ends are absolute frames that already
        // include rest frame 1.
        lib.add({{"name", name},
                 {"kind", "clip"},
                 {"class", name},
                 {"frames", plan.ends.back()},
                 {"labels", labels},
                 {"autoplay", false},
                 {"children", children},
                 {"sounds", sounds}});
    }
}

}  // namespace author
