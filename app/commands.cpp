// The runner's command table: the one place that lists every command.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "autoplay.h"
#include "customisation_commands.h"
#include "data/FixedTables.h"
#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "data/HurdlesSetter.h"
#include "data/PopUpLevelDetailsSetter.h"
#include "data/Screens.h"
#include "kick/DemoShoot2.h"
#include "kick/GameplaySceneSecondBall.h"
#include "kick/GoalDetermine.h"
#include "kick/GoalKeeperHorizontalFly.h"
#include "kick/ShootAI.h"
#include "kick/ShootAIForBall2.h"
#include "level_start.h"
#include "levelend/RewardedTimeManager.h"
#include "levelplay/GamePlayManager.h"
#include "menu_commands.h"
#include "menus/MenuManager.h"
#include "modes/cups/MissionMenuScript.h"
#include "platform/clock.h"
#include "platform/dates.h"
#include "platform/input.h"
#include "platform/objects.h"
#include "platform/prefs.h"
#include "platform/screen.h"
#include "platform/services/ad_simulation.h"
#include "platform/services/lifecycle.h"
#include "platform/services/recording_analytics.h"
#include "platform/services/sent_events.h"
#include "platform/services/simulated_remote_config.h"
#include "platform/ui/button.h"
#include "runner.h"
#include "service_commands.h"
#include "services/FirebaseDataFetcher.h"
#include "services/ZelkAnalysisManager.h"
#include "store_commands.h"
#include "cup_commands.h"
#include "versus_commands.h"

namespace app {

namespace {

// Accepts a whole decimal number and nothing else. from_chars takes no leading space or plus sign,
// and the end pointer must reach the end of the text, so "12" passes while "12x", "+12", " 12" and
// the empty text fail. A number too large for an int is reported through ec rather than wrapped,
// and out then keeps its old value.
bool parseInt(const std::string& text, int& out) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size();
}

// Turns the exceptions std::stof throws on unreadable or out-of-range text into a plain false. out
// may already be written when the answer is false: "1.5x" stores 1.5 and then fails on its length,
// so a caller must not go on with the value after a failure.
bool parseFloat(const std::string& text, float& out) {
    try {
        size_t used = 0;
        out = std::stof(text, &used);
        // stof stops at the first character it cannot use, so the count of characters used must
        // match the whole text. It also reads "inf" and "nan" as numbers, and isfinite keeps those
        // out of settings, touch points and shot values.
        return used == text.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}

// The longest wait or swipe a script may ask for: one day of game time.
constexpr double kMaxSeconds = 86400.0;

// Works as parseFloat does, with the range 0 to kMaxSeconds checked as well, both ends included.
// Zero is a valid answer here because wait accepts it; swipe needs a longer time and tests for
// zero itself.
bool parseSeconds(const std::string& text, double& out) {
    try {
        size_t used = 0;
        out = std::stod(text, &used);
        return used == text.size() && std::isfinite(out) && out >= 0.0 && out <= kMaxSeconds;
    } catch (...) {
        return false;
    }
}

// least is the wording of the lower bound, since that differs between commands. With "above 0" the
// text reads "swipe: SECONDS must be above 0 and at most 86400, not 'x'". The limit is cast to int
// first because to_string on a double would print six decimals.
std::string secondsError(const char* command, const char* least, const std::string& text) {
    return std::string(command) + ": SECONDS must be " + least + " and at most " +
           std::to_string(static_cast<int>(kMaxSeconds)) + ", not '" + text + "'";
}

// Touches may start or end off the screen, but not further off it than one screen size.
CommandResult offScreenError(const char* command, glm::vec2 p) {
    // The screen size is read at each call and turned to float, so the bounds below follow the
    // size in force when the touch is made.
    const float w = static_cast<float>(platform::Screen::width());
    const float h = static_cast<float>(platform::Screen::height());
    // One screen size is allowed on each side. On a screen 1000 wide, x may run from -1000 to
    // 2000, and y follows the same rule with the height. This leaves room for a swipe that starts
    // at the ball and ends past an edge.
    if (p.x >= -w && p.x <= 2.0f * w && p.y >= -h && p.y <= 2.0f * h) return {};
    std::ostringstream text;
    text << command << ": the point (" << p.x << ", " << p.y << ") is more than a screen size off the " << w
         << " x " << h << " screen";
    return text.str();
}

// The stored game mode texts, as every gameplay class compares them.
constexpr std::array<std::string_view, 10> kGameModes = {
    "Classic",  "Missions", "RewardShot",   "RewardShot2",  "PracticeMode",
    "WorldCup", "Futasl",   "Multiplayer1", "Multiplayer2", "QuickShootsMultiplayer"};

// An empty CommandResult means success and a text is the error, which is why callers test
// e.empty(). The count includes the command word itself at index 0, and it is a minimum: a line
// with more words passes, so a handler that wants an exact number checks that itself.
CommandResult needWords(const ScriptLine& line, size_t count, const char* usage) {
    if (line.words.size() < count) return std::string("usage: ") + usage;
    return {};
}

// The value is parsed according to the named type before the store is touched, so a bad line
// leaves the setting as it was. The type word also decides which Prefs setter runs, and with it
// the type that get later reports.
CommandResult cmdSet(Runner&, const ScriptLine& line) {
    if (auto e = needWords(line, 4, "set KEY int|float|string VALUE"); !e.empty()) return e;
    const std::string& key = line.words[1];
    const std::string& type = line.words[2];
    if (type == "int") {
        int v = 0;
        // needWords let longer lines through for the sake of strings, so the numeric types check
        // for exactly four words here. "set K int 5 6" is refused, and the message quotes "5 6" in
        // full rather than just the first word.
        if (line.words.size() != 4 || !parseInt(line.words[3], v))
            return "set: '" + line.rest(3) + "' is not an int";
        platform::Prefs::SetInt(key, v);
    } else if (type == "float") {
        float v = 0;
        if (line.words.size() != 4 || !parseFloat(line.words[3], v))
            return "set: '" + line.rest(3) + "' is not a float";
        platform::Prefs::SetFloat(key, v);
    } else if (type == "string") {
        // A string takes the rest of the line from the fourth word on, so a value with spaces
        // needs no quotes: "set K string a b" stores both words.
        platform::Prefs::SetString(key, line.rest(3));
    } else {
        return "set: type must be int, float or string, not '" + type + "'";
    }
    return {};
}

// The store is asked for the key's type first, and the matching getter is then used, so the
// printed value has the type it was stored with. A key that is not stored is no error: the event
// still prints, with type "none" and a null value, which lets a script check that a setting is
// absent.
CommandResult cmdGet(Runner& r, const ScriptLine& line) {
    if (line.words.size() != 2) return "usage: get KEY";
    const std::string& key = line.words[1];
    auto& store = platform::Prefs::store();
    EventJson fields = {{"key", key}};
    switch (store.typeOf(key)) {
        case platform::PrefType::Int:
            fields["type"] = "int";
            fields["value"] = store.getInt(key);
            break;
        case platform::PrefType::Float:
            fields["type"] = "float";
            fields["value"] = store.getFloat(key);
            break;
        case platform::PrefType::String:
            fields["type"] = "string";
            fields["value"] = store.getString(key);
            break;
        case platform::PrefType::None:
            fields["type"] = "none";
            fields["value"] = nullptr;
            break;
    }
    r.events().emit("pref", fields);
    return {};
}

// Whether the key was stored is not looked at, so deleting an absent key raises no error here. A
// script that needs to know uses get before or after.
CommandResult cmdDelete(Runner&, const ScriptLine& line) {
    if (line.words.size() != 2) return "usage: delete KEY";
    platform::Prefs::DeleteKey(line.words[1]);
    return {};
}

// The word count is checked before words[1] is read. A bad number gets the range message instead
// of the usage line, so the script's writer sees which limit was missed. "wait 0" is accepted.
CommandResult cmdWait(Runner& r, const ScriptLine& line) {
    double seconds = 0;
    if (line.words.size() != 2) return "usage: wait SECONDS";
    if (!parseSeconds(line.words[1], seconds)) return secondsError("wait", "0 or more", line.words[1]);
    r.advance(seconds);
    return {};
}

// Asks the runner to stop and then returns as a normal success. Code that runs frames in a loop
// has to look at quitRequested() itself, as fetchRemoteValues does.
CommandResult cmdQuit(Runner& r, const ScriptLine& line) {
    if (line.words.size() != 1) return "usage: quit";
    r.requestQuit();
    return {};
}

// The setter takes no level argument: it works from the level number in GameConstants, so that
// number is stored first and the results are read back from GameConstants afterwards. The stored
// level stays changed when the command ends, so a later scene or autoplay command starts from it.
CommandResult cmdDesign(Runner& r, const ScriptLine& line) {
    int level = 0;
    if (line.words.size() != 2 || !parseInt(line.words[1], level)) return "usage: design LEVEL";
    GameConstants::SetLevelNumber(level);
    PopUpLevelDetailsSetter setter;
    setter.LevelDetailsSetter();
    auto targets = GameConstants::GetTargetScores();
    auto coins = GameConstants::GetTargetStars();
    EventJson fields = {{"level", level},
                        {"design", nullptr},
                        {"type", GameConstants::Mode()},
                        {"targets", {targets[0], targets[1], targets[2]}},
                        {"coins", {coins[0], coins[1], coins[2]}}};
    // The level number is not limited to the catalogue here, so the index is checked before the
    // sequence is read. For a number outside it the event still prints, and "design" keeps the
    // null it was given above.
    if (level >= 0 && level < static_cast<int>(GameConstants::LevelSequence().size()))
        fields["design"] = GameConstants::LevelSequence()[static_cast<size_t>(level)];
    // timer() is reported just when the setter has raised timerbool for this level. In the other
    // case the field is still present, as null, so the event has the same keys for each level.
    if (setter.timerbool)
        fields["time"] = GameConstants::timer();
    else
        fields["time"] = nullptr;
    r.events().emit("design", fields);
    return {};
}

// The providers scripts drive; null when a test installed others.
platform::SimulatedRemoteConfig* simulatedRemote() {
    // The pointer form of dynamic_cast gives null when another provider is installed, where the
    // reference form would throw. Callers test for null and answer with an error of their own.
    return dynamic_cast<platform::SimulatedRemoteConfig*>(&platform::RemoteConfig::current());
}

// Follows simulatedRemote: null when the current analytics service is of another type, so the
// caller has to check before using it.
platform::RecordingAnalytics* recordingAnalytics() {
    return dynamic_cast<platform::RecordingAnalytics*>(&platform::AnalyticsService::current());
}

// Runs frames until a fetch has been evaluated: one the hub is asked for as soon as it has started, or the
// one already under way. A fetch that never answers faults after 30 s, so a minute is plenty.
CommandResult fetchRemoteValues(Runner& r) {
    constexpr double kLimitSeconds = 60.0;
    bool evaluated = false;
    // The address of the local flag serves both as the subscription's owner key and as the place
    // the handler writes to. The handler holds a reference into this stack frame, so the
    // subscription must be removed before the function returns.
    ZelkAnalysisManager::FetchEvaluated().add(
        &evaluated, [&evaluated](const ZelkAnalysisManager::FetchReport&) { evaluated = true; });
    bool asked = false;
    // The limit is counted in frames, not read from a clock. With frames of 1/60 s, 60 s comes to
    // 3600 frames, and lround keeps a tiny division error from dropping the last one.
    const long frames = std::lround(kLimitSeconds / Runner::kFrame);
    // The loop ends at whichever comes first: the evaluation, the frame limit or a request to
    // quit. The flag is set from inside r.frame(), or from inside FetchFireBase() if the answer
    // comes at once.
    for (long i = 0; i < frames && !evaluated && !r.quitRequested(); ++i) {
        // The hub is looked up again in each frame because it may not exist yet when the command
        // begins, and it may exist before it has started. asked makes sure the fetch is requested
        // once, not once a frame.
        ZelkAnalysisManager* hub = ZelkAnalysisManager::Instance();
        if (!asked && hub && hub->started()) {
            asked = true;
            hub->FetchFireBase();  // as its retry would; a fetch under way is waited for instead
        }
        r.frame();
    }
    // Unsubscribes on the success, timeout and quit paths alike, before evaluated goes out of
    // scope. Without this a later fetch would write through a dangling reference.
    ZelkAnalysisManager::FetchEvaluated().remove(&evaluated);
    // A quit during the wait is not a failure: the function returns success although no fetch was
    // evaluated, so that the script ends normally. The error is kept for a wait that ran its full
    // length.
    if (!evaluated && !r.quitRequested())
        return "remote: no fetch was evaluated within " + std::to_string(static_cast<int>(kLimitSeconds)) +
               " s (no analytics hub started)";
    return {};
}

// The key is resolved and checked first, then the provider, and the value is set before frames
// run, so that the fetch asked for afterwards can bring it in. The command blocks until that fetch
// is evaluated, so the next script line already sees the result.
CommandResult cmdRemote(Runner& r, const ScriptLine& line) {
    if (line.words.size() < 3) return "usage: remote KEY TEXT | remote #N TEXT";
    std::string key = line.words[1];
    if (key.starts_with('#')) {
        // Some readers take the list by position: #N is the key of the record at N.
        const auto& list = FirebaseDataFetcher::builtInVariables();
        int position = -1;
        // Starting from -1 and checking both bounds keeps the index inside the list. For a list of
        // 11 records "#10" is the last one accepted; "#11", "#-1" and "#x" get the message, which
        // works out the upper bound from the list itself.
        if (!parseInt(key.substr(1), position) || position < 0 || position >= static_cast<int>(list.size()))
            return "remote: position '" + key.substr(1) + "' must be a whole number from 0 to " +
                   std::to_string(list.size() - 1);
        // From here on the position is forgotten: the record's own name replaces "#N", and both
        // forms of the command go on in the same way.
        key = list[static_cast<std::size_t>(position)].variableName;
    }
    platform::SimulatedRemoteConfig* remote = simulatedRemote();
    if (!remote) return "remote: the remote configuration is not the simulated one";
    remote->setServerValue(key, line.rest(2));
    return fetchRemoteValues(r);
}

// Sets how fetches end without starting one, unlike remote, which fetches as well. The chosen
// outcome therefore also decides how a following remote command ends. An unknown word falls
// through the search to the usage text and changes nothing.
CommandResult cmdFetch(Runner&, const ScriptLine& line) {
    static const std::array<std::pair<std::string_view, platform::FetchOutcome>, 5> outcomes = {{
        {"success", platform::FetchOutcome::Success},
        {"fail", platform::FetchOutcome::Fail},
        {"throttled", platform::FetchOutcome::Throttled},
        {"pending", platform::FetchOutcome::Pending},
        {"timeout", platform::FetchOutcome::Timeout},
    }};
    const char* usage = "usage: fetch success|fail|throttled|pending|timeout";
    if (line.words.size() != 2) return usage;
    platform::SimulatedRemoteConfig* remote = simulatedRemote();
    if (!remote) return "fetch: the remote configuration is not the simulated one";
    for (const auto& [name, outcome] : outcomes)
        if (line.words[1] == name) {
            remote->setOutcome(outcome);
            return {};
        }
    return usage;
}

// Two separate switches share this command. The three-word form makes sends fail and goes to
// SentEvents, so it works whichever analytics service is installed. The two-word form sets the
// answer to start-up attempts and needs the recording service.
CommandResult cmdAnalytics(Runner&, const ScriptLine& line) {
    const char* usage = "usage: analytics available|unavailable|throw | analytics fail on|off";
    if (line.words.size() == 3 && line.words[1] == "fail" &&
        (line.words[2] == "on" || line.words[2] == "off")) {
        platform::SentEvents::of().setFailingAll(line.words[2] == "on");
        return {};
    }
    if (line.words.size() != 2) return usage;
    // Left without a value on purpose of the chain below: each branch either assigns it or returns
    // the usage text, so it is set by the time it is used.
    platform::DependencyAnswer answer;
    if (line.words[1] == "available")
        answer = platform::DependencyAnswer::Available;
    else if (line.words[1] == "unavailable")
        answer = platform::DependencyAnswer::Unavailable;
    else if (line.words[1] == "throw")
        answer = platform::DependencyAnswer::Failure;
    else
        return usage;
    platform::RecordingAnalytics* analytics = recordingAnalytics();
    if (!analytics) return "analytics: the analytics service is not the recording one";
    analytics->setDependencyAnswer(answer);
    return {};
}

// Takes its fields from walletFields() and changes nothing, so it can be placed anywhere in a
// script to compare balances before and after a step.
CommandResult cmdWallet(Runner& r, const ScriptLine& line) {
    if (line.words.size() != 1) return "usage: wallet";
    r.events().emit("wallet", walletFields());
    return {};
}

// The three kinds of target go different ways: the splash is loaded directly, the gameplay scene
// goes through startGameplay so that the level is prepared, and other scenes are loaded by name
// once the start-up is finished.
CommandResult cmdScene(Runner& r, const ScriptLine& line) {
    if (line.words.size() != 2) return "usage: scene NAME";
    const std::string& name = line.words[1];
    auto& scenes = r.app().engine().scenes();
    // Checked before anything else runs, so that a misspelt name is reported at once and does not
    // first carry the game through its start-up.
    if (scenes.buildIndexOf(name) < 0) return "scene: no scene named '" + name + "'";
    // Every load prints its own scene event.
    if (name != screens::kSplash.name && finishStartUp(r.app()) && name == screens::kMenus.name) return {};
    // The level start sets the level type before the ball is placed.
    if (name == screens::kGameplay.name)
        startGameplay(r.app());
    else
        scenes.loadScene(name);
    return {};
}

// All checks on the number and the mode come before the first change, so a refused line leaves the
// stored level, the mode and the running scene alone. Without a MODE word the mode is set to
// Classic, not left at what an earlier command stored.
CommandResult cmdLevel(Runner& r, const ScriptLine& line) {
    int level = 0;
    if (line.words.size() < 2 || line.words.size() > 3 || !parseInt(line.words[1], level))
        return "usage: level N [MODE]";
    // LevelSequenceLength counts the levels and the numbering starts at 0, so the last valid
    // number is one less. The cast to int keeps the comparison with a negative level signed.
    const int last = static_cast<int>(GameConstants::LevelSequenceLength) - 1;
    if (level < 0 || level > last)
        return "level: " + line.words[1] + " is not a level of the catalogue (0 to " + std::to_string(last) +
               ")";
    const std::string mode = line.words.size() == 3 ? line.words[2] : "Classic";
    // Mode texts are compared exactly, case included. An unknown one would be stored as readily as
    // a real one, so it is stopped here, and the message lists the accepted texts from the same
    // table.
    if (std::find(kGameModes.begin(), kGameModes.end(), mode) == kGameModes.end()) {
        std::string known;
        for (std::string_view m : kGameModes)
            known += (known.empty() ? "" : ", ") + std::string(m);
        return "level: unknown game mode '" + mode + "' (one of " + known + ")";
    }
    // The versus modes are in kGameModes, so they pass the check above and are turned away here
    // with a pointer to the command that does start them.
    if (isVersusMode(mode))
        return "level: " + mode + " starts from its matchmaking (use versus " + mode + ")";
    // The start-up comes first because on a first run it starts a level by itself. The number and
    // mode are stored after it and before startStoredLevel, which is given just the app and so has
    // to find both in GameConstants.
    finishStartUp(r.app());
    GameConstants::SetLevelNumber(level);
    GameConstants::SetGameMode(mode);
    startStoredLevel(r.app());
    return {};
}

// The missions the missions menu lists.
constexpr int kMissions = 10;

// Mission numbers start at 1, unlike level numbers, which start at 0. The start-up is finished
// before the hub is asked for, and the mission is then started through the missions menu's own
// SetMission.
CommandResult cmdMission(Runner& r, const ScriptLine& line) {
    int mission = 0;
    if (line.words.size() != 2 || !parseInt(line.words[1], mission)) return "usage: mission N";
    if (mission < 1 || mission > kMissions)
        return "mission: " + line.words[1] + " is not a mission (1 to " + std::to_string(kMissions) + ")";
    finishStartUp(r.app());
    MenuManager* hub = MenuManager::Instance();
    MissionMenuScript* missions = nullptr;
    // Each step can come up empty: no hub, a pop-up list too short for the index, an empty slot,
    // or a panel without the component. All of them leave missions null and end in the one message
    // below.
    if (hub && static_cast<int>(hub->popUps.size()) > screens::MissionsPopUp &&
        hub->popUps[screens::MissionsPopUp])
        missions = hub->popUps[screens::MissionsPopUp]->getComponent<MissionMenuScript>();
    if (!missions) return "mission: the menu hub has no missions menu";
    missions->SetMission(mission);
    return {};
}

// The hub is fetched after the start-up has been finished, because Instance() can be null before
// the menus exist. The pop-up is then opened by the hub's own method and not by switching its
// panel on.
CommandResult cmdRewardKick(Runner& r, const ScriptLine& line) {
    if (line.words.size() != 1) return "usage: rewardkick";
    finishStartUp(r.app());
    MenuManager* hub = MenuManager::Instance();
    if (!hub) return "rewardkick: there is no menu hub";
    hub->RewardKickPopUpShow();
    return {};
}

// Zero is allowed: autoplay then goes through the start-up and starts the stored level if none is
// running, but plays no turn, since its loop runs while played is below levels.
CommandResult cmdAutoplay(Runner& r, const ScriptLine& line) {
    int levels = 0;
    if (line.words.size() != 2 || !parseInt(line.words[1], levels) || levels < 0) return "usage: autoplay N";
    return autoplay(r, levels);
}

// Reads the objects of the current turn without changing them. The list is created as an array, so
// a turn with nothing placed prints [] and not null.
CommandResult cmdLayout(Runner& r, const ScriptLine& line) {
    if (line.words.size() != 1) return "usage: layout";
    EventJson objects = EventJson::array();
    for (platform::GameObject* o : HurdlesSetter::PlacedObjects()) {
        glm::vec3 p = o->transform().position();
        // Rounds to three decimals in double so that the printed numbers stay short and comparable
        // between runs. A float 0.1 is slightly more than 0.1 as a double; times 1000 it rounds to
        // 100, and dividing gives 0.1 again.
        auto r3 = [](float v) { return std::round(static_cast<double>(v) * 1000.0) / 1000.0; };
        objects.push_back({{"name", o->name()}, {"position", {r3(p.x), r3(p.y), r3(p.z)}}});
    }
    r.events().emit("layout", {{"type", GameConstants::Mode()}, {"objects", objects}});
    return {};
}

// A button that is missing, hidden or not interactable makes pressButton answer false, and the
// script gets an error. A tap that had no target is therefore noticed instead of passing silently.
CommandResult cmdTap(Runner&, const ScriptLine& line) {
    if (line.words.size() != 2) return "usage: tap NAME";
    if (!platform::ui::pressButton(line.words[1]))
        return "tap: no active, interactable button named '" + line.words[1] + "'";
    return {};
}

// Reads count numbers starting at word index from: "swipe ball 0 650" is read with from 2 and
// count 2. A missing word fails like an unreadable one. Words after the range are not looked at,
// so callers check the line's length. After a failure out may hold the numbers read so far.
bool parseFloats(const ScriptLine& line, size_t from, size_t count, std::vector<float>& out) {
    out.clear();
    for (size_t i = from; i < from + count; ++i) {
        float v = 0;
        if (i >= line.words.size() || !parseFloat(line.words[i], v)) return false;
        out.push_back(v);
    }
    return true;
}

// Both forms are reduced to the same three things, a start point, an end point and the index of
// the optional SECONDS word, and share the rest. The finger goes down after all checks have
// passed, so a refused line leaves no touch behind. The frames run here, so the swipe is over when
// the command returns.
CommandResult cmdSwipe(Runner& r, const ScriptLine& line) {
    const char* usage = "usage: swipe ball DX DY [SECONDS] | swipe X0 Y0 X1 Y1 [SECONDS]";
    std::vector<float> v;
    glm::vec2 from{0.0f}, to{0.0f};
    size_t secondsAt = 0;
    if (line.words.size() >= 2 && line.words[1] == "ball") {
        if (line.words.size() < 4 || line.words.size() > 5 || !parseFloats(line, 2, 2, v)) return usage;
        float x, y, z, px, py;
        // Writes the ball's position and its screen point through the references. px and py are
        // the two used here, and none of the five may be read when the answer is false.
        if (!ballOnScreen(x, y, z, px, py))
            return "swipe: no ball on screen (load the scene \"Gameplay\" first)";
        from = {px, py};
        // For the ball form the two numbers are an offset in pixels, not a target. With the ball
        // at (500, 200), "swipe ball 0 650" ends at (500, 850).
        to = from + glm::vec2(v[0], v[1]);
        secondsAt = 4;
    } else {
        if (line.words.size() < 5 || line.words.size() > 6 || !parseFloats(line, 1, 4, v)) return usage;
        from = {v[0], v[1]};
        to = {v[2], v[3]};
        secondsAt = 5;
    }
    // Both ends are checked, and since the path between them is straight, the samples on the way
    // stay within the same bounds.
    for (glm::vec2 p : {from, to})
        if (auto e = offScreenError("swipe", p); !e.empty()) return e;
    double seconds = 0.15;
    // The default stays in force when the word is absent. parseSeconds accepts 0, so the extra
    // test turns it away here.
    if (line.words.size() > secondsAt && (!parseSeconds(line.words[secondsAt], seconds) || seconds <= 0.0))
        return secondsError("swipe", "above 0", line.words[secondsAt]);
    // One sample is sent per frame: 0.15 s at 60 frames a second gives 9. A very short time such
    // as 0.005 s rounds to 0, and max raises that to 1 so that the finger moves at least once
    // before it lifts.
    int samples = std::max(1, static_cast<int>(std::lround(seconds / Runner::kFrame)));
    auto& input = platform::Input::current();
    input.fingerDown(0, from);
    // The touch gets a frame of its own at the start point before the first move. With the frame
    // after the lift, a swipe takes samples + 2 frames, so the default one takes 11.
    r.frame();
    for (int i = 1; i <= samples; ++i) {
        // Runs from 1/samples to exactly 1, so the last move already lies on the end point and
        // lifting there adds no further jump.
        float f = static_cast<float>(i) / static_cast<float>(samples);
        input.fingerMove(0, from + (to - from) * f);
        r.frame();
    }
    input.fingerUp(0, to);
    r.frame();
    return {};
}

// Changes the input state and runs no frame, unlike swipe. Two touch lines in a row fall in the
// same frame, so a script puts a wait between them to have each one seen.
CommandResult cmdTouch(Runner&, const ScriptLine& line) {
    const char* usage = "usage: touch down X Y | touch move X Y | touch up";
    if (line.words.size() < 2) return usage;
    auto& input = platform::Input::current();
    const std::string& phase = line.words[1];
    if (phase == "up") {
        if (line.words.size() != 2) return usage;
        // The finger is lifted where it was last, so "touch up" needs no coordinates and adds no
        // movement of its own.
        input.fingerUp(0, input.primaryPosition());
        return {};
    }
    std::vector<float> v;
    if (line.words.size() != 4 || !parseFloats(line, 2, 2, v) || (phase != "down" && phase != "move"))
        return usage;
    const glm::vec2 p{v[0], v[1]};
    if (auto e = offScreenError("touch", p); !e.empty()) return e;
    if (phase == "down")
        input.fingerDown(0, p);
    else
        input.fingerMove(0, p);
    return {};
}

// Mediation revenue in currency units, the second service's in micro-units; off stops both.
CommandResult adRevenue(platform::AdSimulation& sim, const ScriptLine& line, const char* usage) {
    using platform::AdService;
    // Safe to index because cmdAd has already refused lines with fewer than three words; another
    // caller would have to give the same guarantee.
    const std::string& which = line.words[2];
    if (which == "off" && line.words.size() == 3) {
        // An empty optional means that no revenue is reported, which differs from a revenue of 0:
        // "ad revenue mediation 0" stores a value.
        sim.setRevenue(AdService::Mediation, std::nullopt);
        sim.setRevenue(AdService::Second, std::nullopt);
        return {};
    }
    if (line.words.size() != 4 || (which != "mediation" && which != "second")) return usage;
    const std::string& text = line.words[3];
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a finite number of 0 or more. from_chars also reads "inf" and "nan",
    // which isfinite rules out. No conversion is made between the two services' units: the number
    // is passed on as typed.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0.0)
        return "ad revenue: '" + text + "' is not a revenue of 0 or more";
    sim.setRevenue(which == "mediation" ? AdService::Mediation : AdService::Second, value);
    return {};
}

// The second word picks one of three settings, and the advert simulation belongs to the engine, so
// it is fetched for the running app. None of the forms shows an advert; they prepare what happens
// when the game asks for one.
CommandResult cmdAd(Runner& r, const ScriptLine& line) {
    const char* usage =
        "usage: ad next watched|skipped|failed|late-reward [SECONDS]|duplicate | ad fill [second] on|off | "
        "ad revenue mediation|second VALUE | ad revenue off";
    if (line.words.size() < 3) return usage;
    auto& sim = platform::AdSimulation::of(r.app().engine());
    const std::string& what = line.words[1];
    const std::string& value = line.words[2];
    if (what == "fill") {
        const bool second = value == "second";
        const std::size_t words = second ? 4 : 3;
        const std::string& fill = line.words[words - 1];
        if (line.words.size() != words || (fill != "on" && fill != "off")) return usage;
        if (second)
            sim.setFill(platform::AdService::Second, fill == "on");
        else
            sim.setFill(fill == "on");
        return {};
    }
    if (what == "revenue") return adRevenue(sim, line, usage);
    if (what != "next") return usage;
    using platform::ShowOutcome;
    static constexpr std::pair<std::string_view, ShowOutcome> kOutcomes[] = {
        {"watched", ShowOutcome::Watched},
        {"skipped", ShowOutcome::Skipped},
        {"failed", ShowOutcome::Failed},
        {"late-reward", ShowOutcome::LateReward},
        {"duplicate", ShowOutcome::Duplicate}};
    const auto* found = std::find_if(std::begin(kOutcomes), std::end(kOutcomes),
                                     [&](const auto& o) { return o.first == value; });
    if (found == std::end(kOutcomes)) return "ad: unknown outcome '" + value + "'; " + usage;
    // The second member is the reward delay in seconds, 0.5 unless the line gives another. It is
    // filled in for each outcome, but a script can change it for late-reward alone.
    platform::ScriptedShow show{found->second, 0.5};
    const bool late = found->second == ShowOutcome::LateReward;
    // A fourth word is allowed for late-reward and nowhere else: "ad next late-reward 2" sets the
    // delay to 2 s, while "ad next watched 2" gets the usage text.
    if (line.words.size() > (late ? 4u : 3u)) return usage;
    if (late && line.words.size() == 4 && !parseSeconds(line.words[3], show.rewardDelay))
        return secondsError("ad next late-reward", "0 or more", line.words[3]);
    // Queued after all checks, so a refused line leaves the queue as it was.
    sim.queueShow(show);
    return {};
}

// Goes through the engine's lifecycle object, as a device notice would, and runs no frame. A
// script needs a wait afterwards for the game to react.
CommandResult cmdApp(Runner& r, const ScriptLine& line) {
    const char* usage = "usage: app background|foreground";
    if (line.words.size() != 2) return usage;
    auto& lifecycle = platform::AppLifecycle::of(r.app().engine());
    if (line.words[1] == "background")
        lifecycle.sendToBackground();
    else if (line.words[1] == "foreground")
        lifecycle.bringToForeground();
    else
        return usage;
    return {};
}

// The names are matched with their capital letter, so "left" is refused. out is left alone for an
// unknown name.
bool parseDirection(const std::string& text, Direction& out) {
    if (text == "Left")
        out = Direction::Left;
    else if (text == "Right")
        out = Direction::Right;
    else if (text == "Both")
        out = Direction::Both;
    else
        return false;
    return true;
}

// Checks everything that could refuse the shot before it changes anything: the arguments, the
// ball's state and the keeper. After that the order is fixed: the keeper goes to the player, the
// hand-back is arranged, and the ball is kicked.
CommandResult cmdAishot(Runner& r, const ScriptLine& line) {
    const char* usage = "usage: aishot [Left|Right|Both [CURVE [DIFFICULTY]]]";
    if (line.words.size() > 4) return usage;
    ShootAI* shooter = ShootAI::shareAI();
    if (!shooter) return "aishot: no ball (load the scene \"Gameplay\" first)";
    if (GameConstants::CurrentGameMode() == GameMode::QuickShootsMultiplayer)
        return "aishot: in QuickShootsMultiplayer the player's ball is always the player's";
    // Starts from the shooter's own settings and replaces those that the line names. "aishot Left"
    // changes the direction and keeps the curve and difficulty. The values live in locals and are
    // passed to shoot, so this code does not overwrite the shooter's fields.
    Direction direction = shooter->_shootDirection;
    float curve = shooter->_curveLevel;
    float difficulty = shooter->_difficulty;
    if (line.words.size() > 1 && !parseDirection(line.words[1], direction)) return usage;
    if (line.words.size() > 2 && !parseFloat(line.words[2], curve)) return usage;
    if (line.words.size() > 3 && !parseFloat(line.words[3], difficulty)) return usage;
    const GoalDetermine* goal = GoalDetermine::share();
    // A turn must be open (_isShooting) with no kick made yet, by the player or the computer, and
    // no goal check running. GoalDetermine may be absent, and its condition is then left out. A
    // shot in any other state would cut into a turn already being decided.
    if (!shooter->_isShooting || shooter->_isShoot || shooter->_isShootByAI || (goal && goal->_goalCheck))
        return "aishot: the ball is not ready for a turn";
    GoalKeeperHorizontalFly* fly = GoalKeeperHorizontalFly::share();
    if (!fly) return "aishot: no keeper to hand to the player";
    // As on the shoot-out's computer turn: the player keeps goal until the next turn.
    fly->IsAIControl(false);
    // The counterpart of IsAIControl(false) above, which by itself has no end. It is arranged
    // before the kick so that it is already in place when the next turn comes.
    r.gameEvents().handKeeperBackAtNextTurn();
    shooter->shoot(direction, curve, difficulty);
    return {};
}

// "on" may carry a difficulty and "off" may not: "ball2 off 0.5" matches neither form and gets the
// usage text. The mode is checked before the scene is searched, so the error names the wrong mode
// first.
CommandResult cmdBall2(Runner&, const ScriptLine& line) {
    const char* usage = "usage: ball2 on [DIFFICULTY] | ball2 off";
    const bool on = line.words.size() >= 2 && line.words[1] == "on";
    const bool off = line.words.size() == 2 && line.words[1] == "off";
    if ((!on && !off) || line.words.size() > 3) return usage;
    float difficulty = 0.01f;
    if (on && line.words.size() == 3 && !parseFloat(line.words[2], difficulty)) return usage;
    if (GameConstants::CurrentGameMode() != GameMode::QuickShootsMultiplayer)
        return "ball2: the second ball plays only in QuickShootsMultiplayer";
    const std::vector<platform::GameObject*> objects = kickscene::findSecondBallObjects();
    if (objects.empty()) return "ball2: no second ball (load the scene \"Gameplay\" first)";
    if (off) {
        for (platform::GameObject* o : objects)
            o->setActive(false);
        return {};
    }
    // Read before the loop below switches the objects on, as afterwards it would be true each
    // time. One hidden object is enough to count the group as not shown.
    const bool wasShown = std::all_of(objects.begin(), objects.end(),
                                      [](const platform::GameObject* o) { return o->activeSelf(); });
    // Shown before and hidden since: its turns stopped, and showing it again starts none by itself.
    const bool restarts = !wasShown && ShootAIForBall2::shareAI2() != nullptr;
    for (platform::GameObject* o : objects)
        o->setActive(true);
    // The race's order: shown first, then the difficulty and the sideways range, before the first turn.
    ShootAIForBall2* shooter = ShootAIForBall2::shareAI2();
    // Asked for after the objects are shown, because the shooter may not be registered while they
    // have never been active. In this error case the objects stay shown.
    if (!shooter) return "ball2: the second ball has no computer shooter";
    shooter->_difficulty = difficulty;
    shooter->_distanceMinX = -15.0f;
    shooter->_distanceMaxX = -5.0f;
    // On a first showing the turns begin by themselves, and a reset here would be one too many. It
    // runs only when the ball had been shown before and hidden since.
    if (restarts && DemoShoot2::share()) DemoShoot2::share()->Reset(true);
    return {};
}

// How far one `clock +S` or `clock -S` may move the wall clock: ten years.
constexpr long long kMaxClockMove = 10LL * 365 * 86400;

// The number of words tells the forms apart: one word prints the time, three with "set" fix it,
// and two move it. The change goes to WallClock, not to game time, so no frames run and cooldowns
// based on stored moments see the jump when they are next read.
CommandResult cmdClock(Runner& r, const ScriptLine& line) {
    const char* usage = "usage: clock | clock set YYYY-MM-DDTHH:MM:SSZ | clock +S | clock -S";
    if (line.words.size() == 1) {
        r.events().emit("clock", {{"now", platform::formatDate(platform::WallClock::now())}});
        return {};
    }
    if (line.words.size() == 3 && line.words[1] == "set") {
        const auto at = platform::parseIsoUtc(line.words[2]);
        if (!at) return "clock: '" + line.words[2] + "' is not a UTC moment YYYY-MM-DDTHH:MM:SSZ";
        platform::WallClock::set(*at);
        return {};
    }
    const std::string& move = line.words[1];
    long long seconds = 0;
    if (line.words.size() != 2 || move.size() < 2 || (move[0] != '+' && move[0] != '-')) return usage;
    auto [p, ec] = std::from_chars(move.data() + 1, move.data() + move.size(), seconds);
    if (ec != std::errc() || p != move.data() + move.size() || seconds > kMaxClockMove)
        return "clock: S must be whole seconds from 0 to " + std::to_string(kMaxClockMove) + ", not '" +
               move.substr(1) + "'";
    // The sign was split off before the digits were read and is put back here: "clock +90" moves
    // the clock 90 s ahead and "clock -90" 90 s back, from wherever it stands now.
    platform::WallClock::advance(std::chrono::seconds(move[0] == '+' ? seconds : -seconds));
    return {};
}

CommandResult cmdTimers(Runner& r, const ScriptLine& line) {
    if (line.words.size() != 1) return "usage: timers";
    // The return type is written out because the two returns differ, a number and a null, and both
    // have to become JSON values. An empty answer from secondsLeft, meaning that the cooldown is
    // over, prints as null and not as 0.
    auto left = [](std::string_view key) -> EventJson {
        if (auto s = RewardedTimeManager::secondsLeft(key)) return *s;
        return nullptr;
    };
    r.events().emit("timers", {{"daily", left(RewardedTimeManager::kDailyKey)},
                               {"rewardkick", left(RewardedTimeManager::kRewardKickKey)},
                               {"energy", left(RewardedTimeManager::kEnergyKey)}});
    return {};
}

// Screens that nothing in the game opens, shown as their scene control would show them.
constexpr std::array<std::pair<std::string_view, MenuManager::ObjectRef MenuManager::*>, 6> kOpenable = {{
    {"MenuManager.rewardMultiplierPanel", &MenuManager::rewardMultiplierPanel},
    {"MenuManager.OfflineEarningMenu", &MenuManager::OfflineEarningMenu},
    {"MenuManager.ItemsOnRewardAdMenu", &MenuManager::ItemsOnRewardAdMenu},
    {"MenuManager.WorldCupOfferDialogMenu", &MenuManager::WorldCupOfferDialogMenu},
    {"MenuManager.ChampionsLeagueOfferDialogMenu", &MenuManager::ChampionsLeagueOfferDialogMenu},
    {"MenuManager.WomensLeagueOfferDialogMenu", &MenuManager::WomensLeagueOfferDialogMenu},
}};

// The name is looked up in kOpenable, which pairs it with a pointer to the hub's member, so a new
// screen needs one more row there and no code here. The name is checked before the start-up is
// run.
CommandResult cmdOpen(Runner& r, const ScriptLine& line) {
    if (line.words.size() != 2) return "usage: open NAME";
    const std::string& name = line.words[1];
    auto it =
        std::find_if(kOpenable.begin(), kOpenable.end(), [&](const auto& e) { return e.first == name; });
    if (it == kOpenable.end()) {
        std::string known;
        // The list in the message is built from the table, so it stays right when a row is added.
        // The comma goes in front of each name except the first.
        for (const auto& e : kOpenable)
            known += (known.empty() ? "" : ", ") + std::string(e.first);
        return "open: '" + name + "' is not a screen a script may open (one of " + known + ")";
    }
    finishStartUp(r.app());
    MenuManager* hub = MenuManager::Instance();
    // Applies the stored member pointer to the live hub. A missing hub and a member that holds no
    // object both give null and share the error below.
    platform::GameObject* screen = hub ? (hub->*(it->second)).get() : nullptr;
    if (!screen) return "open: the screen '" + name + "' is not built";
    // Called before the screen is switched on, so whatever it selects is already in place when the
    // screen becomes active and starts to read it.
    selectOfferedCup(name);
    screen->setActive(true);
    return {};
}

// Needs a level controller, which exists once a level is loaded; the command does not load one
// itself. Whether an offer opens is left to the controller, so an offer that stays shut is not an
// error here.
CommandResult cmdOffers(Runner&, const ScriptLine& line) {
    if (line.words.size() != 1) return "usage: offers";
    GamePlayManager* level = GamePlayManager::instance();
    if (!level) return "offers: no level is loaded";
    level->DisplayOfferMenus();
    return {};
}

}  // namespace

// The table is built on the first call and kept for the life of the program, so the returned
// reference and pointers to its rows stay valid. Each row holds the name, the usage line, the help
// text and the handler, which takes the runner and the split line. Some handlers come from the
// other command headers. The usage text is repeated inside the handlers' error messages, so a
// change of syntax has to be made in both places.
const std::vector<Command>& commandTable() {
    static const std::vector<Command> table = {
        {"set", "set KEY int|float|string VALUE", "stores a setting (a string value is the rest of the line)",
         cmdSet},
        {"get", "get KEY",
         "prints {\"event\":\"pref\",\"key\":K,\"type\":\"int\"|\"float\"|\"string\"|\"none\",\"value\":V}",
         cmdGet},
        {"delete", "delete KEY", "removes a stored setting", cmdDelete},
        {"wait", "wait SECONDS",
         "advances the game by that many seconds (0 to 86400) in frames of 1/60 s of real time", cmdWait},
        {"quit", "quit", "ends the script (status 0)", cmdQuit},
        {"design", "design LEVEL",
         "runs the level catalogue for that level number and prints "
         "{\"event\":\"design\",\"level\":L,\"design\":D,"
         "\"type\":T,\"targets\":[..],\"coins\":[..],\"time\":S|null}",
         cmdDesign},
        {"remote", "remote KEY TEXT | remote #N TEXT",
         "the simulated remote configuration holds KEY = TEXT (the rest of the line) and the analytics hub "
         "fetches at once; runs frames until that fetch has been evaluated; #N names the key of position N "
         "of "
         "the remote list (0 to 10), as the readers by position see it",
         cmdRemote},
        {"scene", "scene NAME",
         "loads a scene as the game would (every load prints {\"event\":\"scene\",\"name\":N,\"index\":I}); "
         "\"Gameplay\" first runs the level catalogue for the stored level; before the menus are reached the "
         "start-up is finished first",
         cmdScene},
        {"level", "level N [MODE]",
         "finishes the start-up if needed, sets the stored level number (0 to 308) and game mode (default "
         "Classic, or another stored mode text), runs the level catalogue and starts the level through the "
         "menu hub (loading the gameplay scene, or advancing in place)",
         cmdLevel},
        {"mission", "mission N",
         "finishes the start-up if needed and starts mission N (1 to 10) as the missions menu does",
         cmdMission},
        {"rewardkick", "rewardkick",
         "finishes the start-up if needed and opens the reward-kick offer as the menu hub does",
         cmdRewardKick},
        {"autoplay", "autoplay N",
         "waits through the start-up, then plays N levels from the stored level with a fixed, seeded pattern "
         "of firm shots, letting the summary move on and pressing the fail panel's restart after a loss; "
         "penalty-tournament levels are skipped",
         cmdAutoplay},
        {"layout", "layout",
         "prints {\"event\":\"layout\",\"type\":T,\"objects\":[{\"name\":..,\"position\":[x,y,z]},...]} for "
         "the "
         "obstacles, targets and wall members placed for the current turn",
         cmdLayout},
        {"tap", "tap NAME", "clicks the active, interactable button whose object is named NAME", cmdTap},
        {"swipe", "swipe ball DX DY [SECONDS] | swipe X0 Y0 X1 Y1 [SECONDS]",
         "a touch from the ball's screen point (or X0 Y0) moving in a straight line over SECONDS (default "
         "0.15), "
         "one sample a frame, then lifted",
         cmdSwipe},
        {"touch", "touch down X Y | touch move X Y | touch up",
         "hand-made touch paths; each shows from the next frame (use wait between them)", cmdTouch},
        {"ad",
         "ad next watched|skipped|failed|late-reward [SECONDS]|duplicate | ad fill [second] on|off | "
         "ad revenue mediation|second VALUE | ad revenue off",
         "the next full-screen advert's outcome, of either service (late-reward: closed, the reward SECONDS "
         "of real time later, default 0.5; duplicate: each callback twice), or whether advert loads fill, of "
         "both services or of the second alone, or the revenue each later paid impression reports (currency "
         "units for the mediation service, micro-units for the second; off: no paid events); defaults: "
         "watched, on, off",
         cmdAd},
        {"app", "app background|foreground",
         "the player leaves the app or comes back to it (the device's lifecycle notices, from the next "
         "frame)",
         cmdApp},
        {"aishot", "aishot [Left|Right|Both [CURVE [DIFFICULTY]]]",
         "the computer kicks the player's ball as on a shoot-out's computer turn (the player keeps goal "
         "until the next turn); the arguments default to the computer shooter's own; refused unless the ball "
         "stands ready for a turn, and in QuickShootsMultiplayer",
         cmdAishot},
        {"ball2", "ball2 on [DIFFICULTY] | ball2 off",
         "in QuickShootsMultiplayer, shows the race's second ball and its pipeline, then sets the computer's "
         "difficulty (default 0.01) and the sideways range -15 to -5 (on); hides them (off)",
         cmdBall2},
        {"clock", "clock | clock set YYYY-MM-DDTHH:MM:SSZ | clock +S | clock -S",
         "prints {\"event\":\"clock\",\"now\":\"yyyy-MM-dd HH:mm:ss\"}; set fixes the wall clock at a UTC "
         "moment, +S and -S move it by whole seconds as a hand-set device clock would; it runs on with the "
         "frames",
         cmdClock},
        {"timers", "timers",
         "prints {\"event\":\"timers\",\"daily\":R,\"rewardkick\":R,\"energy\":R}: the whole seconds left "
         "of each stored cooldown, null when over",
         cmdTimers},
        {"open", "open NAME",
         "shows a screen nothing in the game opens, as its scene control would "
         "(MenuManager.rewardMultiplierPanel, "
         "MenuManager.OfflineEarningMenu, MenuManager.ItemsOnRewardAdMenu)",
         cmdOpen},
        {"wallet", "wallet",
         "prints "
         "{\"event\":\"wallet\",\"coins\":..,\"diamonds\":..,\"energy\":..,\"fire\":..,\"levels_passed\":..}",
         cmdWallet},
        {"map", "map",
         "prints {\"event\":\"map\",\"total\":T,\"playable\":P,\"stars\":[..],\"marker\":N|null,"
         "\"play\":\"LEVEL N\"} read from the level map's and the home panel's objects",
         cmdMap},
        {"back", "back", "presses the back key for one frame", cmdBack},
        {"settings", "settings",
         "prints {\"event\":\"settings\",\"sound\":B,\"music\":B,\"music_playing\":NAME|null,"
         "\"language\":I,\"caption\":TEXT}",
         cmdSettings},
        {"fetch", "fetch success|fail|throttled|pending|timeout",
         "how later remote-configuration fetches end (default success; timeout faults after 30 s)", cmdFetch},
        {"analytics", "analytics available|unavailable|throw | analytics fail on|off",
         "the answer to later analytics start-up attempts (default available); fail on makes every analytics "
         "send fail",
         cmdAnalytics},
        {"offers", "offers",
         "runs the level controller's offer check between levels, as a scene control would; the offer it "
         "opens prints shown",
         cmdOffers},
        {"versus", "versus Multiplayer1|Multiplayer2|QuickShootsMultiplayer",
         "finishes the start-up if needed, stores the mode and the way in (menus) and starts the match as "
         "its matchmaking does",
         cmdVersus},
        {"until", "until EVENT [SECONDS]",
         "advances in frames of 1/60 s until a line of that event prints, at most SECONDS (default 60); "
         "status 2 when none does",
         cmdUntil},
        {"net", "net on|off",
         "the simulated network can be reached (on, the default) or not (off); the connectivity gate sees it "
         "at its next check",
         cmdNet},
        {"review", "review ok|error",
         "the answer to the next request to the store's review flow (default ok: the review information)",
         cmdReview},
        {"export", "export DIR",
         "writes the rewarded-advert sequence's local record as JSON to "
         "DIR/Resources/RewardedAdsSequence.json "
         "(the rest of the line is DIR), replacing the file",
         cmdExport},
        {"store",
         "store next confirmed|cancelled|failed|pending|duplicate | store products consumable|nonconsumable "
         "ID ... | store approve|decline | store crash before-grant|before-ack",
         "the simulated store's answer to the next buy (default confirmed), about 1 s of real time later "
         "(duplicate: confirmed and delivered twice); products sets the purchase wrapper's list of that type "
         "for the run, sold at $0.99 unless the services file prices them, and registers every product "
         "again; approve or decline the oldest pending purchase; crash ends the process with status 3 at "
         "that point of the next grant",
         cmdStore},
        {"items", "items body|skin|femaleSkin|football|emote|headProps",
         "prints one kind's unlock statuses (0 locked, 1 by advert, 2 owned) and the current gender's selection",
         cmdItems},
        {"dress", "dress",
         "prints what the menu character and the kicker in play wear (face, kit, ball, head prop, hair), read "
         "from their models",
         cmdDress},
        {"standings", "standings",
         "prints the active cup's {\"event\":\"standings\",...} line from storage; an error without an active "
         "cup",
         cmdStandings},
        {"cup", "cup 1|2|3",
         "finishes the start-up if needed, opens the other-modes hub in the menus and presses that cup's "
         "button (1 World Cup, 2 Champions League, 3 Womens League)",
         cmdCup},
        {"cupplay", "cupplay [MATCHES]",
         "plays the open cup to its end, or until MATCHES decided matches: presses what goes on and kicks "
         "each turn with autoplay's penalty shots; at the end prints cup_end and presses the claim or the "
         "exit's continue; status 2 when nothing moves for 60 s of game time",
         cmdCupPlay},
    };
    return table;
}

}  // namespace app
