/*
 * Runs the two screens that search for an opponent and checks the timetable they keep, from the
 * spinning reel through the name and the reveal to the load of the match. Switching a screen on
 * starts its sequence and hiding it stops it, so tests work by toggling the screen objects and
 * moving time. The fixture builds the menu hub, registers the gameplay scene so that the final
 * load finds it, and logs loads and reveal times. Other tests check the opponent's record in
 * GameConstants, the models dressed from it, and the steps of the reel's speed.
 */
#include <gtest/gtest.h>

#include "support/game_test.h"
#include "support/returning_player.h"

#include <set>
#include <string>
#include <vector>

#include "data/GameConstants.h"
#include "kick/PlayerAttributeController.h"
#include "levelplay/GameplayScene.h"
#include "menus/CustomisationScene.h"
#include "menus/CustomizationScript.h"
#include "menus/MenuManager.h"
#include "menus/MenusScene.h"
#include "modes/versus/MutliplayerVersusScreen.h"
#include "modes/versus/QuickShootMultiplayerVersusScreen.h"
#include "modes/versus/SlotMachine.h"
#include "platform/material.h"
#include "platform/random.h"
#include "platform/renderer.h"
#include "platform/scene.h"
#include "platform/ui/scroll_view.h"

namespace {

class Matchmaking : public GameTest {
  protected:
    CustomizationScript& looks = customisationscene::ensureCatalogue(engine.world());
    MenuManager* hub = nullptr;
    std::vector<std::string> loads;
    // Engine time of each reveal; a test subtracts the time at which it opened the screen.
    std::vector<double> reveals;

    void SetUp() override {
        storeReturningPlayer();
        // With four props a drawn prop number has to be -1 or 0 to 3, which the range test relies
        // on.
        looks.HeadProps.resize(4);
        registerGameplayScene(engine.scenes());
        hub = &menusscene::ensureMenuHub(engine.world());
        step();
        platform::SceneLoader::sceneLoaded().add(
            this, [this](const platform::SceneInfo& s) { loads.push_back(s.name); });
        MutliplayerVersusScreen::OpponentRevealed().add(
            this,
            [this](const MutliplayerVersusScreen::OpponentInfo&) { reveals.push_back(engine.time().time); });
        GameConstants::SetGameMode("Multiplayer1");
    }
    // Both events are static and their listeners capture this fixture, so neither may outlast it.
    void TearDown() override {
        platform::SceneLoader::sceneLoaded().remove(this);
        MutliplayerVersusScreen::OpponentRevealed().remove(this);
    }
    // The sequence starts by itself once the object is on. A test that wants it from the beginning
    // again hides the screen first.
    MutliplayerVersusScreen& open() {
        hub->MultiplayerVersusScreen->setActive(true);
        return *MutliplayerVersusScreen::instance();
    }
    static bool shown(const platform::Ref<platform::GameObject>& o) { return o && o->activeSelf(); }
};

// Each deadline is bracketed by two waits. The running total is 0.95, 1.05, 4.95, 5.05, 5.9, 6.1,
// 7.55, 10.35 and 10.65 s, which puts the reel at 1 s, the name at 5 s, the second connection text
// at about 6 s, the reveal at 7.5 s and the load at about 10.5 s.
TEST_F(Matchmaking, TheSequenceRunsOnItsClockAndLoadsTheMatchOnce) {
    MutliplayerVersusScreen& screen = open();
    const double start = engine.time().time;
    EXPECT_TRUE(shown(screen.TitleText[0]));
    EXPECT_FALSE(shown(screen.TitleText[1]));
    EXPECT_TRUE(shown(screen.ConnectionText[0]));
    // A single blank is the cleared name, so the checks below compare with a blank and not with an
    // empty string.
    EXPECT_EQ(GameConstants::MultiplayerOpponentName(), " ");
    SlotMachine* reel = SlotMachine::instance();
    ASSERT_NE(reel, nullptr);
    run(0.95f);
    EXPECT_TRUE(reel->canSpin);
    run(0.1f);
    EXPECT_FALSE(reel->canSpin) << "the reel spins at 1 s";
    run(3.9f);
    EXPECT_EQ(GameConstants::MultiplayerOpponentName(), " ");
    run(0.1f);
    EXPECT_NE(GameConstants::MultiplayerOpponentName(), " ") << "named at 5 s";
    run(0.85f);
    EXPECT_FALSE(shown(screen.ConnectionText[1]));
    run(0.2f);
    EXPECT_TRUE(shown(screen.ConnectionText[1]));
    EXPECT_FALSE(shown(screen.ConnectionText[0]));
    run(1.45f);
    ASSERT_EQ(reveals.size(), 1u);
    // The reveal falls on a frame and may come a little after 7.5 s, hence the tolerance.
    EXPECT_NEAR(reveals[0] - start, 7.5, 0.02);
    EXPECT_TRUE(shown(screen.ConnectionText[2]));
    EXPECT_TRUE(shown(screen.CoinsPanel));
    run(2.8f);
    EXPECT_TRUE(loads.empty());
    run(0.3f);
    EXPECT_EQ(loads, std::vector<std::string>{"Gameplay"});
    EXPECT_FALSE(hub->MultiplayerVersusScreen->activeSelf());
    // Longer than the whole sequence, so a second run would have loaded the scene again by now.
    run(12.0f);
    EXPECT_EQ(loads.size(), 1u);
}

TEST_F(Matchmaking, TheQuickShootScreenRunsTheSameClockWithAKickerOnlyAndItsOwnReel) {
    GameConstants::SetGameMode("QuickShootsMultiplayer");
    // The record test below finds drawn numbers from 200000 up, so this name cannot be mistaken
    // for a new draw.
    GameConstants::MultiplayerOpponentName() = "Guest_100000";
    // A drawn keeper body is 0 to 2, so a 7 survives only if nothing draws one here.
    GameConstants::MultiplayerOpponentGKBodyNumber() = 7;  // the race draws no keeper
    hub->QuickShootMultiplayerVersusScreen->setActive(true);
    QuickShootMultiplayerVersusScreen& screen = *QuickShootMultiplayerVersusScreen::Instance();
    const double start = engine.time().time;
    SlotMachineQuickShoot* reel = SlotMachineQuickShoot::instance();
    ASSERT_NE(reel, nullptr);
    EXPECT_EQ(SlotMachine::instance(), nullptr) << "the twin publishes itself on its own";
    ASSERT_EQ(screen.connectionTexts.size(), 3u);
    // Collects all three flags, so one comparison shows which text is on and that the other two
    // are off.
    const auto texts = [&] {
        std::vector<bool> out;
        for (const auto& t : screen.connectionTexts)
            out.push_back(shown(t));
        return out;
    };
    EXPECT_EQ(texts(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(GameConstants::MultiplayerOpponentName(), "Guest_100000") << "not cleared first";
    run(1.05f);
    EXPECT_FALSE(reel->canSpin) << "its reel spins at 1 s";
    run(3.9f);
    EXPECT_EQ(GameConstants::MultiplayerOpponentName(), "Guest_100000");
    run(0.1f);
    EXPECT_NE(GameConstants::MultiplayerOpponentName(), "Guest_100000") << "named at 5 s";
    run(1.0f);
    EXPECT_EQ(texts(), (std::vector<bool>{false, true, false}));
    run(1.45f);
    ASSERT_EQ(reveals.size(), 1u);
    EXPECT_NEAR(reveals[0] - start, 7.5, 0.02);
    EXPECT_EQ(texts(), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(shown(screen.opponentPlayerShadow));
    EXPECT_EQ(GameConstants::MultiplayerOpponentGKBodyNumber(), 7);
    // Reaches 10.4 s, and the next wait 10.6 s; the load has to fall between them, as it does on
    // the other screen.
    run(2.9f);
    EXPECT_TRUE(loads.empty());
    run(0.2f);
    EXPECT_EQ(loads, std::vector<std::string>{"Gameplay"});
    EXPECT_FALSE(hub->QuickShootMultiplayerVersusScreen->activeSelf());
}

TEST_F(Matchmaking, HidingTheScreenStopsTheSequenceAndTakesItsModelsAway) {
    MutliplayerVersusScreen& screen = open();
    // After the reveal at 7.5 s and before the load at about 10.5 s: the models exist and the load
    // is still due.
    run(8.0f);
    ASSERT_EQ(reveals.size(), 1u);
    // A model can only be made from the hub's character templates. With none there the reference
    // has to be empty, so the check holds either way.
    const bool haveTemplates = !hub->Players_CharacterArray_Menus.empty();
    EXPECT_EQ(static_cast<bool>(screen.UIOpponentPlayerAtRunTime), haveTemplates);
    // A second reference to the same object. The screen's own could merely have been cleared; this
    // one turns false only when the object is destroyed.
    platform::Ref<platform::GameObject> model = screen.UIOpponentPlayerAtRunTime;
    hub->MultiplayerVersusScreen->setActive(false);
    step();
    EXPECT_FALSE(screen.UIOpponentPlayerAtRunTime);
    EXPECT_FALSE(screen.UIOpponentGKAtRunTime);
    EXPECT_FALSE(model);
    // Brings the total to 13 s, well past the moment the load would have come.
    run(5.0f);
    EXPECT_TRUE(loads.empty());
}

TEST_F(Matchmaking, TheOpponentRecordKeepsToItsRanges) {
    // The range checks depend on which kind of kit or prop was drawn. These flags prove that the
    // forty seeds reached both kinds of each.
    bool sawCatalogueKit = false, sawPlainKit = false, sawNoProp = false, sawProp = false;
    for (unsigned long long seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        platform::ScopedRandom random{seed};
        // Set anew for each seed, because a catalogue kit leaves the face number alone and only a
        // known value can show that.
        GameConstants::MultiplayerOpponentSkinNumber() = 5;  // left from an earlier match
        reveals.clear();
        open();
        run(7.6f);
        ASSERT_EQ(reveals.size(), 1u);
        // Hiding cancels the pending load and lets the next seed start the sequence from its
        // beginning.
        hub->MultiplayerVersusScreen->setActive(false);
        step();

        const std::string name = GameConstants::MultiplayerOpponentName();
        // Six characters of prefix and six digits. The length is asserted first, so the substr
        // calls below stay inside the string.
        ASSERT_EQ(name.size(), 12u) << name;
        ASSERT_EQ(name.substr(0, 6), "Guest_");
        const int digits = std::stoi(name.substr(6));
        EXPECT_GE(digits, 200000);
        EXPECT_LE(digits, 399999);
        const int kit = GameConstants::MultiplayerOpponentKitNumber();
        // Kits come from two separate ranges, 0 to 19 and 39 to 46. A kit of 20 to 38 lands in the
        // other branch and fails its upper bound.
        if (kit >= 39) {
            sawCatalogueKit = true;
            EXPECT_LE(kit, 46);
            EXPECT_EQ(GameConstants::MultiplayerOpponentSkinNumber(), 5) << "a catalogue kit keeps the face";
        } else {
            sawPlainKit = true;
            EXPECT_GE(kit, 0);
            EXPECT_LE(kit, 19);
            EXPECT_LE(GameConstants::MultiplayerOpponentSkinNumber(), 5);
        }
        // -1 stands for no prop; the other values are positions among the four props the fixture
        // made.
        for (const int prop : {GameConstants::MultiplayerOppoennetHeadPropNumber(),
                               GameConstants::MultiplayerOppenenGKHeadPropNumber(),
                               GameConstants::MultiplayerPlayerGKHeadPropsNumber()}) {
            (prop == -1 ? sawNoProp : sawProp) = true;
            EXPECT_GE(prop, -1);
            EXPECT_LT(prop, 4);
        }
        for (const int look : {GameConstants::MultiplayerOpponentGKBodyNumber(),
                               GameConstants::MultiplayerOpponentGKSkinNumber(),
                               GameConstants::MultiplayerPlayerGKBodyNumber(),
                               GameConstants::MultiplayerPlayerGKSkinNumber()}) {
            EXPECT_GE(look, 0);
            EXPECT_LE(look, 2);
        }
    }
    EXPECT_TRUE(sawCatalogueKit && sawPlainKit && sawNoProp && sawProp);
}

TEST_F(Matchmaking, TheRevealedOpponentWearsTheDrawnRecord) {
    // Names each texture after its position, so the picture on a model tells which entry it was
    // dressed from. Entries are appended, so name and index agree only if the list was empty.
    auto stock = [](std::vector<CustomisationItem>& items, int count, const std::string& prefix) {
        for (int i = 0; i < count; ++i) {
            CustomisationItem item;
            item.texture = std::make_shared<platform::Texture>(prefix + std::to_string(i));
            items.push_back(std::move(item));
        }
    };
    // The counts cover the highest numbers the record can hold: kit 46 and face 5.
    stock(looks.Bodys, 47, "Kit");
    stock(looks.Skins, 6, "Face");
    stock(looks.FemaleSkin, 6, "FemaleFace");
    // Walks from the model to its parts, the renderer, the material and the texture. A missing
    // link gives an empty name, so an incomplete model fails the comparison and does not crash the
    // test.
    auto worn = [](const platform::Ref<platform::GameObject>& model, bool face) -> std::string {
        auto* parts = model ? model->getComponent<PlayerAttributeController>() : nullptr;
        const auto& part = parts ? (face ? parts->UIPlayerSkin : parts->UIPlayerBody) : nullptr;
        auto* renderer = part ? part->getComponent<platform::Renderer>() : nullptr;
        const auto texture = renderer && renderer->material() ? renderer->material()->mainTexture() : nullptr;
        return texture ? texture->name() : "";
    };
    hub->InstantiatePlayer(0);  // the hub's own kicker and keeper
    std::set<bool> genders;
    for (unsigned long long seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        platform::ScopedRandom random{seed};
        MutliplayerVersusScreen& screen = open();
        ASSERT_TRUE(screen.UIPlayerGK);
        EXPECT_EQ(screen.UIPlayerGK, hub->SelectedGK);
        // The hub's own keeper is moved under this screen; it is not a copy.
        EXPECT_EQ(&screen.UIPlayerGK->transform().parent()->gameObject(), &screen.gameObject());
        // Keeper pictures are not stocked above but come with the catalogue, so their names are
        // looked up and not composed.
        auto keeperKit = [&](int body) {
            return looks.GKBodyTextures.at(static_cast<std::size_t>(body))->name();
        };
        EXPECT_EQ(worn(screen.UIPlayerGK, false), keeperKit(GameConstants::MultiplayerPlayerGKBodyNumber()))
            << "the player's keeper in the match's draw";
        // The player's keeper is dressed as the screen opens, whereas the opponent's models are
        // looked at after the reveal at 7.5 s.
        run(7.6f);
        ASSERT_TRUE(screen.UIOpponentPlayerAtRunTime && screen.UIOpponentGKAtRunTime);
        EXPECT_TRUE(screen.UIOpponentPlayerAtRunTime->activeSelf());
        // The face number alone does not say which list it indexes; the screen's flag chooses
        // between the male and the female pictures.
        const bool female = screen.femaleCheck;
        genders.insert(female);
        const std::string face = std::to_string(GameConstants::MultiplayerOpponentSkinNumber());
        EXPECT_EQ(worn(screen.UIOpponentPlayerAtRunTime, false),
                  "Kit" + std::to_string(GameConstants::MultiplayerOpponentKitNumber()));
        EXPECT_EQ(worn(screen.UIOpponentPlayerAtRunTime, true), (female ? "FemaleFace" : "Face") + face);
        EXPECT_EQ(worn(screen.UIOpponentGKAtRunTime, false),
                  keeperKit(GameConstants::MultiplayerOpponentGKBodyNumber()));
        const auto& keeperFaces = female ? looks.GK_Female_SkinTextures : looks.GKSkinTextures;
        EXPECT_EQ(worn(screen.UIOpponentGKAtRunTime, true),
                  keeperFaces.at(static_cast<std::size_t>(GameConstants::MultiplayerOpponentGKSkinNumber()))
                      ->name());
        hub->MultiplayerVersusScreen->setActive(false);

        hub->QuickShootMultiplayerVersusScreen->setActive(true);
        QuickShootMultiplayerVersusScreen& quick = *QuickShootMultiplayerVersusScreen::Instance();
        // One step is enough: this screen makes its kicker on opening, long before its reveal,
        // with the face number that is in the record at that time.
        step();
        ASSERT_TRUE(quick.UIOpponentPlayerAtRunTime);
        EXPECT_EQ(worn(quick.UIOpponentPlayerAtRunTime, true),
                  (quick.femaleCheck ? "FemaleFace" : "Face") +
                      std::to_string(GameConstants::MultiplayerOpponentSkinNumber()))
            << "dressed as it is made";
        hub->QuickShootMultiplayerVersusScreen->setActive(false);
        step();
    }
    // The six seeds must bring both genders, or one of the two face lists would go unchecked.
    EXPECT_EQ(genders.size(), 2u);
}

TEST_F(Matchmaking, TheReelSpinsUpElevenTimesTakesOneBoostThenCoasts) {
    open();
    SlotMachine& reel = *SlotMachine::instance();
    platform::ui::ScrollView& slot = *reel.slot;
    // Called by hand, with no frame between: each push adds up as it was given.
    std::vector<float> speeds;
    // Each of the first eleven pushes adds 2000, which makes 22000 in the end.
    for (int i = 0; i < 11; ++i) {
        reel.IncreaseSpeed();
        speeds.push_back(slot.velocity().y);
    }
    EXPECT_EQ(reel.counter, 11);
    EXPECT_FLOAT_EQ(speeds.back(), 11 * 2000.0f);
    EXPECT_FALSE(slot.settled());
    reel.IncreaseSpeed();  // the twelfth: the boost
    // The boost moves the counter on by five, from 11 to 16, where an ordinary push moves it by
    // one.
    EXPECT_EQ(reel.counter, 16);
    // Taking off the 22000 leaves the boost alone, whose size is bound only to a range: from 1000
    // up to, but not including, 5000.
    const float boost = slot.velocity().y - speeds.back();
    EXPECT_GE(boost, 1000.0f);
    EXPECT_LT(boost, 5000.0f);
    reel.SlowSpeed();
    // Slowing sets the speed to 20 outright, however fast the reel was, and does not take a share
    // off it.
    EXPECT_FLOAT_EQ(slot.velocity().y, 20.0f);
    reel.StopMovement();
    EXPECT_EQ(slot.velocity().y, 0.0f);
}

}  // namespace
