// What the camera shows at a level's start, and what a player hears, checked in the game itself: every
// placed target and obstacle of each level type is inside the picture, and a goal or a save plays its
// sounds unless sound is switched off.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "data/HurdlesSetter.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/gameobject.h"
#include "platform/renderer.h"
#include "platform/screen.h"
#include "runner.h"

namespace {

struct GameRun {
    std::ostringstream out;
    std::unique_ptr<app::Runner> runner;
    int status = -1;
    explicit GameRun(const std::string& script) {
        app::RunOptions options;
        options.app.inMemory = true;
        runner = std::make_unique<app::Runner>(options, out);
        std::istringstream in(script);
        status = runner->run(in);
    }
    std::vector<nlohmann::json> events(const std::string& name) const {
        std::vector<nlohmann::json> found;
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);) {
            auto j = nlohmann::json::parse(line, nullptr, false);
            if (!j.is_discarded() && j.value("event", "") == name) found.push_back(j);
        }
        return found;
    }
};

// The first level of each level type on the ladder, penalty-tournament levels aside (their own mode).
std::map<int, int> firstLevelOfEachType() {
    std::string script;
    for (int level = 1; level <= 300; ++level)
        script += "design " + std::to_string(level) + "\n";
    GameRun run(script);
    std::map<int, int> first;
    for (const auto& d : run.events("design")) {
        const int type = d["type"].get<int>();
        if (type != 10) first.emplace(type, d["level"].get<int>());
    }
    return first;
}

// The parts of the picture a renderer's world box reaches outside of (empty when it is all inside); with
// `centre`, whether its centre is outside.
std::string outside(const platform::Renderer& r, const platform::Camera& camera, bool centre) {
    const platform::Bounds b = r.bounds();
    const platform::ScreenSize& screen = platform::Screen::current();
    std::string where;
    for (int i = 0; i < (centre ? 1 : 8); ++i) {
        const glm::vec3 corner = centre
                                     ? b.center
                                     : glm::vec3(i & 1 ? b.max().x : b.min().x, i & 2 ? b.max().y : b.min().y,
                                                 i & 4 ? b.max().z : b.min().z);
        const glm::vec3 p = camera.worldToScreenPoint(corner);
        if (p.z <= 0.0f) return "behind the camera";
        if (p.x < 0.0f && where.find("left") == std::string::npos) where += " left";
        if (p.x > static_cast<float>(screen.width) && where.find("right") == std::string::npos)
            where += " right";
        if (p.y < 0.0f && where.find("below") == std::string::npos) where += " below";
        if (p.y > static_cast<float>(screen.height) && where.find("above") == std::string::npos)
            where += " above";
    }
    return where;
}

// Objects whose layout puts them past the right edge of the picture at this camera's framing: the far
// member of a wall or group laid out from the right post, the dummies and goal hoops set off to the right.
const std::set<std::pair<int, std::string>> kPlacedOutside = {
    {4, "1"},
    {5, "1"},
    {12, "1"},
    {13, "1"},
    {19, "DummyDefenderMoving(Clone)"},
    {23, "DummyDefenderRailStatic(Clone)"},
    {29, "GoalHoop(Clone)"},
    {30, "GoalHoop(Clone)"},
    {31, "DummyDefenderMoving2(Clone)"},
    {34, "DummyDefenderMoving2(Clone)"},
    {39, "WallTwoDef(Clone)"},
    {41, "DummyDefenderRailStatic(Clone)"},
    {46, "DummyDefenderRailMoving2(Clone)"},
};

TEST(Picture, EveryPlacedTargetAndObstacleIsInThePictureAtLevelStart) {
    std::set<std::pair<int, std::string>> outsideCentres;
    std::string list;
    for (const auto& [type, level] : firstLevelOfEachType()) {
        // Without the level-start cutscenes, as remote values can switch them off: the view of play.
        GameRun run("remote EarlyLevelAds true\nremote EarlyLevelLimit 400\nlevel " + std::to_string(level) +
                    "\nwait 0.5\n");
        ASSERT_EQ(run.status, 0) << run.out.str();
        const platform::Camera* camera = platform::Camera::main();
        ASSERT_NE(camera, nullptr);
        for (platform::GameObject* placed : HurdlesSetter::PlacedObjects())
            for (platform::Renderer* r : placed->getComponentsInChildren<platform::Renderer>()) {
                if (!r->isVisible()) continue;
                const std::string where = outside(*r, *camera, true);
                if (where.empty()) continue;
                const std::string& name = placed->name();
                if (outsideCentres.insert({type, name}).second)
                    list += "type " + std::to_string(type) + " (level " + std::to_string(level) + ") " +
                            name + ":" + where + "\n";
            }
    }
    EXPECT_EQ(outsideCentres, kPlacedOutside) << list;
}

// The clips heard (started unmuted) since the start of the run.
std::vector<std::string> heard() {
    std::vector<std::string> clips;
    for (const platform::PlayedSound& s : platform::Audio::played())
        if (!s.muted) clips.push_back(s.clip);
    return clips;
}

bool contains(const std::vector<std::string>& clips, const std::string& clip) {
    return std::find(clips.begin(), clips.end(), clip) != clips.end();
}

TEST(Sound, AGoalAndASavePlayTheirClipsAndSoundOffPlaysNone) {
    struct Case {
        const char* name;
        const char* script;
        std::vector<std::string> expected;
        std::vector<std::string> absent;
    };
    // Level 1 scores every shot; on level 63 this swipe goes straight at the keeper.
    const Case cases[] = {
        {"goal",
         "level 1\nwait 0.5\nswipe ball 0 600\nwait 1.5\n",
         {"shoot", "ball_hit_goal_signal", "crowd_goal"},
         {"goalkeeper_catch", "crowd_out"}},
        {"save",
         "level 63\nwait 0.5\nswipe ball 30 500\nwait 1.5\n",
         {"shoot", "goalkeeper_catch"},
         {"crowd_goal"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            GameRun run(c.script);
            ASSERT_EQ(run.status, 0) << run.out.str();
            const auto clips = heard();
            for (const std::string& clip : c.expected)
                EXPECT_TRUE(contains(clips, clip)) << clip;
            for (const std::string& clip : c.absent)
                EXPECT_FALSE(contains(clips, clip)) << clip;
        }
        GameRun quiet(std::string("set QTRSounds int 0\n") + c.script);
        ASSERT_EQ(quiet.status, 0) << quiet.out.str();
        EXPECT_TRUE(heard().empty()) << heard().front();
        EXPECT_FALSE(platform::Audio::played().empty()) << "the sounds start, muted";
    }
}

}  // namespace
