// The window's program: `topbin play ARGS` runs it as `topbin-play ARGS`.
#include "play.h"

int main(int argc, char** argv) {
    return app::playMain(argc - 1, argv + 1);
}
