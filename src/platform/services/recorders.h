#pragma once
// Recording providers of the review flow and the browser: they keep what was asked and answer as
// scripted.
#include <deque>
#include <string>
#include <vector>

#include "platform/event.h"
#include "platform/services/callbacks.h"
#include "platform/services/store_review.h"
#include "platform/services/url_opener.h"

namespace platform {

class RecordingStoreReview : public StoreReview {
  public:
    static constexpr int kAnswerFrames = 2;

    explicit RecordingStoreReview(Engine& engine);

    void requestReview(RequestAnswer answer) override;
    void launchReview(const ReviewInfo& info, std::function<void()> done) override;

    // Scripts: the next request's answer (later ones: information).
    void queueAnswer(bool ok) { answers_.push_back(ok); }
    int requests() const { return requests_; }
    int launches() const { return launches_; }
    // "request" when asked, "error" or "launched" as answered.
    Event<const std::string&> activity;

  private:
    Engine& engine_;
    CallbackGuard guard_;
    std::deque<bool> answers_;
    int requests_ = 0;
    int launches_ = 0;
};

class RecordingUrlOpener : public UrlOpener {
  public:
    explicit RecordingUrlOpener(Engine&) {}
    void open(const std::string& url) override;
    const std::vector<std::string>& opened() const { return opened_; }
    Event<const std::string&> openedUrl;

  private:
    std::vector<std::string> opened_;
};

}  // namespace platform
