// Private to the enemy files of the play rules: the movement of each kind,
// one tick at the level speed factor f, at its speed in enemy_kinds. Never
// included from outside rules/.
#pragma once
#include "rules/local.h"

// Snowman: walks, turning at walls and ledges.
void snowman_step(Enemy& e, float f);

// Polar bear: walks and charges at the hero it sees ahead in its row.
void bear_step(Enemy& e, float f);

// Ghost: flies to and fro and drifts towards the hero's height.
void ghost_step(Enemy& e, float f);

// Bat: bounces diagonally off cells, one axis at a time.
void bat_step(Enemy& e, float f);

// Spark: crawls along cell edges in legs of one cell.
void spark_step(Enemy& e, float f);

// Icicle: hangs, shakes when the hero passes below, falls and shatters.
void icicle_step(Enemy& e);
