#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--help") {
        std::puts("usage: topbin run [--data DIR] [--seed N] [--script FILE|-]");
        return 0;
    }
    std::puts("usage: topbin run [--data DIR] [--seed N] [--script FILE|-]");
    return 0;
}
