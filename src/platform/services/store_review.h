#pragma once
// The store's in-app review flow: request the review information, then launch the review with it.
// Answers arrive through the frame loop.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine.h"

namespace platform {

struct ReviewInfo {
    int request = 0;  // which request it answers
};

class StoreReview {
  public:
    virtual ~StoreReview() = default;

    static StoreReview& current(Engine& engine = Engine::current());
    static void install(std::unique_ptr<StoreReview> provider, Engine& engine = Engine::current());

    // The information, or nullopt and the error.
    using RequestAnswer = std::function<void(std::optional<ReviewInfo> info, const std::string& error)>;
    virtual void requestReview(RequestAnswer answer) = 0;
    virtual void launchReview(const ReviewInfo& info, std::function<void()> done) = 0;
};

}  // namespace platform
