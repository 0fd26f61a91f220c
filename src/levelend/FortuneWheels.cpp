/*
 * Runs one spin engine for two wheels. TurnWheel draws a sector and fixes the stop angle, update()
 * turns the disc towards it frame by frame, and at the stop the wheel's own GiveAwardByAngle pays
 * and then opens the way out. The base class reaches the tables and the draw through virtual
 * methods, so a change to the spin touches both wheels. watchAdState_ decides which exits follow a
 * pay-out, and prepareVisit resets it whenever a wheel is enabled. Both wheels listen to the same
 * advert event, between onEnable and onDisable.
 */
#include "levelend/FortuneWheels.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "data/PopUpLevelDetailsSetter.h"
#include "data/Screens.h"
#include "levelend/LevelCompleteMenu.h"
#include "levelend/RewardSteps.h"
#include "levelend/RewardedTimeManager.h"
#include "levelplay/GamePlayManager.h"
#include "menus/HeaderMenuManager.h"
#include "menus/MenuManager.h"
#include "menus/SoundManagerNew.h"
#include "menus/UIAnimations.h"
#include "menus/UITutorialManager.h"
#include "platform/log.h"
#include "platform/math.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "platform/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "services/AdController.h"
#include "services/PluginCallBackManager.h"

using platform::Log;
using rewardsteps::setShown;
using rewardsteps::showCoinBalance;

namespace {

constexpr int kBackToHome = 6;

// The last branch takes every currency that is neither coins nor diamonds, so a misspelt name in a
// prize table would pay energy rather than fail.
void payPrize(const WheelPrize& prize) {
    if (prize.currency == GenericVariables::coinStr)
        GenericVariables::AddCoins(prize.amount);
    else if (prize.currency == GenericVariables::diamondStr)
        GenericVariables::AddDiamonds(prize.amount);
    else
        GenericVariables::AddEnergy(prize.amount);
}

bool inGameplay() {
    return platform::SceneLoader::activeSceneName() == screens::kGameplay.name;
}

void showHand2(bool shown) {
    if (UITutorialManager* tutorial = UITutorialManager::instance())
        setShown(tutorial->HandFortuneWheel2, shown);
}

void restartDailyCooldown() {
    if (RewardedTimeManager* timers = RewardedTimeManager::instance())
        timers->GetReward();
    else
        Log::error("FortuneWheel: RewardedTimeManager.instance is null");
}

void showFirstHeader() {
    if (MenuManager* hub = MenuManager::Instance())
        if (!hub->headers.empty()) setShown(hub->headers[0], true);
}

}  // namespace

// ---- The shared spin ------------------------------------------------------------------------------------

int FortuneWheelSpin::awardKey(float stopAngle) {
    // fmod keeps the sign of its first argument, so negative stop angles give the zero or negative
    // keys used in the prize tables. Sector 36 stops at -(36 + 1800) = -1836, which leaves -36;
    // sector 360 stops at -2160, which leaves 0.
    return static_cast<int>(std::fmod(stopAngle, 360.0f));
}

float FortuneWheelSpin::smootherstep(float t) {
    // The polynomial 6t^5 - 15t^4 + 10t^3 starts and ends without speed and gives 0.125 * 4 = 0.5
    // at t = 0.5. At t = 1 it is exactly 1, which update() relies on to show the stop angle.
    const float e = t * t * t * (t * (6.0f * t - 15.0f) + 10.0f);
    return std::clamp(e, 0.0f, 1.0f);
}

// The pointer leads into a wheel's constexpr table, so it stays valid over the waits of a routine.
// Null is the normal answer for a sector without a prize, such as -90 on the level-end wheel.
const WheelPrize* FortuneWheelSpin::prizeFor(int key) const {
    for (const WheelPrize& p : prizes())
        if (p.key == key) return &p;
    return nullptr;
}

void FortuneWheelSpin::setDisc(float angle) {
    discAngle_ = angle;
    if (Circle) Circle->transform().setLocalRotation(platform::eulerToQuat({0.0f, 0.0f, angle}));
}

void FortuneWheelSpin::TurnWheel() {
    if (GameConstants::getFortuneWheelShowOnLevel2Availability() == "Yes")
        GameConstants::setFortuneWheelShowOnLevel2Availability("No");
    if (SoundManagerNew* sound = SoundManagerNew::instance()) sound->playSound("Spinwheel", false);
    if (UITutorialManager* tutorial = UITutorialManager::instance()) tutorial->TurnOffFortuneWheelHand();
    // The button goes off before the draw, so a second press cannot restart a running spin.
    // onEnable and the advert reward switch it on again.
    if (TurnButton) TurnButton->setEnabled(false);
    if (CurrentCoinsAmount < TurnCost) return;
    _currentLerpRotationTime = 0.0f;
    const std::span<const float> table = angleTable();
    _sectorsAngles.assign(table.begin(), table.end());
    const float angle = _sectorsAngles[static_cast<std::size_t>(drawIndex())];
    _isStarted = true;
    // The extra 1800 degrees are five whole turns and do not alter the key: sector 72 becomes
    // -1872, and its key is -72.
    _finalAngle = -(angle + kExtraTurns);
}

void FortuneWheelSpin::update() {
    // An idle wheel that can afford a spin leaves the button alone; a running spin, or too few
    // coins, makes it unclickable.
    if (!_isStarted && CurrentCoinsAmount >= TurnCost) return;
    if (TurnButton) TurnButton->setInteractable(false);
    if (!_isStarted) return;
    _currentLerpRotationTime += platform::Time::deltaTime();
    if (_currentLerpRotationTime > kSpinSeconds) {
        _isStarted = false;
        // The time is cut back to exactly the spin length, so the curve below yields 1 and this
        // frame lands on the stop angle although _startAngle has just changed.
        _currentLerpRotationTime = kSpinSeconds;
        // The next spin starts from this remainder, -36 after a stop at -1836. It is the same
        // position of the disc with the whole turns taken off, so the angles do not grow from spin
        // to spin.
        _startAngle = std::fmod(_finalAngle, 360.0f);
        const int key = awardKey(_finalAngle);
        SpinStopped().raise({wheelName(), _finalAngle, key, prizeFor(key)});
        startRoutine(GiveAwardByAngle());
    }
    const float e = smootherstep(_currentLerpRotationTime / kSpinSeconds);
    // The last frame shows the stop angle itself, not the sum's rounding of it.
    setDisc(e >= 1.0f ? _finalAngle : _startAngle + (_finalAngle - _startAngle) * e);
}

// Needs a prize that is not null. The wallet is credited after the wait, so a balance read during
// the flight is still the old one. Without a hub the icons are left out, but the wait and the
// payment stay.
platform::Routine FortuneWheelSpin::pay(const WheelPrize* prize, ObjectRef origin) {
    if (MenuManager* hub = MenuManager::Instance()) {
        hub->moveObject(std::string(prize->icon), origin);
        hub->moveConsumable();
    }
    co_await platform::WaitForSeconds{kAwardWait};
    payPrize(*prize);
}

void FortuneWheelSpin::watchAdClicked() {
    rewardsteps::askForRewardedAd(11, "FortuneWheel");
}

void FortuneWheelSpin::rewardAdWatched() {
    watchAdState_ = WatchAdState::Watched;
    GenericVariables::RewardAdIndex() = -1;
    setShown(WatchAdButton, false);
    // The last spin may have left a timed call that shows the back button, and the player could
    // then leave in the middle of the extra spin. The text must match the name given to invoke().
    cancelInvoke("EnableGoBackButton");
    setShown(Backbutton, false);
}

// The back button stays hidden until an award routine has it shown, so the player cannot use it
// before the first spin has paid.
void FortuneWheelSpin::prepareVisit() {
    showHand2(false);
    watchAdState_ = WatchAdState::notWatched;
    setShown(WatchAdButton, false);
    setShown(Backbutton, false);
    showFirstHeader();
}

void FortuneWheelSpin::EnableGoBackButton() {
    setShown(Backbutton, true);
}

void FortuneWheelSpin::EnableBackButtonHand() {
    showHand2(true);
}

// ---- The daily wheel ------------------------------------------------------------------------------------

void FortuneWheelManager::awake() {
    if (!registerSingleton(*this, SingletonRule::FirstWinsDestroyCopies))
        Log::debug("FortuneWheelManager: a second wheel destroys itself");
}

void FortuneWheelManager::start() {
    if (AdController* ads = AdController::instance()) ads->HideBannerAd(BannerAdTypes::MREC_ADMOB);
}

void FortuneWheelManager::onEnable() {
    if (AdController* ads = AdController::instance()) {
        ads->HideBannerAd(BannerAdTypes::MREC_ADMOB);
        ads->ShowBannerAd(BannerAdTypes::BANNER);
    }
    if (HeaderMenuManager* header = HeaderMenuManager::instance()) {
        setShown(header->barPenal, true);
        if (header->SettingsBG) header->SettingsBG->setActive(false);
        setShown(header->FireballPenel, false);
    }
    PluginCallBackManager::FortuneWheelRewardAdComplete_().add(this,
                                                               &FortuneWheelManager::GiveRewardAdWatched);
    prepareVisit();
    if (TurnButton) TurnButton->setEnabled(true);
    setShown(Timer, false);
}

void FortuneWheelManager::onDisable() {
    if (AdController* ads = AdController::instance()) ads->HideBannerAd(BannerAdTypes::BANNER);
    PluginCallBackManager::FortuneWheelRewardAdComplete_().remove(this,
                                                                  &FortuneWheelManager::GiveRewardAdWatched);
}

int FortuneWheelManager::drawIndex() {
    return platform::Random::Range(0, static_cast<int>(std::size(kAngles)));
}

// Waiting for pay() makes the exits appear after the wallet is credited. An extra spin, or one in
// the gameplay scene, leads straight to the back button; otherwise the advert is offered and the
// back button holds off for 2 s.
platform::Routine FortuneWheelManager::GiveAwardByAngle() {
    if (const WheelPrize* prize = prizeFor(awardKey(_finalAngle))) co_await pay(prize, Pin);
    if (watchAdState_ == WatchAdState::Watched || inGameplay()) {
        setShown(Timer, true);
        invoke("EnableGoBackButton", 0.1f, &FortuneWheelManager::EnableGoBackButton);
        invoke("EnableBackButtonHand", 0.2f, &FortuneWheelManager::EnableBackButtonHand);
    } else {
        setShown(WatchAdButton, true);
        setShown(Timer, true);
        invoke("EnableGoBackButton", 2.0f, &FortuneWheelManager::EnableGoBackButton);
    }
    restartDailyCooldown();
}

void FortuneWheelManager::GiveRewardAdWatched() {
    rewardAdWatched();
    setShown(Timer, false);
    showFirstHeader();
    if (TurnButton) TurnButton->setEnabled(true);
    if (UITutorialManager* tutorial = UITutorialManager::instance()) tutorial->FortuneWheelClaimTutorial();
}

void FortuneWheelManager::OnClickBackButton() {
    if (!inGameplay()) {
        Log::debug("Furtune BAck Button press in Menu");
        if (UIAnimations* nav = UIAnimations::instance()) nav->MainButton(kBackToHome);
        return;
    }
    // On the last ladder level there is no next level to load: the wheel stays open.
    if (GameConstants::GetLevelNumber() == GameConstants::getTotalLevels()) return;
    // The hub is tested at each use: without it the score is still reset and the wheel still
    // closes, but no level loads.
    MenuManager* hub = MenuManager::Instance();
    if (hub) hub->setFireAddPanel(false);
    Log::debug("Furtune BAck Button press in GamePlay");
    PopUpLevelDetailsSetter().LevelDetailsSetter();
    if (GamePlayManager* gpm = GamePlayManager::instance()) gpm->ResetScore();
    if (hub) {
        hub->DisableAll();
        hub->LoadLevel();
    }
    gameObject().setActive(false);
}

// ---- The level-end wheel --------------------------------------------------------------------------------

void LevelEndFortuneWheel::awake() {
    if (!registerSingleton(*this, SingletonRule::FirstWinsDestroyCopies))
        Log::debug("LevelEndFortuneWheel: a second wheel destroys itself");
}

void LevelEndFortuneWheel::onEnable() {
    PluginCallBackManager::FortuneWheelRewardAdComplete_().add(this,
                                                               &LevelEndFortuneWheel::GiveRewardAdWatched);
    showCoinBalance(CoinsTxt);
    prepareVisit();
    setShown(tryNextTime, false);
    if (TurnButton) {
        TurnButton->setEnabled(true);
        TurnButton->setInteractable(true);
    }
    // Each time the object is enabled a spin starts, so hiding and showing the wheel again would
    // grant another one.
    startRoutine(SpinWheel());
    Log::debug("FortuneEnable");
}

void LevelEndFortuneWheel::onDisable() {
    if (LevelCompleteMenu* summary = LevelCompleteMenu::Instance()) showCoinBalance(summary->CoinsTxt);
    PluginCallBackManager::FortuneWheelRewardAdComplete_().remove(this,
                                                                  &LevelEndFortuneWheel::GiveRewardAdWatched);
}

platform::Routine LevelEndFortuneWheel::SpinWheel() {
    co_await platform::WaitForSeconds{kSpinDelay};
    TurnWheel();
}

// Four sectors give Range(0, 3), so the draws are 0, 1 and 2: angles 0, 90 and 180, of which 90
// has no prize.
int LevelEndFortuneWheel::drawIndex() {
    // The table's last sector is never drawn.
    return platform::Random::Range(0, static_cast<int>(std::size(kAngles)) - 1);
}

platform::Routine LevelEndFortuneWheel::GiveAwardByAngle() {
    const int key = awardKey(_finalAngle);
    if (const WheelPrize* prize = prizeFor(key)) {
        co_await pay(prize, key == 0 ? coinImage1 : coinImage2);
        showCoinBalance(CoinsTxt);
    } else {
        Log::debug("No reward");
    }
    // A spin without a prize comes here too, so a blank sector also brings the back button and
    // restarts the cooldown.
    if (watchAdState_ == WatchAdState::Watched || inGameplay()) {
        invoke("EnableGoBackButton", 0.1f, &LevelEndFortuneWheel::EnableGoBackButton);
        invoke("EnableBackButtonHand", 0.2f, &LevelEndFortuneWheel::EnableBackButtonHand);
    } else {
        invoke("EnableGoBackButton", 1.0f, &LevelEndFortuneWheel::EnableGoBackButton);
    }
    restartDailyCooldown();
}

void LevelEndFortuneWheel::GiveRewardAdWatched() {
    rewardAdWatched();
    showFirstHeader();
    if (TurnButton) TurnButton->setEnabled(true);
    if (UITutorialManager* tutorial = UITutorialManager::instance()) tutorial->FortuneWheelClaimTutorial();
}

void LevelEndFortuneWheel::OnClickBackButton() {
    // The wheel goes inactive before the event is raised, so the summary brings back its claim
    // button with the wheel already gone.
    gameObject().setActive(false);
    LevelEndSpinDone_().raise();
}
