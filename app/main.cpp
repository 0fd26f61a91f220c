#include <cstring>
#include <iostream>
#include <string>

#include "runner.h"

namespace {
void usage(std::ostream& out) {
    out << "usage: topbin COMMAND [OPTIONS]\n\n"
           "commands:\n"
           "  run    plays a script headless and prints one JSON line per event (topbin run --help)\n"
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
        return 0;
    }
    if (command == "run") return app::runMain(argc - 2, argv + 2);
    std::cerr << "topbin: unknown command '" << command << "'\n";
    usage(std::cerr);
    return 2;
}
