#pragma once
// The application's lifecycle as the device reports it: going to the background and back, and being
// covered by a full-screen advert. While either holds the application is paused (Engine::paused): frames
// pass real time only.
//
// Notices, in order:
//   to the background: focus false, pause true, foreground false
//   back:              foreground true, pause false, focus true
//   covered / closed:  focus false, pause true / pause false, focus true (the application stays in the
//                      foreground: a full-screen advert is a screen of the same application)
#include "platform/engine.h"
#include "platform/event.h"
#include "platform/services/callbacks.h"

namespace platform {

class AppLifecycle {
  public:
    explicit AppLifecycle(Engine& engine) : engine_(engine) {}
    // The engine's lifecycle, made on first use.
    static AppLifecycle& of(Engine& engine = Engine::current());

    // A script or the device: the player leaves or comes back. Takes effect at the next frame.
    void sendToBackground();
    void bringToForeground();

    // Advert services, from inside a delivered answer: a full-screen advert opens or closes. Nests.
    void cover();
    void uncover();

    bool inBackground() const { return background_; }
    bool covered() const { return covers_ > 0; }
    bool paused() const { return background_ || covers_ > 0; }

    Event<bool> focusChanged;       // true: has focus
    Event<bool> pauseChanged;       // true: paused
    Event<bool> foregroundChanged;  // true: back in the foreground

  private:
    void change(bool background, int covers);

    Engine& engine_;
    CallbackGuard guard_;
    bool background_ = false;
    int covers_ = 0;
};

}  // namespace platform
