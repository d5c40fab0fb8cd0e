// The facts of each enemy kind, one row a kind.
#include "rules/local.h"

const EnemyKindInfo enemy_kinds[ENEMY_KINDS] = {
    // speed  box (left, top, right, bottom)   reach              fall     max fall  points
    {1.1f, {10.0f, 4.0f, 38.0f, 47.0f}, 0.0f, GRAVITY, MAX_FALL, 300},               // ENEMY_SNOWMAN
    {1.4f, {8.0f, 8.0f, 40.0f, 46.0f}, 0.0f, 0.0f, 0.0f, 500},                       // ENEMY_GHOST
    {1.5f, {8.0f, 8.0f, 40.0f, 46.0f}, 0.0f, 0.0f, 0.0f, 700},                       // ENEMY_BAT
    {1.6f, {}, 0.0f, 0.0f, 0.0f, 1000},                                              // ENEMY_SPARK
    {0.0f, {14.0f, 40.0f, 34.0f, 46.0f}, 26.0f, 0.336f, 9.0f, 400},                  // ENEMY_ICICLE
    {0.9f, {10.0f, 4.0f, 38.0f, 47.0f}, 6.0f * CELL_SIZE, GRAVITY, MAX_FALL, 800},   // ENEMY_POLAR_BEAR
};
