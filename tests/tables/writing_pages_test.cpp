// The writing pages' item tables against the pages the book documents.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "tables/narration.h"
#include "tables/writing_pages.h"
#include "writing_rows.h"

namespace {

using namespace tables;

TEST(WritingPages, EveryPageHasItsClassPageAndSoundsInOrder) {
    const auto& tables = writingPageTables();
    const auto& rows = tables_test::documentedWritingRows();
    ASSERT_EQ(tables.size(), 37u);
    // This has to stop the test. The loop runs to the size of `rows` but indexes `tables` too, so
    // a shorter `tables` would be read past its end.
    ASSERT_EQ(rows.size(), tables.size());
    std::size_t items = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(std::string(rows[i].className));
        EXPECT_EQ(tables[i].className, rows[i].className);
        EXPECT_EQ(tables[i].page, rows[i].page);
        EXPECT_EQ(tables[i].itemSounds, rows[i].sounds);
        EXPECT_GE(tables[i].itemSounds.size(), 6u);
        EXPECT_LE(tables[i].itemSounds.size(), 17u);
        // The guard keeps `tables[i - 1]` valid for the first entry. The strict comparison also
        // rules out two tables for one page.
        if (i > 0) {
            EXPECT_GT(tables[i].page, tables[i - 1].page) << "pages in book order";
        }
        items += tables[i].itemSounds.size();
    }
    // The total catches an edit made alike to both lists, which the row by row comparison would
    // let pass.
    EXPECT_EQ(items, 369u);
}

TEST(WritingPages, NoSoundServesTwoItems) {
    std::map<std::string_view, std::string_view> owner;
    for (const auto& page : writingPageTables())
        for (std::string_view sound : page.itemSounds) {
            EXPECT_FALSE(sound.empty()) << page.className;
            // emplace leaves an existing entry alone, so on a repeat `it->second` still names the
            // page that claimed the sound first. A sound repeated within one page fails too, with
            // the same page named twice.
            auto [it, fresh] = owner.emplace(sound, page.className);
            EXPECT_TRUE(fresh) << sound << " on " << page.className << " and " << it->second;
        }
}

TEST(WritingPages, EightFixedStripsThenTwentyNineScrolling) {
    int fixed = 0, scrolling = 0;
    for (const auto& page : writingPageTables()) {
        const bool ch9 = page.className.starts_with("ch9_write");
        EXPECT_EQ(page.scrollingStrip, ch9) << page.className;
        (page.scrollingStrip ? scrolling : fixed)++;
    }
    EXPECT_EQ(fixed, 8);
    EXPECT_EQ(scrolling, 29);
    // Counts alone would pass with the tables shuffled, so the first and the eighth table (index
    // 7) are also pinned by name.
    EXPECT_EQ(writingPageTables().front().className, "ch1_write_474");
    EXPECT_EQ(writingPageTables()[7].className, "ch8_write_663");
}

TEST(WritingPages, NamedStripsStandOnTheirPagesWithOneButtonPerItem) {
    struct Case {
        std::string_view strip, page;
        std::size_t buttons;
    };
    const Case cases[] = {
        {"ch1_big_477", "ch1_write_474", 6},        {"ch2_big_529", "ch2_write_528", 10},
        {"ch3_big_555", "ch3_write_554", 11},       {"ch6_big_609", "ch6_write_608", 12},
        {"ch7_big_644", "ch7_write_643", 8},        {"mcWords112_1291", "ch9_write112_1290", 16},
        {"mcWords4_697", "ch9_write_696", 15},      {"mcWords59_885", "ch9_write59_884", 9},
        {"mcWords81_1198", "ch9_write81_1197", 7},  {"mcWords85_1265", "ch9_write85_1264", 17},
        {"mcWords92_1138", "ch9_write92_1137", 13},
    };
    std::set<std::string_view> named;
    for (const Case& c : cases) {
        const WritingPageTable* page = findWritingPage(c.page);
        ASSERT_NE(page, nullptr) << c.page;
        EXPECT_EQ(page->stripClass, c.strip);
        EXPECT_EQ(page->itemSounds.size(), c.buttons) << c.page;
        named.insert(c.page);
    }
    // The eleven cases above leave 26 of the 37 tables, and those must have an empty strip class.
    for (const auto& page : writingPageTables()) {
        if (!named.count(page.className)) {
            EXPECT_EQ(page.stripClass, "") << page.className;
        }
    }
}

TEST(WritingPages, LookupByClassAndByPage) {
    const WritingPageTable* seven = findWritingPage("ch7_write_643");
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(seven->page, 35);
    EXPECT_EQ(seven->itemSounds.size(), 8u);
    // This compares addresses, so both lookups must lead to the same table entry and not to equal
    // copies.
    EXPECT_EQ(writingPageOn(35), seven);

    const WritingPageTable* last = writingPageOn(117);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->className, "ch9_write89_1328");
    EXPECT_EQ(last->itemSounds.back(), "_10_das");

    // `page` must stay a reference here: a copy would have another address and fail the
    // comparison.
    for (const auto& page : writingPageTables()) EXPECT_EQ(writingPageOn(page.page), &page);
    // 116 and 118 lie on either side of page 117, which is found above, so a lookup that settles
    // for the nearest page fails here.
    for (int page : {0, -1, 1, 11, 12, 14, 116, 118, 173, 174}) EXPECT_EQ(writingPageOn(page), nullptr) << page;
    // Near misses: a bare prefix, a name one character short, another case and a strip's class.
    // The whole page name has to match.
    for (std::string_view name : {"", "ch9_write", "ch1_write_47", "CH1_WRITE_474", "ch1_big_477"})
        EXPECT_EQ(findWritingPage(name), nullptr) << name;
}

// A narration timeline with a fixed page stands on a narrated page, never on a writing page.
TEST(WritingPages, NoTimelineStandsOnAWritingPage) {
    for (const auto& t : tables::narrationTables()) {
        // Page 0 marks a timeline without a fixed page. The lookup test already expects null for
        // 0, so checking it here would prove nothing.
        if (t.page != 0) {
            EXPECT_EQ(writingPageOn(t.page), nullptr) << t.name << " on page " << t.page;
        }
    }
}

}  // namespace
