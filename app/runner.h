#pragma once
// The headless runner: plays a script of commands against the game and prints one JSON line per event.
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "event_out.h"
#include "game_app.h"
#include "game_events.h"
#include "script.h"

namespace app {

struct RunOptions {
    AppOptions app;
    std::string script = "-";  // a file, or - for standard input
    bool log = false;          // print every log line as an event too
};

// Exit statuses of `topbin run`.
inline constexpr int kExitOk = 0;
inline constexpr int kExitBadCommand = 2;
inline constexpr int kExitNotSaved = 4;  // the run ended with stored settings that could not be saved

class Runner;

// A failed command returns its error text; the runner prints it with the line and stops with status 2.
using CommandResult = std::string;  // empty: success
using CommandFn = std::function<CommandResult(Runner&, const ScriptLine&)>;

struct Command {
    std::string name;
    std::string usage;
    std::string help;
    CommandFn run;
};

// Every runner command, in the order --help lists them.
const std::vector<Command>& commandTable();

class Runner {
  public:
    Runner(const RunOptions& options, std::ostream& out);
    ~Runner();

    // Plays the script, then shuts the game down. Returns the process exit status: 0 at the end of the
    // script or on quit, 2 on a bad command, 4 when stored settings were left unsaved (whatever the script
    // did). Call it once.
    int run(std::istream& script);

    GameApp& app() { return *app_; }
    EventOut& events() { return events_; }
    void requestQuit() { quit_ = true; }
    // Advances the game by seconds of real time in frames of 1/60 s.
    void advance(double seconds);
    void frame();

    static constexpr float kFrame = 1.0f / 60.0f;

  private:
    int play(std::istream& script);

    std::unique_ptr<GameApp> app_;
    EventOut events_;
    std::unique_ptr<GameEvents> gameEvents_;
    bool quit_ = false;
    int logSink_ = 0;
};

std::string runnerHelp();
int runMain(int argc, char** argv);  // `topbin run ...`

}  // namespace app
