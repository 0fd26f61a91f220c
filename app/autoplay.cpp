#include "autoplay.h"

#include <algorithm>
#include <array>

#include "game_events.h"
#include "level_start.h"
#include "versus_commands.h"

#include "data/FixedTables.h"
#include "data/GameConstants.h"
#include "data/Screens.h"
#include "kick/Shoot.h"
#include "levelend/BallGiveAway.h"
#include "levelend/ChestRoomMenumanager.h"
#include "levelend/FortuneWheels.h"
#include "levelend/LevelCompleteMenu.h"
#include "levelend/LevelFailManager.h"
#include "levelend/RewardCostumeManager.h"
#include "levelplay/GamePlayManager.h"
#include "levelplay/LevelStartCutscenesManager.h"
#include "menus/MenuManager.h"
#include "menus/TutorialManager.h"
#include "platform/input.h"
#include "platform/objects.h"
#include "platform/random.h"
#include "platform/ui/button.h"

namespace app {

namespace {

// Firm shots at the zones: the middle, both sides, both top corners, under the bar.
constexpr std::array<std::array<int, 2>, 6> kShots = {
    {{0, 650}, {-300, 600}, {300, 600}, {-300, 700}, {300, 700}, {-200, 700}}};
// A penalty series is kicked firmly into the top corners, which the keeper rarely reaches.
constexpr std::array<std::array<int, 2>, 2> kPenaltyShots = {{{-220, 650}, {220, 650}}};
// Bounds that keep a stuck level from hanging the run, in game seconds.
constexpr double kLevelLimit = 900.0;
constexpr double kFollowUpLimit = 60.0;
constexpr int kTournamentType = GameConstants::kTournamentLevelType;
// A level the fixed pattern cannot win (its targets need aiming) is passed over after this many losses, as a
// player would skip it, so the run reaches the end of the ladder.
constexpr int kLossesBeforeSkip = 3;

struct Watch {
    int results = 0;
    bool won = false;
    int starts = 0;
};

// A level's cutscene plays before its first turn: the turn its hand-over resets is the one to kick.
bool cutsceneHolds() {
    const LevelStartCutscenesManager* cutscenes = LevelStartCutscenesManager::Instance();
    return GameConstants::CutsceneIsOn() || (cutscenes && cutscenes->CutscenePending());
}

bool turnReady() {
    const Shoot* s = Shoot::share();
    return s && s->_enableTouch && s->_isShooting && !s->_isShoot && !cutsceneHolds();
}

// What opens over play is answered as a player in a hurry would: the in-app offer, the versus invitation and
// the offers between levels are closed (with their close where they have one), and the gift panel takes a
// free gift and leaves an advert's for later.
bool closeInAppOffer() {
    MenuManager* hub = MenuManager::Instance();
    if (!hub) return false;
    bool acted = false;
    const std::pair<MenuManager::ObjectRef MenuManager::*, const char*> offers[] = {
        {&MenuManager::InAppMenu, "InAppHandler.OnButtonClickClose"},
        {&MenuManager::UIMultiplayerOfferDialog, "MultiplayerOfferDialog.CloseButtonPressed"},
        {&MenuManager::ChallengesOfferDialog, "ChallengesOfferDialog.CloseDialog"},
        {&MenuManager::ItemsOnRewardAdMenu, "AdRewardItemsMenu.CloseButton"},
        {&MenuManager::MultiplayerModeMenu, "MultiplayerModeMenuScript.OnClickMultiplayerModeCloseButton"},
        {&MenuManager::MultiplayerUnlockDialogueMenu, "MultiplayerUnlockDialogMenu.onClickCrossButton"},
        {&MenuManager::WorldCupUnlockDialogMenu, nullptr},
        {&MenuManager::WorldCupOfferDialogMenu, nullptr},
        {&MenuManager::ChampionsLeagueUnlockDialogMenu, nullptr},
        {&MenuManager::ChampionsLeagueOfferDialogMenu, nullptr},
        {&MenuManager::WomensLeagueUnlockDialogMenu, nullptr},
        {&MenuManager::WomensLeagueOfferDialogMenu, nullptr},
        {&MenuManager::FutsalOfferDialogueMenu, nullptr},
        {&MenuManager::SubscriptionRewardShowMenu, "SubscriptionRewardShowMenu.OnClickContinueButton"},
    };
    for (const auto& [member, close] : offers) {
        platform::GameObject* panel = (hub->*member).get();
        if (!panel || !panel->activeInHierarchy()) continue;
        if (!close || !platform::ui::pressButton(close)) panel->setActive(false);
        acted = true;
    }
    // The subscription offer's back button shows a few seconds after it opens: until then it is waited for.
    if (hub->SubscriptionMenu && hub->SubscriptionMenu->activeInHierarchy()) {
        platform::ui::pressButton("SubscriptionMenuManager.backButton");
        acted = true;
    }
    if (hub->_InGameGiftRewardPanel && hub->_InGameGiftRewardPanel->activeInHierarchy()) {
        if (!platform::ui::pressButton("InGameGiftRewardHandler.SelectBtn"))
            platform::ui::pressButton("InGameGiftRewardHandler.OnClickLaterButton");
        acted = true;
    }
    return acted;
}

bool inLevel() {
    return GamePlayManager::instance() && platform::SceneLoader::activeSceneName() == "Gameplay";
}

// The ladder's last level, never past the catalogue.
int lastLevel() {
    const int catalogue = static_cast<int>(GameConstants::LevelSequenceLength) - 1;
    return std::clamp(GameConstants::getTotalLevels(), 0, catalogue);
}

CommandResult offLadder(int level) {
    if (level >= 0 && level <= lastLevel()) return {};
    return "autoplay: the stored level " + std::to_string(level) + " is not on the ladder (0 to " +
           std::to_string(lastLevel()) + ")";
}

// The hub has run its start and, on a first run, the level it starts by itself is under way.
bool startUpDone() {
    const MenuManager* hub = MenuManager::Instance();
    if (!hub || hub->FirstStart.empty()) return false;
    return GameConstants::getStarGameCount() != 1;
}

// In the chest room: the next closed box while keys are left, then its continue. One press at most, as a
// player makes one a frame at most; true when it pressed.
bool chestRoomStep() {
    const ChestRoomMenumanager* room = ChestRoomMenumanager::instance();
    if (!room || !room->gameObject().activeInHierarchy()) return false;
    if (room->keysCollected > 0) {
        for (std::size_t i = 0; i < room->BoxArray.size(); ++i)
            if (platform::ui::pressButton("ChestRoomMenumanager.BoxArray." + std::to_string(i))) return true;
        return false;
    }
    return platform::ui::pressButton("ChestRoomMenumanager.ContinueButton");
}

// The fail panel is up with the shop in place of the restart: the energy for a retry is spent.
bool retryUnpayable() {
    const LevelFailManager* panel = LevelFailManager::instance();
    return panel && panel->gameObject().activeInHierarchy() && panel->GoToShopButton &&
           panel->GoToShopButton->gameObject().activeInHierarchy();
}

void press(const platform::Ref<platform::GameObject>& object) {
    if (object && object->activeInHierarchy())
        if (auto* button = object->getComponent<platform::ui::Button>()) button->click();
}

// The level end's offers, as a player in a hurry answers them: the level-end wheel is closed once it has
// paid, the reward-track item refused, the ball give-away left without its ball.
void answerLevelEndOffers() {
    if (LevelEndFortuneWheel* wheel = LevelEndFortuneWheel::Instance()) press(wheel->Backbutton);
    LevelCompleteMenu* summary = LevelCompleteMenu::Instance();
    if (!summary) return;
    if (summary->RewardCostumeMenu)
        if (auto* offer = summary->RewardCostumeMenu->getComponent<RewardCostumeManager>();
            offer && offer->NoThanksButton)
            press(platform::Ref<platform::GameObject>(&offer->NoThanksButton->gameObject()));
    if (summary->footballGiveAwayMenu)
        if (auto* giveAway = summary->footballGiveAwayMenu->getComponent<BallGiveAway>())
            press(giveAway->continueButton);
}

// A firm swipe from the ball by `shot` pixels; false with no ball on screen.
bool swipe(Runner& r, const std::array<int, 2>& shot) {
    float x, y, z, px, py;
    if (!ballOnScreen(x, y, z, px, py)) return false;
    auto& input = platform::Input::current();
    const glm::vec2 from{px, py};
    const glm::vec2 to = from + glm::vec2(shot[0], shot[1]);
    constexpr int kSamples = 9;
    input.fingerDown(0, from);
    r.frame();
    for (int i = 1; i <= kSamples; ++i) {
        input.fingerMove(0, from + (to - from) * (static_cast<float>(i) / kSamples));
        r.frame();
    }
    input.fingerUp(0, to);
    r.frame();
    return true;
}

// The tournament's pop-ups: each Next of the tree and of the round passed, pressed once while it is shown
// (the tree closes 0.5 s after its press, and a second press would start its cutscene again).
bool tournamentStep(std::array<bool, 4>& pressed) {
    static constexpr std::array<const char*, 4> kNext = {
        "MenuManager.NextButtonQuarterTournamentTreePanel", "MenuManager.NextButtonTournamentTreePanel",
        "MenuManager.NextButtonTournamentTreePanel", "MenuManager.NextClickTournamentLevelPassScreen"};
    const MenuManager* hub = MenuManager::Instance();
    if (!hub) return false;
    for (std::size_t i = 0; i < kNext.size(); ++i) {
        const int index = screens::TournamentTreeFirst + static_cast<int>(i);
        const bool shown = index < static_cast<int>(hub->popUps.size()) && hub->popUps[index] &&
                           hub->popUps[index]->activeInHierarchy();
        if (!shown) {
            pressed[i] = false;
        } else if (!pressed[i] && platform::ui::pressButton(kNext[i])) {
            pressed[i] = true;
            return true;
        }
    }
    return false;
}

}  // namespace

bool penaltyTurnReady() {
    return turnReady();
}

bool kickPenalty(Runner& r, platform::RandomSource& pattern) {
    return swipe(
        r, kPenaltyShots[static_cast<size_t>(pattern.range(0, static_cast<int>(kPenaltyShots.size())))]);
}

CommandResult autoplay(Runner& r, int levels) {
    Watch watch;
    int owner = 0;
    GamePlayManager::LevelResultDecided().add(&owner, [&](const GamePlayManager::LevelResultInfo& info) {
        ++watch.results;
        watch.won = info.won;
    });
    GamePlayManager::LevelStarted().add(&owner,
                                        [&](const GamePlayManager::LevelStartInfo&) { ++watch.starts; });
    struct Unsubscribe {
        int* owner;
        ~Unsubscribe() {
            GamePlayManager::LevelResultDecided().remove(owner);
            GamePlayManager::LevelStarted().remove(owner);
        }
    } unsubscribe{&owner};

    // Its own source, so choosing shots never changes the game's random draws.
    platform::RandomSource pattern(0x5eed);
    auto now = [&] { return r.app().gameTime(); };

    // Through the start-up first: the splash, the menus and, on a first run, level 1 starting by itself.
    const double startUpDeadline = now() + kFollowUpLimit;
    while (!inLevel() && !startUpDone()) {
        if (now() > startUpDeadline) return "autoplay: the start-up did not reach the menus";
        r.frame();
    }
    // A level outside the catalogue would be played with whatever design came before it.
    if (auto e = offLadder(GameConstants::GetLevelNumber()); !e.empty()) return e;
    GameConstants::SetGameMode("Classic");
    if (!inLevel()) startStoredLevel(r.app());

    // False at the end of the ladder, where there is nothing to go on to.
    auto skip = [&](int level, const char* reason) {
        r.events().emit("skipped", {{"level", level}, {"reason", reason}});
        if (GamePlayManager* controller = GamePlayManager::instance()) controller->UnlockNextLevel();
        if (level >= lastLevel()) return false;
        GameConstants::SetLevelNumber(level + 1);
        startStoredLevel(r.app());
        r.frame();
        return true;
    };
    // A level counts once it is left behind: won, or passed over; its restarts are part of playing it.
    int lossesInARow = 0;
    int played = 0;
    std::array<bool, 4> tournamentPressed{};
    while (played < levels) {
        const int level = GameConstants::GetLevelNumber();
        if (auto e = offLadder(level); !e.empty()) return e;
        const bool tournament = GameConstants::Mode() == kTournamentType;
        const int resultsBefore = watch.results;
        const double levelDeadline = now() + kLevelLimit;
        while (watch.results == resultsBefore) {
            if (now() > levelDeadline) return "autoplay: level " + std::to_string(level) + " did not end";
            // The versus invitation picks a mode by itself; autoplay plays the ladder only.
            if (const std::string mode = GameConstants::GetGameMode(); isVersusMode(mode))
                return "autoplay: level " + std::to_string(level) + "'s versus invitation entered " + mode;
            // One button a frame, as a player presses them.
            if (closeInAppOffer() || chestRoomStep() || tournamentStep(tournamentPressed) || !turnReady()) {
                r.frame();
                continue;
            }
            // The level-end wheel stays up over the next level until it is closed.
            answerLevelEndOffers();
            // Level 2's tutorial holds the swipe until the fireball button is pressed, as it asks.
            if (const TutorialManager* tutorial = TutorialManager::instance();
                tutorial && tutorial->FireTutorialBool && platform::ui::pressButton("FireballObject")) {
                r.frame();
                continue;
            }
            const auto& shot =
                tournament ? kPenaltyShots[static_cast<size_t>(
                                 pattern.range(0, static_cast<int>(kPenaltyShots.size())))]
                           : kShots[static_cast<size_t>(pattern.range(0, static_cast<int>(kShots.size())))];
            if (!swipe(r, shot)) return "autoplay: no ball on screen";
        }

        lossesInARow = watch.won ? 0 : lossesInARow + 1;
        if (watch.won) ++played;
        if (lossesInARow == kLossesBeforeSkip) {
            lossesInARow = 0;
            ++played;
            if (!skip(level, "lost three times")) break;
            continue;
        }
        if (watch.won && level >= lastLevel()) {
            // The ladder's last level returns to the level menu once its summary has paid and its offers are
            // answered: nothing more to play.
            const double menuDeadline = now() + kFollowUpLimit;
            while (inLevel() && now() < menuDeadline) {
                if (!chestRoomStep()) answerLevelEndOffers();
                r.frame();
            }
            break;
        }

        // A win moves on by itself; after a loss the fail panel's retry plays the level again, and a retry
        // that cannot be paid passes the level over.
        const int startsBefore = watch.starts;
        const double followDeadline = now() + kFollowUpLimit;
        bool unpaid = false;
        while (watch.starts == startsBefore) {
            if (now() > followDeadline)
                return "autoplay: nothing followed the end of level " + std::to_string(level);
            if (watch.won) answerLevelEndOffers();
            // A paid retry announces the new attempt at once.
            if (!chestRoomStep() && !watch.won &&
                (retryUnpayable() ||
                 (platform::ui::pressButton("LevelFailRestartButton") && watch.starts == startsBefore))) {
                unpaid = true;
                break;
            }
            closeInAppOffer();
            r.frame();
        }
        if (unpaid) {
            lossesInARow = 0;
            ++played;
            if (!skip(level, "the retry cannot be paid")) break;
        }
    }
    return {};
}

}  // namespace app
