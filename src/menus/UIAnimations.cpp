/*
 * Sends tab changes through MainButton: its switch runs the steps of the pressed index, then a
 * shared tail hides the panels, slides the chosen one in and fades. The session state carries the
 * panel list, the tab indices, the selected level and the wanted shop section between calls. A
 * shop shortcut has to call InShopPlusButtonPressed before MainButton, whose shop branch reads the
 * section and starts the delayed jump. In the same way setLevelIndex picks the level that
 * OnClickPlayClassicButton hands to the hub.
 */
#include "menus/UIAnimations.h"

#include <cmath>
#include "data/GameConstants.h"
#include "data/Screens.h"

#include "data/PopUpLevelDetailsSetter.h"
#include "menus/HubSteps.h"
#include "menus/MainMenuScript.h"
#include "menus/MenuManager.h"
#include "menus/SoundManagerNew.h"
#include "menus/UITutorialManager.h"
#include "platform/log.h"
#include "platform/objects.h"
#include "platform/transform.h"
#include "platform/tween.h"
#include "platform/ui/image.h"
#include "services/AnalyticsManagerSkorvo.h"

using hubsteps::setShown;
using platform::Log;

namespace {
// Not a panel index: MainButton turns it into screens::Home or, outside the menus scene, leaves
// through the hub.
constexpr int kBackFromWheel = 6;
constexpr int kNoTab = 100;

void reportCareer() {
    AnalyticsManagerSkorvo::Instance().Event_Transitions(Event_triggers::MainMenu_Career,
                                                         Event_State::Gameplay_Events);
}
}  // namespace

void UIAnimations::awake() {
    registerSingleton(*this, SingletonRule::FirstWins);
    // A new instance starts with no tab shown. If an old currInd stayed, opening that same index
    // would return early in MainButton and its panel would not slide in.
    statics().buttonInd = 0;
    statics().currInd = -1;
}

void UIAnimations::start() {
    MenuManager* hub = MenuManager::Instance();
    if (SoundManagerNew* sound = SoundManagerNew::instance()) {
        sound->playMusic("MenuBG", true);
        sound->OnOffSound(MenuManager::SoundBool());
        sound->OnOffMusic(MenuManager::MusicBool());
    }
    if (m_Fader) {
        m_Fader->gameObject().setActive(true);
        FadeIn();
    }
    if (!hub || !hub->LevelMenuLoadBool) SetMainMenu();
    if (GameConstants::getStarGameCount() == 1) {
        MainButton(screens::LevelMenu);
        Log::debug("GameStartHere");
    }
}

void UIAnimations::SetMainMenu() {
    MenuManager* hub = MenuManager::Instance();
    if (!hub) {
        Log::debug("menu Instance not created -------------");
        return;
    }
    statics().panel = hub->MainPanels;
    hub->setFireAddPanel(false);
    // Home is shown without recording it in currInd, so with -1 there a later MainButton(Home)
    // still counts as a change.
    if (platform::GameObject* home = hubsteps::at(hub->MainPanels, screens::Home)) {
        if (parent) home->transform().setPosition(parent->transform().position());
        home->setActive(true);
    }
}

void UIAnimations::MainButton(int index) {
    MenuManager* hub = MenuManager::Instance();
    const bool inMenus = platform::SceneLoader::activeSceneName() == screens::kMenus.name;
    switch (index) {
        case screens::Home:
        case screens::Customisation:
            if (hub) {
                hub->setFireAddPanel(false);
                hub->setSettingsButton(true);
            }
            setShown(BuyButton, false);
            break;
        case screens::Shop:
        case screens::FortuneWheel:
            if (hub) {
                hub->setEnergyBar(true);
                hub->setFireAddPanel(true);
                hub->setSettingsButton(false);
            }
            // The wheel shares these steps, so a stored section is acted on there too. This also
            // runs when the tab is already open, since the check against currInd comes later.
            switch (statics().shopPlusButtons) {
                case ShopPlusButton::energy:
                    GoToEnergy();
                    break;
                case ShopPlusButton::diamonds:
                    GoToDiamonds();
                    break;
                case ShopPlusButton::coins:
                    GoToCoins();
                    break;
                case ShopPlusButton::none:
                    break;
            }
            setShown(restoreButton, false);
            if (index == screens::FortuneWheel)
                if (UITutorialManager* tutorial = UITutorialManager::instance())
                    tutorial->FortuneWheelClaimTutorial();
            break;
        case screens::LevelMenu:
            // Tested before the increment: a count of 1 logs and a count of 2 does not, while the
            // line after prints the new count.
            if (GameConstants::GetRateUsCount() % 2 == 1) Log::debug("RateUs Show");
            GameConstants::IncrementRateUsCount();
            Log::debug(std::to_string(GameConstants::GetRateUsCount()));
            reportCareer();
            break;
        case kBackFromWheel:
            if (hub) {
                hub->setFireAddPanel(false);
                hub->setSettingsButton(true);
                setShown(hub->timerPanel, true);
            }
            if (UITutorialManager* tutorial = UITutorialManager::instance())
                setShown(tutorial->HandFortuneWheel2, false);
            // Outside the menus scene the hub takes over and the tab state stays as it is. Inside
            // it, index becomes Home so that the shared tail finds a real panel.
            if (!inMenus) {
                if (hub) hub->levelSuccessTakeToLevelMenu();
                return;
            }
            index = screens::Home;
            break;
        case kNoTab:
            return;
        default:
            break;
    }

    SessionState& s = statics();
    // Without a hub the list stored earlier in the session serves. An index with no panel ends
    // below with the shown tab unchanged.
    if (hub) s.panel = hub->MainPanels;
    platform::GameObject* next = hubsteps::at(s.panel, index);
    if (!next) {
        Log::warning("tabs: no panel " + std::to_string(index));
        return;
    }
    s.buttonInd = index;
    temp = next;
    if (s.buttonInd == s.currInd) return;
    // Going from tab 1 to 3 starts on the right, from 3 to 1 on the left. With currInd at -1, any
    // index from 0 up starts on the right.
    const platform::Ref<platform::Transform>& from = Containerpanels[s.buttonInd > s.currInd ? 1 : 0];
    for (auto& p : s.panel)
        setShown(p, false);
    // Placed at the start while still hidden, so it doesn't flash at its old place.
    if (from) next->transform().setPosition(from->position());
    next->setActive(true);
    s.currInd = s.buttonInd;
    setShown(BuyButton, false);
    if (hub) hub->DisablePopUps();
    // Ignoring the time scale lets the slide run while the game is paused. Without parent the
    // panel stays at its start.
    if (parent)
        platform::Tweens::move(next->transform(), parent->transform().position(), slideSpeed)
            .ignoreTimeScale();
    FadeIn();
}

void UIAnimations::ResetFader() {
    if (!m_Fader) return;
    m_Fader->gameObject().setActive(false);
    platform::Color c = m_Fader->color();
    c.a = 1.0f;
    m_Fader->setColor(c);
}

void UIAnimations::FadeIn() {
    if (!m_Fader) return;
    ResetFader();
    m_Fader->gameObject().setActive(true);
    // The callback holds this raw pointer, so the image must outlive the tween. Each step reads
    // the colour anew and changes only its alpha.
    platform::ui::Image* fader = m_Fader.get();
    platform::Tweens::value(&fader->gameObject(), 1.0f, 0.0f, m_FadeInDuration, [fader](float a) {
        platform::Color c = fader->color();
        c.a = a;
        fader->setColor(c);
    });
}

void UIAnimations::InShopPlusButtonPressed(const std::string& name) {
    if (name == "CoinPanel")
        statics().shopPlusButtons = ShopPlusButton::coins;
    else if (name == "EnergyPanel")
        statics().shopPlusButtons = ShopPlusButton::energy;
    else if (name == "DiamondPanel")
        statics().shopPlusButtons = ShopPlusButton::diamonds;
}

void UIAnimations::setLevelIndex(int index) {
    statics().selectedLevelIndex = index;
    if (MainMenuScript* home = MainMenuScript::instance()) home->SetLevelTextOnPlayButton(index);
}

void UIAnimations::OnClickPlayClassicButton() {
    GameConstants::previousLevelState() = GameConstants::PreviousLevelState::incomplete;
    reportCareer();
    // Read once, so the level number and selectedlevel agree. The values are written before
    // LoadLevel; without a hub they are set but nothing loads.
    const int level = statics().selectedLevelIndex;
    GameConstants::SetLevelNumber(level);
    PopUpLevelDetailsSetter().LevelDetailsSetter();
    statics().selectedlevel = level;
    GameConstants::SetGameMode("Classic");
    if (MenuManager* hub = MenuManager::Instance()) hub->LoadLevel();
}

// The caller reads startY before the wait, so movement during the 0.1 seconds doesn't alter the
// target. A start of -850 gives 850 for coins; diamonds go to 0. Clearing the section keeps the
// next plain shop opening from jumping.
platform::Routine UIAnimations::shopJump(bool toCoins, float startY) {
    co_await platform::WaitForSeconds{0.1f};
    if (Content) Content->transform().setLocalPosition({0.0f, toCoins ? std::abs(startY) : 0.0f, 0.0f});
    statics().shopPlusButtons = ShopPlusButton::none;
}

void UIAnimations::GoToCoins() {
    startRoutine(shopJump(true, Content ? Content->transform().localPosition().y : 0.0f));
}

void UIAnimations::GoToDiamonds() {
    startRoutine(shopJump(false, 0.0f));
}

// The energy section sits where the shop opens: only its place is logged.
void UIAnimations::GoToEnergy() {
    if (!Content) return;
    const glm::vec3 p = Content->transform().localPosition();
    Log::debug("Energy position " + std::to_string(p.x) + ", " + std::to_string(p.y));
}
