// The root's side of the back key: the first press silences the app and loads the quit
// dialog's scene above everything; any later press, or the dialog's yes, ends the app.
#include "shell/RootClip.h"

#include "audio/soundZorviV05.h"
#include "runtime/EchoText.h"
#include "runtime/Loader.h"
#include "runtime/Runtime.h"
#include "runtime/Sound.h"
#include "runtime/Stage.h"

namespace shell {

void rootClip::handleKeys(rt::KeyEvent& e) {
    if (e.key != rt::Key::Back)
        return;
    auto& runtime = rt::Runtime::current();
    if (quitClick) {
        runtime.exitApp();
        return;
    }
    auto loader = rt::Loader::create();
    rt::stopAllSounds();
    soundZorviV05::playquit();
    loader->load(quitSceneFile);
    // On the stage, outside the root: touches on the dialog give no tap feedback.
    runtime.stage().addChild(loader);
    e.preventDefault();
    quitClick = true;
    quitLoader_ = loader;
    loader->subscribe(rt::EventType::Complete, this, &rootClip::onquitLoader);
}

void rootClip::onquitLoader(rt::Event&) {
    auto& runtime = rt::Runtime::current();
    std::shared_ptr<rt::Loader> loader = std::move(quitLoader_);
    if (!loader || !loader->content())
        return;
    std::shared_ptr<rt::Clip> content = loader->content();
    // A dialog without its two buttons could never be closed: treat it like an unreadable
    // file (no dialog; the next back press ends the app).
    if (!content->findClip("quit.ACToui") || !content->findClip("quit.ACTnon")) {
        const auto& place = content->symbol().place;
        runtime.debug(rt::echo(place.file, rt::echoPathLimit) + ":" + std::to_string(place.line) +
                      ": the root of " + quitSceneFile +
                      " holds no quit.ACToui and quit.ACTnon; no dialog shown");
        runtime.stage().removeChild(*loader);
        return;
    }
    quitClip = content;
    runtime.stage().addChild(quitClip);
    // The emptied container would stay on the stage, one more per first press; it goes.
    runtime.stage().removeChild(*loader);
    quitClip->child("quit.ACToui")
        .subscribe(rt::EventType::TouchBegin, this, &rootClip::onTouchBeginACToui);
    quitClip->child("quit.ACTnon")
        .subscribe(rt::EventType::TouchBegin, this, &rootClip::onTouchBeginACTnon);
}

void rootClip::onTouchBeginACToui(rt::TouchEvent&) {
    rt::Runtime::current().exitApp();
}

void rootClip::onTouchBeginACTnon(rt::TouchEvent&) {
    if (quitClip && quitClip->parent())
        quitClip->parent()->removeChild(*quitClip);
    rt::stopAllSounds();
    quitClip = nullptr;
    quitClick = false;
}

} // namespace shell
