// What the built library's art tells a child about its controls: a control that does nothing
// does not look live, and narrating, stepping through a page's items and turning the page each
// show an icon of their own.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "book_source.h"

using Json = nlohmann::json;

namespace {

const Json& library() { return content_test::libraryJson(); }

// The index is built on the first call and holds pointers into the library's JSON, so that JSON
// must stay unchanged while the tests run. If two symbols had one name, the later would win. An
// unknown name throws, which fails the test at once instead of letting it go on with an empty
// symbol.
const Json& symbol(const std::string& name) {
    static const std::map<std::string, const Json*> index = [] {
        std::map<std::string, const Json*> m;
        for (const auto& s : library()["symbols"]) m[s["name"].get<std::string>()] = &s;
        return m;
    }();
    auto it = index.find(name);
    if (it == index.end()) throw std::runtime_error("no symbol " + name);
    return *it->second;
}

// Every "icon_*" symbol drawn by a symbol, through the symbols it places.
std::set<std::string> iconsOf(const Json& s) {
    std::set<std::string> out;
    std::function<void(const Json&)> walk = [&](const Json& sym) {
        // A symbol without a kind counts as a clip. Of a button only the "up" state is followed,
        // so an icon that shows only in another state is not found.
        if (sym.value("kind", "clip") == "button") {
            walk(symbol(sym["up"].get<std::string>()));
            return;
        }
        for (const auto& c : sym.value("children", Json::array())) {
            // A child carries its symbol either written out in place, which is walked directly, or
            // as a name to look up.
            if (c["symbol"].is_object()) {
                walk(c["symbol"]);
                continue;
            }
            const std::string n = c["symbol"].get<std::string>();
            // An icon is recorded by name and not entered; anything else is searched deeper.
            if (n.rfind("icon_", 0) == 0)
                out.insert(n);
            else
                walk(symbol(n));
        }
    };
    walk(s);
    return out;
}

// The placement named `name` among a clip's children.
const Json& childNamed(const Json& clip, const std::string& name) {
    for (const auto& c : clip["children"])
        if (c.value("name", "") == name) return c;
    throw std::runtime_error(clip.value("name", "?") + " has no child " + name);
}

// Both branches yield a reference into the library's JSON, so callers may keep the result without
// a copy.
const Json& placed(const Json& placement) {
    return placement["symbol"].is_object() ? placement["symbol"] : symbol(placement["symbol"].get<std::string>());
}

// The content symbols of the pages of one kind.
std::vector<std::string> pagesOfKind(const std::string& kind) {
    std::vector<std::string> out;
    for (const auto& p : content_test::book()["pages"])
        if (p.value("kind", "") == kind) out.push_back(p["symbol"].get<std::string>());
    return out;
}

// Looks at direct children only; the presence of a "filters" key is enough, whatever it holds.
bool hasShadow(const Json& clip) {
    for (const auto& c : clip.value("children", Json::array()))
        if (c.contains("filters")) return true;
    return false;
}

}  // namespace

TEST(ControlsArt, TheDummyPlayButtonDoesNotLookLive) {
    const auto pages = pagesOfKind("writing (all letters)");
    // With no page of this kind the loop would check nothing and still pass.
    ASSERT_FALSE(pages.empty());
    for (const auto& page : pages) {
        const Json& dummy = placed(childNamed(symbol(page), "btnPlayDummy"));
        const Json& up = symbol(dummy["up"].get<std::string>());
        const Json& live = symbol(placed(childNamed(symbol(page), "btnPlay"))["up"].get<std::string>());
        EXPECT_TRUE(iconsOf(up).empty()) << page << ": the dummy shows an icon";
        EXPECT_FALSE(hasShadow(up)) << page << ": the dummy stands out of the page like a live button";
        EXPECT_TRUE(hasShadow(live)) << page << ": the live play button lost its shadow, so nothing tells them apart";
        // Equal child lists in "down" and "up" mean that a press changes nothing in the drawing.
        EXPECT_EQ(symbol(dummy["down"].get<std::string>())["children"], up["children"])
            << page << ": the dummy gives way under a finger like a live button";
    }
}

TEST(ControlsArt, NarratingItemSteppingAndPageTurningNeverShareAnIcon) {
    // The bar's page turns.
    std::set<std::string> pageTurn = iconsOf(symbol("BookPrev"));
    for (const auto& i : iconsOf(symbol("BookNext"))) pageTurn.insert(i);
    std::set<std::string> narrate, itemStep;
    for (const char* kind : {"alphabet", "writing (all letters)", "writing (scrolling strip)"})
        for (const auto& page : pagesOfKind(kind)) {
            const Json& content = symbol(page);
            for (const auto& c : content["children"]) {
                const std::string n = c.value("name", "");
                // Here pageTurn only stands for "neither": a child such as "btnPlayDummy" lands on
                // it and is skipped by the address check below, so the set keeps just the bar's
                // icons. "btnNext" goes to itemStep.
                auto& into = n == "btnPlay" ? narrate : (n == "btnPrev" || n == "btnNext") ? itemStep : pageTurn;
                if (&into == &pageTurn) continue;
                const auto icons = iconsOf(placed(c));
                // A control without an icon adds nothing to its set, so the comparisons below
                // could not notice it.
                EXPECT_FALSE(icons.empty()) << page << "." << n << " shows no icon";
                into.insert(icons.begin(), icons.end());
            }
        }
    // An empty set shares nothing with another, so the three comparisons would pass without proof.
    ASSERT_FALSE(narrate.empty());
    ASSERT_FALSE(itemStep.empty());
    ASSERT_FALSE(pageTurn.empty());
    // Two icons look alike when they are drawn with the same strokes (a filled triangle pointing
    // right is a triangle pointing right, whatever its name).
    auto strokes = [](const std::string& icon) {
        // Joins the first string of each op, in order, and ignores the rest: ops starting with "a"
        // and "b" give "a b ". Icons that differ only in the remaining op data therefore count as
        // alike.
        std::string out;
        for (const auto& op : symbol(icon)["ops"]) out += op[0].get<std::string>() + " ";
        return out;
    };
    // Tries each pair across the two sets and lists the matches as "i~j ", so a failure names the
    // icons; an empty string means none match.
    auto shared = [&](const std::set<std::string>& a, const std::set<std::string>& b) {
        std::string both;
        for (const auto& i : a)
            for (const auto& j : b)
                if (i == j || strokes(i) == strokes(j)) both += i + "~" + j + " ";
        return both;
    };
    EXPECT_EQ(shared(narrate, itemStep), "") << "narrating and stepping through the items";
    EXPECT_EQ(shared(narrate, pageTurn), "") << "narrating and turning the page";
    EXPECT_EQ(shared(itemStep, pageTurn), "") << "stepping through the items and turning the page";
}
