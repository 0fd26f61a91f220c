/*
 * Picks what to do from the first word of the command line: the headless runner is called in this
 * process, while the window's program replaces the process. Bad usage gives status 2.
 */
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "runner.h"

namespace {
void usage(std::ostream& out) {
    out << "usage: topbin COMMAND [OPTIONS]\n\n"
           "commands:\n"
           "  run    plays a script headless and prints one JSON line per event (topbin run --help)\n"
           "  play   the game in a window (topbin play --help), when it was built\n"
           "  help   this text\n";
}
// The window is the program topbin-play beside this one; the headless runner never loads its libraries.
int playInWindow(int argc, char** argv) {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    const std::filesystem::path window = self.parent_path() / "topbin-play";
    // When the link cannot be read, self is empty and the path would be a bare topbin-play in the
    // current directory, so ec is tested first.
    if (ec || !std::filesystem::exists(window)) {
        std::cerr << "topbin: this build has no window (SDL2, SDL2_ttf, stb and the OpenGL headers were not "
                     "found)\n";
        return 3;
    }
    std::vector<char*> args;
    // args keeps a pointer into this string, so it has to live until execv.
    std::string name = window.string();
    args.push_back(name.data());
    for (int i = 0; i < argc; ++i)
        args.push_back(argv[i]);
    // execv finds the end of the list by this null.
    args.push_back(nullptr);
    // Returns only on failure, so what follows is the error path.
    execv(name.c_str(), args.data());
    std::cerr << "topbin: cannot start " << name << ": " << std::strerror(errno) << "\n";
    return 3;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        usage(std::cerr);
        return 2;
    }
    std::string command = argv[1];
    if (command == "--help" || command == "-h" || command == "help") {
        usage(std::cout);
        std::cout << "\n" << app::runnerHelp();
        return 0;
    }
    // Drops the program and command names: `topbin run a b` has argc 4 and passes 2.
    if (command == "run") return app::runMain(argc - 2, argv + 2);
    if (command == "play") return playInWindow(argc - 2, argv + 2);
    std::cerr << "topbin: unknown command '" << command << "'\n";
    usage(std::cerr);
    return 2;
}
