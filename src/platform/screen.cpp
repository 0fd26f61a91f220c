/*
 * Holds the process-wide pointer behind Screen; it never becomes null, because use(nullptr)
 * restores the default.
 */
#include "platform/screen.h"

namespace platform {

namespace {
ScreenSize gDefaultScreen;
ScreenSize* gScreen = &gDefaultScreen;
}  // namespace

ScreenSize& Screen::current() {
    return *gScreen;
}

void Screen::use(ScreenSize* screen) {
    gScreen = screen ? screen : &gDefaultScreen;
}

}  // namespace platform
