/*
 * Turns the game's record of played sounds into audible samples by building short mono clips from
 * tones and noise, mixing them and queueing the result on an SDL device. Each update first starts
 * voices for newly recorded sounds, then refreshes the looping ones, then mixes as many samples as
 * real time has used up. Clips are made once per name and kept, and voices only point into that
 * store while holding their own read position. Opening the device must succeed before there is an
 * object to update, and destroying that object closes the device.
 */
#include "platform/window/sound_output.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/world.h"

namespace platform::window {

namespace {

constexpr float kTwoPi = glm::two_pi<float>();

// The same noise every run.
class Noise {
  public:
    // The 32-bit state wraps on overflow, which unsigned arithmetic allows. Its upper 24 bits fit
    // a float exactly, so the result lies in [-1, 1), with 0 giving -1.
    float next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
    }

  private:
    std::uint32_t state_ = 22222u;
};

// The length is cut to whole samples: 4 seconds give 88200.
std::vector<float> silence(float seconds) {
    return std::vector<float>(static_cast<std::size_t>(seconds * kSampleRate), 0.0f);
}

float at(std::size_t i) {
    return static_cast<float>(i) / kSampleRate;
}

// A tone whose pitch glides from f0 to f1, dying away at `decay` per second.
void tone(std::vector<float>& out, float start, float length, float f0, float f1, float decay, float gain) {
    float phase = 0.0f;
    const std::size_t first = static_cast<std::size_t>(start * kSampleRate);
    const std::size_t n = static_cast<std::size_t>(length * kSampleRate);
    // A tone reaching past the end of the buffer is cut there, so callers may start one late
    // without checking its length.
    for (std::size_t i = 0; i < n && first + i < out.size(); ++i) {
        const float t = at(i);
        const float f = f0 + (f1 - f0) * (t / length);
        // Phase is summed sample by sample because the pitch moves. Computing sin(2 pi f t) from
        // the current f would bend the glide away from f1.
        phase += kTwoPi * f / kSampleRate;
        // Full level is reached after 1/400 s, 2.5 ms, so the tone doesn't begin with a click.
        const float attack = std::min(1.0f, t * 400.0f);
        out[first + i] += gain * attack * std::exp(-decay * t) * std::sin(phase);
    }
}

// Noise through a one-pole low-pass (`smooth` near 1 is dull), shaped by an envelope.
template <class Envelope>
void noise(std::vector<float>& out, float smooth, float gain, Envelope envelope, bool highPass = false) {
    Noise n;
    float low = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float x = n.next();
        // Each output keeps `smooth` of the previous one and takes the rest from the new sample.
        // What the low-pass removes, x - low, is the high-pass signal.
        low = low * smooth + x * (1.0f - smooth);
        out[i] += gain * envelope(at(i)) * (highPass ? x - low : low);
    }
}

bool has(std::string_view name, std::string_view part) {
    auto it = std::search(name.begin(), name.end(), part.begin(), part.end(), [](char a, char b) {
        // tolower is undefined for negative values, which a plain char may hold, hence the casts.
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
    return it != name.end();
}

}  // namespace

// The first matching test wins, so order matters: "crowd_goal" must come before "goal", and a name
// such as "goal_post" sounds like a post. Matching is by substring in either case, so a new short
// keyword can catch longer names further down.
std::vector<float> synthesiseClip(std::string_view name) {
    std::vector<float> s;
    if (has(name, "bg") || has(name, "crowd_loop")) {
        // A stadium's murmur, loopable: its envelope is flat.
        s = silence(4.0f);
        // The slow swell has a period of 2 pi / 1.5708, about 4 seconds. That equals the clip's
        // length, so the level at the end meets the level at the start when it loops.
        noise(s, 0.97f, 1.6f, [](float t) { return 0.35f + 0.05f * std::sin(t * 1.5708f); });
    } else if (has(name, "shoot") || has(name, "kick")) {
        s = silence(0.18f);
        tone(s, 0.0f, 0.18f, 140.0f, 55.0f, 25.0f, 0.9f);
        noise(s, 0.5f, 0.5f, [](float t) { return std::exp(-t * 60.0f); });
    } else if (has(name, "catch") || has(name, "player_wall")) {
        s = silence(0.22f);
        tone(s, 0.0f, 0.22f, 110.0f, 70.0f, 18.0f, 0.8f);
        noise(s, 0.3f, 0.6f, [](float t) { return std::exp(-t * 45.0f); });
    } else if (has(name, "whistle")) {
        s = silence(0.7f);
        float phase = 0.0f;
        for (std::size_t i = 0; i < s.size(); ++i) {
            const float t = at(i);
            // The pitch swings between 2780 and 3020 Hz 28 times a second, which gives the trill.
            phase += kTwoPi * (2900.0f + 120.0f * std::sin(kTwoPi * 28.0f * t)) / kSampleRate;
            const float env = std::min(1.0f, t * 60.0f) * std::min(1.0f, (0.7f - t) * 20.0f);
            // Taking only the sign of the sine makes a square wave, harsher than a pure tone, at a
            // peak of 0.4 * 0.6 = 0.24.
            s[i] = 0.4f * env * (std::sin(phase) > 0.0f ? 1.0f : -1.0f) * 0.6f;
        }
    } else if (has(name, "crowd_goal") || has(name, "cheer")) {
        s = silence(2.6f);
        noise(s, 0.9f, 2.2f,
              [](float t) { return std::min(1.0f, t * 4.0f) * std::exp(-std::max(0.0f, t - 1.2f) * 2.0f); });
    } else if (has(name, "crowd_out")) {
        s = silence(1.3f);
        noise(s, 0.96f, 2.0f, [](float t) { return std::min(1.0f, t * 6.0f) * std::exp(-t * 2.2f); });
        tone(s, 0.0f, 1.3f, 220.0f, 160.0f, 2.5f, 0.15f);
    } else if (has(name, "bar") || has(name, "post") || has(name, "pole")) {
        s = silence(0.7f);
        // The three pitches are not whole multiples of the lowest, so together they ring like
        // struck metal rather than a musical note.
        for (float f : {720.0f, 1870.0f, 3130.0f})
            tone(s, 0.0f, 0.7f, f, f, 6.0f, 0.25f);
    } else if (has(name, "net")) {
        s = silence(0.35f);
        noise(
            s, 0.6f, 0.9f, [](float t) { return std::min(1.0f, t * 80.0f) * std::exp(-t * 9.0f); }, true);
    } else if (has(name, "goal")) {
        s = silence(0.6f);
        tone(s, 0.0f, 0.3f, 660.0f, 660.0f, 6.0f, 0.3f);
        tone(s, 0.12f, 0.3f, 880.0f, 880.0f, 6.0f, 0.3f);
        tone(s, 0.24f, 0.36f, 1320.0f, 1320.0f, 5.0f, 0.3f);
    } else if (has(name, "coin")) {
        s = silence(0.25f);
        tone(s, 0.0f, 0.08f, 1320.0f, 1320.0f, 20.0f, 0.3f);
        tone(s, 0.07f, 0.18f, 1760.0f, 1760.0f, 14.0f, 0.3f);
    } else if (has(name, "button") || has(name, "click")) {
        s = silence(0.05f);
        tone(s, 0.0f, 0.05f, 1500.0f, 1100.0f, 80.0f, 0.35f);
    } else if (has(name, "win") || has(name, "complete") || has(name, "celebrat")) {
        s = silence(1.2f);
        const float notes[] = {523.0f, 659.0f, 784.0f, 1047.0f};
        // Notes start 0.15 s apart and last 0.2 s, so each runs into the next. The last starts at
        // 0.45 s and ends at 1.05 s, inside the 1.2 s clip.
        for (int i = 0; i < 4; ++i)
            tone(s, 0.15f * static_cast<float>(i), i == 3 ? 0.6f : 0.2f, notes[i], notes[i], 3.0f, 0.28f);
    } else if (has(name, "lose") || has(name, "fail")) {
        s = silence(1.0f);
        const float notes[] = {392.0f, 330.0f, 262.0f};
        for (int i = 0; i < 3; ++i)
            tone(s, 0.25f * static_cast<float>(i), 0.35f, notes[i], notes[i] * 0.97f, 3.0f, 0.28f);
    } else {
        s = silence(0.1f);
        tone(s, 0.0f, 0.1f, 880.0f, 880.0f, 30.0f, 0.25f);
    }
    // Overlapping tones and noise can add up to more than full scale.
    for (float& x : s)
        x = std::clamp(x, -1.0f, 1.0f);
    return s;
}

std::unique_ptr<SoundOutput> SoundOutput::open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("cannot start the audio system: ") + SDL_GetError();
        return nullptr;
    }
    // No callback is set, so the device plays what SDL_QueueAudio hands it. The last argument of
    // the open call allows no changes, so SDL converts to the hardware's format and the mixer can
    // rely on mono floats at kSampleRate.
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 512;
    SDL_AudioSpec got{};
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
    if (device == 0) {
        error = std::string("cannot open an audio device: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SoundOutput> out(new SoundOutput());
    out->device_ = device;
    // Sounds recorded before the window opened are not played late.
    out->heard_ = Audio::played().size();
    // SDL opens a device paused; nothing is heard until this call.
    SDL_PauseAudioDevice(device, 0);
    return out;
}

SoundOutput::~SoundOutput() {
    if (device_) {
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

const std::vector<float>& SoundOutput::clip(const std::string& name) {
    auto it = clips_.find(name);
    // Map entries stay in place when others are added and clips are not erased, so the sample
    // pointers held by voices remain valid.
    if (it == clips_.end()) it = clips_.emplace(name, synthesiseClip(name)).first;
    return it->second;
}

void SoundOutput::update(double realDt) {
    Engine* engine = Engine::currentOrNull();
    if (!engine) return;
    const auto& played = Audio::played();
    if (heard_ > played.size()) heard_ = 0;  // the record was cleared
    const bool silent = engine->paused() || AudioListener::paused();
    // Skipped sounds still move heard_ forward, so one started while silent is dropped rather than
    // played late. Looping ones are left to the source scan below.
    for (; heard_ < played.size(); ++heard_) {
        const PlayedSound& p = played[heard_];
        if (p.muted || p.loop || silent) continue;
        voices_.push_back({&clip(p.clip), 0, p.volume * AudioListener::volume(), false});
    }
    // Loops play while their source plays unmuted.
    std::map<std::uint64_t, Voice> loops;
    if (!silent)
        for (AudioSource* source : engine->world().findObjectsOfType<AudioSource>()) {
            if (!source->isPlaying() || !source->loop() || source->mute() || !source->clip()) continue;
            // A source already looping keeps its read position. One that is no longer wanted isn't
            // copied into the new map, and so stops.
            auto it = loops_.find(source->instanceId());
            Voice v = it != loops_.end() ? it->second : Voice{&clip(source->clip()->name()), 0, 1.0f, true};
            v.volume = source->volume() * AudioListener::volume() * 0.5f;
            loops.emplace(source->instanceId(), v);
        }
    loops_ = std::move(loops);

    // A frame's worth of samples, keeping about three frames queued.
    owed_ += realDt * kSampleRate;
    const std::size_t queued = SDL_GetQueuedAudioSize(device_) / sizeof(float);
    // Whole samples are taken and the fraction carried over: at 1/60 s a frame owes 367.5, so 367
    // are mixed now and 368 next time.
    std::size_t n = static_cast<std::size_t>(owed_);
    owed_ -= static_cast<double>(n);
    // With more than 2205 samples (0.1 s) waiting, this frame's share is dropped, which keeps the
    // delay from growing. Voices don't advance then.
    if (queued > static_cast<std::size_t>(kSampleRate / 10)) n = 0;
    if (n == 0) return;
    mix_.assign(n, 0.0f);
    auto play = [&](Voice& v) {
        const std::vector<float>& s = *v.samples;
        // The empty check matters for loops, which would otherwise wrap to position 0 and read a
        // sample that isn't there.
        for (std::size_t i = 0; i < n && !s.empty(); ++i) {
            if (v.at >= s.size()) {
                if (!v.loop) break;
                v.at = 0;
            }
            mix_[i] += s[v.at++] * v.volume;
        }
    };
    for (Voice& v : voices_)
        play(v);
    for (auto& [id, v] : loops_)
        play(v);
    // Voices go only after mixing, so a clip's final samples are heard.
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                                 [](const Voice& v) { return v.at >= v.samples->size(); }),
                  voices_.end());
    // Scaling before the clamp leaves headroom: two voices at 0.8 sum to 1.6 and come out at 0.96
    // instead of being clipped.
    for (float& x : mix_)
        x = std::clamp(x * 0.6f, -1.0f, 1.0f);
    SDL_QueueAudio(device_, mix_.data(), static_cast<Uint32>(mix_.size() * sizeof(float)));
}

}  // namespace platform::window
