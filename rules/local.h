// Private to the play rules: the steps that game_step calls in their fixed
// order, and the helpers the steps share. Never included from outside rules/.
#pragma once
#include "rules/rules.h"

// Points for taking an item, by item code.
extern const int32_t item_points[ITEM_KINDS];

// Gravity: the falling speed that the hero and the walking enemies gain each
// tick, and the most they reach.
constexpr float GRAVITY = 0.28f;
constexpr float MAX_FALL = 6.0f;

// A box inside an object's square, by its edges in pixels from the square's
// top-left corner.
struct SquareBox {
    float left, top, right, bottom;
};

// What sets an enemy kind apart; the ways it moves stand in its own file.
struct EnemyKindInfo {
    float speed;      // pixels per tick at the level speed factor 1; 0 = it never walks or flies
    SquareBox box;    // the box with which it meets cells while it moves; none for the spark, which follows their edges
    float reach;      // how far it sees the hero: ahead in its row (bear), across below it (icicle); 0 = blind
    float fall;       // the falling speed it gains each tick; 0 = it never falls
    float max_fall;   // the most falling speed it reaches
    int32_t points;   // for killing it with a snowball
};

// One row per enemy kind, by its ENEMY_ code.
extern const EnemyKindInfo enemy_kinds[ENEMY_KINDS];

// The part of any enemy's square that keeps a new ice block out of a cell.
constexpr SquareBox ENEMY_BODY = {8.0f, 6.0f, 40.0f, 44.0f};

// Enters a play state: sets it and starts its tick count at 0.
void enter_state(uint32_t state);

// The level being played.
const LevelRecord& current_level();

// Enemy speed factor of the current level: min(2.2, 1 + 0.03 x level).
float level_speed_factor();

// 1 when the cell is outside the grid or not empty.
int cell_solid(int row, int col);

// 1 when the cell lies in the grid and is empty.
int cell_open(int row, int col);

// Every state, first: particles and pop-ups age.
void age_effects();

// Step 2: the bonus countdown; 1 when time ran out and the hero died (the tick ends).
int count_down_bonus();

// Breaks the ice block in the cell: the cell empties, an item in it shows,
// and the block shatters.
void break_ice(int row, int col);

// Step 3: walking, ducking, the jump and the vertical move.
void move_hero(const InputFrame& input);

// Step 4: the action key (make or break ice), then the throw.
void hero_actions(const InputFrame& input);

// Step 5: item pick-up, then the door; 1 when the door ended the level (the tick ends).
int take_items();

// Step 6: portal timers and spawns.
void update_portals();

// Step 7: enemy movement and contact; 1 when an enemy killed the hero (the tick ends).
int update_enemies();

// Moves one walking enemy by one tick at a speed; 1 when it reversed at a wall or ledge.
int walker_step(Enemy& e, float speed);

// Step 8: snowballs in flight and their hits.
void update_snowballs();
