/*
 * Shows a newly won trophy in a pop-up and the whole collection in a room, both driven by the
 * trophy number that GameConstants stores. build puts the two components on objects the hub
 * already owns and wires pictures, captions and buttons; from then on, enabling an object
 * refreshes its screen. The pop-up closes by button or by its own timer, and open_ lets one close
 * per showing take effect. In play that close passes control to GamePlayManager for the level's
 * summary; in the menus the pop-up can lead on to the room.
 */
#include "modes/cups/TrophyScreens.h"

#include <string>

#include "data/FixedTables.h"
#include "data/GameConstants.h"
#include "data/Screens.h"
#include "levelplay/GamePlayManager.h"
#include "menus/MenuManager.h"
#include "platform/log.h"
#include "platform/objects.h"
#include "platform/ui/builder.h"
#include "platform/ui/button.h"
#include "services/AdController.h"

using platform::Log;

namespace {

void setShown(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

bool inPlay() {
    return platform::SceneLoader::activeSceneIndex() >= screens::kGameplay.buildIndex;
}

}  // namespace

// ---- The trophy-unlocked pop-up -------------------------------------------------------------------------

void TrophyUnlockMenu::onEnable() {
    const int count = static_cast<int>(TrophyImageArray.size());
    int n = GameConstants::GetTrophyUnlockedNumber();
    // The stored number is a zero-based index into TrophyImageArray, and one out of range, such as
    // -1, falls back to the first picture. The n < count test below still matters: with no
    // pictures at all, even 0 is out of range.
    if (n < 0 || n >= count) n = 0;
    TrophyUnlockedNumber = n;
    if (TrophyImagePreview && n < count && TrophyImageArray[static_cast<std::size_t>(n)]) {
        const auto& picture = *TrophyImageArray[static_cast<std::size_t>(n)];
        TrophyImagePreview->setSprite(picture.sprite());
        TrophyImagePreview->setColor(picture.color());
    }
    const bool play = inPlay();
    setShown(TrophyRoomButton, !play);
    setShown(ContinueText, play);
    setShown(NotNowText, !play);
    Log::debug("EnableTrophyMenuPanel");
    for (const auto& panel : paneldata)
        setShown(panel, false);
    // Must be true by the time the timed close fires 0.5 s later, because OnClickNotNow does
    // nothing while open_ is false.
    open_ = true;
    invoke("OnClickNotNow", kCloseDelay, &TrophyUnlockMenu::OnClickNotNow);
}

void TrophyUnlockMenu::OnClickNotNow() {
    // Its timed close after a button closed it would finish the level a second time.
    if (!open_) return;
    open_ = false;
    // After a press of the button the timer is still pending; left alone, it could fire during a
    // later showing and close that one early.
    cancelInvoke("OnClickNotNow");
    for (const auto& panel : paneldata)
        setShown(panel, true);
    gameObject().setActive(false);
    // In the menus nothing follows the close. In play the pop-up stands between the win and the
    // level's summary, so the call below is what lets the level finish.
    if (!inPlay()) return;
    GamePlayManager* gpm = GamePlayManager::instance();
    if (!gpm) {
        Log::error("TrophyUnlockMenu: GamePlayManager.instance is null; no summary");
        return;
    }
    if (GameConstants::Mode() == GameConstants::kTournamentLevelType)
        gpm->CoinsStarsCollectedOnTournamentWon();
    else
        gpm->CoinsCollectedSummaryMenuCalling();
}

void TrophyUnlockMenu::OnClickGoToTrophy() {
    if (!open_) return;
    open_ = false;
    cancelInvoke("OnClickNotNow");
    gameObject().setActive(false);
    if (MenuManager* hub = MenuManager::Instance(); hub && hub->TrophyMenu) hub->TrophyMenu->setActive(true);
}

// ---- The trophy room ------------------------------------------------------------------------------------

void TrophyMenuManager::onEnable() {
    if (AdController* ads = AdController::instance()) ads->HideBannerAd(BannerAdTypes::BANNER);
    EnablerDisableAccomplishmentDetailsText(true);
    EnableDisableDetailsText(false);
    EnableDisableDetailsTextForLevel2(false);
    const int n = GameConstants::GetTrophyUnlockedNumber();
    const int count = static_cast<int>(TrophyImageArray.size());
    // n is the index of the newest trophy, and a negative n means none. With five pictures, n = 2
    // shows pictures 0 to 2 and the text reads 3; n = -1 shows no picture, the text reads 0 and
    // the scroll target is picture 0.
    UnlockedTrophies = n < 0 ? 0 : n;
    for (int i = 0; i < count; ++i)
        setShown(TrophyImageArray[static_cast<std::size_t>(i)], n >= 0 && n < count && i <= n);
    if (TrophyAchievedNumberText) TrophyAchievedNumberText->setText(std::to_string(n < 0 ? 0 : n + 1));
    if (UnlockedTrophies < count) Target = TrophyImageArray[static_cast<std::size_t>(UnlockedTrophies)];
    if (Target) SetScrollPosition(Target);
}

// Finds the picture by object identity and passes its place in TrophyImageArray to snapTo, so the
// array has to keep the order in which buildRoom creates the pictures inside the content.
void TrophyMenuManager::SetScrollPosition(const ObjectRef& target) {
    if (!scrollRect || !target) return;
    for (std::size_t i = 0; i < TrophyImageArray.size(); ++i)
        if (TrophyImageArray[i].get() == target.get()) {
            scrollRect->snapTo(static_cast<int>(i));
            return;
        }
    Log::warning("TrophyMenuManager: the target is not one of the room's pictures");
}

// -1 is the special value for the level 2 text; other numbers show the general details text. The
// captions under the pictures are hidden in both cases, and the next onEnable brings them back.
void TrophyMenuManager::OnTrophyClick(int TrophyNumber) {
    EnablerDisableAccomplishmentDetailsText(false);
    EnableDisableDetailsText(TrophyNumber != -1);
    EnableDisableDetailsTextForLevel2(TrophyNumber == -1);
}

void TrophyMenuManager::BackButtonPressed() {
    if (MenuManager* hub = MenuManager::Instance())
        setShown(hub->trophyMenuNotification, GameConstants::GetNotificationTrophyMenu() == 1);
    gameObject().setActive(false);
}

void TrophyMenuManager::EnablerDisableAccomplishmentDetailsText(bool shown) {
    for (const auto& text : AccomplishedTextDetails)
        if (text) text->gameObject().setActive(shown);
}

void TrophyMenuManager::EnableDisableDetailsText(bool shown) {
    setShown(DetailsText, shown);
}

void TrophyMenuManager::EnableDisableDetailsTextForLevel2(bool shown) {
    setShown(DetailsTextForLvl2, shown);
}

// ---- Building -------------------------------------------------------------------------------------------

namespace trophyscreens {

namespace ui = platform::ui;

namespace {

ui::Place at(float ax, float ay, float x, float y, float w, float h) {
    return ui::Place{{ax, ay}, {x, y}, {w, h}};
}

// One colour per trophy, from bronze to gold.
platform::Color trophyColour(int i) {
    // k runs from 0 for the first trophy to 1 for the last, so red goes from 0.8 to 1.0 and green
    // from 0.5 to 0.85 while blue stays at 0.2. The list needs at least two entries, since one
    // would divide 0 by 0.
    const float k = static_cast<float>(i) / static_cast<float>(GameConstants::TrophiesLevelList.size() - 1);
    return platform::Color{0.8f + 0.2f * k, 0.5f + 0.35f * k, 0.2f, 1.0f};
}

void buildPopUp(platform::GameObject& popUp) {
    auto& menu = popUp.addComponent<TrophyUnlockMenu>();
    const std::string name = "TrophyUnlockMenu.";
    menu.TrophyImagePreview =
        &ui::makeImage(popUp, name + "TrophyImagePreview", at(0.5f, 0.5f, 0, 250, 400, 400));
    for (std::size_t i = 0; i < GameConstants::TrophiesLevelList.size(); ++i)
        menu.TrophyImageArray.push_back(&ui::makeImage(popUp, name + "TrophyImageArray." + std::to_string(i),
                                                       at(0.5f, 0.5f, 0, 250, 400, 400),
                                                       trophyColour(static_cast<int>(i)), false));
    auto room =
        ui::makeButton(popUp, name + "TrophyRoomButton", at(0.5f, 0.5f, 0, -200, 420, 130), "Trophies");
    room.button.onClick.add(&menu, &TrophyUnlockMenu::OnClickGoToTrophy);
    menu.TrophyRoomButton = &room.object;
    // The button's own label is empty because two caption texts are laid over it, of which
    // onEnable shows one: "Continue" in play, "Not now" in the menus.
    auto close = ui::makeButton(popUp, name + "OnClickNotNow", at(0.5f, 0.5f, 0, -380, 420, 130), "");
    close.button.onClick.add(&menu, &TrophyUnlockMenu::OnClickNotNow);
    menu.NotNowText =
        &ui::makeText(close.object, name + "NotNowText", ui::Place::fill(), "Not now").gameObject();
    menu.ContinueText =
        &ui::makeText(close.object, name + "ContinueText", ui::Place::fill(), "Continue").gameObject();
}

void buildRoom(platform::GameObject& room) {
    auto& menu = room.addComponent<TrophyMenuManager>();
    const std::string name = "TrophyMenuManager.";
    platform::GameObject& view = ui::makePanel(room, name + "scrollRect", at(0.5f, 0.5f, 0, 0, 900, 1200));
    menu.scrollRect = &view.addComponent<ui::ScrollView>();
    menu.scrollRect->horizontal = false;
    platform::GameObject& content = ui::makeElement(view, name + "content", at(0.5f, 1.0f, 0, 0, 900, 1200));
    menu.scrollRect->content = content.getComponent<ui::RectTransform>();
    for (std::size_t i = 0; i < GameConstants::TrophiesLevelList.size(); ++i) {
        const int n = static_cast<int>(i);
        // Pictures hang from the top of the content, 300 units apart: number 0 at -150, number 1
        // at -450, number 2 at -750. At 260 units high they leave a gap of 40.
        ui::Image& picture = ui::makeImage(
            content, name + "TrophyImageArray." + std::to_string(i),
            at(0.5f, 1.0f, 0, -150.0f - 300.0f * static_cast<float>(n), 260, 260), trophyColour(n), false);
        menu.TrophyImageArray.push_back(&picture.gameObject());
        // The caption is a child of its picture, so it stays out of sight with a trophy not yet
        // won, whatever its own active state.
        menu.AccomplishedTextDetails.push_back(
            &ui::makeText(picture.gameObject(), name + "AccomplishedTextDetails." + std::to_string(i),
                          at(0.5f, 0.0f, 0, -20, 400, 60),
                          "Level " + std::to_string(GameConstants::TrophiesLevelList[i]), 32));
    }
    menu.TrophyAchievedNumberText =
        &ui::makeText(room, name + "TrophyAchievedNumberText", at(0.5f, 1.0f, 0, -100, 400, 100), "0", 64);
    menu.DetailsText = &ui::makeText(room, name + "DetailsText", at(0.5f, 0.0f, 0, 250, 800, 100),
                                     "Won on its level", 36, false)
                            .gameObject();
    menu.DetailsTextForLvl2 = &ui::makeText(room, name + "DetailsTextForLvl2",
                                            at(0.5f, 0.0f, 0, 250, 800, 100), "Win level 2", 36, false)
                                   .gameObject();
    auto back = ui::makeButton(room, name + "BackButtonPressed", at(0.0f, 1.0f, 120, -120, 180, 100), "Back");
    back.button.onClick.add(&menu, &TrophyMenuManager::BackButtonPressed);
}

}  // namespace

void build(MenuManager& hub) {
    // Either object may be missing from the hub, and its screen is then left out. A second call
    // would add another component and another set of pictures to the same objects.
    if (hub.TrophyUnlockMenu) buildPopUp(*hub.TrophyUnlockMenu);
    if (hub.TrophyMenu) buildRoom(*hub.TrophyMenu);
}

}  // namespace trophyscreens
