/*
 * Builds the mission panels on the menu hub's objects and runs what happens when they open and
 * when their buttons are pressed. `build` attaches the list, briefing, success and failure
 * components and fills in the widgets they refer to; from then on the panels act from their enable
 * hooks and clicks. A panel is left by one of two routes: `toMenus` changes the scene, while
 * `backToLevels` switches to Classic and loads the level in place. Timed steps run as routines on
 * the hub. Mission numbers count from 1, the tables they index from 0.
 */
#include "modes/cups/MissionScreens.h"

#include <array>
#include <string>

#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "data/PopUpLevelDetailsSetter.h"
#include "data/Screens.h"
#include "levelend/LevelEndCelebrationManager.h"
#include "levelplay/GamePlayManager.h"
#include "menus/MenuManager.h"
#include "modes/cups/MissionMenuScript.h"
#include "platform/log.h"
#include "platform/objects.h"
#include "platform/ui/builder.h"
#include "services/AdController.h"

using platform::Log;

namespace {

// Works on build order: the gameplay scene and any scene with a higher index count as play, so a
// menus scene has to come before gameplay in the build.
bool inPlay() {
    return platform::SceneLoader::activeSceneIndex() >= screens::kGameplay.buildIndex;
}

// An unset reference is skipped here and in the two helpers below, so a panel that lacks one of
// its widgets still handles the rest.
void setShown(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}
void setShown(const platform::Ref<platform::ui::Button>& button, bool shown) {
    if (button) button->gameObject().setActive(shown);
}
// Affects presses but not visibility, which is the business of `setShown`.
void setInteractable(const platform::Ref<platform::ui::Button>& button, bool on) {
    if (button) button->setInteractable(on);
}

// The step is a plain function pointer, so the lambdas handed in cannot capture anything. With no
// controller the step is dropped and the caller carries on as if the ad had been dealt with.
void ads(void (*step)(AdController&)) {
    if (AdController* controller = AdController::instance()) step(*controller);
}
void interstitial() {
    ads([](AdController& a) { a.ShowAd(AdType::INTERSTITIAL); });
}
void bannerOff() {
    ads([](AdController& a) { a.HideBannerAd(BannerAdTypes::BANNER); });
}
void rectangleOn() {
    ads([](AdController& a) { a.ShowBannerAd(BannerAdTypes::MREC_ADMOB); });
}
void rectangleOff() {
    ads([](AdController& a) { a.HideBannerAd(BannerAdTypes::MREC_ADMOB); });
}

void endStaging() {
    if (LevelEndCelebrationManager* staging = LevelEndCelebrationManager::instance())
        staging->DisableLevelEnd();
}
void clearAttempt() {
    if (GamePlayManager* gpm = GamePlayManager::instance()) gpm->ResetScore();
}

// To the menus scene, with `reopen` run there once it has loaded.
void toMenus(MenuManager& hub, void (MenuManager::*reopen)()) {
    endStaging();
    hub.DisableAll();
    hub.LevelMenuLoadBool = false;
    // Comes after `DisableAll`, so that call cannot switch off what this one enables. Null skips
    // the step, as the failure panel's Home route does.
    if (reopen) (hub.*reopen)();
    hub.Loading(true);
    hub.sceneChange();
    clearAttempt();
}

// The current Classic level, in place: what both panels' levels buttons do.
void backToLevels() {
    // The events are unlinked while the mission mode is still the current one; the next line
    // changes it.
    if (GamePlayManager* gpm = GamePlayManager::instance()) gpm->EventsUnlink();
    GameConstants::SetGameMode("Classic");
    // Needs the mode to be Classic already, so that whatever it reads from the game constants
    // belongs to the level about to load.
    PopUpLevelDetailsSetter().LevelDetailsSetter();
    MenuManager* hub = MenuManager::Instance();
    if (hub) hub->DisableAll();
    clearAttempt();
    // Loading comes last, when mode, level details and score are settled. Without a hub the mode
    // still changes, but no level is loaded.
    if (hub) hub->LoadLevel();
}

}  // namespace

// ---- The briefing ---------------------------------------------------------------------------------------

void MissionsScenarioMenu::onEnable() {
    const int n = GameConstants::GetMissionNumber();
    // With five texts, mission 3 reads index 2, while 0 or 6 leaves the panel as it was.
    if (n < 1 || n > static_cast<int>(ScenariosText.size())) return;
    const auto i = static_cast<std::size_t>(n - 1);
    // The list entries are a store: their text, sprite and colour are copied to the one text and
    // one image that show the briefing. The image index gets its own bounds check because the two
    // lists may differ in length.
    if (scenarioText && ScenariosText[i]) scenarioText->setText(ScenariosText[i]->text());
    if (scenarioImage && i < ScenarioImages.size() && ScenarioImages[i]) {
        scenarioImage->setSprite(ScenarioImages[i]->sprite());
        scenarioImage->setColor(ScenarioImages[i]->color());
    }
}

void MissionsScenarioMenu::CloseMenu() {
    gameObject().setActive(false);
}

// ---- The success panel ----------------------------------------------------------------------------------

void MissionSuccessMenu::awake() {
    registerSingleton(*this, SingletonRule::FirstWinsDestroyCopies);
}

// The rectangle ad replaces the banner while the panel is open. `onDisable` takes the rectangle
// down but does not bring the banner back. The Next button is opened here because the previous
// click on it shut it.
void MissionSuccessMenu::onEnable() {
    bannerOff();
    rectangleOn();
    setInteractable(nextButton, true);
}

void MissionSuccessMenu::onDisable() {
    rectangleOff();
}

void MissionSuccessMenu::MissionSuccessNextButton() {
    interstitial();
    const int mission = GameConstants::GetMissionNumber();
    const int current = GenericVariables::GetCurrentUnlockedMission();
    // The next mission is unlocked when the one just won is the newest unlocked. Winning mission 2
    // again with mission 5 unlocked still runs the reward sequence but unlocks nothing.
    if (mission == current) {
        Log::debug("Gameconstans Mission Number : " + std::to_string(mission) +
                   " and generic variable currentunlocked mission : " + std::to_string(current));
        GenericVariables::UnlockNextMission();
    }
    // Outside play the click ends here: an unlock made above stands, no coins are paid and the
    // button stays usable.
    if (!inPlay()) return;
    bannerOff();
    // Shut before the sequence starts, since another press during its waits would start a second
    // sequence and pay again.
    setInteractable(nextButton, false);
    MenuManager::ChangeTimeScale(1.0f);
    // The hub outlives this panel, which the sequence itself hides.
    if (MenuManager* hub = MenuManager::Instance())
        hub->startRoutine(rewardSequence(mission));
    else
        Log::error("MissionSuccessMenu: MenuManager.Instance is null; nothing paid");
}

// The mission is passed in rather than read again later, so a change of the current mission during
// the waits cannot alter which reward is paid. The coins are added after 2 seconds; the route to
// the levels starts at 2.8 seconds, the route to the menus at 3.8.
platform::Routine MissionSuccessMenu::rewardSequence(int mission) {
    // Needs no null check: the caller has just found the hub and runs this routine on it.
    MenuManager* hub = MenuManager::Instance();
    hub->moveObject("coins", CoinImage);
    hub->moveConsumable();
    co_await platform::WaitForSeconds{kFlightWait};
    const MissionMenuScript* list = MissionMenuScript::ofHub();
    // Mission 5 reads index 4, which is 1000 coins with the values `buildList` assigns. A missing
    // list or a number out of range pays nothing and is logged, yet the sequence goes on, so the
    // player still leaves the panel.
    if (list && mission >= 1 && mission <= static_cast<int>(list->MissionCoins.size()))
        GenericVariables::AddCoins(list->MissionCoins[static_cast<std::size_t>(mission - 1)]);
    else
        Log::error("MissionSuccessMenu: no coins for mission " + std::to_string(mission));
    co_await platform::WaitForSeconds{kPaidWait};
    if (GameConstants::missionPlayedVia() == GameConstants::MissionPlayedVia::gameplay) {
        BackToLevels();
        co_return;
    }
    // With no entry path recorded the panel leads back as from the menus, as the failure panel does.
    co_await platform::WaitForSeconds{kMenusWait};
    // The hub is looked up afresh after the waits. If there is none, the routine ends here with
    // the coins already paid.
    if (MenuManager* h = MenuManager::Instance()) toMenus(*h, &MenuManager::EnableMissionPopUpMenu);
}

// Serves both the Levels button and the end of the reward sequence. The button comes straight
// here, so leaving that way neither unlocks nor pays.
void MissionSuccessMenu::BackToLevels() {
    backToLevels();
}

// ---- The failure panel ----------------------------------------------------------------------------------

void MissionFailedManager::onEnable() {
    bannerOff();
    rectangleOn();
    // The click handlers shut these buttons, so each showing has to open them again.
    for (const auto* b : {&HomeButton, &RestartButton, &GoToShopButton})
        setInteractable(*b, true);
    // The energy threshold picks one of two layouts: 5 or more shows Restart, 4 shows the energy
    // notice and the Shop button instead.
    const bool paid = GenericVariables::GetEnergy() >= kRestartEnergy;
    setShown(RestartButton, paid);
    setShown(NotEnoughEnergiesText, !paid);
    setShown(GoToShopButton, !paid);
    // Home and Levels are built at the same place, so exactly one of them may show. Levels appears
    // when the mission was entered from gameplay; any other entry path, including none recorded,
    // gets Home.
    const bool fromPlay = GameConstants::missionPlayedVia() == GameConstants::MissionPlayedVia::gameplay;
    setShown(goToLevelsButton, fromPlay);
    setShown(HomeButton, !fromPlay);
}

void MissionFailedManager::onDisable() {
    rectangleOff();
}

void MissionFailedManager::OnClickHomeButton() {
    interstitial();
    MenuManager::ChangeTimeScale(1.0f);
    // Keeps a second press, on Home or on a neighbour, from starting another way out during the
    // half second that `home` waits.
    for (const auto* b : {&HomeButton, &RestartButton, &GoToShopButton})
        setInteractable(*b, false);
    if (MenuManager* hub = MenuManager::Instance()) hub->startRoutine(home());
}

platform::Routine MissionFailedManager::home() {
    co_await platform::WaitForSeconds{kHomeDelay};
    MenuManager* hub = MenuManager::Instance();
    if (!hub) co_return;
    // Set before `toMenus`, which gets no menu to reopen on this route.
    hub->setMain(true);
    toMenus(*hub, nullptr);
}

// Leaves at once, without the delay Home has. Outside play it stops after shutting the two
// buttons, and the panel's next enabling opens them again.
void MissionFailedManager::GoToShopClicked() {
    setInteractable(HomeButton, false);
    setInteractable(GoToShopButton, false);
    if (!inPlay()) return;
    MenuManager::ChangeTimeScale(1.0f);
    if (MenuManager* hub = MenuManager::Instance()) toMenus(*hub, &MenuManager::EnableShopMenu);
}

void MissionFailedManager::OnClickBackToLevels() {
    backToLevels();
}

// ---- Building -------------------------------------------------------------------------------------------

namespace missionscreens {

namespace ui = platform::ui;

namespace {

// Packs six numbers into the three pairs of a place: at(1, 1, -120, -120, 180, 100) gives {1, 1},
// {-120, -120} and {180, 100}.
ui::Place at(float ax, float ay, float x, float y, float w, float h) {
    return ui::Place{{ax, ay}, {x, y}, {w, h}};
}

// The list pays what the success panel shows: the catalogue's pass coins.
constexpr std::array<int, 10> kMissionCoins{200, 300, 400, 500, 1000, 700, 800, 1000, 1100, 1500};

// `Owner` is deduced from both the pointer and the method, so the two must name the same class; a
// method inherited from a base class would not compile here. The returned reference lets the
// caller store the button, and callers with no use for it drop it.
template <class Owner>
ui::Button& button(platform::GameObject& parent, const std::string& name, const ui::Place& place,
                   std::string label, Owner* owner, void (Owner::*click)()) {
    auto b = ui::makeButton(parent, name, place, std::move(label));
    b.button.onClick.add(owner, click);
    return b.button;
}

// Takes over a list component already on the pop-up or adds one. The coins are assigned but the
// rows are appended, so this has to run once per pop-up: a second run would add ten more rows to
// the same list.
void buildList(platform::GameObject& popUp) {
    auto* list = popUp.getComponent<MissionMenuScript>();
    if (!list) list = &popUp.addComponent<MissionMenuScript>();
    list->MissionCoins.assign(kMissionCoins.begin(), kMissionCoins.end());
    Log::debug("Missions coins length: " + std::to_string(list->MissionCoins.size()));
    list->MissionMenu = &popUp;
    platform::GameObject& content =
        ui::makeElement(popUp, "MissionMenuScript.contentMenu", at(0.5f, 1, 0, 0, 900, 1200));
    list->contentMenu = &content;
    for (int i = 0; i < static_cast<int>(kMissionCoins.size()); ++i) {
        const std::string n = std::to_string(i);
        // Rows step down by 110: the first sits at -120 and the tenth at -1110, within the
        // content's height of 1200.
        const float y = -120.0f - 110.0f * static_cast<float>(i);
        auto play = ui::makeButton(content, "MissionMenuScript.playButtons." + n,
                                   at(0.5f, 1, 200, y, 260, 100), "Mission " + std::to_string(i + 1));
        // A fresh constant for each row, captured by value, so every click keeps its own mission
        // number; row 0 sends 1.
        const int mission = i + 1;
        play.button.onClick.add(list, [list, mission] { list->SetMission(mission); });
        MissionMenuScript::MissionRow row;
        row.PlayButton = &play.button;
        row.LockImage =
            &ui::makeImage(content, "MissionMenuScript.playButtonLocks." + n, at(0.5f, 1, 200, y, 80, 80))
                 .gameObject();
        auto claim = ui::makeButton(content, "MissionMenuScript.claimButtons." + n,
                                    at(0.5f, 1, -200, y, 200, 100), "Claim", false);
        claim.button.onClick.add(list, [list, mission] { list->ClaimMission(mission); });
        // The row keeps the claim button's whole object, but for Play just the button component.
        row.ClaimButton = &claim.object;
        list->missions.push_back(row);
    }
    button(popUp, "MissionMenuScript.MissionCloseClicked", at(1, 1, -120, -120, 180, 100), "Close", list,
           &MissionMenuScript::MissionCloseClicked);
}

void buildBriefing(platform::GameObject& panel) {
    auto& menu = panel.addComponent<MissionsScenarioMenu>();
    menu.scenarioText =
        &ui::makeText(panel, "MissionsScenarioMenu.scenarioText", at(0.5f, 0.5f, 0, -200, 800, 200), "");
    menu.scenarioImage =
        &ui::makeImage(panel, "MissionsScenarioMenu.scenarioImage", at(0.5f, 0.5f, 0, 200, 500, 400));
    // The order is the mission number less one. Missions 6 to 10 have rows in the list but no
    // brief, so for them the briefing's `onEnable` changes nothing.
    const char* briefs[] = {"Score one goal", "Score one penalty", "Win the penalty series",
                            "Score one goal in two kicks", "Score from the spot"};
    for (int i = 0; i < 5; ++i) {
        const std::string n = std::to_string(i);
        menu.ScenariosText.push_back(&ui::makeText(panel, "MissionsScenarioMenu.ScenariosText." + n,
                                                   at(0.5f, 0.5f, 0, 0, 10, 10), briefs[i], 40, false));
        // Runs from 0 to 1 in quarters and shifts the tint from blue to green: mission 1 gets
        // (0.2, 0.4, 0.8), mission 3 (0.2, 0.6, 0.6) and mission 5 (0.2, 0.8, 0.4).
        const float k = static_cast<float>(i) / 4.0f;
        menu.ScenarioImages.push_back(
            &ui::makeImage(panel, "MissionsScenarioMenu.ScenarioImages." + n, at(0.5f, 0.5f, 0, 0, 10, 10),
                           platform::Color{0.2f, 0.4f + 0.4f * k, 0.8f - 0.4f * k, 1.0f}, false));
    }
}

void buildSuccess(platform::GameObject& popUp) {
    auto& menu = popUp.addComponent<MissionSuccessMenu>();
    // The coins text is not made here but found by name among the pop-up's direct children, so it
    // must exist by now. Renaming it leaves `CoinsText` empty.
    for (platform::Transform* child : popUp.transform().children())
        if (child->gameObject().name() == "MissionSuccessCoinsText")
            menu.CoinsText = child->gameObject().getComponent<ui::Text>();
    menu.CoinImage =
        &ui::makeIcon(popUp, "MissionSuccessMenu.CoinImage", "Coin", at(0.5f, 0.5f, -250, 200, 100, 100))
             .gameObject();
    menu.nextButton = &button(popUp, "MissionSuccessMenu.nextButton", at(0.5f, 0.5f, 0, -250, 420, 130),
                              "Next", &menu, &MissionSuccessMenu::MissionSuccessNextButton);
    button(popUp, "MissionSuccessMenu.BackToLevels", at(0.5f, 0.5f, 0, -420, 420, 130), "Levels", &menu,
           &MissionSuccessMenu::BackToLevels);
}

void buildFailure(MenuManager& hub, platform::GameObject& popUp) {
    auto& menu = popUp.addComponent<MissionFailedManager>();
    // Restart is likewise found by name, and no click is added to it here. If it is not found, the
    // reference stays empty and the show and enable helpers pass over it.
    for (platform::Transform* child : popUp.transform().children())
        if (child->gameObject().name() == "MenuManager.MissionFailedRestartGame")
            menu.RestartButton = child->gameObject().getComponent<ui::Button>();
    (void)hub;
    menu.HomeButton = &button(popUp, "MissionFailedManager.HomeButton", at(0.5f, 0.5f, 0, -380, 420, 130),
                              "Home", &menu, &MissionFailedManager::OnClickHomeButton);
    menu.GoToShopButton =
        &button(popUp, "MissionFailedManager.GoToShopButton", at(0.5f, 0.5f, 0, -200, 420, 130), "Shop",
                &menu, &MissionFailedManager::GoToShopClicked);
    // Kept as an object because the panel just shows or hides it.
    menu.goToLevelsButton =
        &button(popUp, "MissionFailedManager.goToLevelsButton", at(0.5f, 0.5f, 0, -380, 420, 130), "Levels",
                &menu, &MissionFailedManager::OnClickBackToLevels)
             .gameObject();
    menu.NotEnoughEnergiesText = &ui::makeText(popUp, "MissionFailedManager.NotEnoughEnergiesText",
                                               at(0.5f, 0.5f, 0, 0, 800, 100), "Not enough energy", 40, false)
                                      .gameObject();
}

}  // namespace

// Expects the hub's pop-ups to exist already. Each panel is built on its own, so a missing object
// costs that panel alone. Components are added on every call, so call it once per hub.
void build(MenuManager& hub) {
    if (auto* list = hub.popUps[screens::MissionsPopUp].get()) buildList(*list);
    if (hub.MissionsScenarioMenu) buildBriefing(*hub.MissionsScenarioMenu);
    if (auto* won = hub.popUps[screens::MissionSuccess].get()) buildSuccess(*won);
    if (auto* lost = hub.popUps[screens::MissionFail].get()) buildFailure(hub, *lost);
}

}  // namespace missionscreens
