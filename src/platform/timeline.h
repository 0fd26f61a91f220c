#pragma once
// Timeline player model for cutscenes. A timeline asset has a duration and output tracks named by stream;
// the player binds tracks to scene objects, plays in game time from the moment its object is shown (when
// it plays on awake), and tells its listeners when it was played and when it stopped: at its end, by
// stop(), or by its object being hidden. stop() raises "stopped" before it returns, with the player as
// the sender. A player destroyed while it plays (a scene change) ends without the notification, so that
// no hand-over runs among objects that are going away.
//
//   director.stopped.add(this, &LevelStartCutscenesManager::StartGamePlayAfterShortCutscene);
//   director.bindByPrefix("Team1GK", *keeper);
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/listeners.h"
#include "platform/resources.h"

namespace platform {

class TimelineAsset : public Asset {
  public:
    explicit TimelineAsset(std::string name, float duration = 1.0f)
        : Asset(std::move(name)), duration_(duration) {}
    float duration() const { return duration_; }
    void setDuration(float seconds) { duration_ = seconds; }
    void addTrack(std::string streamName) { tracks_.push_back(std::move(streamName)); }
    const std::vector<std::string>& tracks() const { return tracks_; }  // stream names, in order

  private:
    float duration_;
    std::vector<std::string> tracks_;
};

// At the end: stop (raising "stopped"), hold the last moment while playing, or start over.
enum class TimelineWrap { None, Hold, Loop };
enum class TimelineUpdateMode { GameTime, UnscaledGameTime };

class TimelinePlayer : public Component {
  public:
    const std::shared_ptr<TimelineAsset>& asset() const { return asset_; }
    void setAsset(std::shared_ptr<TimelineAsset> asset);  // stops a playing one
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool on) { playOnAwake_ = on; }
    TimelineWrap wrapMode() const { return wrap_; }
    void setWrapMode(TimelineWrap w) { wrap_ = w; }
    TimelineUpdateMode updateMode() const { return updateMode_; }
    void setUpdateMode(TimelineUpdateMode m) { updateMode_ = m; }
    float initialTime() const { return initialTime_; }
    void setInitialTime(float t) { initialTime_ = t; }

    // Starting builds a fresh playback at speed 1 from the initial time and raises "played"; playing
    // while paused resumes. Without an asset a warning is logged.
    void play();
    void pause();
    void resume() { play(); }
    // Ends the playback (time back to the initial time) and raises "stopped"; nothing when stopped.
    void stop();

    bool isPlaying() const { return graph_ && !paused_; }
    bool isPaused() const { return graph_ && paused_; }
    // A playback exists (playing or paused).
    bool graphValid() const { return graph_; }
    float duration() const { return asset_ ? asset_->duration() : 0.0f; }
    float time() const { return time_; }
    void setTime(float seconds) { time_ = seconds; }
    // Where the last playback had got to when it stopped: the duration when it ran to its end. Listeners of
    // "stopped" read it, since the time itself is back at the initial time by then.
    float stoppedAt() const { return stoppedAt_; }
    // The playback's speed; only while a playback exists (a warning otherwise). Reset to 1 by play().
    float speed() const { return speed_; }
    void setSpeed(float speed);

    // Track bindings by stream name.
    void setBinding(std::string_view streamName, GameObject* object);
    GameObject* binding(std::string_view streamName) const;
    // Binds every track whose stream name starts with prefix; returns how many.
    int bindByPrefix(std::string_view prefix, GameObject& object);

    Listeners<TimelinePlayer&> played;
    Listeners<TimelinePlayer&> paused;
    Listeners<TimelinePlayer&> stopped;

    void advance(float dt);

    void onEnable() override;
    void update() override;
    void onDisable() override;
    void remapReferences(const CloneMap& map) override;

  private:
    std::shared_ptr<TimelineAsset> asset_;
    std::map<std::string, Ref<GameObject>, std::less<>> bindings_;
    float initialTime_ = 0.0f;
    float time_ = 0.0f;
    float stoppedAt_ = 0.0f;
    float speed_ = 1.0f;
    TimelineWrap wrap_ = TimelineWrap::None;
    TimelineUpdateMode updateMode_ = TimelineUpdateMode::GameTime;
    bool playOnAwake_ = true;
    bool graph_ = false;
    bool paused_ = false;
};

}  // namespace platform
