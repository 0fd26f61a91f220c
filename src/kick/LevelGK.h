#pragma once
// One row of the keeper's difficulty table.
struct LevelGK {
    float _responsive = 0.0f;
    float _moveSpeed = 0.0f;
    float _flyDistance = 0.0f;  // how far past its own reach the keeper can dive sideways

    LevelGK() = default;
    // Argument order as the table is written: responsive, fly distance, move speed.
    LevelGK(float responsive, float flyDistance, float moveSpeed)
        : _responsive(responsive), _moveSpeed(moveSpeed), _flyDistance(flyDistance) {}
};
