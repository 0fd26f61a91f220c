/*
 * Holds two independent components: one retypes its label letter by letter, the other fills the
 * loading screen with the game's name and a random tip and later hides it. The typewriter starts
 * afresh at each enable from the text the label holds then. The tips manager seeds its draws in
 * awake, which must come before the first pick in onEnable.
 */
#include "menus/TipsAndTypewriter.h"

#include <chrono>
#include "data/GameConstants.h"
#include "data/Screens.h"
#include "kick/PlayerScript.h"
#include "levelplay/GamePlayManager.h"

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/objects.h"
#include "platform/random.h"
#include "platform/time.h"
#include "platform/ui/text.h"
#include "services/AdController.h"

using platform::Log;

namespace {

// The length of the UTF-8 sequence that starts with this byte.
std::size_t codePointLength(unsigned char lead) {
    // The lead byte's high bits give the length: 0xC3 >> 5 is 0x6, so two bytes; 0xE2 >> 4 is 0xE,
    // so three. A stray or invalid byte counts as one, so the caller moves on in every case.
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

}  // namespace

void UI2DTextTypeWriter::onEnable() {
    txt = getComponent<platform::ui::Text>();
    if (!txt) return;
    // Saved before the label is cleared, because type() rebuilds the text from this copy.
    statement = txt->text();
    txt->setText("");
    startRoutine(type());
}

// One letter at a time: a code point, so that no letter is ever shown cut in half.
platform::Routine UI2DTextTypeWriter::type() {
    co_await platform::WaitForSeconds{0.3f};
    std::size_t at = 0;
    while (at < statement.size()) {
        // The minimum keeps a sequence cut short at the end of the text from carrying the position
        // past it.
        const std::size_t n =
            std::min(codePointLength(static_cast<unsigned char>(statement[at])), statement.size() - at);
        if (txt) txt->setText(txt->text() + statement.substr(at, n));
        at += n;
        co_await platform::WaitForSecondsRealtime{0.05f};
    }
}

void TipsManager::awake() {
    const auto since = platform::WallClock::now().time_since_epoch();
    draws_.reseed(
        static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::seconds>(since).count()));
}

void TipsManager::onEnable() {
    GameConstants::staticAdShowing() = false;
    if (GameNameText) GameNameText->setText(GameConstants::ReturnProductName());
    Log::debug("on enable loading in check ");
    if (AdController* ads = AdController::instance()) ads->HideBannerAd(BannerAdTypes::MREC_ADMOB);
    SelectTipToShow();
}

void TipsManager::SelectTipToShow() {
    // Relies on range leaving out its upper bound: with 8 tips the picks are 0 to 7.
    const int pick = draws_.range(0, static_cast<int>(Tips.size()));
    if (Tip) Tip->setText(std::string(Tips[static_cast<std::size_t>(pick)]));
    Log::debug("on enable loading in check ");
}

platform::Routine TipsManager::DisableLoading() {
    Log::debug("Disabling Loading Screen");
    Log::debug("Time Scale Is : " + std::to_string(platform::Time::timeScale()));
    // Real time, so a stopped time scale cannot leave the loading screen up.
    co_await platform::WaitForSecondsRealtime{2.0f};
    Log::debug("Disabling Loading Screen after some time");
    if (platform::SceneLoader::activeSceneName() == screens::kGameplay.name) {
        Log::debug("Active Relod Shoot");
        if (GamePlayManager* level = GamePlayManager::instance())
            if (level->Player)
                if (auto* player = level->Player->getComponent<PlayerScript>()) player->ReloadShootAnim();
    }
    gameObject().setActive(false);
}
