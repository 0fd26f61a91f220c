/*
 * Plays a timed search for an opponent and makes that opponent up. onEnable places the hub's
 * player models, clears what an earlier showing left, and starts two routines: one spins the reel,
 * the other names, dresses and reveals the opponent and then starts the load of the gameplay
 * scene. The drawn name and looks go into GameConstants, while the gender stays in femaleCheck and
 * is read through opponentIsFemale. The versusdraws helpers take their objects as arguments, which
 * lets the race's screens share them.
 */
#include "modes/versus/MutliplayerVersusScreen.h"

#include <string>

#include "data/GameConstants.h"
#include "data/Screens.h"
#include "menus/CustomizationScript.h"
#include "menus/MenuManager.h"
#include "menus/spinLogic.h"
#include "modes/versus/SlotMachine.h"
#include "modes/versus/VersusDisplayLooks.h"
#include "platform/log.h"
#include "platform/math.h"
#include "platform/objects.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/transform.h"

namespace {

// An unset reference is skipped, so callers need no check of their own.
void show(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace

namespace versusdraws {

int headPropCount() {
    const CustomizationScript* looks = CustomizationScript::instance();
    return looks ? static_cast<int>(looks->HeadProps.size()) : 0;
}

// The upper bound of Range is left out: the first draw is 0 or 1, and the second is an index into
// the catalogue. -1 stands for no prop.
int headProp() {
    if (platform::Random::Range(0, 2) != 0) return -1;
    return platform::Random::Range(0, headPropCount());
}

void opponentName(const platform::Ref<platform::ui::Text>& shown) {
    // Gives names from Guest_200000 to Guest_399999, so there are always six digits.
    const std::string name = "Guest_" + std::to_string(platform::Random::Range(200000, 400000));
    GameConstants::MultiplayerOpponentName() = name;
    if (shown) shown->setText(name);
}

// The gift-box kits are 39 to 46 and leave the skin number untouched. The everyday kits are 0 to
// 19 and come with a new skin number from 0 to 5.
void kitAndFace() {
    if (platform::Random::Range(0, 2) != 0) {
        GameConstants::MultiplayerOpponentKitNumber() = platform::Random::Range(39, 47);
    } else {
        GameConstants::MultiplayerOpponentKitNumber() = platform::Random::Range(0, 20);
        GameConstants::MultiplayerOpponentSkinNumber() = platform::Random::Range(0, 6);
    }
}

platform::Ref<platform::GameObject> displayModel(
    platform::GameObject& owner, const std::vector<platform::Ref<platform::GameObject>>& templates, int g,
    const platform::Ref<platform::GameObject>& place, float scale) {
    // A negative g becomes a huge index here, so the single size test below rejects it along with
    // one past the end. The caller then gets an empty reference.
    const std::size_t i = static_cast<std::size_t>(g);
    if (i >= templates.size() || !templates[i]) return {};
    platform::GameObject& model = platform::instantiate(*templates[i], &owner.transform());
    if (place) {
        model.transform().setPosition(place->transform().position());
        model.transform().setRotation(place->transform().rotation());
    }
    model.transform().setLocalScale(glm::vec3(scale));
    // The model stays hidden until the caller reveals it. The caller also has to destroy it, as
    // nothing here keeps track of it.
    model.setActive(false);
    return &model;
}

void standPlayerModel(platform::GameObject& screen, platform::GameObject& model,
                      const platform::Ref<platform::GameObject>& spot, float scale, float yaw) {
    // The parent is set first because the position, scale and rotation that follow are local to
    // it.
    model.transform().setParent(&screen.transform(), false);
    glm::vec3 at = spot ? spot->transform().localPosition() : glm::vec3(0.0f);
    // A spot at x = 2 puts the model at x = -2, so player and opponent face each other across the
    // middle. Without a spot the model stands at the screen's origin.
    at.x = -at.x;
    model.transform().setLocalPosition(at);
    model.transform().setLocalScale(glm::vec3(scale));
    model.transform().setLocalRotation(platform::eulerToQuat({0.0f, yaw, 0.0f}));
    model.setActive(true);
    if (auto* turntable = model.getComponent<spinLogic>()) turntable->setEnabled(false);
}

bool femaleOrMale(const bool* drawn, const char* who) {
    if (drawn) return *drawn;
    platform::Log::debug(std::string(who) + ": no matchmaking screen, the opponent is male");
    return false;
}

// Without a hub its panels are left alone, but the scene is still loaded and the screen still
// hidden.
void loadGameplay(platform::GameObject& screen) {
    if (MenuManager* hub = MenuManager::Instance()) {
        hub->setPanels();
        hub->Loading(true);
        hub->setMain(false);
        show(hub->SettingsBackButton, true);
    }
    platform::SceneLoader::loadScene(screens::kGameplay.name);
    screen.setActive(false);
}

}  // namespace versusdraws

// The first screen created is the one registered, so its femaleCheck is the one read here. It
// keeps the last drawn value after the screen is hidden.
bool opponentIsFemale(const char* who) {
    const MutliplayerVersusScreen* screen = MutliplayerVersusScreen::instance();
    return versusdraws::femaleOrMale(screen ? &screen->femaleCheck : nullptr, who);
}

void MutliplayerVersusScreen::awake() {
    registerSingleton(*this, SingletonRule::FirstWins);
}

void MutliplayerVersusScreen::onEnable() {
    if (MenuManager* hub = MenuManager::Instance()) {
        UIPlayer = hub->SelectedPlayer;
        UIPlayerGK = hub->SelectedGK;
        if (UIPlayer) versusdraws::standPlayerModel(gameObject(), *UIPlayer, UIOpponentPlayer, 3.5f, 150.0f);
        if (UIPlayerGK) versusdraws::standPlayerModel(gameObject(), *UIPlayerGK, UIOpponentGK, 3.0f, -170.0f);
    }
    // In any other mode both titles keep the state they had.
    const GameMode mode = GameConstants::CurrentGameMode();
    if (mode == GameMode::Multiplayer1 || mode == GameMode::Multiplayer2) {
        show(TitleText[0], mode == GameMode::Multiplayer1);
        show(TitleText[1], mode == GameMode::Multiplayer2);
    }
    for (const ObjectRef& text : ConnectionText)
        show(text, false);
    for (const ObjectRef* o : {&UIOpponentPlayer, &UIOpponentGK, &OpponentPlayerShadow, &OpponentGKShadow})
        show(*o, false);
    // A single space stands in for the name until the draw, so the last opponent's name does not
    // show during the search.
    GameConstants::MultiplayerOpponentName().assign(1, ' ');
    if (OpponentNameText) OpponentNameText->setText(" ");
    // Has to follow the lines that take UIPlayerGK from the hub, since it dresses that model.
    enablePlayerGK();
    startRoutine(DelayVerticalScroll());
    startRoutine(EnableOpponentPlayer());
    ChangeConnectionText(1);
    show(CoinsPanel, false);
}

void MutliplayerVersusScreen::onDisable() {
    if (!platform::Engine::current().hasWorld()) return;  // the models go with it
    // The display models are made anew for each showing. Clearing the references keeps a later
    // showing without a hub from touching destroyed models.
    for (ObjectRef* model : {&UIOpponentPlayerAtRunTime, &UIOpponentGKAtRunTime}) {
        if (*model) platform::destroy(**model);
        *model = nullptr;
    }
}

// Unlike headProp, this gives "no prop" the same chance as each single prop: with 9 props the draw
// runs from -1 to 8, so -1 comes up one time in ten. Without a catalogue it can only be -1.
void MutliplayerVersusScreen::enablePlayerGK() {
    GameConstants::MultiplayerPlayerGKBodyNumber() = platform::Random::Range(0, 3);
    GameConstants::MultiplayerPlayerGKSkinNumber() = platform::Random::Range(0, 3);
    GameConstants::MultiplayerPlayerGKHeadPropsNumber() =
        platform::Random::Range(-1, versusdraws::headPropCount());
    const CustomizationScript* looks = CustomizationScript::instance();
    if (UIPlayerGK && looks)
        versuslooks::dressPlayerKeeper(*UIPlayerGK, looks->_genderStatus == PlayerGender::FemalePlayer);
}

// Numbers run from 1 to 3 and others are ignored. Number 2 hides text 0 and shows text 1. Only the
// text just before is hidden, so the steps have to be taken in order.
void MutliplayerVersusScreen::ChangeConnectionText(int number) {
    if (number < 1 || number > 3) return;
    if (number > 1) show(ConnectionText[static_cast<std::size_t>(number - 2)], false);
    show(ConnectionText[static_cast<std::size_t>(number - 1)], true);
}

void MutliplayerVersusScreen::OpponentNameSetter() {
    versusdraws::opponentName(OpponentNameText);
}

void MutliplayerVersusScreen::RandomCheckOfHeadPropsforOpponent() {
    GameConstants::MultiplayerOppoennetHeadPropNumber() = versusdraws::headProp();
    GameConstants::MultiplayerOppenenGKHeadPropNumber() = versusdraws::headProp();
}

platform::Routine MutliplayerVersusScreen::DelayVerticalScroll() {
    co_await platform::WaitForSeconds{1.0f};
    if (SlotMachine* reel = SlotMachine::instance()) {
        reel->EnableCanSpin();
        reel->OnSpin();
    }
}

// One draw picks both templates, 0 male and 1 female, so kicker and keeper always match each other
// and femaleCheck.
platform::Routine MutliplayerVersusScreen::EnableOpponentPlayer() {
    const int g = platform::Random::Range(0, 2);
    femaleCheck = g != 0;
    if (MenuManager* hub = MenuManager::Instance()) {
        UIOpponentPlayerAtRunTime = versusdraws::displayModel(gameObject(), hub->Players_CharacterArray_Menus,
                                                              g, UIOpponentPlayer, 3.5f);
        UIOpponentGKAtRunTime =
            versusdraws::displayModel(gameObject(), hub->GK_CharacterArray_Menus, g, UIOpponentGK, 3.0f);
    }
    // Counted from the start, the name appears at 5 s, the second text at 6 s and the opponent at
    // 7.5 s. DelayLoadMultiplayer adds the last 3 s.
    co_await platform::WaitForSeconds{5.0f};
    OpponentNameSetter();
    co_await platform::WaitForSeconds{1.0f};
    ChangeConnectionText(2);
    co_await platform::WaitForSeconds{1.5f};
    show(UIOpponentPlayerAtRunTime, true);
    show(UIOpponentGKAtRunTime, true);
    // Kit, face, props and keeper looks are all drawn before the dressing calls, which are handed
    // only the model and the gender.
    versusdraws::kitAndFace();
    RandomCheckOfHeadPropsforOpponent();
    GameConstants::MultiplayerOpponentGKBodyNumber() = platform::Random::Range(0, 3);
    GameConstants::MultiplayerOpponentGKSkinNumber() = platform::Random::Range(0, 3);
    if (UIOpponentPlayerAtRunTime) versuslooks::dressOpponentKicker(*UIOpponentPlayerAtRunTime, femaleCheck);
    if (UIOpponentGKAtRunTime) versuslooks::dressOpponentKeeper(*UIOpponentGKAtRunTime, femaleCheck);
    show(OpponentPlayerShadow, true);
    show(OpponentGKShadow, true);
    show(CoinsPanel, true);
    ChangeConnectionText(3);
    // Raised after the dressing, so listeners find the opponent complete and the drawn fields
    // filled.
    OpponentRevealed().raise(OpponentInfo{femaleCheck});
    startRoutine(DelayLoadMultiplayer());
}

platform::Routine MutliplayerVersusScreen::DelayLoadMultiplayer() {
    co_await platform::WaitForSeconds{3.0f};
    versusdraws::loadGameplay(gameObject());
}
