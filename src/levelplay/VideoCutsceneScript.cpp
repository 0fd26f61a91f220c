/*
 * Listens for the end of the clip while enabled, and sends both that end and a skip click to the
 * same scene load.
 */
#include "levelplay/VideoCutsceneScript.h"

#include "data/GameConstants.h"
#include "data/Screens.h"
#include "platform/objects.h"

namespace {
// Null for an unset reference as well as for an object without a video player, so callers need a
// single check.
platform::VideoPlayer* film(const platform::Ref<platform::GameObject>& object) {
    return object ? object->getComponent<platform::VideoPlayer>() : nullptr;
}
}  // namespace

void VideoCutsceneScript::onEnable() {
    if (auto* player = film(videoPlayer)) player->clipEnded.add(this, &VideoCutsceneScript::EndReached);
}

void VideoCutsceneScript::onDisable() {
    if (auto* player = film(videoPlayer)) player->clipEnded.remove(this, &VideoCutsceneScript::EndReached);
}

void VideoCutsceneScript::start() {
    if (skipButton) skipButton->setActive(GameConstants::getFirstStartofGame() != "Yes");
}

void VideoCutsceneScript::SkipButtonClicked() {
    platform::SceneLoader::loadScene(screens::kMenus.name);
}

void VideoCutsceneScript::EndReached(platform::VideoPlayer&) {
    platform::SceneLoader::loadScene(screens::kMenus.name);
}
