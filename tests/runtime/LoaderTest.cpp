// Loading a second scene file by path: where it is looked for, and when it completes.
#include "RuntimeFixture.h"

#include "runtime/Loader.h"

namespace rt::test {
namespace {

// Points the runtime at the fixtures folder on disk by restarting it with a changed assetsDir,
// then starts a bare root scene so that any further symbol a test finds must come from the loaded
// file.
class LoaderTest : public RuntimeTest {
public:
    void SetUp() override {
        RuntimeTest::SetUp();
        auto opts = options();
        opts.assetsDir = std::string(PB_TEST_DIR) + "/fixtures";
        restart(opts);
        SceneBuilder s;
        s.symbol("root");
        start(s);
    }
};

TEST_F(LoaderTest, APathWithoutExtensionFindsTheJsonFileAndCompletesAtTheNextFrame) {
    auto loader = Loader::create();
    runtime->stage().addChild(loader);
    int completes = 0;
    listen(*loader, EventType::Complete, &completes, [&](Event&) { ++completes; });
    loader->load("quit-30fps");
    // load() leaves the content null until a frame has run, so the handler and the content are
    // both checked after exactly one.
    EXPECT_EQ(loader->content(), nullptr);
    frames(1);
    ASSERT_EQ(completes, 1) << (trace.debugLines.empty() ? "" : trace.debugLines[0]);
    ASSERT_NE(loader->content(), nullptr);
    EXPECT_NE(loader->content()->findClip("quit"), nullptr);
    EXPECT_TRUE(loader->content()->onStage());
    frames(2);
    EXPECT_EQ(completes, 1) << "a load completes once";
    // The starting scene defines only "root", so "tile" can only come from the loaded file.
    EXPECT_NE(runtime->createClip("tile"), nullptr) << "symbols of a loaded scene can be built";
}

} // namespace
} // namespace rt::test
