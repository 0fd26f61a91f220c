// Frames of play with the ball in the air, in the whole gameplay scene of a level started as the game starts
// it, each against its floor: the physics layer alone stepping exactly the colliders that level has, from a
// 1/60 s accumulator, with the same launches. Frame and floor run in one program, so their ratio holds on a
// busy machine; the table at the end lists them.
//
// Levels: 2 (Classic, kicks), 14 (stacked boxes), 33 (the most obstacles) and the busiest by colliders of
// all level types; level 2 again with 24 extra static colliders gives the cost of one more collider.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/objects.h"
#include "platform/physics.h"
#include "platform/physics_world.h"
#include "runner.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kExtraColliders = 24;
constexpr int kPenaltyTournamentType = 10;  // played by a mode of its own
constexpr int kRetryFrames = 20;
// Firm shots at the goal zones, as autoplay plays them: pixels from the ball's screen point.
constexpr std::array<std::array<int, 2>, 6> kShots = {
    {{0, 650}, {-300, 600}, {300, 600}, {-300, 700}, {300, 700}, {-200, 700}}};

// One launch of the ball: where from, how fast, and for how many frames it flew.
struct Flight {
    glm::vec3 from{0.0f};
    glm::vec3 velocity{0.0f};
    int frames = 0;
};

glm::vec3 vec3(const nlohmann::json& a) {
    return {a[0].get<float>(), a[1].get<float>(), a[2].get<float>()};
}

size_t liveColliders(const platform::PhysicsWorld& world) {
    size_t n = 0;
    for (const platform::PhysicsCollider* c : world.colliders())
        n += c->enabled() ? 1 : 0;
    return n;
}

// A level played headless through the runner's own commands, followed through the events it prints.
class Play {
  public:
    Play(int level, int extraColliders = 0) : level_(level), extra_(extraColliders) {
        options_.app.inMemory = true;
        runner_ = std::make_unique<app::Runner>(options_, out_);
        quiet_ = platform::Log::addSink([](platform::LogLevel, std::string_view) {});
        start();
    }
    ~Play() { platform::Log::removeSink(quiet_); }
    Play(const Play&) = delete;

    int type() const { return type_; }
    platform::PhysicsWorld& physics() { return platform::PhysicsSystem::of(runner_->app().engine()).world(); }
    const std::vector<Flight>& flights() const { return flights_; }

    // Plays on, untimed, until the next frame would have the ball in the air.
    void untilFlight() {
        for (int guard = 0; !flying_; ++guard) {
            if (guard > 100000) throw std::runtime_error("level " + std::to_string(level_) + " never kicks");
            if (levelOver_) {
                start();
            } else if (turnReady_) {
                const auto& s = kShots[shot_++ % kShots.size()];
                turnReady_ = false;
                retry_ = kRetryFrames;
                command("swipe ball " + std::to_string(s[0]) + " " + std::to_string(s[1]));
            } else {
                frame();
                // A turn may show before the ball takes a touch: swipe again a little later.
                if (retry_ > 0 && --retry_ == 0 && !flying_) turnReady_ = true;
            }
        }
    }

    // One frame of play; its real time in seconds.
    double timedFrame() {
        const auto t0 = Clock::now();
        runner_->frame();
        const auto t1 = Clock::now();
        read();
        if (flying_) ++flights_.back().frames;
        return std::chrono::duration<double>(t1 - t0).count();
    }

  private:
    void start() {
        levelOver_ = flying_ = turnReady_ = false;
        retry_ = 0;
        command("design " + std::to_string(level_));
        command("level " + std::to_string(level_));
        // Out of play beside the pitch, each under a stand and a frame as the level's own obstacles are: they
        // cost what any standing collider costs. A level started in place keeps them; a loaded scene needs
        // them again.
        extras_.resize(static_cast<size_t>(extra_));
        for (int i = 0; i < extra_; ++i) {
            if (extras_[static_cast<size_t>(i)]) continue;
            platform::GameObject& stand = platform::createObject("ExtraStand");
            stand.transform().setPosition(
                {40.0f + 2.0f * static_cast<float>(i % 6), 0.0f, -30.0f + 4.0f * static_cast<float>(i / 6)});
            platform::GameObject& frame = platform::createObject("ExtraFrame");
            frame.transform().setParent(&stand.transform(), false);
            frame.transform().setLocalRotation(glm::angleAxis(0.3f, glm::vec3(0, 1, 0)));
            platform::GameObject& part = platform::createObject("ExtraCollider");
            part.transform().setParent(&frame.transform(), false);
            part.transform().setLocalPosition({0.0f, 0.5f, 0.0f});
            part.addComponent<platform::BoxCollider>();
            extras_[static_cast<size_t>(i)] = &stand;
        }
    }

    void frame() {
        runner_->frame();
        read();
    }

    void command(const std::string& line) {
        std::istringstream in(line + "\n");
        if (runner_->run(in) != 0) throw std::runtime_error("command failed: " + line);
        read();
    }

    // Follows the events printed since the last look.
    void read() {
        if (out_.tellp() <= 0) return;
        std::istringstream lines(out_.str());
        out_.str("");
        for (std::string line; std::getline(lines, line);) {
            const nlohmann::json e = nlohmann::json::parse(line, nullptr, false);
            if (e.is_discarded()) continue;
            const std::string name = e.value("event", "");
            if (name == "design") {
                type_ = e.value("type", 0);
            } else if (name == "turn") {
                // A new turn ends any flight, also one whose result never came (the level restarted).
                turnReady_ = true;
                flying_ = false;
                ball_ = vec3(e["ball"]);
            } else if (name == "launch") {
                flying_ = true;
                retry_ = 0;
                flights_.push_back({ball_, vec3(e["velocity"]), 0});
            } else if (name == "shot") {
                flying_ = false;
            } else if (name == "level_end") {
                levelOver_ = true;
                flying_ = false;
            }
        }
    }

    int level_;
    int extra_;
    app::RunOptions options_;
    std::ostringstream out_;
    std::unique_ptr<app::Runner> runner_;
    int quiet_ = 0;
    int type_ = 0;
    bool turnReady_ = false;
    bool flying_ = false;
    bool levelOver_ = false;
    size_t shot_ = 0;
    int retry_ = 0;  // frames until a swipe that did not launch is tried again
    glm::vec3 ball_{0.0f};
    std::vector<Flight> flights_;
    std::vector<platform::Ref<platform::GameObject>> extras_;
};

// The physics layer alone with a copy of a level's colliders and bodies, replaying its launches.
class Floor {
  public:
    explicit Floor(const platform::PhysicsWorld& level) {
        world_.setGravity(level.gravity());
        std::map<const platform::PhysicsBody*, platform::PhysicsBody*> copies;
        for (const platform::PhysicsBody* b : level.bodies()) {
            platform::BodyDesc d;
            d.pose = b->pose();
            d.mass = b->mass();
            d.kinematic = b->isKinematic();
            d.useGravity = b->useGravity();
            d.drag = b->drag();
            d.angularDrag = b->angularDrag();
            d.continuous = b->continuous();
            platform::PhysicsBody* copy = world_.createBody(d);
            copies[b] = copy;
            if (!ball_ && d.continuous && !d.kinematic) ball_ = copy;  // the ball is the one swept body
        }
        for (const platform::PhysicsCollider* c : level.colliders()) {
            if (!c->enabled()) continue;
            platform::PhysicsCollider* copy = world_.createCollider(
                c->shape(), c->body() ? copies[c->body()] : nullptr, c->pose(), c->isTrigger());
            copy->setShape(c->shape(), c->scale());
            copy->setMaterial(c->material());
        }
        if (!ball_) throw std::runtime_error("a floor needs the ball");
    }

    void replay(std::vector<Flight> flights) {
        flights_ = std::move(flights);
        next_ = 0;
        launch();
    }

    size_t colliders() const { return world_.colliderCount(); }

    double timedFrame() {
        const auto t0 = Clock::now();
        accumulator_ += kFrame;
        while (accumulator_ >= platform::PhysicsWorld::kFixedStep) {
            world_.step();
            accumulator_ -= platform::PhysicsWorld::kFixedStep;
        }
        const auto t1 = Clock::now();
        if (++frame_ >= flights_[next_].frames) {
            next_ = (next_ + 1) % flights_.size();
            launch();
        }
        return std::chrono::duration<double>(t1 - t0).count();
    }

  private:
    void launch() {
        frame_ = 0;
        ball_->setPose({flights_[next_].from, glm::quat(1, 0, 0, 0)});
        ball_->setVelocity(flights_[next_].velocity);
        ball_->setAngularVelocity(glm::vec3(0.0f));
    }

    platform::PhysicsWorld world_;
    platform::PhysicsBody* ball_ = nullptr;
    std::vector<Flight> flights_;
    size_t next_ = 0;
    int frame_ = 0;
    float accumulator_ = 0.0f;
};

void FrameInFlight(benchmark::State& state, int level, int extra) {
    Play play(level, extra);
    play.untilFlight();
    const size_t colliders = liveColliders(play.physics());
    for (auto _ : state) {
        play.untilFlight();
        state.SetIterationTime(play.timedFrame());
    }
    state.counters["colliders"] = static_cast<double>(colliders);
    state.counters["type"] = play.type();
}

void FloorInFlight(benchmark::State& state, int level, int extra) {
    constexpr size_t kLaunches = 6;
    Play play(level, extra);
    play.untilFlight();
    // The colliders as they stand at the first kick, then that kick and the next ones as the scene flew them.
    Floor floor(play.physics());
    while (play.flights().size() <= kLaunches) {
        play.untilFlight();
        play.timedFrame();
    }
    floor.replay({play.flights().begin(), play.flights().begin() + kLaunches});
    for (auto _ : state)
        state.SetIterationTime(floor.timedFrame());
    state.counters["colliders"] = static_cast<double>(floor.colliders());
}

// The first level of each type in the catalogue, by the runner's own design command.
std::map<int, int> firstLevelOfEachType() {
    app::RunOptions options;
    options.app.inMemory = true;
    std::ostringstream out;
    app::Runner runner(options, out);
    std::string script;
    for (int level = 1; level <= 300; ++level)
        script += "design " + std::to_string(level) + "\n";
    std::istringstream in(script);
    runner.run(in);
    std::map<int, int> first;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        const nlohmann::json e = nlohmann::json::parse(line, nullptr, false);
        if (e.is_discarded() || e.value("event", "") != "design") continue;
        first.emplace(e.value("type", 0), e.value("level", 0));
    }
    return first;
}

// The level whose scene stands the most colliders at its first kick.
int busiestLevel() {
    int best = 2;
    size_t most = 0;
    for (const auto& [type, level] : firstLevelOfEachType()) {
        if (type == kPenaltyTournamentType) continue;
        Play play(level);
        play.untilFlight();
        const size_t n = liveColliders(play.physics());
        if (n > most) {
            most = n;
            best = level;
        }
    }
    return best;
}

// Prints the console output, then each frame against its floor.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.aggregate_name != "median") continue;
            const std::string& name = r.run_name.function_name;  // "Frame/level:2", "Floor/level:2"
            Row& row = rows_[name.substr(name.find('/') + 1)];
            const double us = r.GetAdjustedRealTime();
            if (name.rfind("Floor/", 0) == 0) {
                row.floor = us;
            } else {
                row.frame = us;
                auto it = r.counters.find("colliders");
                if (it != r.counters.end()) row.colliders = static_cast<int>(it->second.value);
                it = r.counters.find("type");
                if (it != r.counters.end()) row.type = static_cast<int>(it->second.value);
            }
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-22s %5s %9s %10s %10s %7s\n", "level", "type", "colliders", "frame us", "floor us",
                    "ratio");
        const Row* plain = nullptr;
        const Row* extra = nullptr;
        for (const auto& [name, row] : rows_) {
            if (row.frame <= 0.0 || row.floor <= 0.0) continue;
            std::printf("%-22s %5d %9d %10.2f %10.2f %6.2fx\n", name.c_str(), row.type, row.colliders,
                        row.frame, row.floor, row.frame / row.floor);
            if (name == "level:2") plain = &row;
            if (name == "level:2/extra:" + std::to_string(kExtraColliders)) extra = &row;
        }
        if (plain && extra) {
            std::printf("each extra collider: %.3f us to a frame, %.3f us to the floor\n",
                        (extra->frame - plain->frame) / kExtraColliders,
                        (extra->floor - plain->floor) / kExtraColliders);
        }
    }

  private:
    struct Row {
        double frame = 0.0;
        double floor = 0.0;
        int colliders = 0;
        int type = 0;
    };
    std::map<std::string, Row> rows_;
};

void registerLevel(int level, int extra = 0) {
    std::string name = "level:" + std::to_string(level);
    if (extra > 0) name += "/extra:" + std::to_string(extra);
    for (auto [prefix, fn] : {std::pair{"Frame/", &FrameInFlight}, std::pair{"Floor/", &FloorInFlight}}) {
        benchmark::RegisterBenchmark((prefix + name).c_str(), fn, level, extra)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::vector<int> levels = {2, 14, 33};
    const int busiest = busiestLevel();
    if (std::find(levels.begin(), levels.end(), busiest) == levels.end()) levels.push_back(busiest);
    for (int level : levels)
        registerLevel(level);
    registerLevel(2, kExtraColliders);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
