/*
 * Writes one fixed debug line on enable and keeps no state.
 */
#include "kick/Track.h"

#include "platform/log.h"

void Track::onEnable() {
    platform::Log::debug("TrackRoot");
}
