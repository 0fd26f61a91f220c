/*
 * Checks the recording versions of the store review and address opening services, which note what
 * they were asked to do. A review request is noted at once, its answer comes in a later frame, and
 * a granted one leads to a launch from inside the answer.
 */
#include "platform/services/recorders.h"
#include "service_fixture.h"

using namespace platform;

namespace {

using StoreReviewTest = ServiceTest;

TEST_F(StoreReviewTest, ARequestIsAnsweredLaterAndTheLaunchIsRecorded) {
    auto& review = dynamic_cast<RecordingStoreReview&>(StoreReview::current());
    review.activity.add(this, [this](const std::string& what) { trace.push_back(what); });
    // Answers the first of the two requests with a refusal; the second finds nothing queued and is
    // granted.
    review.queueAnswer(false);
    for (int i = 0; i < 2; ++i)
        review.requestReview([this, &review](std::optional<ReviewInfo> info, const std::string& error) {
            if (!info) {
                trace.push_back("answer: " + error);
                return;
            }
            review.launchReview(*info, [this] { trace.push_back("done"); });
        });
    EXPECT_EQ(trace, (std::vector<std::string>{"request", "request"}));
    // Long enough for both answers and for the launch that the second one starts to report back.
    frames(2 * RecordingStoreReview::kAnswerFrames);
    EXPECT_EQ(trace,
              (std::vector<std::string>{"request", "request", "error",
                                        "answer: The review flow is not available", "launched", "done"}));
    EXPECT_EQ(review.requests(), 2);
    // The refused request never reaches launchReview, so two requests give one launch.
    EXPECT_EQ(review.launches(), 1);
}

TEST_F(StoreReviewTest, OpenedAddressesAreRecorded) {
    auto& opener = dynamic_cast<RecordingUrlOpener&>(UrlOpener::current());
    opener.open("https://example.org/privacy");
    EXPECT_EQ(opener.opened(), (std::vector<std::string>{"https://example.org/privacy"}));
}

}  // namespace
