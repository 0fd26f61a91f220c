/*
 * Holds one process-wide flag, started by TOPBIN_DEVELOPMENT_BUILD at compile time; the scoped
 * switch remembers the value it found and puts it back, so nested scopes unwind correctly.
 */
#include "platform/build.h"

namespace platform {

namespace {
#ifdef TOPBIN_DEVELOPMENT_BUILD
bool development_ = true;
#else
bool development_ = false;
#endif
}  // namespace

bool Build::development() {
    return development_;
}

void Build::setDevelopment(bool development) {
    development_ = development;
}

ScopedDevelopmentBuild::ScopedDevelopmentBuild(bool development) : previous_(Build::development()) {
    Build::setDevelopment(development);
}

ScopedDevelopmentBuild::~ScopedDevelopmentBuild() {
    Build::setDevelopment(previous_);
}

}  // namespace platform
