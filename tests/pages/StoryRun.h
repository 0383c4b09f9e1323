// The whole app in-process, opened on one story from the main menu, with a way to reach each of
// its six pages: the base of the five story harnesses, which add their own task helpers.
#pragma once

#include "tests/pages/PageHarness.h"

#include "runtime/Clip.h"

#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pagetest {

inline constexpr std::array<const char*, 8> languages = {"FR", "EN", "DE", "ES",
                                                         "IT", "JA", "KO", "ZH"};

class StoryRun : public Run {
public:
    // Waits for the main menu, then taps story `number`'s button; its first page is then shown.
    StoryRun(int number, std::array<const char*, 6> pageNames, RunOptions options = {})
        : Run(std::move(options)), pageNames_(pageNames) {
        char digits[8];
        std::snprintf(digits, sizeof digits, "%03d", number);
        storyClip_ = std::string("histoire") + digits + "Clip";
        for (int k = 0; k < 300 && root().currentLabel() != "mainMenu"; ++k)
            frames(1);
        tap(root().child(std::string("mainMenuClip.Histoire") + digits));
        frames(1);
    }

    rt::Clip& story() { return root().child(storyClip_); }
    rt::Clip& page(int number) { return story().child(pageNames_[number - 1]); }
    template <class T>
    T& pageAs(int number) {
        return story().childAs<T>(pageNames_[number - 1]);
    }
    rt::Clip& on(int number, std::string_view path) { return page(number).child(path); }

    void next() { tap(root().child("nextBtn")); }
    void previous() { tap(root().child("prevBtn")); }
    void toPage(int number) {
        while (story().currentFrame() < number)
            next();
        frames(1);
    }
    // The frame that all eight narration clips show, or -1 when they differ.
    int narrationFrame(int number) {
        const std::string stem = "textePage0" + std::to_string(number);
        const int first = on(number, stem + "FR").currentFrame();
        for (auto suffix : languages)
            if (on(number, stem + suffix).currentFrame() != first)
                return -1;
        return first;
    }
    bool rewarded(int number) {
        return on(number, "starWin").currentFrame() > 1 ||
               on(number, "next_arrow_indication").currentFrame() > 1;
    }
    // Page `number` shows its reward and, since trace mark `since`, played its own success
    // sound once (`starWin` on pages 1 to 5, `finChapitre` on page 6) and never the other.
    void expectRewardedWithItsSound(int number, std::size_t since) {
        EXPECT_TRUE(rewarded(number)) << "page " << number << " was not rewarded";
        const char* own = number < 6 ? "starWin" : "finChapitre";
        const char* other = number < 6 ? "finChapitre" : "starWin";
        EXPECT_EQ(startsOf(own, since), 1) << "page " << number << " success sound";
        EXPECT_EQ(startsOf(other, since), 0)
            << "page " << number << " played the other success sound";
    }
    // One stroke of the primary finger through the centres of page `number`'s clips
    // `checkpoints`, a frame apart: down on the first, a move onto each, up on the last.
    void strokeThrough(int number, const std::vector<std::string>& checkpoints) {
        auto p = centreOf(on(number, checkpoints.front()));
        runtime().touchDown(1, p.x, p.y);
        frames(1);
        for (const auto& name : checkpoints) {
            p = centreOf(on(number, name));
            runtime().touchMove(1, p.x, p.y);
            frames(1);
        }
        runtime().touchUp(1, p.x, p.y);
    }

private:
    std::array<const char*, 6> pageNames_;
    std::string storyClip_;
};

} // namespace pagetest
