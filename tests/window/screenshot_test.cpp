// The game in the window, judged from its pictures: `topbin play` takes screenshots (offscreen when there
// is no display) and the tests look at what a player would see.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "platform/figure.h"
#include "runner.h"
#include "window_support.h"

namespace {

using namespace windowtest;

// Where the runner's first turn puts the ball on the 1080 x 1920 screen.
bool ballScreenPoint(float& x, float& y) {
    app::RunOptions options;
    options.app.inMemory = true;
    std::ostringstream out;
    std::istringstream script("scene Gameplay\nwait 0.2\n");
    app::Runner runner(options, out);
    if (runner.run(script) != 0) return false;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        auto j = nlohmann::json::parse(line, nullptr, false);
        if (!j.is_discarded() && j.value("event", "") == "turn") {
            x = j["ball_screen"][0].get<float>();
            y = j["ball_screen"][1].get<float>();
            return true;
        }
    }
    return false;
}

// The share of a square around a picture point that is grass.
double grassShare(const Picture& p, int cx, int cy, int half) {
    int n = 0, g = 0;
    for (int y = cy - half; y <= cy + half; ++y)
        for (int x = cx - half; x <= cx + half; ++x) {
            if (x < 0 || y < 0 || x >= p.width || y >= p.height) continue;
            ++n;
            g += grass(p.at(x, y));
        }
    return n ? static_cast<double>(g) / n : 0.0;
}

// The topmost long run of light pixels on one row: the crossbar (pitch markings lie lower down).
struct LightRun {
    int y = -1, x0 = 0, x1 = -1;
    int length() const { return x1 - x0 + 1; }
};
LightRun topLightBar(const Picture& p, int minLength) {
    for (int y = 0; y < p.height; ++y) {
        LightRun best{y, 0, -1};
        int start = -1;
        for (int x = 0; x <= p.width; ++x) {
            const bool on = x < p.width && light(p.at(x, y));
            if (on && start < 0) start = x;
            if (!on && start >= 0) {
                if (x - start > best.length()) best = {y, start, x - 1};
                start = -1;
            }
        }
        if (best.length() >= minLength) return best;
    }
    return {};
}

// Light pixels in a column near x, over the rows below y: the share of rows where one shows.
double postBelow(const Picture& p, int x, int y, int rows) {
    int hits = 0;
    for (int r = y + 4; r < y + 4 + rows && r < p.height; ++r) {
        bool on = false;
        for (int dx = -4; dx <= 4; ++dx)
            if (x + dx >= 0 && x + dx < p.width && light(p.at(x + dx, r))) on = true;
        hits += on;
    }
    return static_cast<double>(hits) / rows;
}

// Light pixels that differ between two pictures inside a rectangle (picture pixels).
int lightDifferences(const Picture& a, const Picture& b, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            n += light(a.at(x, y)) != light(b.at(x, y));
    return n;
}

class WindowShots : public ::testing::Test {
  protected:
    // The first frame of the level, the one the runner's first turn reports the ball's screen point for.
    static void SetUpTestSuite() {
        start_ = new Shot(play("start", "--after 0"));
        if (!ballScreenPoint(ballX_, ballY_)) ballX_ = ballY_ = -1.0f;
    }
    static void TearDownTestSuite() {
        delete start_;
        start_ = nullptr;
    }
    void SetUp() override {
        if (start_->status == kNoWindow) GTEST_SKIP() << "no OpenGL window here: " << start_->errors;
        ASSERT_EQ(start_->status, 0) << start_->errors;
        ASSERT_GE(ballX_, 0.0f) << "the runner reported no turn";
        start = load(start_->file);
        ASSERT_EQ(start.width, kWidth);
        ASSERT_EQ(start.height, kHeight);
        // The window shows the 1080 x 1920 screen at half size; pictures count rows from the top.
        px = static_cast<int>(ballX_ * kWidth / 1080.0f);
        py = kHeight - static_cast<int>(ballY_ * kHeight / 1920.0f);
    }
    // From the ball up the screen, fast enough to reach the goal.
    static std::string dragFromBall(double at) {
        return "--drag " + std::to_string(ballX_) + " " + std::to_string(ballY_) + " " +
               std::to_string(ballX_ + 20) + " " + std::to_string(ballY_ + 600) + " --at " +
               std::to_string(at);
    }

    static inline Shot* start_ = nullptr;
    static inline float ballX_ = 0, ballY_ = 0;
    Picture start;
    int px = 0, py = 0;
};

TEST_F(WindowShots, ALevelStartShowsPitchGoalAndBallWhereTheGameReportsIt) {
    const Picture& p = start;
    int grassPixels = 0, skyPixels = 0;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const Rgb c = p.at(x, y);
            grassPixels += grass(c);
            skyPixels += c.b > c.r + 30 && c.b > c.g;
        }
    EXPECT_GT(grassPixels, p.width * p.height / 2);
    EXPECT_GT(grassPixels, skyPixels);

    // The crossbar: a long light bar in the upper half, with a post going down from each end.
    const LightRun bar = topLightBar(p, p.width / 3);
    ASSERT_GE(bar.y, 0);
    EXPECT_LT(bar.y, p.height / 2);
    EXPECT_GT(postBelow(p, bar.x0, bar.y, 60), 0.9);
    EXPECT_GT(postBelow(p, bar.x1, bar.y, 60), 0.9);
    EXPECT_LT(bar.y, py) << "the goal stands beyond the ball";

    // The ball covers its screen point; a little to the side there is grass.
    EXPECT_LT(grassShare(p, px, py, 3), 0.2) << px << "," << py;
    EXPECT_GT(grassShare(p, px + 40, py, 3), 0.8);
}

TEST_F(WindowShots, AScriptedDragKicksTheBallAndTheHeadUpDisplayCountsIt) {
    const Shot after = play("after", dragFromBall(1.0) + " --after 2.2");
    ASSERT_EQ(after.status, 0) << after.errors;
    const Picture b = load(after.file);
    ASSERT_EQ(b.width, kWidth);

    EXPECT_LT(grassShare(start, px, py, 3), 0.2);
    EXPECT_GT(grassShare(b, px, py, 3), 0.8) << "the ball has left its spot";
    // The kicks left, top right (a 200 x 110 panel 130 and 90 pixels in from the corner, at half size),
    // right of the panel's icon.
    EXPECT_GT(lightDifferences(start, b, kWidth - 80, 17, kWidth - 15, 73), 10);
    // The same frame each time for the same arguments.
    const Shot again = play("again", dragFromBall(1.0) + " --after 2.2");
    ASSERT_EQ(again.status, 0) << again.errors;
    EXPECT_EQ(bytes(after.file), bytes(again.file));
}

TEST_F(WindowShots, AScriptPlaysTheRunnersCommandsInTheWindow) {
    // The runner's swipe from the ball, then a wait: the picture at the end shows the ball gone from its
    // spot.
    const fs::path script = scratch("script") / "kick.script";
    std::ofstream(script) << "wait 1\nswipe ball 20 600\nwait 1.5\n";
    const Shot shot = play("scripted", "--script '" + script.string() + "' --after 2.2");
    ASSERT_EQ(shot.status, 0) << shot.errors;
    const Picture p = load(shot.file);
    ASSERT_EQ(p.width, kWidth);
    EXPECT_GT(grassShare(p, px, py, 3), 0.8) << "the ball has left its spot";
    // A bad line stops the window as it stops the runner.
    std::ofstream(script) << "wait 0.1\nbogus\n";
    EXPECT_EQ(play("badscript", "--script '" + script.string() + "' --after 5").status, 2);
}

// From the splash as on the phone, on a later run: the home panel's play button, then level 1 from the map.
TEST_F(WindowShots, TheWindowOpensOnTheMenusAndTheMapStartsALevel) {
    const std::string later =
        "set StartCount int 3\nset FirstStart string No\nset FirstStartUITutorial string No\n"
        "set SubscriptionBought string Yes\n";  // no offer over the menus
    const fs::path script = scratch("menus") / "menus.script";
    std::ofstream(script) << later;
    const Shot home = play("home", "--script '" + script.string() + "' --after 7.5", {}, {}, true);
    ASSERT_EQ(home.status, 0) << home.errors;
    const Picture p = load(home.file);
    ASSERT_EQ(p.width, kWidth);
    // The play button: 520 x 160 screen pixels centred 440 above the bottom, a face with a darker caption.
    const int cx = kWidth / 2, cy = p.height - 440 * p.height / 1920;
    int face = 0, letters = 0;
    const Rgb ref = p.at(cx - 100, cy + 30);
    for (int y = cy - 30; y <= cy + 30; ++y)
        for (int x = cx - 120; x <= cx + 120; ++x) {
            const Rgb c = p.at(x, y);
            const int d = std::abs(c.r - ref.r) + std::abs(c.g - ref.g) + std::abs(c.b - ref.b);
            face += d < 12;
            letters += c.r + c.g + c.b < ref.r + ref.g + ref.b - 90;
        }
    EXPECT_GT(face, 241 * 61 * 6 / 10) << "one face colour over the button";
    EXPECT_GT(letters, 40) << "the caption's letters";
    const Rgb outside = p.at(cx, cy - 140);
    EXPECT_GT(std::abs(outside.r - ref.r) + std::abs(outside.g - ref.g) + std::abs(outside.b - ref.b), 20);
    EXPECT_LT(grassShare(p, cx, cy, 40), 0.1);

    std::ofstream(script) << later
                          << "wait 7.5\ntap UIAnimations.MainButton.3\nwait 1\n"
                             "tap LevelButtonsController.OnClickLevelButton.1\nwait 3\n";
    const Shot level = play("maplevel", "--script '" + script.string() + "' --after 11.6", {}, {}, true);
    ASSERT_EQ(level.status, 0) << level.errors;
    const Picture q = load(level.file);
    int grassPixels = 0;
    for (int y = 0; y < q.height; ++y)
        for (int x = 0; x < q.width; ++x)
            grassPixels += grass(q.at(x, y));
    // The stands and sky take the rest; the menus show no grass at all.
    EXPECT_GT(grassPixels, q.width * q.height * 2 / 5) << "the pitch of level 1";
}

// The home panel's kicker stands where the menus put him, in his kit and face, and a drag of a finger
// across him turns him.
TEST_F(WindowShots, TheHomePanelShowsTheKickerAndADragAcrossHimTurnsHim) {
    const std::string later =
        "set StartCount int 3\nset FirstStart string No\nset FirstStartUITutorial string No\n"
        "set SubscriptionBought string Yes\n";
    const fs::path script = scratch("kicker") / "kicker.script";
    std::ofstream(script) << later;
    const Shot still = play("kickerstill", "--script '" + script.string() + "' --after 7.5", {}, {}, true);
    ASSERT_EQ(still.status, 0) << still.errors;
    std::ofstream(script) << later << "wait 7.5\nswipe 800 1200 300 1200 0.5\n";
    const Shot turned = play("kickerturned", "--script '" + script.string() + "' --after 8.6", {}, {}, true);
    ASSERT_EQ(turned.status, 0) << turned.errors;
    const Picture a = load(still.file), b = load(turned.file);
    ASSERT_EQ(a.width, kWidth);
    ASSERT_EQ(b.width, kWidth);

    Replay replay(std::nullopt, later, 7.5, {}, true);
    const platform::FigureRenderer* figure = replay.figure("MenuPlayer(Clone)");
    ASSERT_NE(figure, nullptr) << "the menu kicker is shown";
    using platform::Joint;
    // The canvas's world space is its pixels, the screen's.
    auto at = [&](Joint j) { return pictureOf(glm::vec2(figure->worldPoint(j))); };
    const glm::vec2 shirt = (at(Joint::Chest) + at(Joint::Pelvis)) * 0.5f;
    const glm::vec2 head = at(Joint::Head);
    const glm::vec2 chin = head + (at(Joint::Chest) - head) * 0.35f;  // below the panel's title
    EXPECT_TRUE(sameHue(a.at(int(shirt.x), int(shirt.y)), figure->currentKit().shirt))
        << shirt.x << "," << shirt.y;
    EXPECT_TRUE(sameHue(a.at(int(chin.x), int(chin.y)), figure->currentFace().skin))
        << chin.x << "," << chin.y;

    // Between the shoulders and from the head to the boots.
    const int left = int(std::min(at(Joint::ShoulderL).x, at(Joint::ShoulderR).x)) - 20;
    const int right = int(std::max(at(Joint::ShoulderL).x, at(Joint::ShoulderR).x)) + 20;
    const int top = int(head.y) - 30, bottom = int(at(Joint::ToeL).y) + 10;
    int changed = 0, pixels = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            if (!a.inside(x, y)) continue;
            const Rgb p = a.at(x, y), q = b.at(x, y);
            ++pixels;
            changed += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 40;
        }
    EXPECT_GT(changed, pixels / 20) << "the kicker has turned";
}

// The shop's packs and the not-enough-diamonds dialog stand where the interface puts them, each a button
// face with its caption's letters.
TEST_F(WindowShots, TheShopAndItsDiamondsDialogAreDrawnWhereTheInterfacePutsThem) {
    const std::string later =
        "set StartCount int 3\nset FirstStart string No\nset FirstStartUITutorial string No\n"
        "set SubscriptionBought string Yes\nwait 7.5\ntap UIAnimations.MainButton.2\nwait 0.5\n";
    const fs::path script = scratch("shop") / "shop.script";
    struct Case {
        const char* name;
        std::string lines;
        const char* button;
    } cases[] = {{"shoppacks", later, "ShopScript.onPurchase.0"},
                 {"shopdialog", later + "tap ShopScript.energyButton\nwait 0.5\n",
                  "AlertDialogueDiamonds.GotoShopClicked"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(script) << c.lines;
        const Shot shot = play(c.name, "--script '" + script.string() + "' --after 8.2", {}, {}, true);
        ASSERT_EQ(shot.status, 0) << shot.errors;
        const Picture p = load(shot.file);
        ASSERT_EQ(p.width, kWidth);
        Replay replay(std::nullopt, c.lines, 8.2, {}, true);
        const platform::GameObject* button = replay.find(c.button);
        ASSERT_NE(button, nullptr);
        const glm::vec4 r = replay.rectOf(*button);
        // A light face over most of the button, and darker letters on it.
        const Rgb face = p.at(int(r.x) + 8, int((r.y + r.w) / 2));
        int same = 0, letters = 0, pixels = 0;
        for (int y = int(r.y) + 4; y < int(r.w) - 4; ++y)
            for (int x = int(r.x) + 4; x < int(r.z) - 4; ++x) {
                const Rgb q = p.at(x, y);
                ++pixels;
                same += std::abs(q.r - face.r) + std::abs(q.g - face.g) + std::abs(q.b - face.b) < 12;
                letters += q.r + q.g + q.b < face.r + face.g + face.b - 200;
            }
        EXPECT_GT(face.r + face.g + face.b, 600) << "a light button face";
        EXPECT_GT(same, pixels / 2);
        EXPECT_GT(letters, 20) << "the caption's letters";
    }
}

TEST_F(WindowShots, WithoutItsFontTheGameRunsAndDrawsNoLetters) {
    const Shot shot = play("nofont", "--after 0", "TOPBIN_FONT=/nonexistent/font.ttf");
    ASSERT_EQ(shot.status, 0) << shot.errors;
    EXPECT_NE(shot.errors.find("no font at /nonexistent/font.ttf"), std::string::npos) << shot.errors;
    const Picture p = load(shot.file);
    ASSERT_EQ(p.width, kWidth);
    // The kicks left are a number over the sky in the top right corner, right of the panel's icon.
    int lit = 0, litWithFont = 0;
    for (int y = 17; y < 73; ++y)
        for (int x = kWidth - 80; x < kWidth - 15; ++x) {
            lit += light(p.at(x, y));
            litWithFont += light(start.at(x, y));
        }
    EXPECT_EQ(lit, 0);
    EXPECT_GT(litWithFont, 10);
}

TEST(WindowPlay, BadOptionsStopWithStatusTwo) {
    const char* bin = std::getenv("TOPBIN_BIN");
    ASSERT_NE(bin, nullptr);
    for (const char* args : {"--after 1", "--screenshot x.png", "--drag 1 2 3 --at 1", "--drag 1 2 3 4",
                             "--level ten", "--fps 3"}) {
        SCOPED_TRACE(args);
        const std::string command = std::string("'") + bin + "' play " + args + " 2>/dev/null";
        const int raw = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(raw));
        EXPECT_EQ(WEXITSTATUS(raw), 2);
    }
}

}  // namespace
