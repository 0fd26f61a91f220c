#pragma once
// What the remote rewarded-advert sequence tunes in the advert timer: the comeback span, which a timer
// takes when it is made, and the interstitial gap of the live timer, which hears it on waitTimeSet (a live
// timer subscribes for its life; without one the gap is not set).
#include "data/GameSession.h"
#include "platform/event.h"

namespace adtimer {

struct Tuning {
    int comeBackTimer_Hours = 6;
    int comeBackTimer_Min = 6;
    platform::Event<float> waitTimeSet;  // seconds
};
inline Tuning& tuning() {
    return sessionPart<Tuning>();
}

}  // namespace adtimer
