#pragma once
// The cup dialogs: how a cup is offered, unlocked, chosen and continued, and how it is left. Each cup has its
// own copy on the hub; the scripts act on the active cup.
#include <string>
#include <vector>

#include "data/SessionSingletons.h"
#include "modes/cups/CupScreens.h"
#include "modes/versus/AdvertProgress.h"
#include "modes/versus/PausingOfferDialog.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

enum class LeagueState : int;

class WorldCupTeamSelectionMenu : public platform::Component {
  public:
    static WorldCupTeamSelectionMenu* instance() { return sessionInstance<WorldCupTeamSelectionMenu>(); }

    // One per team, in team order; the builder fills them.
    std::vector<platform::ui::Text*> TeamsNameText;
    std::vector<platform::GameObject*> TeamTickImages;

    void onEnable() override;
    void onTeamSelection(int index);
    void playWorldCupButtonClicked();
    void CloseButtonClicked();

  private:
    void showTick(int index);
};

// Offered between Classic levels; from the menus a play button acts only for the cup already active.
class WorldCupOfferDialogMenu : public PausingOfferDialog {
  public:
    static constexpr float kPauseDelay = 1.5f;

    WorldCupOfferDialogMenu() : PausingOfferDialog(kPauseDelay) {}

    void onEnable() override;
    void onDisable() override;

    void onClickPlayWorldCupButton();
    void onClickPlayChampionsLeagueButton();
    void onClickPlayWomensLeagueButton();
    void CloseButtonPressed();

  private:
    void play(LeagueState cup);
};

// Rewarded adverts, counted per cup, unlock all three cups once the active cup's count reaches the remote
// threshold; a purchase unlocks them at once.
class WorldCupUnlockDialogMenu : public PausingOfferDialog {
  public:
    static constexpr float kPauseDelay = 1.5f;
    static constexpr int kWorldCupCode = 20, kChampionsLeagueCode = 27, kWomensLeagueCode = 28;
    static constexpr std::size_t kProductEntry = 2;  // of the store's non-consumables

    // The product being bought, for the run.
    static std::string& ProductId();

    platform::Ref<platform::ui::Text> WtachAdCounttxt;
    float watchAdCount = 0.0f;
    platform::Ref<platform::ui::Image> AdSlider;
    platform::Ref<platform::GameObject> AdImage;

    WorldCupUnlockDialogMenu() : PausingOfferDialog(kPauseDelay) {}

    void start() override;
    void onEnable() override;
    void onDisable() override;

    void onClickWorldCupWatchAdButton();
    void onClickChampionsCupWatchAdButton();
    void onClickWomensCupWatchAdButton();
    void onClickInAppButton();
    void onClickNoThanksButton();

    void unlockWorldCup();
    void unlockChampionsLeague();
    void unlockWomensCup();

  private:
    struct Texts {
        const char* modeClicked;
        const char* unlocked;
    };
    void watch(LeagueState cup, int code);
    void reward(const Texts& texts, bool bought);
    void unlock(const Texts& texts);
    advertprogress::Parts parts() const;
    void showProgress();
};

// Opened instead of the team selection while the cup is under way.
class WorldCupContinueResetMenu : public platform::Component {
  public:
    void onContinueButtonClicked();
    void onNewTournamentButtonClicked();
    void onClickCrossButton();
};

// After a lost knockout match: one rewarded advert plays the match again.
class WorldCupTornamentRematchMenu : public platform::Component {
  public:
    static constexpr int kRewardCode = 21;

    void onEnable() override;
    void onDisable() override;
    void onClickRematch();
    void onClickNoThanks();
    void rematch();
};

// Behind the pause menu's home button during a cup.
class WorldCupPauseAlertMenu : public platform::Component {
  public:
    void onEnable() override;
    void OnHomeButtonClick();
    void OnCloseButtonClick();

  private:
    // The group-stage or knockout screen the alert was opened over, shown again when it closes.
    platform::Ref<platform::GameObject> openedOver_;
};

// A lost cup. Its only button is Continue: it pays nothing, so a double would double nothing.
class WorldCupExitMenu : public platform::Component {
  public:
    void OnClickContinueButton();
};

class WorldCupWonMenuScript : public platform::Component {
  public:
    static constexpr int kPrize = 500;
    static constexpr int kDoubleCode = 1;
    static constexpr float kFlightWait = 0.5f, kPayWait = 2.0f, kCloseWait = 0.2f;

    int numberOfCoins = kPrize;
    platform::Ref<platform::ui::Text> numberOfCoinsText;
    platform::Ref<platform::ui::Button> continueButton, Claim2xButton;

    void onEnable() override;
    void onDisable() override;
    void OnClickContinueButton();
    void onClickWonContinueButton();
    void onClickWon2xButton();
    void giveRewardScore2x();

  private:
    bool claimable() const;
    platform::Routine claim();
    void leave();
};

namespace cupscreens {

// The player's own kicker and keeper again, after a cup that forced others.
void restoreOwnPlayers();
// Out of a cup: to the Classic level it was entered from, or to the menus.
void leaveCup();
// The Womens League plays with the female kicker and keeper; every way out gives the player's own back.
void forceWomensPlayers();
void restoreAfterWomensLeague();
// Builds the dialog scripts and buttons of one of a cup's panels; the other kinds are left alone.
void buildDialog(platform::GameObject& panel, CupPanel kind);
// Sets the reward code and asks for a rewarded advert.
void askRewardedAdvert(int code, const char* who);

}  // namespace cupscreens
