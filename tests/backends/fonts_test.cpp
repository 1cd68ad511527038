// The font set when its files are missing: one trace line names each, and text still lays out.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "backends/fonts.h"
#include "scratch_dir.h"

namespace fs = std::filesystem;

// With no file readable five lines are expected, and with the Latin one linked in, four. The three
// names looked for below are missing in both cases.
TEST(Fonts, EachUnreadableFileIsTracedOnceByName) {
    betest::ScratchDir d("fonts-missing");
    const std::string real = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";
    struct Case {
        const char* what;
        bool withLatin;
        size_t lines;
    };
    for (const Case c : {Case{"none readable", false, 5}, Case{"only the Latin file", true, 4}}) {
        SCOPED_TRACE(c.what);
        // Each case has its own folder, so the link made for one cannot turn up in the other.
        const fs::path dir = d / (c.withLatin ? "latin" : "none");
        fs::create_directories(dir);
        if (c.withLatin) {
            if (!fs::exists(real)) GTEST_SKIP() << "needs " << real;
            fs::create_symlink(real, dir / "NotoSans-Regular.ttf");
        }
        std::vector<std::string> lines;
        // The callback holds `lines` by reference, so `lines` is declared first and outlives the
        // font set. The count is checked before any layout is made, so the constructor has to have
        // traced every missing file by then.
        backends::Fonts fonts(dir.string(), [&](const std::string& l) { lines.push_back(l); });
        EXPECT_FALSE(fonts.complete());
        ASSERT_EQ(lines.size(), c.lines);
        for (const char* name : {"NotoNastaliqUrdu-Regular.ttf", "NotoSans-Bold.ttf", "NotoColorEmoji.ttf"}) {
            const std::string file = (dir / name).string();
            size_t naming = 0;
            // Counts the lines holding the full path, so a file left out and a file named twice
            // both fail.
            for (auto& l : lines) naming += l.find(file) != std::string::npos;
            EXPECT_EQ(naming, 1u) << file;
        }
        // Boxes, not a crash: a layout in a font the set lacks still measures.
        PangoContext* ctx = fonts.newContext();
        // Mixes Arabic and Latin letters.
        PangoLayout* layout = backends::makeLayout(ctx, "\u0627\u0628 ab", rt::FontRole::Urdu, 40, false);
        int w = 0, h = 0;
        pango_layout_get_pixel_size(layout, &w, &h);
        EXPECT_GT(h, 0);
        g_object_unref(layout);
        g_object_unref(ctx);
    }
}
