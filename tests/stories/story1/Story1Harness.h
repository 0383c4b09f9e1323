// The whole app in-process, opened on story 1, with a way to reach each of its pages.
#pragma once

#include "tests/pages/PageHarness.h"

#include "pages/DropTest.h"
#include "runtime/Clip.h"

#include <array>
#include <string>

namespace story1test {

inline constexpr std::array<const char*, 6> pageNames = {"page01_61",  "page02_84",  "page03_120",
                                                         "page04_147", "page05_185", "page06_211"};
inline constexpr std::array<const char*, 8> languages = {"FR", "EN", "DE", "ES",
                                                         "IT", "JA", "KO", "ZH"};

class Story1 : public pagetest::Run {
public:
    explicit Story1(pagetest::RunOptions options = {}) : Run(std::move(options)) {
        for (int k = 0; k < 300 && root().currentLabel() != "mainMenu"; ++k)
            frames(1);
        tap(root().child("mainMenuClip.Histoire001"));
        frames(1);
    }

    rt::Clip& story() { return root().child("histoire001Clip"); }
    rt::Clip& page(int number) { return story().child(pageNames[number - 1]); }
    template <class T>
    T& pageAs(int number) {
        return story().childAs<T>(pageNames[number - 1]);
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
        const std::string stem = std::string("textePage0") + std::to_string(number);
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
};

} // namespace story1test
