// Random script lines through the runner's command parser and the level-start path, under the sanitizers:
// whatever a script says, the runner answers with status 0 or 2 and prints only whole JSON events.
//
// A fixed seed and count keep it repeatable; TOPBIN_FUZZ_SEED and TOPBIN_FUZZ_SCRIPTS run others by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "runner.h"

namespace {

// An unset or empty variable gives the fallback. Text without leading digits gives 0, because that
// is what strtoull returns for it; a script count of 0 runs no scripts.
std::uint64_t envNumber(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

// Every choice is drawn from the one seeded generator, in order, so a seed gives the same scripts
// again with the same compiler and standard library. Adding, removing or reordering a draw changes
// everything that follows it.
class ScriptMaker {
  public:
    explicit ScriptMaker(std::uint64_t seed) : rng_(seed) {}

    std::string script(int lines) {
        // Most scripts play in a level, as most of the commands need one.
        std::string text = chance(85) ? wellFormedLine(Start) + "\n" : std::string();
        for (int i = 0; i < lines; ++i)
            text += line() + "\n";
        return text;
    }

  private:
    // The distribution includes both ends, hence n - 1. n must be at least 1, or the range would
    // be empty.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool chance(int percent) { return below(100) < percent; }
    // The table's length is deduced from the array, so entries can be added freely. An entry
    // listed twice is drawn twice as often.
    template <class T, std::size_t N>
    T pick(const T (&items)[N]) {
        return items[below(static_cast<int>(N))];
    }

    // Numbers at the edges of every range a command reads, and some ordinary ones.
    std::string number() {
        // Among these are the 32-bit limits and the values one past them, 3.5e38 as more than a
        // float holds, 1e400 as more than a double holds, and malformed numbers. The empty string
        // leaves nothing between two blanks, so a command gets fewer words than it expects.
        static const char* const edges[] = {
            "0",          "-0",         "1",       "-1",     "2",        "5",    "10",         "44",
            "300",        "301",        "308",     "309",    "99999",    "-5",   "2147483647", "-2147483648",
            "2147483648", "4294967296", "1e9",     "1e19",   "-1e19",    "nan",  "-nan",       "inf",
            "-inf",       "3.4e38",     "-3.4e38", "3.5e38", "1e-45",    "0.15", "0.5",        "1e400",
            "0x10",       "1.5.2",      "",        "+3",     "86400.01", "1080", "1920",       "2160",
            "3840",       "-1080",      "-1920",   "2161",   "-1921"};
        // Half the draws take an edge value, as 2 and 3 both fall to the default. A quarter are
        // whole numbers from -10 to 319, and a quarter are fractions.
        switch (below(4)) {
            case 0:
                return std::to_string(below(330) - 10);
            case 1: {
                std::ostringstream text;
                text << std::uniform_real_distribution<float>(-4000.0f, 6000.0f)(rng_);
                return text.str();
            }
            default:
                return pick(edges);
        }
    }

    // A coordinate: ordinary, at an edge, or as far from the screen as a float goes.
    std::string coordinate() {
        // The largest floats most often: two of them of opposite signs overflow the distance between them.
        static const char* const far[] = {"3.4e38", "-3.4e38", "3.4e38", "-3.4e38",
                                          "1e30",   "-1e20",   "inf",    "nan"};
        // For example, 3.4e38 minus -3.4e38 is 6.8e38, which is infinity as a float. The other
        // half may also be malformed, since number() can return text that is no number.
        return chance(50) ? pick(far) : number();
    }

    // Seconds that run quickly when accepted; long ones only where they are refused.
    std::string seconds() {
        static const char* const refused[] = {"-1",    "nan",  "inf",  "1e9",  "1e19",
                                              "86401", "-0.5", "soon", "1e400"};
        if (chance(30)) return pick(refused);
        std::ostringstream text;
        text << std::uniform_real_distribution<float>(0.0f, 1.2f)(rng_);
        return text.str();
    }

    // Besides names the game knows, this holds bytes that are not valid UTF-8, a word with a tab
    // in it, and one with quotes and blanks. Anything echoed into the output still has to come out
    // as valid JSON.
    std::string word() {
        static const char* const words[] = {"ball",
                                            "down",
                                            "move",
                                            "up",
                                            "int",
                                            "float",
                                            "string",
                                            "Gameplay",
                                            "Menus",
                                            "Splash",
                                            "Classic",
                                            "PracticeMode",
                                            "Futasl",
                                            "WorldCup",
                                            "Missions",
                                            "RewardShot",
                                            "Multiplayer1",
                                            "Multiplayer2",
                                            "QuickShootsMultiplayer",
                                            "Bogus",
                                            "classic",
                                            "LevelNumber",
                                            "GameMode",
                                            "Coins",
                                            "TotalLevels",
                                            "LevelsPassed",
                                            "Energy",
                                            "LevelFailRestartButton",
                                            "#",
                                            "\xff\xfe",
                                            "\xc3",
                                            "a\tb",
                                            "'); DROP TABLE prefs; --"};
        if (chance(10)) {
            std::string junk;
            // Gives one to eight characters, as the loop also runs for i = 0. Codes 33 to 126 are
            // printable and leave out the blank, so the junk stays a single word.
            for (int i = below(8); i >= 0; --i)
                junk += static_cast<char>(33 + below(94));
            return junk;
        }
        return pick(words);
    }

    // Mixes valid documents of the right and wrong shape with broken ones. Up to two bytes are
    // then replaced by printable characters, never by a line break, so the document stays on its
    // script line.
    std::string json() {
        static const char* const docs[] = {
            "{\"Game_Levels_Sequence\":[{\"level_index\":0,\"level_Number\":-7}]}",
            "{\"Game_Levels_Sequence\":[",
            "{\"Kits_Sequence\":[1,2,3]}",
            "[]",
            "null",
            "{\"a\":1e999}",
            "{bad"};
        std::string doc = pick(docs);
        // A few bytes changed, as a damaged download would have them.
        for (int i = below(3); i > 0 && !doc.empty(); --i)
            doc[static_cast<std::size_t>(below(static_cast<int>(doc.size())))] =
                static_cast<char>(32 + below(95));
        return doc;
    }

    // A refused line ends its script, so wild lines are kept few. At 15 in 100, about 7 of 100
    // scripts with 16 draws have none at all.
    std::string line() { return chance(85) ? wellFormedLine() : wildLine(); }

    float within(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }
    // A stream writes up to six significant digits and no trailing zeros; very small values come
    // out with an exponent.
    std::string text(float v) {
        std::ostringstream out;
        out << v;
        return out.str();
    }
    // A point on or off the screen, as far off as a touch may be.
    std::string point() { return text(within(-1080.0f, 2160.0f)) + " " + text(within(-1920.0f, 3840.0f)); }

    // Lines a script may well say, many with values at the edges of what they allow, so that scripts go
    // deep into play: stored settings a damaged store could hold, then the levels they start.
    static constexpr int Start = 6;  // the level-start lines below
    // Without an argument the kind is drawn at random, while script() passes Start to open with a
    // level. Start is the number of a case label below, so renumbering the cases means changing it
    // too.
    std::string wellFormedLine(int kind = -1) {
        static const char* const keys[] = {"LevelNumber",  "LevelNumber", "GameMode", "TotalLevels",
                                           "LevelsPassed", "Coins",       "Fire",     "Energy"};
        static const char* const ints[] = {"0",   "1",   "2",   "10", "44",         "299",         "300",
                                           "301", "308", "309", "-1", "2147483647", "-2147483648", "99999"};
        static const char* const modes[] = {
            "Classic",  "Missions", "RewardShot",   "RewardShot2",  "PracticeMode",
            "WorldCup", "Futasl",   "Multiplayer1", "Multiplayer2", "QuickShootsMultiplayer"};
        static const char* const buttons[] = {"LevelFailRestartButton", "ClaimButton",     "SkipLevelButton",
                                              "WinLevelButton",         "LoseLevelButton", "PassButton",
                                              "LevelEndSkipButton"};
        // A kind with two labels comes up twice as often. The draw runs from 0 to 18, and 17 and
        // 18 both fall to the default.
        switch (kind >= 0 ? kind : below(19)) {
            case 0:
            case 1: {
                const std::string key = pick(keys);
                // The mode is the one key here stored as a string. One time in five it gets a name
                // that is not in the mode table, as a damaged store might hold.
                if (key == "GameMode")
                    return "set GameMode string " + std::string(chance(80) ? pick(modes) : "Bogus");
                return "set " + key + " int " + (chance(60) ? pick(ints) : std::to_string(below(320)));
            }
            case 2:
                return "get " + std::string(pick(keys));
            case 3:
            case 4:
                // Kept to 1.2 seconds at most, so that hundreds of scripts finish quickly.
                return "wait " + text(within(0.0f, 1.2f));
            case 5:
                return "design " + (chance(50) ? std::string(pick(ints)) : std::to_string(below(320)));
            case 6:
            case 7: {
                // Three of the ten modes are versus modes, and 30 in 100 of those get the refused
                // level line. So about 9 in 100 start lines stop their script at once, which keeps
                // that refusal covered.
                const std::string mode = pick(modes);
                // The versus modes start from their matchmaking; a level line in them is refused.
                if (mode.starts_with("Multiplayer") || mode.starts_with("QuickShoots"))
                    return chance(70) ? "versus " + mode : "level " + std::to_string(below(309)) + " " + mode;
                return "level " + std::to_string(below(309)) + " " + mode;
            }
            case 8:
                return "scene Gameplay";
            case 9:
            case 10:
                // The third number, the swipe's time, is left out half the time, so both forms of
                // the command are used.
                return "swipe ball " + text(within(-1600.0f, 1600.0f)) + " " +
                       text(within(-1600.0f, 1600.0f)) + (chance(50) ? " " + text(within(0.02f, 0.6f)) : "");
            case 11:
                // Each point lies within one screen size of a 1080 x 1920 screen: x from -1080 to
                // 2160, y from -1920 to 3840.
                return "swipe " + point() + " " + point() +
                       (chance(50) ? " " + text(within(0.02f, 0.6f)) : "");
            case 12: {
                static const char* const phases[] = {"down", "move", "move", "up"};
                // The phase is drawn without regard to earlier lines, so a move or an up may
                // arrive with no finger down, and a second down may follow a first. Only up is
                // written without a point.
                const std::string phase = pick(phases);
                return "touch " + phase + (phase == "up" ? "" : " " + point());
            }
            case 13:
                return "remote " + std::string(chance(50) ? "GameSequenceManager" : "KitsSequence") + " " +
                       json();
            case 14:
                return chance(80) ? "autoplay 0" : "tap " + std::string(pick(buttons));
            case 15: {
                // A firm kick, then a finger that bends the flight, wherever it goes.
                std::string lines =
                    "swipe ball " + text(within(-400.0f, 400.0f)) + " " + text(within(500.0f, 800.0f));
                // One to three lines follow the kick, joined by line breaks, so this one draw adds
                // two to four script lines. That is why the test counts line breaks and does not
                // rely on the number of draws.
                for (int i = 1 + below(3); i > 0; --i) {
                    lines += chance(50) ? "\ntouch " + std::string(chance(30) ? "down " : "move ") +
                                              coordinate() + " " + coordinate()
                                        : "\nswipe " + coordinate() + " " + coordinate() + " " +
                                              coordinate() + " " + coordinate();
                }
                return lines;
            }
            case 16: {
                static const char* const events[] = {"versus_turn", "versus_result", "shot", "turn", "bogus"};
                // The wait has its own limit of at most 1.2 seconds, so an event that never comes,
                // such as "bogus", cannot hold up the run.
                return "until " + std::string(pick(events)) + " " + text(within(0.0f, 1.2f));
            }
            default:
                return chance(50) ? "wallet" : "layout";
        }
    }

    // Anything a script might say by mistake or malice.
    std::string wildLine() {
        static const char* const keys[] = {"LevelNumber",  "GameMode", "TotalLevels",
                                           "LevelsPassed", "Coins",    "X"};
        static const char* const types[] = {"int", "float", "string", "long"};
        static const char* const modes[] = {
            "Classic",    "PracticeMode", "Futasl",       "WorldCup", "Missions",
            "RewardShot", "RewardShot2",  "Multiplayer1", "Bogus",    ""};
        switch (below(12)) {
            case 0:
                // Key, type and value are drawn independently, so mismatches such as "set GameMode
                // int nan" are common.
                return "set " + std::string(pick(keys)) + " " + pick(types) + " " +
                       (chance(70) ? number() : word());
            case 1:
                return "wait " + seconds();
            case 2:
                return "design " + number();
            case 3:
                // Number and mode may both be empty, which leaves the bare command.
                return "level " + number() + " " + pick(modes);
            case 4:
                return "scene " + word();
            case 5:
                return "swipe ball " + coordinate() + " " + coordinate() +
                       (chance(50) ? " " + seconds() : "");
            case 6:
                return "swipe " + coordinate() + " " + coordinate() + " " + coordinate() + " " +
                       coordinate() + (chance(50) ? " " + seconds() : "");
            case 7:
                // Three in ten take a random word as the phase, which may be a valid one by
                // chance. Even "up" is then followed by a point, unlike in the well-formed lines.
                return "touch " + std::string(chance(70) ? (chance(50) ? "down" : "move") : word()) + " " +
                       coordinate() + " " + coordinate();
            case 8: {
                // Whole levels take long to play; the parser and the ladder check are what is fuzzed here.
                static const char* const counts[] = {"0", "-1", "", "x", "1e9", "2147483648", "0 0"};
                return "autoplay " + std::string(pick(counts));
            }
            case 9:
                return "tap " + word();
            case 10:
                // These commands are normally written alone, so the extra word checks how surplus
                // arguments are handled.
                return std::string(chance(50) ? "wallet" : "layout") + " " + word();
            default: {
                // Not wait or swipe: their times are drawn above, where a long one is always refused.
                static const char* const names[] = {"set",   "get",   "level",     "touch",  "design",
                                                    "quit",  "bogus", "# comment", "delete", "remote",
                                                    "scene", "tap",   "versus",    "store"};
                std::string line = pick(names);
                // Adds none to five arguments of either sort. A command that takes a duration does
                // not belong in the table above: number() can return 99999 or a plain 300, and an
                // accepted value like that would stall the run.
                for (int i = below(6); i > 0; --i)
                    line += " " + (chance(50) ? number() : word());
                return line;
            }
        }
    }

    std::mt19937_64 rng_;
};

struct Outcome {
    int status = 0;
    int linesRun = 0;   // up to and with the refused one
    std::string fault;  // what was wrong with the output, if anything
};

// Runs one script in a new Runner and checks each line it prints, stopping at the first bad one.
// The status is passed on for the caller to judge.
Outcome runScript(const std::string& script, int lineCount) {
    app::RunOptions options;
    options.app.inMemory = true;
    std::ostringstream out, err;
    // A refusal is reported on stderr with its line number, so std::cerr is pointed at a string
    // for the run. The old buffer must be put back before err goes out of scope, or std::cerr
    // would write to a destroyed buffer.
    std::streambuf* const stderrBuffer = std::cerr.rdbuf(err.rdbuf());
    int status = 0;
    {
        // The inner scope destroys the runner before its output is read and while std::cerr is
        // still diverted, so whatever it writes on its way out is captured too.
        std::istringstream in(script);
        app::Runner runner(options, out);
        status = runner.finish(runner.run(in));
    }
    std::cerr.rdbuf(stderrBuffer);
    Outcome outcome{status, lineCount, {}};
    if (const auto at = err.str().find("line "); status == app::kExitBadCommand && at != std::string::npos)
        outcome.linesRun = std::atoi(err.str().c_str() + at + 5);

    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        // With exceptions turned off, a line that is no JSON comes back as a discarded value. An
        // empty line counts as one of those.
        const auto event = nlohmann::json::parse(line, nullptr, false);
        // The type is checked before any member is read, and contains() goes before each [] below:
        // on a constant object, reading a missing key is undefined.
        if (event.is_discarded() || !event.is_object()) {
            outcome.fault = "not a JSON object: " + line;
        } else if (!event.contains("t") || !event["t"].is_number() ||
                   !std::isfinite(event["t"].get<double>()) || !event.contains("event") ||
                   !event["event"].is_string()) {
            outcome.fault = "no finite \"t\" or no \"event\": " + line;
        }
        // Stops at the first bad line, so the report shows where the output went wrong and not its
        // consequences.
        if (!outcome.fault.empty()) break;
    }
    return outcome;
}

}  // namespace

TEST(RunnerFuzz, RandomScriptLinesNeverBreakTheRunner) {
    const std::uint64_t seed = envNumber("TOPBIN_FUZZ_SEED", 1);
    const int scripts = static_cast<int>(envNumber("TOPBIN_FUZZ_SCRIPTS", 400));
    constexpr int kLines = 16;
    // One maker serves the whole run, so script i depends on all the draws before it. To get a
    // failing script again, run the same seed with a count above i, or replay the text printed on
    // failure.
    ScriptMaker maker(seed);
    int refused = 0, linesRun = 0;
    for (int i = 0; i < scripts; ++i) {
        const std::string script = maker.script(kLines);
        // Counts the actual lines, as the opening level line and the multi-line draws make a
        // script longer than kLines.
        const Outcome o = runScript(script, static_cast<int>(std::count(script.begin(), script.end(), '\n')));
        // Both accepted statuses are normal ends: the script ran through, or a line was refused.
        // Anything else stops the test and prints the whole script.
        ASSERT_TRUE(o.status == app::kExitOk || o.status == app::kExitBadCommand)
            << "status " << o.status << " for script " << i << ":\n"
            << script;
        ASSERT_TRUE(o.fault.empty()) << o.fault << "\nscript " << i << ":\n" << script;
        // The comparison adds 1 for each script that was refused.
        refused += o.status == app::kExitBadCommand;
        linesRun += o.linesRun;
    }
    // These totals show how far the scripts got. Few lines run and many refusals would mean that
    // the commands deep in a level were hardly exercised, even though the test passes.
    std::cout << "runner fuzz: seed " << seed << ", " << scripts << " scripts, " << linesRun << " lines run, "
              << refused << " scripts stopped at a refused line\n";
}
