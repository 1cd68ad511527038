// A child the book's code must find and does not (a renamed instance) is named in the trace by
// its full path, instead of silently turning its feature off; the book as authored finds all.
#include "app_fixture.h"

namespace app::testing {
namespace {

class StrictLookupsTest : public AppTest {
protected:
    std::vector<std::string> missing() const {
        std::vector<std::string> lines;
        for (const auto& call : h->services().of("trace"))
            if (!call.args.empty() && call.args[0].find("missing child") != std::string::npos)
                lines.push_back(call.args[0]);
        return lines;
    }
};

TEST_F(StrictLookupsTest, TheBookAsAuthoredMissesNothingOnItsMainPaths) {
    launch();
    openBook();
    ASSERT_TRUE(h->tap("mcSelectionForChildren.mcSelection2"));  // the chapter list
    h->advanceMs(300);
    ASSERT_TRUE(h->tap("btnNext"));
    h->advanceMs(600);
    EXPECT_EQ(missing(), std::vector<std::string>{});
}

TEST_F(StrictLookupsTest, RenamedControlsAreTracedByTheirPaths) {
    launch();
    ASSERT_TRUE(h->tap("btnPlay"));
    // The book screen and its page-number dialog wire their controls a moment after they show.
    h->get("btnPause").setName("btnPaused");
    h->get("mcPageDialog.btnGo").setName("btnGone");
    h->advanceMs(300);
    auto lines = missing();
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());  // each lookup writes its line
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "missing child: <Tarvel>.btnPause",
                         "missing child: <Tarvel>.mcPageDialog.btnGo",
                         "missing child: <Tarvel>.mcPageDialog.btnGo.lbl",
                         "missing child: <Tarvel>.mcPageDialog.btnGo.lbl (found as far as <Tarvel>.mcPageDialog)",
                     }));
}

}  // namespace
}  // namespace app::testing
