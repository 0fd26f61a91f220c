// The first-run dialogs (consent, the tracking pre-dialogue) and the rate dialogs with the store review.
#include <gtest/gtest.h>

#include <string>

#include "data/GameConstants.h"
#include "platform/gameobject.h"
#include "platform/log.h"
#include "platform/objects.h"
#include "platform/prefs.h"
#include "platform/resources.h"
#include "platform/services/recorders.h"
#include "platform/services/settings.h"
#include "platform/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/AdConstants.h"
#include "services/AdController.h"
#include "services/AppTrackingHandler.h"
#include "services/InappReviewManager.h"
#include "services/RateDialogs.h"
#include "services/ServiceScreens.h"
#include "services/ServicesScene.h"
#include "services/UserConsent.h"
#include "support/game_test.h"

using platform::GameObject;
using platform::Prefs;

namespace {

platform::ServiceSettings consentSettings(bool show) {
    platform::ServiceSettings s;
    // This is the one setting written; everything else keeps its default.
    s.document["consent"]["isConsentShow"] = show;
    return s;
}

class ConsentTest : public GameTest {
  protected:
    GameObject* first = nullptr;
    GameObject* second = nullptr;
    UserConsent* consent = nullptr;

    // The settings are installed before the dialog is built, so the switch is in place whenever
    // the component reads it. The two objects stand for the parts of the start that the dialog
    // holds back, and the step lets the component make its decision.
    void build(bool show) {
        platform::useServiceSettings(consentSettings(show));
        first = &engine.world().create("First");
        second = &engine.world().create("Second");
        consent = &servicescreens::buildConsentDialog(engine, {first, second});
        step();
    }
    // A dialog that was never assigned counts as not shown. Using activeInHierarchy also treats it
    // as hidden when a parent is switched off.
    bool dialogShown() const { return consent->dialog && consent->dialog->activeInHierarchy(); }
};

// With the switch off the taken key is still written as 1. Together with the next test this means
// that a player who first started with the dialog off is not asked later, even if the switch is
// turned on.
TEST_F(ConsentTest, NotAskedStartsAtOnceAndCountsAsTaken) {
    build(false);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_TRUE(second->activeSelf());
    EXPECT_FALSE(dialogShown());
    EXPECT_FALSE(GameConstants::seen());
    EXPECT_EQ(Prefs::GetInt(UserConsent::kConsentTakenKey, 0), 1);
}

TEST_F(ConsentTest, TakenInAnEarlierRunIsNotAskedAgain) {
    // The key has to be stored before build, since the step in build is where the component
    // decides whether to ask.
    Prefs::SetInt(UserConsent::kConsentTakenKey, 1);
    build(true);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_FALSE(dialogShown());
    EXPECT_FALSE(GameConstants::seen());
}

struct Answer {
    const char* name;
    bool agree;
};

class ConsentAnswers : public ConsentTest, public ::testing::WithParamInterface<Answer> {};

// Both answers release the start and store the same taken key; they differ in the allowed and
// cancelled flags alone. Refusing must therefore never keep the player out of the game.
TEST_P(ConsentAnswers, AskedHoldsTheStartUntilAnswered) {
    build(true);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_FALSE(second->activeSelf());
    EXPECT_TRUE(dialogShown());
    EXPECT_TRUE(GameConstants::seen());
    // The key stays 0 while the question is open, so a player who quits without answering is asked
    // again on the next run.
    EXPECT_EQ(Prefs::GetInt(UserConsent::kConsentTakenKey, 0), 0);
    const bool agree = GetParam().agree;
    if (agree)
        consent->Agree();
    else
        consent->NoThanks();
    step();
    EXPECT_TRUE(first->activeSelf());
    EXPECT_TRUE(second->activeSelf());
    EXPECT_FALSE(dialogShown());
    EXPECT_EQ(GameConstants::allowed(), agree);
    EXPECT_EQ(GameConstants::cancelled(), !agree);
    EXPECT_EQ(Prefs::GetInt(UserConsent::kConsentTakenKey, 0), 1);
}

// The name function turns the rows into test names such as AskedHoldsTheStartUntilAnswered/Agree.
// GoogleTest accepts letters, digits and underscores there, so a new Answer needs a name without
// spaces.
INSTANTIATE_TEST_SUITE_P(Consent, ConsentAnswers,
                         ::testing::Values(Answer{"Agree", true}, Answer{"NoThanks", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConsentTest, AWrongKindOfSwitchIsOffWithAWarning) {
    platform::LogCapture log;
    platform::ServiceSettings s;
    // A string where a boolean belongs must read as off, even though "yes" sounds like on. The
    // warning names the full setting path so that the bad entry can be found.
    s.document["consent"]["isConsentShow"] = "yes";
    platform::useServiceSettings(s);
    EXPECT_FALSE(servicescreens::consentDialogWanted(engine));
    EXPECT_TRUE(log.containsSubstring("consent.isConsentShow"));
}

// ---- Tracking pre-dialogue ------------------------------------------------------------------------------

class TrackingTest : public GameTest {
  protected:
    GameObject& holder = engine.world().create("Tracking");
    AppTrackingHandler* tracking = nullptr;
    GameObject* objects[3] = {};
    GameObject* dialogue = nullptr;

    void build() {
        // The holder is switched off before the component is added, which delays the component's
        // start until the fields below are filled in. Activating it last starts the handler with
        // all its references set; LaterRunsConfirmAtOnce needs this, as it checks the result
        // without a step.
        holder.setActive(false);
        tracking = &holder.addComponent<AppTrackingHandler>();
        // The loop variable is a reference to the array's pointer, so the assignment fills objects
        // itself. The objects begin inactive so that allStarted can show the handler turned them
        // on.
        for (auto*& o : objects) {
            o = &engine.world().create("Started");
            o->setActive(false);
        }
        tracking->SceneObjects = objects[0];
        tracking->PluginCallBackManager = objects[1];
        tracking->AdsInitializer = objects[2];
        dialogue = &engine.world().create("Dialogue");
        dialogue->setActive(false);
        tracking->Dialogue = dialogue;
        holder.setActive(true);
    }
    bool allStarted() const {
        for (auto* o : objects)
            if (!o->activeSelf()) return false;
        return true;
    }
};

TEST_F(TrackingTest, TheFirstInstallationSeesTheDialogueOnceAndConfirms) {
    build();
    // The two runs bracket the delay: the dialogue is still hidden after about 0.4 seconds and
    // visible after about 0.6.
    run(0.4f);
    EXPECT_FALSE(dialogue->activeSelf());
    run(0.2f);
    EXPECT_TRUE(dialogue->activeSelf());
    // The status is stored when the dialogue appears, not when it is confirmed. A player who
    // leaves before pressing the button will not see it on the next run.
    EXPECT_EQ(GameConstants::GetApptrackingShowStatus(), "NoShow");
    EXPECT_FALSE(allStarted());
    tracking->onClickOkay();
    EXPECT_TRUE(allStarted());
    EXPECT_FALSE(holder.activeSelf());
}

TEST_F(TrackingTest, LaterRunsConfirmAtOnce) {
    GameConstants::SetApptrackingShowStatu("NoShow");
    build();
    EXPECT_TRUE(allStarted());
    // One second is well past the delay of the first run, so this shows that the dialogue was
    // skipped and not just late.
    run(1.0f);
    EXPECT_FALSE(dialogue->activeSelf());
}

// ---- Rate dialogs and the store review -------------------------------------------------------------------

class RateTest : public GameTest {
  protected:
    // The cast is to a reference, so it throws std::bad_cast if the engine's review service is not
    // the recording one, and the test fails before it can read wrong counts.
    platform::RecordingStoreReview& review =
        dynamic_cast<platform::RecordingStoreReview&>(platform::StoreReview::current(engine));

    // The dialog is a copy of the loaded template, which leaves the template itself unchanged. The
    // step after instantiate lets the copy start, and that is when the game pauses and the rate
    // button is disabled.
    NativeAndroidRateDialogListener& openDialog() {
        buildServices(engine);
        step();
        auto* dialogTemplate = platform::Resources::load<GameObject>("NativeAndroidRateDialogMenuVimbly");
        GameObject& dialog = platform::instantiate(*dialogTemplate);
        step();
        return *dialog.getComponent<NativeAndroidRateDialogListener>();
    }
};

struct Rating {
    int stars;
    bool reviewed;
};

class Ratings : public RateTest, public ::testing::WithParamInterface<Rating> {};

TEST_P(Ratings, FromThreeStarsTheStoreReviewRunsAndTheRateSwitchGoesOff) {
    NativeAndroidRateDialogListener& rate = openDialog();
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.0f);
    EXPECT_FALSE(rate.rateButton->interactable());
    EXPECT_EQ(rate.title->text(), "Enjoying " + GameConstants::ReturnProductName());
    const int n = GetParam().stars;
    // Stars are counted from 1 but stored from 0. For a rating of 4 the click goes to stars[3],
    // index becomes 4, entries 0 to 3 show the active sprite and entry 4 the passive one.
    rate.stars[static_cast<std::size_t>(n - 1)]->getComponent<platform::ui::Button>()->click();
    EXPECT_EQ(rate.index, n);
    EXPECT_TRUE(rate.rateButton->interactable());
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(rate.stars[static_cast<std::size_t>(i)]->sprite(),
                  i < n ? rate.activeStar : rate.passiveStar);
    EXPECT_EQ(rate.finalPanel->activeSelf(), n >= 3);
    // Rating destroys the dialog, so rate must not be touched after the run below. The Ref can
    // still be tested then, and it turns false once the object is gone.
    platform::Ref<GameObject> dialog(&rate.gameObject());
    rate.rateButton->click();
    run(0.5f);
    EXPECT_EQ(review.requests(), GetParam().reviewed ? 1 : 0);
    EXPECT_EQ(review.launches(), GetParam().reviewed ? 1 : 0);
    // The default of 1 means an unset key reads as on. Two stars leave it at 1, while four stars
    // store 0, which switches the rate prompt off.
    EXPECT_EQ(Prefs::GetInt(AdConstants::kRateKey, 1), GetParam().reviewed ? 0 : 1);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_FALSE(dialog);
}

INSTANTIATE_TEST_SUITE_P(Rate, Ratings, ::testing::Values(Rating{2, false}, Rating{4, true}),
                         [](const auto& info) { return std::to_string(info.param.stars) + "Stars"; });

TEST_F(RateTest, AFailedReviewRequestLaunchesNothing) {
    buildServices(engine);
    step();
    // The refusal is queued before the prompt, so the first request receives it. A review takes
    // two stages, and the launch depends on the request having succeeded.
    review.queueAnswer(false);
    AdController::instance()->PromptRateMenu(0);
    run(0.5f);
    EXPECT_EQ(review.requests(), 1);
    EXPECT_EQ(review.launches(), 0);
}

TEST_F(RateTest, TheOtherPlatformsDialogShowsOkAfterAboutZeroPointEightThreeSeconds) {
    GameObject& dialog = engine.world().create("IOSRate");
    auto& menu = dialog.addComponent<IOSRateMenuSupportManager>();
    menu.txt_Loading = &engine.world().create("Loading");
    menu.txt_Ok = &engine.world().create("Ok");
    step();
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.0f);
    // The game is paused here, so the wait has to run on unscaled time. Checking at 0.78 and again
    // at about 0.88 seconds brackets the delay without depending on the exact frame.
    run(0.78f);
    EXPECT_TRUE(menu.txt_Loading->activeSelf());
    EXPECT_FALSE(menu.txt_Ok->activeSelf());
    run(0.1f);
    EXPECT_FALSE(menu.txt_Loading->activeSelf());
    EXPECT_TRUE(menu.txt_Ok->activeSelf());
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.0f);
    // The change to the Ok label does not resume the game; the button press does.
    menu.okButtonCLicked();
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
}

}  // namespace
