// The root clip of the main scene: its timeline is the app's screen sequence (logo, menu, five
// stories, bonus, options); it owns start-up, tap feedback, story paging and the back key.
#pragma once

#include "runtime/Clip.h"
#include "runtime/Events.h"
#include "runtime/Geometry.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace rt {
class Loader;
}

namespace shell {

// The quit dialog's scene, loaded at the first back key (the loader adds ".json").
inline constexpr const char* quitSceneFile = "quit-30fps";

class rootClip : public rt::Clip {
public:
    // Back-key state (true from a first back press until the dialog's no button).
    bool quitClick = false;
    // The loaded quit dialog while it is shown, else none.
    std::shared_ptr<rt::Clip> quitClip;
    // The last tap's position, waiting for the tap feedback.
    rt::Point curPt;
    bool touchUtilise = false;
    bool mouseUtilise = false;
    // Story page counters of stories 1 to 5: the page shown while the story is shown.
    std::int32_t i = 0, i02 = 0, i03 = 0, i04 = 0, i05 = 0;

    // Start-up and tap feedback.
    void onLogoEnterFrame(rt::Event& e);
    void onBeginTouchPad(rt::TouchEvent& e);
    void onClickTouchPad(rt::PointerEvent& e);
    void onClickBeginTouchPad();
    void handleDeactivate(rt::Event& e);

    // Back key and quit dialog.
    void handleKeys(rt::KeyEvent& e);
    void onquitLoader(rt::Event& e);
    void onTouchBeginACToui(rt::TouchEvent& e);
    void onTouchBeginACTnon(rt::TouchEvent& e);

    // Story paging.
    void onTouchTapNextBtn(rt::PointerEvent& e);
    void onTouchTapNextBtn02(rt::PointerEvent& e);
    void onTouchTapNextBtn03(rt::PointerEvent& e);
    void onTouchTapNextBtn04(rt::PointerEvent& e);
    void onTouchTapNextBtn05(rt::PointerEvent& e);
    void onTouchTapprevBtn(rt::PointerEvent& e);
    void onTouchTapprevBtn02(rt::PointerEvent& e);
    void onTouchTapprevBtn03(rt::PointerEvent& e);
    void onTouchTapprevBtn04(rt::PointerEvent& e);
    void onTouchTapprevBtn05(rt::PointerEvent& e);

protected:
    void construct() override;

private:
    void frame1();
    void frame21();
    void frame31();
    void frame41();
    void frame51();
    void frame61();
    void frame81();

    using PagingHandler = void (rootClip::*)(rt::PointerEvent&);
    void armPaging(PagingHandler next, PagingHandler previous);
    void turnForward(std::string_view storyClip, std::int32_t& counter);
    void turnBack(std::string_view storyClip, std::int32_t& counter);
    void stopMusicLayers();

    // The container the quit dialog's file is loading into, until the dialog is taken out.
    std::shared_ptr<rt::Loader> quitLoader_;
};

} // namespace shell
