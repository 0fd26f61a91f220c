/*
 * Produces repeatable random numbers from two words of state and picks which generator the static
 * calls draw from. Integer and float draws all go through next(), so each one moves the same
 * sequence on and the order of calls decides the results.
 */
#include "platform/random.h"

#include <algorithm>

namespace platform {

namespace {
constexpr uint64_t kMultiplier = 6364136223846793005ULL;
}  // namespace

void RandomSource::reseed(uint64_t seed, uint64_t stream) {
    state_ = 0;
    // The increment must be odd for the state to run through its full period; the shift drops the
    // stream's top bit.
    inc_ = (stream << 1u) | 1u;
    next();
    state_ += seed;
    next();
}

uint32_t RandomSource::next() {
    const uint64_t old = state_;
    state_ = old * kMultiplier + inc_;
    const auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<uint32_t>(old >> 59u);
    // The mask turns a shift by 32, undefined when rot is 0, into a shift by 0.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int RandomSource::range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - min);
    // Rejecting the low remainder keeps every value equally likely.
    const uint32_t threshold = (0u - span) % span;
    uint32_t r = next();
    while (r < threshold)
        r = next();
    return static_cast<int>(static_cast<int64_t>(min) + r % span);
}

float RandomSource::value() {
    // 24 bits: every step of the float mantissa, with 0 and 1 both reachable.
    return static_cast<float>((next() >> 8u) / 16777215.0);
}

float RandomSource::range(float min, float max) {
    const double t = value();
    const auto r = static_cast<float>(static_cast<double>(min) + (static_cast<double>(max) - min) * t);
    return std::clamp(r, std::min(min, max), std::max(min, max));
}

namespace {
RandomSource*& currentSource() {
    static RandomSource* current = nullptr;
    return current;
}
}  // namespace

RandomSource& Random::source() {
    if (RandomSource* s = currentSource()) return *s;
    static RandomSource fallback;
    return fallback;
}

void Random::use(RandomSource* source) {
    currentSource() = source;
}

}  // namespace platform
