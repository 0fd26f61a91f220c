#pragma once
// A test listener for the advert controller's events, for development builds: short on-screen markers for
// rewarded outcomes, the rate dialog on the review event, and one remote value read for testing.
#include <string>

#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/services/remote_config.h"

class PluginCallbacksTest : public platform::Component {
  public:
    static constexpr float kMarkerSeconds = 2.0f;  // game seconds
    static constexpr const char* kRateDialog = "NativeAndroidRateDialogMenu";
    static constexpr const char* kPortraitRateDialog = "PotraitNativeAndroidRateDialogMenu";

    static PluginCallbacksTest* instance() { return sessionInstance<PluginCallbacksTest>(); }
    // The same, with an error line when there is none.
    static PluginCallbacksTest* Instance();

    platform::Ref<platform::GameObject> reward, noReward;
    std::string dummyRemoteKey;
    int dummyDefaultRemoteValue = 0;

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    void EarnedReward();
    void CancelRewardedAd();
    void NoRewardedVideo();
    void promptReviewDialog();
    void OnRemoteDataFetched(const platform::RemoteValues& values);

  private:
    platform::Routine showFor(platform::Ref<platform::GameObject> marker);
};
