// The currency icons that fly from a paying screen to the counter that shows the new balance.
#include <string>
#include <utility>

#include "data/Screens.h"
#include "levelend/LevelCompleteMenu.h"
#include "levelend/LevelEndScreens.h"
#include "levelend/RewardShotEndMenu.h"
#include "menus/HubSteps.h"
#include "menus/MenuManager.h"
#include "menus/VibrationsManager.h"
#include "platform/log.h"
#include "platform/objects.h"
#include "platform/time.h"
#include "platform/transform.h"
#include "platform/tween.h"
#include "platform/ui/text.h"

using platform::Log;
using namespace hubsteps;

namespace {

// The coin section of a futsal result panel: its child named "coinBar".
platform::GameObject* futsalCoinSection(const platform::Ref<platform::GameObject>& panel) {
    // A null panel, or one without a "coinBar" child, yields null, and moveFunc then spawns no
    // icon for that run.
    if (!panel) return nullptr;
    for (platform::Transform* child : panel->transform().children())
        if (child->gameObject().name() == "coinBar") return &child->gameObject();
    return nullptr;
}

}  // namespace

// Chooses the kind of the next flight and where its icons start. The names are compared exactly,
// so at most one flag is true, and an unknown kind clears all four. A null parent keeps the Pin of
// an earlier call.
void MenuManager::moveObject(const std::string& kind, const ObjectRef& parent) {
    if (parent) Pin = &parent->transform();
    coinsMove = kind == "coins";
    diamondMove = kind == "diamond";
    energyMove = kind == "energy";
    fireMove = kind == "fire";
}

void MenuManager::moveConsumable() {
    Log::debug("move Consumable is calling.....");
    // With the game paused the request is dropped, not queued for later.
    if (platform::Time::timeScale() == 0.0f) {
        Log::debug("Time scale is 0.......");
        return;
    }
    Log::debug("Time scale is 1.......");
    invokeRepeating("moveFunc", 0.0f, 0.4f, &MenuManager::moveFunc);
    invoke("stopMove", 1.0f, &MenuManager::stopMove);
}

// Each run launches one icon. It walks the screens in priority order, takes an icon and a target
// from the first that is shown, hands them to flyIcon and records the result.
void MenuManager::moveFunc() {
    if (VibrationsManager* haptics = VibrationsManager::Instance()) haptics->LightImpact();

    // The icon and where it lands: the first open screen that shows a balance wins.
    platform::GameObject* icon = nullptr;
    platform::GameObject* target = nullptr;
    auto pick = [&](const ObjectRef& i, const ObjectRef& t) {
        icon = i.get();
        target = t.get();
    };
    RewardShotEndMenu* rewardEnd = RewardShotEndMenu::instance();
    // Once this branch is taken the top bar is no fallback: a missing menu instance or no kind
    // flag leaves both pointers null and nothing flies.
    if (isShown(RewardKick_End_Menu)) {
        if (rewardEnd) {
            if (coinsMove)
                pick(coinIcon, rewardEnd->coinBar);
            else if (energyMove)
                pick(energyIcon, rewardEnd->EnergyBarPanel);
            else if (diamondMove)
                pick(diamondIcon, rewardEnd->diamondBarPanel);
            else if (fireMove)
                pick(fireIcon, rewardEnd->FireAddPanel);
        }
    } else if (isShown(practiceModeEndMenu)) {
        if (PracticeModeEndMenu* practice = PracticeModeEndMenu::instance())
            pick(coinIcon, practice->coinBar);
    } else if (isShown(FutsalWinPenal) || isShown(FutsalLosePenal) || isShown(FutsalDrawPenal)) {
        // The enclosing test has found one of the three panels shown, so when neither win nor lose
        // is open it must be the draw panel.
        const ObjectRef& open = isShown(FutsalWinPenal)    ? FutsalWinPenal
                                : isShown(FutsalLosePenal) ? FutsalLosePenal
                                                           : FutsalDrawPenal;
        icon = coinIcon.get();
        target = futsalCoinSection(open);
    } else if (isShown(SpinWheelPanel)) {
        if (LevelEndFortuneWheel* wheel = LevelEndFortuneWheel::Instance()) pick(coinIcon, wheel->coinBar);
    } else if (isShownAt(popUps, screens::LevelComplete)) {
        if (LevelCompleteMenu* summary = LevelCompleteMenu::Instance()) pick(coinIcon, summary->coinBar);
    } else if (coinsMove) {
        // The kind flags choose a top bar target only when none of the screens above is open. The
        // practice, futsal, wheel and summary branches send coins whatever the flags say.
        pick(coinIcon, coinBar);
    } else if (energyMove) {
        pick(energyIcon, EnergyBarPanel);
    } else if (diamondMove) {
        pick(diamondIcon, diamondBarPanel);
    } else if (fireMove) {
        pick(fireIcon, FireAddPanel);
    }

    platform::GameObject* spawned =
        icon && target ? flyIcon(*icon, *target, [this] { shakeText(); }) : nullptr;
    // The entry is added even when nothing was spawned, so whoever reads the list has to test it
    // first.
    tempList.emplace_back(spawned);
}

platform::GameObject* MenuManager::flyIcon(const platform::GameObject& icon,
                                           const platform::GameObject& target, std::function<void()> landed) {
    // Pin is both parent and starting point. Without it nothing is cloned and the landing callback
    // is dropped.
    if (!Pin) return nullptr;
    platform::GameObject& spawned = platform::instantiate(icon, Pin.get());
    spawned.transform().setLocalPosition(glm::vec3(0.0f));
    spawned.setActive(true);
    // The target position is read once, at launch. The tween ignores the time scale, so an icon
    // already in the air still lands if the game is paused.
    platform::Tweens::move(spawned.transform(), target.transform().position(), moveTime)
        .ease(easeType)
        .ignoreTimeScale()
        .onComplete(std::move(landed));
    return &spawned;
}

// Runs when a flight ends. Flights share one duration and counter grows by one per landing, so the
// first landing removes tempList[0], the next tempList[1].
void MenuManager::shakeText() {
    if (counter >= 0 && counter < static_cast<int>(tempList.size()))
        if (ObjectRef& icon = tempList[static_cast<std::size_t>(counter)]; icon) platform::destroy(*icon);
    ++counter;
    // The top bar's counter punches even when the icons flew to a level-end screen.
    const TextRef& label = coinsMove     ? coinText
                           : diamondMove ? diamondText
                           : energyMove  ? energyText
                                         : fireText;
    // The label choice falls through to fireText, so without this test a landing with no kind set
    // would punch the fire counter.
    if ((coinsMove || diamondMove || energyMove || fireMove) && label)
        punchScale(label->gameObject(), 2.0f, 0.5f);
}

// Ends the spawning only. Icons in flight carry on until the sweep, destructionTime later.
void MenuManager::stopMove() {
    cancelInvoke("moveFunc");
    invoke("DestroyObjects", destructionTime, &MenuManager::DestroyObjects);
}

// Removes the icons no landing has removed. The list keeps its length, so counter and counter1
// still point at the same entries.
void MenuManager::DestroyObjects() {
    for (ObjectRef& icon : tempList)
        if (icon) platform::destroy(*icon);
}

// Handles one icon per call, with counter1 walking the list independently of counter. An empty
// entry is stepped over, and past the end the call does nothing.
void MenuManager::ScaleBack() {
    if (counter1 < 0 || counter1 >= static_cast<int>(tempList.size())) return;
    if (ObjectRef& icon = tempList[static_cast<std::size_t>(counter1)]; icon)
        platform::Tweens::scale(icon->transform(), glm::vec3(1.0f), moveTime * 0.5f)
            .ease(ScaleEaseType)
            .loops(1, loop);
    ++counter1;
}
