#pragma once
// A fresh engine per test, for the models of the engine's services.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine.h"
#include "platform/gameobject.h"
#include "platform/log.h"

class ModelTest : public ::testing::Test {
  protected:
    platform::Engine engine;
    platform::ScopedEngine use{engine};
    platform::World& world = engine.world();

    platform::GameObject& make(std::string name, platform::GameObject* parent = nullptr) {
        return world.create(std::move(name), parent ? &parent->transform() : nullptr);
    }
    // Steps whose game time is exact in binary, so that time comparisons need no tolerance.
    void steps(int n, float dt = 0.125f) {
        for (int i = 0; i < n; ++i)
            engine.step(dt);
    }
};
