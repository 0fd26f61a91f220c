#pragma once
// The level catalogue: turns the current level number into the menu side of its level design (level
// type, star thresholds, coins per star count, time limit) and writes them into the shared state.
#include <array>
#include <string>

#include "data/SessionSingletons.h"

class PopUpLevelDetailsSetter {
  public:
    PopUpLevelDetailsSetter() = default;
    ~PopUpLevelDetailsSetter();
    PopUpLevelDetailsSetter(const PopUpLevelDetailsSetter&) = delete;
    PopUpLevelDetailsSetter& operator=(const PopUpLevelDetailsSetter&) = delete;

    // The one placed in a scene, if any; setters made for a single call are not registered.
    static PopUpLevelDetailsSetter* instance() { return sessionInstance<PopUpLevelDetailsSetter>(); }
    // Creation callback of a scene-placed setter: false when another one is registered already, and the
    // caller then destroys this one.
    bool Awake();

    // Applies the design of GameConstants::GetLevelNumber().
    void LevelDetailsSetter();
    // Caption of the current level type; a type without one returns LevelName unchanged.
    std::string LevelTypeName();

    std::array<int, 3> TargetsArray{};
    std::array<int, 3> CoinsArray{};
    bool timerbool = false;
    std::string LevelName;
};
