// What a player sees of the game's look, judged against where the game itself puts things: each picture
// comes from `topbin play --script`, and the same run replayed headless says where the figures, stars and
// counters are.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "levelend/LevelCompleteMenu.h"
#include "menus/CustomizationScript.h"
#include "platform/figure.h"
#include "platform/gameobject.h"
#include "platform/material.h"
#include "platform/objects.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "window_support.h"

namespace {

using namespace windowtest;
using platform::Color;
using platform::Joint;

// One moment of play: the window's picture of it and the same run replayed headless.
struct Moment {
    Shot shot;
    Picture picture;
    std::unique_ptr<Replay> replay;
};

// Plays the script in the window from LEVEL and takes the picture AFTER seconds in; the store, when
// given, is copied first so that the window and the replay start from the same one.
Moment capture(const std::string& name, std::optional<int> level, const std::string& script, double after,
               const fs::path& store = {}) {
    Moment m;
    const fs::path dir = scratch(name + "-run");
    const fs::path file = dir / "play.script";
    // Level 2's fireball lesson would hold the swipe of a fresh store.
    const std::string played = "set StartGameplayTutorial string No\n" + script;
    std::ofstream(file) << played;
    fs::path windowStore, replayStore;
    if (!store.empty()) {
        windowStore = dir / "window";
        replayStore = dir / "replay";
        fs::copy(store, windowStore, fs::copy_options::recursive);
        fs::copy(store, replayStore, fs::copy_options::recursive);
    }
    std::string args = "--script '" + file.string() + "' --after " + std::to_string(after);
    if (level) args += " --level " + std::to_string(*level);
    m.shot = play(name, args, {}, windowStore);
    if (m.shot.status == 0) m.picture = load(m.shot.file);
    m.replay = std::make_unique<Replay>(level, played, after, replayStore);
    return m;
}

#define REQUIRE_PICTURE(m)                                                                              \
    do {                                                                                                \
        if ((m).shot.status == kNoWindow) GTEST_SKIP() << "no OpenGL window here: " << (m).shot.errors; \
        ASSERT_EQ((m).shot.status, 0) << (m).shot.errors;                                               \
        ASSERT_EQ((m).picture.width, kWidth);                                                           \
    } while (0)

// The share of a small square round a picture point whose colour is one of the surfaces'.
double share(const Picture& p, glm::vec2 at, int half, std::initializer_list<Color> surfaces) {
    int n = 0, hits = 0;
    for (int y = static_cast<int>(at.y) - half; y <= static_cast<int>(at.y) + half; ++y)
        for (int x = static_cast<int>(at.x) - half; x <= static_cast<int>(at.x) + half; ++x) {
            if (!p.inside(x, y)) continue;
            ++n;
            for (const Color& c : surfaces)
                if (sameHue(p.at(x, y), c)) {
                    ++hits;
                    break;
                }
        }
    return n ? static_cast<double>(hits) / n : 0.0;
}

// A figure's head shows where the game puts it: its skin or hair at the head's picture point.
void expectHeadShown(const Moment& m, const std::string& who, const platform::FigureRenderer* figure) {
    SCOPED_TRACE(who);
    ASSERT_NE(figure, nullptr) << "no " << who << " in the scene";
    const auto head = m.replay->pixel(figure->worldPoint(Joint::Head));
    ASSERT_TRUE(head.has_value());
    ASSERT_TRUE(m.picture.inside(static_cast<int>(head->x), static_cast<int>(head->y)))
        << head->x << "," << head->y;
    const platform::Face face = figure->currentFace();
    EXPECT_GE(share(m.picture, *head, 2, {face.skin, face.hair}), 0.5) << head->x << "," << head->y;
}

// The torso's lower back, below the number, and its picture point.
std::optional<glm::vec2> torso(const Moment& m, const platform::FigureRenderer& f) {
    const glm::vec3 pelvis = f.worldPoint(Joint::Pelvis), chest = f.worldPoint(Joint::Chest);
    return m.replay->pixel(pelvis + (chest - pelvis) * 0.3f);
}

const platform::FigureRenderer* keeper() {
    for (const platform::FigureRenderer* f : platform::findObjectsOfType<platform::FigureRenderer>())
        if (f->isVisible() && f->currentKit().gloves) return f;
    return nullptr;
}

// A store whose selected kit is `kit` (of the male player).
fs::path storeWithKit(const std::string& name, int kit) {
    const fs::path dir = scratch(name);
    app::RunOptions options;
    options.app.dataDir = dir.string();
    std::ostringstream out;
    app::Runner runner(options, out);
    std::istringstream script("set Body int " + std::to_string(kit) + "\n");
    runner.run(script);
    runner.finish(0);
    return dir;
}

const char* const kShot = "wait 1\nswipe ball 20 600\n";

TEST(WindowLook, ALevelStartShowsTheKickerAndTheKeeperWhereTheirFiguresStand) {
    const Moment m = capture("start", 2, "wait 0.5\n", 0.5);
    REQUIRE_PICTURE(m);
    expectHeadShown(m, "kicker", m.replay->figure("Player"));
    expectHeadShown(m, "keeper", keeper());
}

// Each head-up display number has its icon beside it, drawn as its shape (never a filled square).
TEST(WindowLook, EachHeadUpDisplayNumberHasItsIconBesideIt) {
    const Moment m = capture("counters", 2, "wait 0.5\n", 0.5);
    REQUIRE_PICTURE(m);
    struct Probe {
        const char* sprite;
        glm::vec2 at;  // in the icon's half-size, y up
        Color color;
    };
    const Probe probes[] = {{"Coin", {0.0f, 0.0f}, {1.0f, 0.78f, 0.12f, 1}},
                            {"Energy", {0.0f, 0.0f}, {1.0f, 0.85f, 0.1f, 1}},
                            {"Diamond", {0.0f, 0.0f}, {0.3f, 0.8f, 1.0f, 1}},
                            {"Fireball", {0.0f, -0.3f}, {1.0f, 0.85f, 0.2f, 1}},
                            {"Ball", {0.0f, 0.65f}, {1.0f, 1.0f, 1.0f, 1}}};
    int checked = 0;
    for (const char* number : {"CurrentScore", "KickRemaining", "MenuManager.coinText",
                               "MenuManager.energyText", "MenuManager.diamondText", "MenuManager.fireText"}) {
        SCOPED_TRACE(number);
        const platform::GameObject* text = m.replay->find(number);
        ASSERT_NE(text, nullptr);
        ASSERT_NE(text->parent(), nullptr);
        const platform::ui::Image* icon = nullptr;
        for (platform::Transform* c : text->parent()->transform().children())
            if (auto* image = c->gameObject().getComponent<platform::ui::Image>(); image && image->sprite())
                icon = image;
        ASSERT_NE(icon, nullptr) << "no icon beside it";
        const glm::vec4 t = m.replay->rectOf(*text), i = m.replay->rectOf(icon->gameObject());
        const std::string digits = text->getComponent<platform::ui::Text>()->text();
        // Beside: on the number's row, left of where its digits stand (in the middle of its box).
        EXPECT_LT(i.y, t.w);
        EXPECT_GT(i.w, t.y);
        EXPECT_LT(i.z, (t.x + t.z) * 0.5f);
        EXPECT_GT(i.z, (t.x + t.z) * 0.5f - 110.0f) << digits;

        const std::string sprite = icon->sprite()->name();
        const Probe* probe = nullptr;
        for (const Probe& p : probes)
            if (sprite == p.sprite) probe = &p;
        ASSERT_NE(probe, nullptr) << sprite;
        const glm::vec2 centre((i.x + i.z) * 0.5f, (i.y + i.w) * 0.5f);
        const float half = std::min(i.z - i.x, i.w - i.y) * 0.5f;
        EXPECT_GE(share(m.picture, centre + glm::vec2(probe->at.x, -probe->at.y) * half, 1, {probe->color}),
                  0.5)
            << sprite << " at " << centre.x << "," << centre.y;
        for (glm::vec2 corner : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(-1, 1), glm::vec2(1, 1)})
            EXPECT_LT(share(m.picture, centre + corner * (half * 0.88f), 0, {probe->color}), 0.5)
                << sprite << " fills its corner " << corner.x << "," << corner.y;
        ++checked;
    }
    EXPECT_EQ(checked, 6);
}

// The selected kit dresses the kicker: its shirt colour covers his torso as he strikes, and two kits of
// different colours give two torsos of different colours. The same run gives the same picture.
TEST(WindowLook, TheSelectedKitCoversTheKickersTorsoAndTwoKitsLookDifferent) {
    // Two plain kits of clearly different shirts, from the catalogue's own pictures.
    std::vector<int> kits;
    std::vector<Color> shirts;
    {
        Replay probe(2, "", 0.1);
        const CustomizationScript* catalogue = CustomizationScript::instance();
        ASSERT_NE(catalogue, nullptr);
        for (int i = 0; i < static_cast<int>(catalogue->Bodys.size()) && kits.size() < 2; ++i) {
            const auto& picture = catalogue->Bodys[static_cast<std::size_t>(i)].texture;
            if (!picture) continue;
            const platform::Kit kit = platform::kitFromPicture(picture->name());
            const float top = std::max({kit.shirt.r, kit.shirt.g, kit.shirt.b});
            const float low = std::min({kit.shirt.r, kit.shirt.g, kit.shirt.b});
            if (kit.pattern != platform::KitPattern::Plain || top - low < 0.4f) continue;
            if (!shirts.empty() &&
                sameHue({int(kit.shirt.r * 255), int(kit.shirt.g * 255), int(kit.shirt.b * 255)},
                        shirts.front(), 0.3f))
                continue;
            kits.push_back(i);
            shirts.push_back(kit.shirt);
        }
    }
    ASSERT_EQ(kits.size(), 2u) << "the catalogue has two plain kits of different colours";

    std::string firstPicture;
    for (std::size_t k = 0; k < 2; ++k) {
        SCOPED_TRACE("kit " + std::to_string(kits[k]));
        const fs::path store = storeWithKit("kit" + std::to_string(k), kits[k]);
        const Moment m = capture("kit" + std::to_string(k), 2, kShot, 1.55, store);
        REQUIRE_PICTURE(m);
        const platform::FigureRenderer* kicker = m.replay->figure("Player");
        ASSERT_NE(kicker, nullptr);
        const platform::Kit worn = kicker->currentKit();
        EXPECT_TRUE(sameHue({int(worn.shirt.r * 255), int(worn.shirt.g * 255), int(worn.shirt.b * 255)},
                            shirts[k], 0.02f))
            << "the kicker wears the selected kit";
        const auto at = torso(m, *kicker);
        ASSERT_TRUE(at.has_value());
        EXPECT_GE(share(m.picture, *at, 3, {shirts[k]}), 0.6) << at->x << "," << at->y;
        EXPECT_LT(share(m.picture, *at, 3, {shirts[1 - k]}), 0.2);
        expectHeadShown(m, "kicker", kicker);
        if (k == 0) firstPicture = bytes(m.shot.file);
    }
    // Byte for byte the same picture for the same store, script and seed.
    const fs::path store = storeWithKit("kit-again", kits[0]);
    const Moment again = capture("kit-again", 2, kShot, 1.55, store);
    REQUIRE_PICTURE(again);
    EXPECT_EQ(bytes(again.shot.file), firstPicture);
}

TEST(WindowLook, ASaveShowsTheKeeperWithTheBall) {
    const Moment m = capture("save", 2, "wait 1\nswipe ball 0 400\n", 2.0);
    REQUIRE_PICTURE(m);
    ASSERT_TRUE(m.replay->hasEvent("save")) << m.replay->events();
    expectHeadShown(m, "keeper", keeper());
}

TEST(WindowLook, AGoalShowsTheNetBulgingWhereTheBallWentIn) {
    const Moment m = capture("goal", 1, kShot, 2.1);
    REQUIRE_PICTURE(m);
    ASSERT_TRUE(m.replay->hasEvent("shot"));
    // Some strand of the net is drawn away from where it hangs at rest.
    bool rippled = false;
    for (const platform::LineRenderer* net : platform::findObjectsOfType<platform::LineRenderer>())
        if (net->gameObject().compareTag("Net")) {
            const auto drawn = net->drawnPositions();
            for (std::size_t i = 0; i < drawn.size(); ++i)
                rippled = rippled || glm::distance(drawn[i], net->positions()[i]) > 0.05f;
        }
    EXPECT_TRUE(rippled);
}

// Level 0 has five kicks: one goal and four misses earn its first star, five misses fail it.
std::string fiveKicks(int goals) {
    std::string s = "wait 1\n";
    for (int i = 0; i < 5; ++i)
        s += std::string(i < goals ? "swipe ball 20 600\n" : "swipe ball 700 500\n") + "wait 2.3\n";
    return s;
}

int starsOf(const Replay& r) {
    std::istringstream lines(r.events());
    for (std::string line; std::getline(lines, line);) {
        auto j = nlohmann::json::parse(line, nullptr, false);
        if (!j.is_discarded() && j.value("event", "") == "level_end") return j.value("stars", -1);
    }
    return -1;
}

TEST(WindowLook, TheSummaryFillsAFivePointedStarForEachStarEarned) {
    const Moment m = capture("summary", 0, fiveKicks(1), 19.0);
    REQUIRE_PICTURE(m);
    const int earned = starsOf(*m.replay);
    ASSERT_EQ(earned, 1) << m.replay->events();
    const LevelCompleteMenu* menu = LevelCompleteMenu::Instance();
    ASSERT_NE(menu, nullptr);
    int filled = 0;
    for (const auto& star : menu->StarsImage) {
        ASSERT_TRUE(star);
        const glm::vec4 r = m.replay->rectOf(*star);
        const glm::vec2 c((r.x + r.z) * 0.5f, (r.y + r.w) * 0.5f);
        const float outer = std::min(r.z - r.x, r.w - r.y) * 0.5f;
        const Rgb middle = m.picture.at(static_cast<int>(c.x), static_cast<int>(c.y));
        const Rgb around =
            m.picture.at(static_cast<int>(c.x - outer * 0.9f), static_cast<int>(c.y - outer * 0.9f));
        // Round a circle between the points' tips and the hollows, the star's colour shows five times.
        auto distance = [](Rgb a, Rgb b) {
            return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
        };
        auto like = [&](float angle) {
            const Rgb a = m.picture.at(static_cast<int>(c.x + std::sin(angle) * outer * 0.72f),
                                       static_cast<int>(c.y - std::cos(angle) * outer * 0.72f));
            return distance(a, middle) < distance(a, around);
        };
        int arms = 0;
        bool was = like(0.0f);
        const bool first = was;
        for (int i = 1; i <= 180; ++i) {
            const bool on = like(static_cast<float>(i) / 180.0f * 6.2831853f);
            if (on && !was) ++arms;
            was = on;
        }
        if (first && was) arms = std::max(arms, 1);
        EXPECT_EQ(arms, 5) << "at " << c.x << "," << c.y;
        filled += middle.r > 180 && middle.g > 120 && middle.b < 100;  // gold
    }
    EXPECT_EQ(filled, earned);
}

TEST(WindowLook, TheFailPanelCoversThePlayWithItsRetryButton) {
    const Moment m = capture("fail", 0, fiveKicks(0), 16.5);
    REQUIRE_PICTURE(m);
    ASSERT_TRUE(m.replay->events().find("\"LevelFailMenu\"") != std::string::npos) << m.replay->events();
    const platform::GameObject* retry = m.replay->find("LevelFailRestartButton");
    ASSERT_NE(retry, nullptr);
    ASSERT_TRUE(retry->activeInHierarchy());
    const glm::vec4 r = m.replay->rectOf(*retry);
    // A raised button: its light face in the middle, the dim backdrop just outside its rounded corners.
    const Rgb face = m.picture.at(static_cast<int>(r.x + 12), static_cast<int>((r.y + r.w) * 0.5f));
    const Rgb outside = m.picture.at(static_cast<int>(r.x) - 6, static_cast<int>((r.y + r.w) * 0.5f));
    const Rgb corner = m.picture.at(static_cast<int>(r.x) + 1, static_cast<int>(r.y) + 1);
    EXPECT_GT(face.r + face.g + face.b, 600);
    EXPECT_LT(outside.r + outside.g + outside.b, 300);
    EXPECT_LT(corner.r + corner.g + corner.b, 300) << "rounded";
    // The label's dark letters on the face.
    int ink = 0;
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.z); ++x)
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.w); ++y) {
            const Rgb c = m.picture.at(x, y);
            ink += c.r + c.g + c.b < 200;
        }
    EXPECT_GT(ink, 50);
}

}  // namespace

namespace {

// How much of a row between two columns is a bright neutral bar: neutral pixels clearly lighter than the
// picture a few rows above and below (the crossbar, seen in any light).
double barShare(const Picture& p, int y, int x0, int x1) {
    int n = 0, bar = 0;
    for (int x = std::max(x0, 0); x <= std::min(x1, p.width - 1); ++x) {
        if (y - 6 < 0 || y + 6 >= p.height) continue;
        const Rgb c = p.at(x, y), above = p.at(x, y - 6), below = p.at(x, y + 6);
        const int lo = std::min({c.r, c.g, c.b}), hi = std::max({c.r, c.g, c.b});
        const int sum = c.r + c.g + c.b;
        ++n;
        bar +=
            hi - lo < 14 && sum > above.r + above.g + above.b + 30 && sum > below.r + below.g + below.b + 30;
    }
    return n ? static_cast<double>(bar) / n : 0.0;
}

// After a goal that wins level 1 the level-end staging films the kicker with its own camera over the play
// camera: the picture is that camera's alone, with one kicker and one crossbar, and nothing of the view
// beneath (its kicker, crossbar or penalty spot) shows through.
TEST(WindowLook, TheViewAfterAGoalAndThroughTheLevelEndIsOneCleanPicture) {
    const double goal = 1.783;  // when level 1's shot goes in
    for (double after : {3.3, 3.9, 4.5}) {
        SCOPED_TRACE("at " + std::to_string(after) + " s after the goal");
        const Moment m =
            capture("clean" + std::to_string(static_cast<int>(after * 10)), 1, kShot, goal + after);
        REQUIRE_PICTURE(m);
        const auto cameras = m.replay->cameras();
        ASSERT_GE(cameras.size(), 2u) << "the staging's camera films over the play camera";
        const platform::FigureRenderer* kicker = m.replay->figure("Player");
        ASSERT_NE(kicker, nullptr);
        expectHeadShown(m, "kicker", kicker);
        const auto shown = m.replay->pixel(kicker->worldPoint(Joint::Chest));
        ASSERT_TRUE(shown.has_value());
        const platform::Kit kit = kicker->currentKit();
        const auto bar = [&](const platform::Camera* c) {
            return std::pair{m.replay->pixel({-3.6f, 2.5f, 0.0f}, c), m.replay->pixel({3.6f, 2.5f, 0.0f}, c)};
        };
        const auto [topLeft, topRight] = bar(cameras.back());
        for (std::size_t i = 0; i + 1 < cameras.size(); ++i) {
            const platform::Camera* below = cameras[i];
            const auto ghost = m.replay->pixel(kicker->worldPoint(Joint::Chest), below);
            if (ghost && m.picture.inside(int(ghost->x), int(ghost->y)) &&
                glm::distance(*ghost, *shown) > 60.0f) {
                EXPECT_LT(share(m.picture, *ghost, 3, {kit.shirt}), 0.3)
                    << "a second kicker at " << ghost->x << "," << ghost->y;
            }
            const auto [left, right] = bar(below);
            if (left && right && (!topLeft || std::abs(left->y - topLeft->y) > 12.0f)) {
                EXPECT_LT(barShare(m.picture, int(left->y), int(left->x), int(right->x)), 0.3)
                    << "a second crossbar on row " << left->y;
            }
            const auto spot = m.replay->pixel({0.0f, 0.02f, -11.0f}, below);
            if (spot && m.picture.inside(int(spot->x), int(spot->y))) {
                EXPECT_LT(barShare(m.picture, int(spot->y), int(spot->x) - 3, int(spot->x) + 3), 0.5)
                    << "a white disc at " << spot->x << "," << spot->y;
            }
        }
    }
}

}  // namespace
