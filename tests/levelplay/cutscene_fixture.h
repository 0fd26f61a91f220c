/*
 * Records what cutscenes do while a test plays levels, so that the test can compare plain lists
 * and counts afterwards. The listeners go on once the level scene is set up and come off before it
 * is torn down. `started` and `stopped` both filter the single `notices` list by action and keep
 * the order in which the notices were heard.
 */
#pragma once
// The gameplay scene with its cutscenes, as the level fixture enters it, hearing every cutscene's start,
// jump and stop and every turn the kick core resets.
#include "level_fixture.h"

#include <string>
#include <vector>

#include "kick/Shoot.h"
#include "levelplay/CutsceneNotice.h"
#include "levelplay/LevelStartCutscenesManager.h"
#include "levelplay/TimelineCutscene.h"
#include "platform/ui/button.h"
#include "services/FirebaseDataFetcher.h"

class CutsceneTest : public LevelScene {
  protected:
    // Grows over the whole test, across levels; clear it to look at one level alone.
    std::vector<CutsceneNotice> notices;
    int turns = 0;
    FirebaseDataFetcher remote;

    void SetUp() override {
        LevelScene::SetUp();
        cutscenes::Changed().add(this, [this](const CutsceneNotice& n) { notices.push_back(n); });
        Shoot::EventChangeSpeedZ().add(this, [this](float) { ++turns; });
    }
    void TearDown() override {
        // The listeners hold `this`, so they have to go before the fixture does.
        cutscenes::Changed().remove(this);
        Shoot::EventChangeSpeedZ().remove(this);
        LevelScene::TearDown();
    }

    // Remote values 6 and 9: no level-start cutscene below that level.
    void switchOffBelow(int level) {
        // Ten entries make index 9 valid. With level 12, levels 1 to 11 start nothing and 12
        // plays.
        remote.remoteConfigVariables.resize(10);
        remote.remoteConfigVariables[6].fetchVariableBoal = true;
        remote.remoteConfigVariables[9].fetchVariableInt = level;
    }

    std::vector<std::string> started() const {
        std::vector<std::string> names;
        for (const CutsceneNotice& n : notices)
            if (n.action == CutsceneAction::Start) names.push_back(n.name);
        return names;
    }
    std::vector<std::string> stopped() const {
        std::vector<std::string> names;
        for (const CutsceneNotice& n : notices)
            if (n.action == CutsceneAction::Stop) names.push_back(n.name);
        return names;
    }

    LevelStartCutscenesManager& manager() { return *LevelStartCutscenesManager::Instance(); }
    TimelineCutscene& intro() { return *TimelineCutscene::instance(); }
    // An empty reference counts as not shown, so a false answer does not prove that the object
    // exists.
    static bool shown(const platform::Ref<platform::GameObject>& object) {
        return object && object->activeInHierarchy();
    }
    template <class T>
    static bool shown(const platform::Ref<T>& component) {
        return component && component->gameObject().activeInHierarchy();
    }
    static bool press(const std::string& name) { return platform::ui::pressButton(name); }
};
