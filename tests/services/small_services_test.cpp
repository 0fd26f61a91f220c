// The small advert service holders and the advert test listener.
#include <gtest/gtest.h>

#include "platform/gameobject.h"
#include "platform/log.h"
#include "platform/services/remote_config.h"
#include "services/AdController.h"
#if TOPBIN_DEV_TOOLS
#include "services/PluginCallbacksTest.h"
#endif
#include "services/SmallAdServices.h"
#include "support/game_test.h"

using platform::GameObject;

namespace {

class SmallServicesTest : public GameTest {};

// The first holder must be fully up before the second arrives. The second then gives way by
// removing its whole game object, and Instance() goes on returning the first.
TEST_F(SmallServicesTest, TwoAdvertPlacementHoldersLeaveTheFirst) {
    GameObject& first = engine.world().create("First");
    auto& kept = first.addComponent<GadsmeManager>();
    step();
    // The Ref turns false once its object is destroyed, so it can be tested afterwards, where a
    // plain reference would dangle.
    platform::Ref<GameObject> second(&engine.world().create("Second"));
    second->addComponent<GadsmeManager>();
    step();
    EXPECT_EQ(GadsmeManager::Instance(), &kept);
    EXPECT_FALSE(second);
    kept.BlockGadsmeClick(false);  // accepted, and nothing happens
}

// The advert test listener exists in development builds only.
#if TOPBIN_DEV_TOOLS
class ListenerTest : public GameTest {
  protected:
    GameObject& holder = engine.world().create("Listener");
    PluginCallbacksTest* listener = nullptr;

    void SetUp() override {
        // The holder stays inactive while the listener is added, so both markers are assigned
        // before the listener wakes. Activating it first would start the listener with null
        // markers.
        holder.setActive(false);
        listener = &holder.addComponent<PluginCallbacksTest>();
        listener->reward = &engine.world().create("Reward");
        listener->noReward = &engine.world().create("NoReward");
        holder.setActive(true);
        step();
    }
};

TEST_F(ListenerTest, EachOutcomeShowsItsMarkerForTwoSeconds) {
    EXPECT_FALSE(listener->reward->activeSelf());
    EXPECT_FALSE(listener->noReward->activeSelf());
    // The pairs hold pointers to the functions that return the events, so event() fetches the
    // event and raise() fires it.
    for (auto [event, marker] : {std::pair{&AdController::gaveRewardMethod, listener->reward},
                                 std::pair{&AdController::noRewardedVideoMethod, listener->noReward}}) {
        event().raise();
        EXPECT_TRUE(marker->activeSelf());
        run(1.9f);
        EXPECT_TRUE(marker->activeSelf());
        run(0.2f);
        EXPECT_FALSE(marker->activeSelf());
    }
}

// The configured key is TestValue, yet entries named Test and Value are both taken, as each is a
// part of it, while Other is passed over. The text 7.9 is cut to 7, not rounded. The number 1e40
// is beyond an int, so the earlier 7 stays and an error is logged.
TEST_F(ListenerTest, ReadsTheTestKeysValueAndReportsOneItCannotRead) {
    platform::LogCapture log;
    listener->dummyRemoteKey = "TestValue";
    AdController::onFirebaseRemoteConfigSuccess().raise(
        {{"Test", platform::RemoteValue("7.9")}, {"Other", platform::RemoteValue("3")}});
    EXPECT_EQ(listener->dummyDefaultRemoteValue, 7);
    AdController::onFirebaseRemoteConfigSuccess().raise({{"Value", platform::RemoteValue("1e40")}});
    EXPECT_EQ(listener->dummyDefaultRemoteValue, 7);
    EXPECT_TRUE(log.containsSubstring("Error Occur: "));
}
#endif

}  // namespace
