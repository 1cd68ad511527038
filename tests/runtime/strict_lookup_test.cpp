// Strict lookups: a missing child is named in the trace by its full path; the optional lookup
// stays silent.
#include <gtest/gtest.h>

#include "runtime_fixture.h"

using namespace rt;
using rt::test::Log;

namespace {

// Keeps each trace line in order, so a test compares the whole list: a line too many fails it just
// as a missing one does. The fixture keeps its own shared pointer to read what the runtime wrote.
struct Lines : Trace {
    Log lines;
    void line(const std::string& text) override { lines.push_back(text); }
};

class StrictLookup : public ::testing::Test {
protected:
    // Builds doc > clip > mcBtnCon > btnPlay on the stage. The document gets no instance name
    // here, so expected paths start with its symbol name in angle brackets.
    StrictLookup() {
        page->setName("clip");
        buttons->setName("mcBtnCon");
        play->setName("btnPlay");
        rt.stage().addChild(doc);
        doc->addChild(page);
        page->addChild(buttons);
        buttons->addChild(play);
    }
    static RuntimeConfig config(std::shared_ptr<Trace> trace) {
        RuntimeConfig c;
        c.library = test::library(R"([{"name":"Doc","kind":"clip"}])");
        c.services.trace = std::move(trace);
        return c;
    }
    // The order of these members matters: config(trace) needs trace to exist, and doc is created
    // from the library of rt.
    std::shared_ptr<Lines> trace = std::make_shared<Lines>();
    Runtime rt{config(trace)};
    std::shared_ptr<Container> doc = std::static_pointer_cast<Container>(rt.library().create("Doc"));
    std::shared_ptr<Container> page = std::make_shared<Container>(), buttons = std::make_shared<Container>();
    std::shared_ptr<Shape> play = std::make_shared<Shape>();
    Container& docRoot() { return *doc; }
};

TEST_F(StrictLookup, FindsWhatTheOptionalLookupFindsWithoutATraceLine) {
    EXPECT_EQ(docRoot().require("clip.mcBtnCon.btnPlay"), play.get());
    EXPECT_EQ(page->requireAs<Shape>("mcBtnCon.btnPlay"), play.get());
    EXPECT_EQ(page->require("mcBtnCon"), buttons.get());
    EXPECT_TRUE(trace->lines.empty());
}

TEST_F(StrictLookup, AMissingChildWritesItsFullPathAndHowFarTheLookupGot) {
    struct Case {
        const char* path;
        const char* line;
    };
    // btnStop fails at the first step, so no "found as far as" part follows. With btnPlay.inner
    // the first step succeeds and the second fails, so the line also names the last child reached.
    const Case cases[] = {
        {"btnStop", "missing child: <Doc>.clip.mcBtnCon.btnStop"},
        {"btnPlay.inner",
         "missing child: <Doc>.clip.mcBtnCon.btnPlay.inner (found as far as <Doc>.clip.mcBtnCon.btnPlay)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        trace->lines.clear();
        EXPECT_EQ(buttons->require(c.path), nullptr);
        EXPECT_EQ(trace->lines, Log{c.line});
    }
    trace->lines.clear();
    // The trace gives the whole requested path, including btnPlay, which the lookup never reached.
    EXPECT_EQ(docRoot().require("clip.mcBtnKon.btnPlay"), nullptr);
    EXPECT_EQ(trace->lines, Log{"missing child: <Doc>.clip.mcBtnKon.btnPlay (found as far as <Doc>.clip)"});
}

TEST_F(StrictLookup, AChildOfTheWrongClassIsNamedAndTheOptionalLookupStaysSilent) {
    // btnPlay exists but is a Shape, so the result is null with a message of its own.
    EXPECT_EQ(buttons->requireAs<Clip>("btnPlay"), nullptr);
    EXPECT_EQ(trace->lines, Log{"child of the wrong kind: <Doc>.clip.mcBtnCon.btnPlay"});
    trace->lines.clear();
    EXPECT_EQ(buttons->find("btnStop"), nullptr);
    EXPECT_EQ(buttons->findAs<Clip>("btnPlay"), nullptr);
    EXPECT_EQ(buttons->getChildByName("btnStop"), nullptr);
    EXPECT_TRUE(trace->lines.empty());
}

}  // namespace
