#pragma once
// The window's sound: every clip the game's sources start (as the engine's recording sink lists them) is
// played as a short sound synthesised from its name, and a looping source that plays is heard as a loop
// until it stops. Muted sources, a paused listener and a paused application are silent. Only the window
// opens an audio device; without one nothing is heard. Its header needs no SDL.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::window {

inline constexpr int kSampleRate = 22050;

// Mono samples in [-1, 1] for a clip of that name: kick, catch, whistle, crowd, post, net, coins, clicks,
// goal and level-end cues each have their own sound; any other name a short blip. The same name gives
// the same samples.
std::vector<float> synthesiseClip(std::string_view name);

class SoundOutput {
  public:
    // Null with the reason in `error` when no audio device can be opened.
    static std::unique_ptr<SoundOutput> open(std::string& error);
    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    // After each frame: starts what was started since, keeps the loops, queues about a frame ahead.
    void update(double realDt);

  private:
    SoundOutput() = default;
    struct Voice {
        const std::vector<float>* samples = nullptr;
        std::size_t at = 0;
        float volume = 1.0f;
        bool loop = false;
    };
    const std::vector<float>& clip(const std::string& name);

    std::uint32_t device_ = 0;
    std::size_t heard_ = 0;  // recorded sounds already started
    std::map<std::string, std::vector<float>> clips_;
    std::vector<Voice> voices_;
    std::map<std::uint64_t, Voice> loops_;  // by source
    double owed_ = 0.0;                     // samples due, not yet queued
    std::vector<float> mix_;
};

}  // namespace platform::window
