/*
 * Drives the game from a script: each line is looked up in the command table and run, and what
 * happens goes out as JSON lines. runMain parses the options, builds a Runner, plays the script
 * with run and hands its status to finish, which shuts the game down. One quit flag, set by
 * requestQuit, the game or the frame hook, stops both the script loop and a running advance.
 */
#include "runner.h"

#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

#include "data/Screens.h"
#include "platform/log.h"

namespace app {

// The clock reads 0 while app_ is still null, as it is for lines logged while the game is being
// built. The log sink is added before the game so that those lines are caught.
Runner::Runner(const RunOptions& options, std::ostream& out)
    : events_(out, [this] { return app_ ? app_->gameTime() : 0.0; }), startAtSplash_(options.startAtSplash) {
    // Errors always reach stderr; with --log every line is an event too, from the store's opening on.
    logSink_ =
        platform::Log::addSink([this, all = options.log](platform::LogLevel level, std::string_view text) {
            if (level == platform::LogLevel::Error) std::cerr << "error: " << text << "\n";
            if (all)
                events_.emit("log", {{"level", std::string(platform::logLevelName(level))},
                                     {"text", std::string(text)}});
        });
    app_ = std::make_unique<GameApp>(options.app);
    gameEvents_ = std::make_unique<GameEvents>(events_);
}

// Takes things down in the reverse order of the constructor. The sink goes last, so errors logged
// while the game is torn down still reach stderr. After finish the first reset finds nothing to
// do.
Runner::~Runner() {
    gameEvents_.reset();
    app_.reset();
    platform::Log::removeSink(logSink_);
}

void Runner::frame() {
    app_->step(kFrame);
    gameEvents_->afterFrame();
    // The game quit (the exit dialog's yes): the run ends as a quit line ends it.
    if (!quit_ && app_->engine().quitRequested()) {
        events_.emit("quit");
        quit_ = true;
    }
    // The hook runs even for the frame that quit, so the window draws that one too.
    if (frameHook_ && !frameHook_()) quit_ = true;
}

void Runner::advance(double seconds) {
    // Rounds to the nearest frame: 0.5 s gives 30, 0.01 s gives 1 and 0.008 s gives none. The quit
    // flag is tested before each frame, so a quit cuts the wait short.
    long frames = std::lround(seconds / kFrame);
    for (long i = 0; i < frames && !quit_; ++i)
        frame();
}

// Call it once, after run: it drops gameEvents_, which gameEvents() and frame() dereference.
int Runner::finish(int runStatus) {
    // What the teardown raises is not the script's.
    gameEvents_.reset();
    // Lost progress outranks a bad line: both have printed their error by now.
    if (!app_->shutDown()) return kExitNotSaved;
    return runStatus;
}

// Stops at the first bad line and leaves the rest unread. A further call with another script
// carries on with the same game, unless the quit flag is set: then it reads nothing and returns 0.
int Runner::run(std::istream& script) {
    // Before the first line, so that settings the script writes first are what the start-up reads.
    if (startAtSplash_) {
        startAtSplash_ = false;
        app_->engine().scenes().loadScene(screens::kSplash.buildIndex);
    }
    const auto& table = commandTable();
    // Counts blank and comment lines too, so the number in an error is the one an editor shows.
    int lineNumber = 0;
    ScriptLine line;
    while (!quit_) {
        // About to read: the next line may be slow to come, so nothing written stays only in memory.
        if (script.rdbuf()->in_avail() <= 0) app_->idle();
        if (!readScriptLine(script, lineNumber, line)) break;
        const Command* command = nullptr;
        for (const auto& c : table)
            if (c.name == line.words[0]) command = &c;
        if (!command) {
            std::cerr << "line " << line.number << ": unknown command '" << line.words[0] << "'\n";
            return kExitBadCommand;
        }
        CommandResult error = command->run(*this, line);
        if (!error.empty()) {
            std::cerr << "line " << line.number << ": " << error << "\n";
            return kExitBadCommand;
        }
    }
    return kExitOk;
}

std::string runnerHelp() {
    std::ostringstream out;
    out << "usage: topbin run [--data DIR] [--seed N] [--services FILE] [--account FILE] [--script FILE|-] "
           "[--log]\n\n"
           "Plays a script, one command a line ('#' starts a comment), and prints one JSON object a line\n"
           "for each event, each with \"t\" (game seconds since start) and \"event\". Errors go to stderr;\n"
           "the exit status is 0 at the end of the script or on quit, 2 on a bad command, 4 when stored\n"
           "settings could not be saved by the end of the run.\n\n"
           "options:\n"
           "  --data DIR       folder of the stored settings (default $XDG_DATA_HOME/topbin or "
           "~/.local/share/topbin)\n"
           "  --seed N         seed of the game's random source (default 1)\n"
           "  --services FILE  the outside services' settings (default services.json in the data folder)\n"
           "  --account FILE   the simulated store's account (default: the services file's, else\n"
           "                   store-account.json in the data folder)\n"
           "  --script FILE    the script to play; - (the default) reads standard input\n"
           "  --log            print every log line too, as {\"event\":\"log\",\"level\":..,\"text\":..}\n\n"
           "commands:\n";
    for (const auto& c : commandTable()) {
        out << "  " << c.usage << "\n      " << c.help << "\n";
    }
    return out.str();
}

// argv starts at the first option, with no program name in front: index 0 is already parsed.
int runMain(int argc, char** argv) {
    RunOptions options;
    for (int i = 0; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the next argument as the option's value, whatever it looks like, and moves i past
        // it so that the loop does not read it as an option. Null means the error has been
        // printed.
        auto value = [&](const char* what) -> const char* {
            if (i + 1 >= argc) {
                std::cerr << "topbin run: " << arg << " needs " << what << "\n";
                return nullptr;
            }
            return argv[++i];
        };
        if (arg == "--help" || arg == "-h") {
            std::cout << runnerHelp();
            return 0;
        } else if (arg == "--data") {
            const char* v = value("a folder");
            if (!v) return 2;
            options.app.dataDir = v;
        } else if (arg == "--seed") {
            const char* v = value("a number");
            if (!v) return 2;
            // std::stoull throws different exceptions for text with no leading number and for a
            // value too large; catching all gives them one message.
            try {
                options.app.seed = std::stoull(v);
            } catch (...) {
                std::cerr << "topbin run: --seed needs a whole number, got '" << v << "'\n";
                return 2;
            }
        } else if (arg == "--script") {
            const char* v = value("a file or -");
            if (!v) return 2;
            options.script = v;
        } else if (arg == "--services") {
            const char* v = value("a file");
            if (!v) return 2;
            options.app.servicesFile = v;
        } else if (arg == "--account") {
            const char* v = value("a file");
            if (!v) return 2;
            options.app.accountFile = v;
        } else if (arg == "--log") {
            options.log = true;
        } else {
            std::cerr << "topbin run: unknown option '" << arg << "' (see topbin run --help)\n";
            return 2;
        }
    }
    std::ifstream file;
    std::istream* in = &std::cin;
    if (options.script != "-") {
        file.open(options.script);
        if (!file) {
            std::cerr << "topbin run: cannot read script '" << options.script << "'\n";
            return 2;
        }
        in = &file;
    }
    Runner runner(options, std::cout);
    return runner.finish(runner.run(*in));
}

}  // namespace app
