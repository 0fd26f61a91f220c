#pragma once
// Clip player without a state machine: a list of clips by name, one playing at a time, advancing in game
// time; a clip that does not loop stops at its end.
//
//   kickPanel.getComponent<platform::LegacyAnimation>()->play("KickRemainingUIpanelDeduction");
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation_clip.h"
#include "platform/component.h"

namespace platform {

class LegacyAnimation : public Component {
  public:
    void addClip(std::shared_ptr<AnimationClip> clip);
    std::shared_ptr<AnimationClip> clip(std::string_view name) const;
    const std::vector<std::shared_ptr<AnimationClip>>& clips() const { return clips_; }
    std::size_t clipCount() const { return clips_.size(); }
    float clipLength(std::string_view name) const;  // 0 for an unknown clip

    // The default clip (the first added unless set) plays when the object is shown.
    void setDefaultClip(std::string_view name) { defaultClip_ = std::string(name); }
    const std::string& defaultClip() const;
    bool playAutomatically() const { return playAutomatically_; }
    void setPlayAutomatically(bool on) { playAutomatically_ = on; }

    // From the clip's start; stops the clip that played. An unknown clip logs a warning, returns false.
    bool play(std::string_view name);
    bool play();  // the default clip
    void stop();
    bool isPlaying() const { return playing_ >= 0; }
    bool isPlaying(std::string_view name) const;
    const std::string& playingClip() const;  // empty when none
    float time() const { return time_; }     // seconds into the playing clip

    void advance(float dt);

    void onEnable() override;
    void update() override;
    void onDisable() override { stop(); }

  private:
    int indexOf(std::string_view name) const;
    std::vector<std::shared_ptr<AnimationClip>> clips_;
    std::string defaultClip_;
    bool playAutomatically_ = true;
    int playing_ = -1;
    float time_ = 0.0f;
};

}  // namespace platform
