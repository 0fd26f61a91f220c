#pragma once
// Haptic feedback model: impulses of four kinds, delivered only while the global switch is on, each
// counted in the engine's recording sink that tests read.
//
//   platform::Haptics::impulse(platform::HapticKind::Heavy);
//   EXPECT_EQ(platform::Haptics::count(platform::HapticKind::Heavy), 1);
#include <array>
#include <cstddef>
#include <vector>

namespace platform {

enum class HapticKind { Light, Medium, Heavy, Failure };

class HapticSink {
  public:
    void impulse(HapticKind kind);
    int count(HapticKind kind) const { return counts_[static_cast<std::size_t>(kind)]; }
    int total() const { return static_cast<int>(delivered_.size()); }
    const std::vector<HapticKind>& delivered() const { return delivered_; }  // in order
    void clear();
    bool enabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }

  private:
    std::array<int, 4> counts_{};
    std::vector<HapticKind> delivered_;
    bool enabled_ = true;
};

class Haptics {
  public:
    static HapticSink& sink();
    static void impulse(HapticKind kind) { sink().impulse(kind); }
    static int count(HapticKind kind) { return sink().count(kind); }
    static bool enabled() { return sink().enabled(); }
    static void setEnabled(bool on) { sink().setEnabled(on); }
};

}  // namespace platform
