#pragma once
// Random numbers from one seedable source. The generator (PCG32) and the range mappings are our own, so a
// seed gives the same sequence on every machine and library.
#include <cstdint>

namespace platform {

class RandomSource {
  public:
    static constexpr uint64_t defaultStream = 1442695040888963407ULL;

    explicit RandomSource(uint64_t seed = 0, uint64_t stream = defaultStream) { reseed(seed, stream); }
    void reseed(uint64_t seed, uint64_t stream = defaultStream);

    uint32_t next();
    // [min, maxExclusive); max <= min gives min.
    int range(int min, int maxExclusive);
    // [min, max], both ends included; the order of the ends does not matter.
    float range(float min, float max);
    // [0, 1], both ends included.
    float value();

  private:
    uint64_t state_ = 0;
    uint64_t inc_ = 1;
};

// Static facade over the source the game is running on.
class Random {
  public:
    static RandomSource& source();
    // Sets the source in use (not owned); nullptr falls back to the process-wide source.
    static void use(RandomSource* source);
    // Reseeds the source in use.
    static void Seed(uint64_t seed) { source().reseed(seed); }

    static int Range(int min, int maxExclusive) { return source().range(min, maxExclusive); }
    static float Range(float min, float max) { return source().range(min, max); }
    static float value() { return source().value(); }
};

// Makes a source with the given seed current for a scope.
class ScopedRandom {
  public:
    explicit ScopedRandom(uint64_t seed) : source_(seed), previous_(&Random::source()) {
        Random::use(&source_);
    }
    ~ScopedRandom() { Random::use(previous_); }
    ScopedRandom(const ScopedRandom&) = delete;
    ScopedRandom& operator=(const ScopedRandom&) = delete;

    RandomSource& source() { return source_; }

  private:
    RandomSource source_;
    RandomSource* previous_;
};

}  // namespace platform
