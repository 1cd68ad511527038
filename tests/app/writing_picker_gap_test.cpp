// A colour picker missing a swatch: the gap is reported on the debug trace and skipped; the
// other swatches keep their own colours (by position) and marks.
#include <gtest/gtest.h>

#include <string>

#include "app/register_classes.h"
#include "app/shell/tarvel.h"
#include "rt/rt.h"
#include "rt/testing/harness.h"

namespace app::testing {
namespace {

// A picker of swatches 1, 2 and 4 to 8, standing alone as the document.
std::string pickerWithoutSwatch3() {
    std::string children, swatches;
    for (int k = 1; k <= 8; ++k) {
        if (k == 3) continue;
        const std::string n = std::to_string(k);
        if (!children.empty()) children += ",";
        children += R"({"symbol":"dot","name":"mc_color)" + n + R"(","x":)" + std::to_string(k * 90) + "}";
    }
    return R"({"format":"tovrika-library","version":1,"sounds":[],"symbols":[
        {"name":"dot","kind":"clip","children":[{"symbol":{"kind":"shape",
            "ops":[["fill","#FF0000",1],["rect",0,0,80,80],["end"]]}}]},
        {"name":"mcColors_412","kind":"clip","class":"mcColors_412","children":[)" +
           children + "]}]}";
}

TEST(WritingPickerGapTest, AMissingSwatchIsTracedAndSkipped) {
    rt::testing::HarnessOptions options;
    options.library = rt::Library::parse(pickerWithoutSwatch3(), "gap.json", ".");
    options.registerClasses = &registerClasses;
    rt::testing::Harness h(options);
    h.start("mcColors_412");
    const auto traces = h.services().of("trace");
    ASSERT_EQ(traces.size(), 1u);
    ASSERT_FALSE(traces[0].args.empty());
    EXPECT_EQ(traces[0].args[0].rfind("i color ref:", 0), 0u) << traces[0].args[0];

    ASSERT_TRUE(h.tap("mc_color4"));
    EXPECT_EQ(Tarvel::iColor, 0x0000FFu) << "swatch 4 keeps colour 4";
    ASSERT_TRUE(h.tap("mc_color8"));
    EXPECT_EQ(Tarvel::iColor, 0x974B00u);
    EXPECT_TRUE(h.get("mc_color4").filters().empty());
    EXPECT_EQ(h.get("mc_color8").filters().size(), 1u);
}

}  // namespace
}  // namespace app::testing
