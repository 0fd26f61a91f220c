#pragma once
// `topbin play`: the game in a window.
#include <string>

namespace app {

std::string playHelp();
int playMain(int argc, char** argv);  // `topbin play ...`

}  // namespace app
