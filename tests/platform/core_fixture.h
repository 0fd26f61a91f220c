/*
 * Runs each test inside an engine that is current for as long as the test lives. Recorders add
 * "id.callback" lines to one shared trace, so the order of callbacks across several objects can be
 * compared as a single list.
 */
#pragma once
// A fresh engine per test and a component that records its callbacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core.h"
#include "platform/log.h"

using Trace = std::vector<std::string>;

// Holds a pointer to the caller's trace, which must outlive the component because onDisable and
// onDestroy write to it as well.
struct Recorder : platform::Component {
    Trace* trace = nullptr;
    std::string id;
    Recorder(Trace& t, std::string name) : trace(&t), id(std::move(name)) {}
    void log(const char* what) { trace->push_back(id + "." + what); }
    void awake() override { log("awake"); }
    void onEnable() override { log("onEnable"); }
    void start() override { log("start"); }
    void fixedUpdate() override { log("fixedUpdate"); }
    void update() override { log("update"); }
    void lateUpdate() override { log("lateUpdate"); }
    void onDisable() override { log("onDisable"); }
    void onDestroy() override { log("onDestroy"); }
};

class CoreTest : public ::testing::Test {
  protected:
    Trace trace;  // outlives the engine, whose teardown still reports
    platform::Engine engine;
    // Declared after engine, so it is destroyed first and the engine stops being current before it
    // goes away.
    platform::ScopedEngine use{engine};
    platform::World& world = engine.world();

    void steps(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i)
            engine.step(dt);
    }
};
