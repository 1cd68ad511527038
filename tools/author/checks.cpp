/*
 * Checks a built symbol library against the book, the timeline plans and the writing tables,
 * collecting errors and notes in a Report so that one run can show many problems. checkLibrary
 * goes through references, pages, narration lengths and language labels in that order, and gives
 * up early only when mcCon is missing. checkTextSizes is a separate pass over text symbols. The
 * recursive walks start from every named symbol and descend only into symbols nested inline, so a
 * named symbol is not walked again for each placement.
 */
#include "checks.h"

#include <algorithm>
#include <functional>
#include <set>
#include <sstream>

#include "pages.h"
#include "segment_plan.h"
#include "speech.h"

namespace author {

namespace {

// Instance names that are always language label clips.
const std::set<std::string> kLabelInstances = {"mcTitle",          "lbl",   "mcHeadSelection", "huru_fe_tahazzi_txt",
                                               "page_no_dale",     "se_mc", "mcHead",          "KHADAJ_TXT",
                                               "bookmarkTopBorder"};

// A placement without "frames" shows on every frame, a number means that single frame, and a pair
// is inclusive at both ends: [2, 5] covers 2, 3, 4 and 5.
bool onFrame(const Json& placement, int frame) {
    if (!placement.contains("frames")) return true;
    const Json& f = placement["frames"];
    if (f.is_number()) return f.get<int>() == frame;
    return f[0].get<int>() <= frame && frame <= f[1].get<int>();
}

// The placements named `name` among a clip's children on `frame` (0: any frame).
std::vector<const Json*> childrenNamed(const Json& clip, const std::string& name, int frame = 0) {
    // The pointers lead into `clip` itself, so the caller must keep that object alive and
    // unchanged while using them.
    std::vector<const Json*> out;
    if (!clip.contains("children")) return out;
    for (const auto& c : clip["children"])
        if (c.value("name", std::string()) == name && (frame == 0 || onFrame(c, frame))) out.push_back(&c);
    return out;
}

// The symbol a placement shows (inline or by name), or null.
const Json* symbolOf(const LibraryModel& lib, const Json& placement) {
    const Json& s = placement.at("symbol");
    if (s.is_object()) return &s;
    const std::string n = s.get<std::string>();
    // Null is not reported here. Callers skip it, because checkReferences has already run and
    // named the unknown symbol.
    return lib.has(n) ? &lib.symbol(n) : nullptr;
}

// Every label that a page's senders can send: its item buttons' numbers, and on a stepper its frames.
std::set<std::string> labelsSent(const LibraryModel& lib, const Page& p, const Json& content, int letters) {
    std::set<std::string> out;
    auto addButtons = [&](const Json& clip) {
        for (const Json* con : childrenNamed(clip, "mcBtnCon"))
            if (const Json* s = symbolOf(lib, *con))
                for (const auto& b : s->value("children", Json::array())) {
                    const std::string n = b.value("name", std::string());
                    // A button's label is its name with "btn" replaced by "_", so "btn3" sends
                    // "_3". Children with other names send nothing.
                    if (n.rfind("btn", 0) == 0) out.insert("_" + n.substr(3));
                }
    };
    addButtons(content);
    // These contents step through their frames and send one label per frame: with 3 frames that is
    // "_1", "_2" and "_3".
    if (p.kind == PageKind::Alphabet || p.kind == PageKind::AllLettersWriting)
        for (int k = 1; k <= content.value("frames", 1); ++k) out.insert("_" + std::to_string(k));
    if (p.kind == PageKind::RandomTiles)
        for (const Json* tiles : childrenNamed(content, "mcRandomAlim"))
            if (const Json* s = symbolOf(lib, *tiles)) {
                // The labels stop at the smaller of the two numbers: 12 tiles with 10 letters send
                // "_1" to "_10".
                const int count = static_cast<int>(s->value("children", Json::array()).size());
                for (int k = 1; k <= std::min(count, letters); ++k) out.insert("_" + std::to_string(k));
            }
    return out;
}

void checkLanguageClip(const Json& sym, const std::string& where, Report& report) {
    const Json labels = sym.value("labels", Json::object());
    for (const char* l : {"ur", "en", "hi"})
        if (!labels.contains(l))
            report.error(where + ": language label clip lacks the frame \"" + std::string(l) + "\"");
}

void checkReferences(const LibraryModel& lib, Report& report) {
    // A std::function rather than a plain lambda, because the walk has to call itself for inline
    // symbols.
    std::function<void(const Json&, const std::string&)> walk = [&](const Json& s, const std::string& where) {
        const std::string kind = s.value("kind", std::string("clip"));
        if (kind == "button") {
            for (const char* st : {"up", "over", "down", "hit"})
                if (s.contains(st) && s[st].is_string() && !lib.has(s[st].get<std::string>()))
                    report.error(where + ": button state " + st + " names unknown symbol \"" +
                                 s[st].get<std::string>() + "\"");
        }
        for (const auto& c : s.value("children", Json::array())) {
            // A name is only looked up, since the loop at the end visits that symbol by itself. An
            // inline symbol is not in that list and must be walked from here, under the name of
            // the symbol that holds it.
            if (c.at("symbol").is_string()) {
                const std::string n = c["symbol"].get<std::string>();
                if (!lib.has(n)) report.error(where + ": places unknown symbol \"" + n + "\"");
            } else {
                walk(c["symbol"], where);
            }
            // A mask is given by instance name and must be found among the children of the same
            // clip, on whatever frame.
            if (c.contains("mask") && childrenNamed(s, c["mask"].get<std::string>()).empty())
                report.error(where + ": mask \"" + c["mask"].get<std::string>() + "\" is no sibling");
        }
    };
    for (const auto& s : lib.symbols()) walk(s, "symbol \"" + s.at("name").get<std::string>() + "\"");
}

std::string fontName(const std::string& font) {
    if (font == "urdu") return "Urdu";
    if (font == "hindi") return "Devanagari";
    return "Latin";
}

}  // namespace

void checkTextSizes(const LibraryModel& lib, const Style& style, Report& report) {
    std::function<void(const Json&, const std::string&)> walk = [&](const Json& s, const std::string& where) {
        if (s.value("kind", std::string()) == "text") {
            const std::string font = s.value("font", std::string("latin"));
            const double size = s.value("size", 0.0), floor = style.smallestText(font);
            if (size < floor) {
                // The size is cut, not rounded, to one decimal: 17.96 prints as 17.9. Rounded, it
                // would read 18 and seem to meet a floor of 18.
                std::ostringstream e;
                e << where << ": " << fontName(font) << " text \"" << s.value("text", std::string()) << "\" is "
                  << static_cast<int>(size * 10) / 10.0 << " px, below the " << floor
                  << " px a child can read; give it a larger size or a larger box";
                report.error(e.str());
            }
        }
        int i = 0;
        for (const auto& c : s.value("children", Json::array())) {
            if (c.at("symbol").is_object())
                walk(c["symbol"], where + ": children[" + std::to_string(i) + "]" +
                                      (c.contains("name") ? " " + c["name"].get<std::string>() : ""));
            // Counted for named placements too, so that the index in the message is the child's
            // true position in the list.
            ++i;
        }
    };
    for (const auto& s : lib.symbols()) walk(s, "symbol \"" + s.at("name").get<std::string>() + "\"");
}

// `plans` is keyed by timeline name and `writing` by page number. `shortSpans` is keyed by
// timeline name and then by segment number as a string, counted from 1. The library must be
// complete by now, timelines included, as the checks only read it.
void checkLibrary(const LibraryModel& lib, const Book& book, const std::map<std::string, TimelinePlan>& plans,
                  const std::map<int, WritingItems>& writing, const Json& shortSpans, int letters, Report& report) {
    // This goes first because the later checks pass over names they cannot resolve and rely on the
    // error given here.
    checkReferences(lib, report);
    if (!lib.has("mcCon")) {
        report.error("no page container mcCon");
        return;
    }
    const Json& con = lib.symbol("mcCon");
    const Json conLabels = con.value("labels", Json::object());

    // Pages: the content's instance name, item counts, labels sent and the narration's fit.
    struct Fit {
        double margin;
        std::string what;
    };
    std::vector<Fit> fits;
    for (const auto& p : book.pages) {
        const std::string where = "page " + std::to_string(p.number);
        // The frame of mcCon is the page number, so page 12 is looked for on frame 12.
        auto clips = childrenNamed(con, "clip", p.number);
        if (p.fixed && !clips.empty()) report.error(where + ": fixed page carries a child named clip");
        if (!p.fixed && clips.empty()) report.error(where + ": scrolling page has no content named clip");
        if (p.hasOwnTimeline() && clips.empty())
            report.error(where + ": a page with a timeline of its own must stand as clip");

        const Json* content = lib.has(contentSymbol(p)) ? &lib.symbol(contentSymbol(p)) : nullptr;
        if (!content) {
            report.error(where + ": no content symbol " + contentSymbol(p));
            // Everything below reads the content symbol, so the rest of this page is skipped and
            // the next page is still checked.
            continue;
        }
        const std::set<std::string> sent = labelsSent(lib, p, *content, letters);
        for (const auto& t : p.timelines) {
            if (static_cast<int>(p.items.size()) != t.segments)
                report.error(where + ": " + std::to_string(p.items.size()) + " items but timeline " + t.name + " has " +
                             std::to_string(t.segments) + " segments");
            if (!lib.has(t.name)) continue;  // left unbuilt, and reported, by planTimelines or just above
            const Json tl = lib.symbol(t.name).value("labels", Json::object());
            // The check runs one way: a label that is sent must exist on the timeline, but a
            // timeline may have labels that no button sends.
            for (const auto& l : sent)
                if (!tl.contains(l)) report.error(where + ": sends label " + l + " that timeline " + t.name + " lacks");
        }
        if (p.kind == PageKind::ChapterList) {
            // Each frame of the chapter list may hold its own button container, so the frames are
            // searched one by one.
            for (int f = 1; f <= content->value("frames", 1); ++f)
                for (const Json* bc : childrenNamed(*content, "mcBtnCon", f))
                    if (const Json* s = symbolOf(lib, *bc))
                        for (const auto& b : s->value("children", Json::array())) {
                            const std::string n = b.value("name", std::string());
                            // The prefix test must stay in front: it short-circuits, and substr(4)
                            // would throw on a name shorter than four characters. After it,
                            // "btn_x" needs a frame label "x" on mcCon.
                            if (n.rfind("btn_", 0) != 0 || !conLabels.contains(n.substr(4)))
                                report.error(where + ": chapter button " + n + " names no frame label of mcCon");
                        }
            checkLanguageClip(*content, "mcChapterList", report);
        }
        auto w = writing.find(p.number);
        if (w != writing.end()) {
            if (!lib.has(w->second.strip)) {
                report.error(where + ": strip " + w->second.strip + " is missing");
            } else {
                int buttons = 0;
                // Only children whose names start with "btn" count, so other artwork on the strip
                // does not upset the comparison with the item table.
                for (const auto& b : lib.symbol(w->second.strip).value("children", Json::array()))
                    if (b.value("name", std::string()).rfind("btn", 0) == 0) ++buttons;
                if (buttons != w->second.items)
                    report.error(where + ": strip " + w->second.strip + " has " + std::to_string(buttons) +
                                 " buttons but the item table has " + std::to_string(w->second.items) + " items");
            }
        }
    }
    for (const auto& [name, plan] : plans) {
        // Companion plans are neither measured against their speech nor listed among the tightest.
        if (plan.companion) continue;
        for (size_t k = 1; k <= plan.ends.size(); ++k) {
            // Both ends belong to the segment, hence the + 1: a label on frame 10 and an end on
            // frame 50 give 41 frames. Segments count from 1 but the vectors from 0, so segment k
            // reads index k - 1.
            const int span = plan.ends[k - 1] - plan.labelFrame(static_cast<int>(k)) + 1;
            const double need = speechSeconds(plan.scripts[k - 1]) * kFps;
            std::ostringstream what;
            // `need` is rounded only for the message. A need of 40.2 prints as 40 but still
            // exceeds a span of 40, because the comparisons below use the exact value.
            what << name << " segment " << k << ": " << span << " frames for about " << static_cast<int>(need + 0.5)
                 << " frames of narration";
            // The exception list is checked both ways. A listed segment that is too long becomes a
            // note, an unlisted one an error, and a listed one that fits is an error as well, so
            // outdated entries have to be removed.
            const bool excused = shortSpans.contains(name) && shortSpans[name].contains(std::to_string(k));
            if (need > span && excused)
                report.note("allowed short span: " + what.str());
            else if (need > span)
                report.error(what.str() + " (the narration does not fit)");
            else if (excused)
                report.error(what.str() + ": listed as a short span, but the narration fits");
            // Allowed segments would otherwise fill the list of tightest ones with negative
            // margins that are already accepted.
            if (excused) continue;
            fits.push_back({span - need, what.str()});
        }
    }
    // Smallest margin first: a span of 50 with a need of 44.5 has 5.5 to spare. Segments that
    // failed above have negative margins and lead the list.
    std::sort(fits.begin(), fits.end(), [](const Fit& a, const Fit& b) { return a.margin < b.margin; });
    for (size_t i = 0; i < std::min<size_t>(5, fits.size()); ++i) report.note("tightest narration: " + fits[i].what);

    // Language label clips: every clip placed under a label's instance name, and every label source.
    std::set<std::string> seen;
    std::function<void(const Json&, const std::string&)> walk = [&](const Json& s, const std::string& where) {
        // A symbol marked as a language label is checked even if no placement uses it or its
        // instance name is not in kLabelInstances.
        if (s.value("languageLabel", false)) checkLanguageClip(s, where, report);
        for (const auto& c : s.value("children", Json::array())) {
            const std::string inst = c.value("name", std::string());
            // value() returned a copy of the children, so for an inline symbol this pointer leads
            // into that copy and must not be kept beyond the loop.
            const Json* sym = symbolOf(lib, c);
            if (sym && kLabelInstances.count(inst)) {
                // The key is the symbol's own name where it has one, so a label shared by many
                // placements is checked and reported once. An unnamed inline symbol is keyed by
                // where it stands.
                const std::string key = sym->value("name", where + "/" + inst);
                if (seen.insert(key).second) checkLanguageClip(*sym, "label clip " + inst + " (" + key + ")", report);
            }
            if (c.at("symbol").is_object()) walk(c["symbol"], where);
        }
    };
    for (const auto& s : lib.symbols()) walk(s, "symbol \"" + s.at("name").get<std::string>() + "\"");
    // The choice label inside mcSelection2 is found through the symbol placed there.
    for (const auto& s : lib.symbols())
        for (const auto& c : s.value("children", Json::array()))
            if (c.value("name", std::string()) == "mcSelection2")
                if (const Json* sel = symbolOf(lib, c))
                    for (const auto& l : sel->value("children", Json::array()))
                        if (l.value("name", std::string()) == "mcChapterList")
                            if (const Json* ls = symbolOf(lib, l))
                                checkLanguageClip(*ls, "label clip mcChapterList of mcSelection2", report);
}

}  // namespace author
