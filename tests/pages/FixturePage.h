// A small page for the framework's tests: each test gives it its set-up and per-frame checks,
// and it keeps the mechanisms that the test builds alive with it.
#pragma once

#include "tests/pages/PageHarness.h"

#include "pages/StoryPage.h"

#include "runtime/ClassRegistry.h"

#include <functional>
#include <memory>
#include <vector>

namespace pagetest {

class FixturePage : public pages::StoryPage {
public:
    FixturePage() : StoryPage("01") {}

    // Set by a test before the scene starts; runs as the page's frame 1 script.
    static inline std::function<void(FixturePage&)> setUp;
    // Per-frame checks the test subscribes through subscribeTick(&FixturePage::firstCheck) ...
    std::function<void()> onFirstCheck, onSecondCheck;
    void firstCheck(rt::Event&) { onFirstCheck(); }
    void secondCheck(rt::Event&) { onSecondCheck(); }
    void delayEnd(rt::Event&) { ++delayEnds; }
    int delayEnds = 0;

    template <class T, class... A>
    T& make(A&&... args) {
        auto object = std::make_shared<T>(std::forward<A>(args)...);
        kept_.push_back(object);
        return *object;
    }

    using StoryPage::hide;
    using StoryPage::show;
    using StoryPage::stepNarration;
    using StoryPage::subscribeTick;
    using StoryPage::unsubscribeTick;

protected:
    void construct() override {
        addFrameScript(1, [this] {
            beginSetUp();
            if (setUp)
                setUp(*this);
        });
    }

private:
    std::vector<std::shared_ptr<void>> kept_;
};

// A run of the fixture scene whose page runs `setUp`.
class FixtureRun : public Run {
public:
    explicit FixtureRun(std::function<void(FixturePage&)> setUp, RunOptions options = fixture())
        : Run((prepare(std::move(setUp)), std::move(options))) {}
    ~FixtureRun() { FixturePage::setUp = nullptr; }

    FixturePage& page() { return root().childAs<FixturePage>("page"); }
    rt::Clip& on(std::string_view path) { return page().child(path); }

    static RunOptions fixture() {
        RunOptions options;
        options.scene = std::filesystem::path(PB_TEST_DIR) / "fixtures" / "page.json";
        return options;
    }

private:
    static void prepare(std::function<void(FixturePage&)> setUp) {
        rt::ClassRegistry::instance().add<FixturePage>("fixturePage");
        FixturePage::setUp = std::move(setUp);
    }
};

} // namespace pagetest
