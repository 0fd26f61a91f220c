/*
 * Runs the settings pop-up, the language list, the exit dialog and the back key. The language
 * index in GameConstants is the shared state: the list writes it, then has the settings panel
 * redraw its caption from it. The pop-up and the dialog turn the medium rectangle on when enabled
 * and off on closing. The back key reaches its targets through the MenuManager hub.
 */
#include "menus/SettingsPanels.h"

#include "data/GameConstants.h"
#include "data/Screens.h"
#include "menus/HubSteps.h"
#include "menus/MenuManager.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/objects.h"
#include "platform/ui/text.h"
#include "services/AdController.h"

using hubsteps::setShown;
using platform::Log;

namespace languages {

std::string_view caption(int index) {
    static constexpr std::array<std::string_view, 9> kCaptions = {
        "English",
        "Espa\u00f1ol",
        "Italiano",
        "Fran\u00e7ais",
        // Four presentation-form letters, stored in display order.
        "\ufbfd\ufe91\ufeae\ufecb",
        "Portugu\u00eas",
        "\u4e2d\u6587",
        "Deutsche",
        "\u0939\u093f\u0928\u094d\u0926\u0940",
    };
    // Indexes count from 1, so 1 gives "English" and 9 the last entry, while 0 or 10 gives an
    // empty view.
    if (index < 1 || index > static_cast<int>(kCaptions.size())) return {};
    return kCaptions[static_cast<std::size_t>(index - 1)];
}

}  // namespace languages

namespace {

using hubsteps::mediumRectangle;

}  // namespace

// ---- Settings pop-up ------------------------------------------------------------------------------------

void SettingsPanelScript::awake() {
    registerSingleton(*this, SingletonRule::FirstWins);
}

void SettingsPanelScript::onEnable() {
    setShown(closeButton, false);
    if (AdController* ads = AdController::instance()) ads->HideBannerAd(BannerAdTypes::BANNER);
    mediumRectangle(true);
    LanguageTextSetter();
    startRoutine(showCloseButton());
}

void SettingsPanelScript::onDisable() {
    mediumRectangle(false);
    // The banner hidden in onEnable comes back only in the gameplay scene; elsewhere it is left
    // hidden.
    if (platform::SceneLoader::activeSceneName() == screens::kGameplay.name)
        if (AdController* ads = AdController::instance()) ads->ShowBannerAd(BannerAdTypes::BANNER);
}

// Real time, so it comes while play is paused too.
platform::Routine SettingsPanelScript::showCloseButton() {
    co_await platform::WaitForSecondsRealtime{1.0f};
    setShown(closeButton, true);
}

void SettingsPanelScript::LanguageTextSetter() {
    const std::string_view text = languages::caption(GameConstants::GetlanguageIndex());
    // An index without a caption keeps the text already shown.
    if (LanguageText && !text.empty()) LanguageText->setText(std::string(text));
}

// ---- Language panel -------------------------------------------------------------------------------------

void LanguagePanelScript::SelectedlanguageButtonTick() {
    // Ticks count from 0 and languages from 1: language 3 shows tick 2. Other ticks are left as
    // they are.
    hubsteps::setShownAt(languageButtonTicks, GameConstants::GetlanguageIndex() - 1, true);
}

void LanguagePanelScript::OnSelectLanguage(int i) {
    for (const auto& tick : languageButtonTicks)
        setShown(tick, false);
    // Store the index before the refresh below, because LanguageTextSetter reads it back from
    // GameConstants.
    GameConstants::SetlanguageIndex(i);
    hubsteps::setShownAt(languageButtonTicks, i - 1, true);
    if (SettingsPanelScript* settings = SettingsPanelScript::instance()) settings->LanguageTextSetter();
}

void LanguagePanelScript::OnClickCloseButton() {
    gameObject().setActive(false);
}

// ---- Exit dialog and the back key -----------------------------------------------------------------------

void ExitDialogManager::onEnable() {
    mediumRectangle(true);
}

void ExitDialogManager::YesButtonClicked() {
    mediumRectangle(false);
    gameObject().setActive(false);
    platform::Engine::current().quit();
}

void ExitDialogManager::CloseButtonClicked() {
    mediumRectangle(false);
    gameObject().setActive(false);
}

// In the menus scene the key opens the exit dialog, and only from the Home panel. In other scenes
// it opens the pause pop-up, provided the hub's settings button is showing.
void ExitManagerScript::update() {
    if (!platform::Input::backPressed()) return;
    MenuManager* hub = MenuManager::Instance();
    if (!hub) return;
    if (platform::SceneLoader::activeSceneName() != screens::kMenus.name) {
        if (!hubsteps::isShown(hub->settingsButton)) return;
        setShown(hubsteps::at(hub->popUps, screens::SettingsOrPause), true);
        // A zero time scale stops scaled waits, which is why showCloseButton counts real seconds.
        MenuManager::ChangeTimeScale(0.0f);
        Log::debug("Pause menu enabled");
    } else if (hubsteps::isShownAt(hub->MainPanels, screens::Home)) {
        setShown(hub->ExitGameDialog, true);
        Log::debug("Exit menu enabled");
    }
}
