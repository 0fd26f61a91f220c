// The customisation screen's side of the catalogue: category tabs and views, item taps, the gender switch.
#include <string>

#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "kick/PlayerAttributeController.h"
#include "levelend/RewardSteps.h"
#include "menus/CustomiazationMenuScript.h"
#include "menus/CustomizationScript.h"
#include "menus/MenuManager.h"
#include "platform/gameobject.h"
#include "platform/log.h"
#include "platform/routine.h"
#include "platform/tween.h"
#include "services/AnalyticsManagerSkorvo.h"

using platform::Log;
using rewardsteps::setShown;

namespace {

// One prefix per ItemKind, in the order of the enum's numbers, because itemSelected uses the kind
// cast to an integer as the index. The face text stands twice since skin is 1 and femaleSkin is 4:
// female face 3 logs "Face Selected 3".
constexpr std::array<const char*, 6> kSelectedLog = {"kit Selected ",      "Face Selected ",
                                                     "Football Selected ", "celebration Selected ",
                                                     "Face Selected ",     "Props Selected "};

}  // namespace

// ---- Tabs and views ----

void CustomizationScript::tab(int view, int dot) {
    // The leftovers of the previous category go first, the celebration animator and the buy and
    // watch buttons, so they do not carry over into the new view.
    SelectScrollerClicked();
    if (MenuManager* hub = MenuManager::Instance(); hub && hub->SelectedPlayer)
        if (auto* parts = hub->SelectedPlayer->getComponent<PlayerAttributeController>())
            setShown(parts->UIFootball, true);
    // view and dot are separate numberings: view is a case of Customize, dot a number for the
    // screen's notification call. Head props, for example, pass view 9 and dot 4. Face and body
    // pass -1, so no notification is touched for them.
    if (dot >= 0)
        if (CustomiazationMenuScript* screen = CustomiazationMenuScript::instance())
            screen->DisableNewNotication(dot);
    Customize(view);
}

void CustomizationScript::onFacePressed() {
    tab(0, -1);
}
void CustomizationScript::onBodyPressed() {
    tab(1, -1);
}
void CustomizationScript::onFootballPressed() {
    tab(2, 2);
}
void CustomizationScript::onEmotePressed() {
    tab(3, 3);
}
void CustomizationScript::onHeadPropsPressed() {
    tab(9, 4);
}

// Opens one view by first hiding every view, highlight and type-button row and then showing what
// the chosen case names. A view added to the screen must join the hide list too, or it stays open
// under the next one.
void CustomizationScript::Customize(int ind) {
    for (ObjectRef* view :
         {&EmoteScrollView, &BodyScrollView, &FaceScrollView, &FemaleFaceScrollView, &FootballScrollView,
          &NationalKitsScrollView, &PremiumFootballScrollView, &SpecialFootballScrollView,
          &HalloweenFootballScrollView, &HalloweenKitsScrollView, &HalloweenMaleSkinScrollView,
          &HalloweenFemaleMaleSkinScrollView, &HeadPropsScrollView})
        setShown(*view, false);
    for (const ObjectRef& base : categoriesSelectedBase)
        setShown(base, false);
    ActivateKitsButton(false);
    ActivateBallButtons(false);
    ActivateSkinButtons(false);

    // Only FemalePlayer picks the female lists; a gender of none falls to the male ones in cases 0
    // and 8.
    const bool female = _genderStatus == PlayerGender::FemalePlayer;
    struct View {
        ObjectRef* view;
        // An index into categoriesSelectedBase, which has its own order: kits take 0 to 2, balls 3
        // to 6 and faces 7 and 8. National kits are view 4 but highlight 0, for example.
        int highlight;  // -1: none
        // The row of type buttons that belongs to the view, held as a member function pointer;
        // null for celebrations and head props, which have no such row.
        void (CustomizationScript::*types)(bool);
    };
    View v{};
    switch (ind) {
        case 0:
            v = {female ? &FemaleFaceScrollView : &FaceScrollView, 7,
                 &CustomizationScript::ActivateSkinButtons};
            break;
        case 1:
            v = {&BodyScrollView, 1, &CustomizationScript::ActivateKitsButton};
            break;
        case 2:
            v = {&FootballScrollView, 4, &CustomizationScript::ActivateBallButtons};
            break;
        case 3:
            v = {&EmoteScrollView, -1, nullptr};
            break;
        case 4:
            v = {&NationalKitsScrollView, 0, &CustomizationScript::ActivateKitsButton};
            break;
        case 5:
            v = {&PremiumFootballScrollView, 3, &CustomizationScript::ActivateBallButtons};
            break;
        case 6:
            v = {&HalloweenKitsScrollView, 2, &CustomizationScript::ActivateKitsButton};
            break;
        case 7:
            v = {&HalloweenFootballScrollView, 6, &CustomizationScript::ActivateBallButtons};
            break;
        case 8:
            v = {female ? &HalloweenFemaleMaleSkinScrollView : &HalloweenMaleSkinScrollView, 8,
                 &CustomizationScript::ActivateSkinButtons};
            break;
        case 9:
            v = {&HeadPropsScrollView, -1, nullptr};
            break;
        case 10:
            v = {&SpecialFootballScrollView, 5, &CustomizationScript::ActivateBallButtons};
            break;
        // An unknown number leaves the screen with every view hidden, because the hiding above has
        // already run.
        default:
            return;
    }
    setShown(*v.view, true);
    if (v.highlight >= 0 && v.highlight < static_cast<int>(categoriesSelectedBase.size()))
        setShown(categoriesSelectedBase[static_cast<std::size_t>(v.highlight)], true);
    if (v.types) (this->*v.types)(true);
}

// ---- Item taps ----

void CustomizationScript::itemSelected(ItemKind kind, int item) {
    // Stored before anything else because BuyButtonClicked takes no item: it reads this number, so
    // a purchase made further down acts on the item just tapped.
    selectedIndex() = item;
    // Kind and number are handed to the screen ahead of the switch, so both are in place when
    // status 1 calls its ad button.
    if (CustomiazationMenuScript* screen = CustomiazationMenuScript::instance()) {
        screen->categoryState = kind;
        screen->ItemNumber = item;
    }
    const std::string logLine = kSelectedLog[static_cast<std::size_t>(kind)] + std::to_string(item);
    // Item -1 takes the head prop off. It has to leave before the status lookup, and it calls no
    // showTick, which would turn -1 into item 0 and tick that one.
    if (kind == ItemKind::headProps && item == -1) {
        saveSelection(kind, -1);
        TickImagesReseter(kind);
        ShowBuyButton(false);
        ShowWatchButton(false);
        ChangeHeadProp(-1);
        Log::debug(logLine);
        return;
    }
    const bool ball = kind == ItemKind::football;
    // Balls 20 to 52 come only from rewards.
    const bool forSale = !ball || item < 20 || item > 52;
    ShowBuyButton(false);
    ShowWatchButton(false);
    // Status 0 is locked, 1 is offered for a video and 2 is owned. Only an owned item is saved and
    // ticked here; a locked one that is for sale goes straight to the purchase.
    switch (statusOf(kind, item)) {
        case 0:
            if (forSale) {
                // A ball is previewed case by case, so a locked reward ball is not shown: ball 10
                // with status 0 is previewed and offered, ball 25 with status 0 does nothing.
                if (ball) previewOnMenuCharacter(kind, item);
                BuyButtonClicked();
            }
            break;
        case 1:
            if (ball) previewOnMenuCharacter(kind, item);
            if (CustomiazationMenuScript* screen = CustomiazationMenuScript::instance())
                screen->OnClickGetCustomizationRewardAdButton();
            break;
        case 2:
            saveSelection(kind, item);
            // showTick only adds a tick, so the kind's old one is cleared first; otherwise two
            // items would look selected.
            TickImagesReseter(kind);
            showTick(kind, item);
            if (ball) previewOnMenuCharacter(kind, item);
            break;
        default:
            break;
    }
    // Kits, faces, celebrations and head props are previewed whatever their status, so the player
    // also sees locked ones on the character.
    if (!ball) previewOnMenuCharacter(kind, item);
    Log::debug(logLine);
}

void CustomizationScript::SelectScrollerClicked() {
    ApplyOrginalAnimator();
    ShowBuyButton(false);
    ShowWatchButton(false);
}

void CustomizationScript::ShowBuyButton(bool value) {
    setShown(buyButton, value);
}
void CustomizationScript::ShowWatchButton(bool value) {
    setShown(WatchButton, value);
}
void CustomizationScript::ActivateKitsButton(bool state) {
    setShown(kitTypesButtons, state);
}
void CustomizationScript::ActivateBallButtons(bool state) {
    setShown(ballTypesButtons, state);
}
void CustomizationScript::ActivateSkinButtons(bool state) {
    setShown(skinTypesButtons, state);
}

// ---- The gender switch ----

void CustomizationScript::PlayerGenderSelection() {
    setShown(clickBlockerForBottom, true);
    auto open = [](const ObjectRef& view) { return view && view->activeSelf(); };
    // The open list has to be found before the hiding below, after which neither ordinary face
    // list would test as open. If no face list is open, no swap is started and only the character
    // changes.
    if (open(FaceScrollView))
        startRoutine(SwapFaceViews(FaceScrollView, FemaleFaceScrollView));
    else if (open(FemaleFaceScrollView))
        startRoutine(SwapFaceViews(FemaleFaceScrollView, FaceScrollView));
    if (open(HalloweenMaleSkinScrollView))
        startRoutine(SwapFaceViews(HalloweenMaleSkinScrollView, HalloweenFemaleMaleSkinScrollView));
    else if (open(HalloweenFemaleMaleSkinScrollView))
        startRoutine(SwapFaceViews(HalloweenFemaleMaleSkinScrollView, HalloweenMaleSkinScrollView));
    // The ordinary lists vanish at once and the other gender's appears after the swap's wait; an
    // open Halloween list stays visible until its routine hides it.
    setShown(FaceScrollView, false);
    setShown(FemaleFaceScrollView, false);

    // A toggle: index 1 becomes 0, and any other value becomes 1. The stored index and
    // _genderStatus must change together, since the new character is built from the index while
    // the lists follow _genderStatus.
    if (GameConstants::GetSelectedPlayerIndex() == 1) {
        GameConstants::SetSelectedPlayerIndex(0);
        _genderStatus = PlayerGender::MenPlayer;
        AnalyticsManagerSkorvo::Instance().Event_Transitions(Event_triggers::MaleCharacter_Selected,
                                                             Event_State::PlayerEvent);
    } else {
        GameConstants::SetSelectedPlayerIndex(1);
        _genderStatus = PlayerGender::FemalePlayer;
        AnalyticsManagerSkorvo::Instance().Event_Transitions(Event_triggers::FemaleCharacter_Selected,
                                                             Event_State::PlayerEvent);
    }
    setShown(clickBlocker, true);
    setShown(clickBlockerForBottom, true);
    startRoutine(SlideOutForGender());
}

// The references are taken by value so that the coroutine keeps its own copies; the caller has
// long returned when the wait ends.
platform::Routine CustomizationScript::SwapFaceViews(ObjectRef from, ObjectRef to) {
    co_await platform::WaitForSeconds{1.5f};
    setShown(from, false);
    setShown(to, true);
}

// The character leaves to the left; the one of the new gender is built, dressed and placed.
platform::Routine CustomizationScript::SlideOutForGender() {
    // With no character on show there is nothing to slide, so the wait is skipped and the new one
    // is built at once.
    MenuManager* hub = MenuManager::Instance();
    if (hub && hub->SelectedPlayer) {
        platform::Transform& t = hub->SelectedPlayer->transform();
        glm::vec3 to = t.localPosition();
        to.x -= 1000.0f;
        platform::Tweens::localMove(t, to, 0.5f).ease(platform::Ease::InExpo);
        // Matches the tween's length, so the old character has finished moving before it is
        // replaced.
        co_await platform::WaitForSeconds{0.5f};
    }
    // Looked up again because the menu may have gone during the wait; the pointer from before it
    // must not be used.
    hub = MenuManager::Instance();
    if (!hub) co_return;
    // The order matters: SettingUpCharacter dresses whatever SelectedPlayer holds, so the new
    // character must exist first, and it is placed last.
    hub->InstantiatePlayer(GameConstants::GetSelectedPlayerIndex());
    SettingUpCharacter();
    if (CustomiazationMenuScript* screen = CustomiazationMenuScript::instance())
        screen->SetSelectedCharacterToPosition();
}
