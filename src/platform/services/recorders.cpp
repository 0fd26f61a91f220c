/*
 * Keeps review and browser requests as counters and lists in place of a real platform call, and
 * raises events a test can watch. Review calls answer later through the engine's ServiceCallbacks,
 * while opening a URL is recorded and announced at once. The static functions connect each
 * interface to its recorder and pass ownership of an installed provider on.
 */
#include "platform/services/recorders.h"

#include "platform/services/provider.h"

namespace platform {

StoreReview& StoreReview::current(Engine& engine) {
    return currentProvider<StoreReview, RecordingStoreReview>(engine);
}
void StoreReview::install(std::unique_ptr<StoreReview> provider, Engine& engine) {
    installProvider(std::move(provider), engine);
}
UrlOpener& UrlOpener::current(Engine& engine) {
    return currentProvider<UrlOpener, RecordingUrlOpener>(engine);
}
void UrlOpener::install(std::unique_ptr<UrlOpener> provider, Engine& engine) {
    installProvider(std::move(provider), engine);
}

RecordingStoreReview::RecordingStoreReview(Engine& engine) : engine_(engine) {
    ServiceCallbacks::of(engine);
}

void RecordingStoreReview::requestReview(RequestAnswer answer) {
    const int request = ++requests_;
    // The outcome is fixed when asked, so scripting an answer later cannot change a waiting
    // request. An empty queue means success: after queueAnswer(false), request 1 fails and request
    // 2 gets ReviewInfo{2}.
    const bool ok = answers_.empty() || answers_.front();
    if (!answers_.empty()) answers_.pop_front();
    activity.raise("request");
    ServiceCallbacks::of(engine_).afterFrames(
        guard_, kAnswerFrames, [this, ok, request, answer = std::move(answer)] {
            // Raised before the caller's answer runs, and also when no answer was given.
            if (!ok) activity.raise("error");
            if (!answer) return;
            if (ok)
                answer(ReviewInfo{request}, "");
            else
                answer(std::nullopt, "The review flow is not available");
        });
}

void RecordingStoreReview::launchReview(const ReviewInfo& info, std::function<void()> done) {
    (void)info;
    ++launches_;
    ServiceCallbacks::of(engine_).afterFrames(guard_, kAnswerFrames, [this, done = std::move(done)] {
        activity.raise("launched");
        if (done) done();
    });
}

void RecordingUrlOpener::open(const std::string& url) {
    // Stored before the event, so a handler reading opened() already finds this URL last.
    opened_.push_back(url);
    openedUrl.raise(url);
}

}  // namespace platform
