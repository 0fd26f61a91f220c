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
    std::string script = "-";   // a file, or - for standard input
    bool log = false;           // print every log line as an event too
    bool startAtSplash = true;  // the game starts as on a phone; the window opens on a level instead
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

    // Plays the script: 0 at its end or on quit, 2 on a bad command.
    int run(std::istream& script);
    // Shuts the game down once the run is over and gives the process exit status: the run's, or 4 when
    // stored settings were left unsaved. Nothing else may be called afterwards.
    int finish(int runStatus);

    GameApp& app() { return *app_; }
    EventOut& events() { return events_; }
    GameEvents& gameEvents() { return *gameEvents_; }
    void requestQuit() { quit_ = true; }
    bool quitRequested() const { return quit_; }
    // Called after every frame (the window draws it); returning false ends the run as quit does.
    void setFrameHook(std::function<bool()> hook) { frameHook_ = std::move(hook); }
    // Advances the game by seconds of real time in frames of 1/60 s.
    void advance(double seconds);
    void frame();

    static constexpr float kFrame = 1.0f / 60.0f;

  private:
    std::unique_ptr<GameApp> app_;
    EventOut events_;
    std::unique_ptr<GameEvents> gameEvents_;
    bool quit_ = false;
    bool startAtSplash_ = true;
    int logSink_ = 0;
    std::function<bool()> frameHook_;
};

std::string runnerHelp();
int runMain(int argc, char** argv);  // `topbin run ...`

}  // namespace app
