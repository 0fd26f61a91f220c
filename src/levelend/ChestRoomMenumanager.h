#pragma once
// The chest room, opened at a Classic level's end with three reward keys held: each press on a box spends
// a key and reveals coins, or for the last key of an extended (or the very first) visit a chest football.
// After the third key the player continues, or once per visit watches an advert for three keys more.
#include <memory>
#include <vector>

#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/gameobject.h"
#include "platform/object.h"
#include "platform/routine.h"

namespace platform::ui {
class Image;
class Sprite;
}  // namespace platform::ui

class ChestRoomMenumanager : public platform::Component {
  public:
    using ObjectRef = platform::Ref<platform::GameObject>;
    using Objects = std::vector<ObjectRef>;

    // The first one created.
    static ChestRoomMenumanager* instance() { return sessionInstance<ChestRoomMenumanager>(); }

    // Fresh with every game session.
    struct SessionState {
        platform::Event<int, int, int> BoxOpened;
    };
    // A box revealed its prize: (box, coins, football); coins 0 for a football, football -1 for coins.
    static platform::Event<int, int, int>& BoxOpened() { return sessionPart<SessionState>().BoxOpened; }

    ObjectRef ContinueButton;
    ObjectRef Keys3xButton;
    Objects KeysArray;            // element i stands for the (i + 1)-th key
    Objects BoxArray;             // the boxes, each with a button and an animator
    Objects RewardUnderBoxArray;  // under box i: 0 the prize picture, 1 the coin amount, 2 the football mark
    platform::Ref<platform::ui::Image> BestRewardImage;
    std::shared_ptr<platform::ui::Sprite> CoinSprite;
    int keysCollected = 0;  // keys left to spend in this visit
    int PressedBoxNumber = 0;
    int CoinsAmountReward = 0;
    int RewardFootballNumber = 0;  // not used
    int RewardFootballImageNumber = 0;
    bool Key3XButtonPressed = false;  // extra keys watched in this visit, or the very first visit
    bool SpecialRewardAvailable = false;

    void awake() override { registerSingleton(*this, SingletonRule::FirstWins); }
    void onEnable() override;
    void onDisable() override;

    void OnClickChestBox(int boxNumber);
    void OnClick3xKeysButton();
    void give3xKeysReward();
    void OnClickContinueButton();

    void EnableAllChestBoxes();
    void UpdateCollectedKeys();
    void disableKeys();
    void DisableChestBox();
    void BoxIdleAnimationPlay();
    void BoxScaleUpDownAnimationPlay();
    void ShowUnlockedRewardAfterChestPress();
    bool FetchFootballReward();
    void GiveCoinReward();
    void GiveFootballReward();
    void GenerateRandomCoins();
    void EnableDisbaleKeys3xButton(bool state);
    platform::Routine EnableDisableContinueButton(bool value);

  private:
    void openBox();
    void spendKey();
    void continueButton(bool value);
    void playOnShownBoxes(const char* state);
    platform::GameObject* underBox(int part) const;

    platform::RoutineHandle continueRoutine_;
};
