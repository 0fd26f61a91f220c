#include <cstring>
#include <iostream>
#include <string>

#include "runner.h"

#ifdef TOPBIN_HAS_WINDOW
#include "play/play.h"
#endif

namespace {
void usage(std::ostream& out) {
    out << "usage: topbin COMMAND [OPTIONS]\n\n"
           "commands:\n"
           "  run    plays a script headless and prints one JSON line per event (topbin run --help)\n"
           "  play   the game in a window (topbin play --help)\n"
           "  help   this text\n";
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
#ifdef TOPBIN_HAS_WINDOW
        std::cout << "\n" << app::playHelp();
#endif
        return 0;
    }
    if (command == "run") return app::runMain(argc - 2, argv + 2);
    if (command == "play") {
#ifdef TOPBIN_HAS_WINDOW
        return app::playMain(argc - 2, argv + 2);
#else
        std::cerr << "topbin: this build has no window (SDL2, SDL2_ttf, stb and the OpenGL headers were not "
                     "found)\n";
        return 3;
#endif
    }
    std::cerr << "topbin: unknown command '" << command << "'\n";
    usage(std::cerr);
    return 2;
}
