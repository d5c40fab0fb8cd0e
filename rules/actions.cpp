// The hero's actions: the make-or-break key on the cell in front of him, and
// the throw of a snowball.
#include "rules/local.h"
#include "sound/sound.h"

// Turns the two action inputs into changes of play state. The action key looks at the cell ahead
// of the hero, one row lower while crouching: an empty cell becomes ice, ice breaks, and anything
// else bumps. A block is refused on the door cell, where an active enemy reaches in, or where the
// hero is more than MAX_PUSH_BACK deep; a smaller overlap pushes him back out. A throw starts the
// first idle snowball. Both actions set play.action_cooldown, but only the action key waits for
// it.
static const float SNOWBALL_SPEED = 7.0f;
// Deeper than this in the target column, the hero is in the way of a new block.
static const float MAX_PUSH_BACK = 20.0f;

// 1 when an active enemy's box reaches into the cell's square.
static int enemy_in_cell(int row, int col)
{
    float left = CELL_SIZE * (float)col, top = CELL_SIZE * (float)row;
    for (const Enemy& e : play.enemies) {
        if (!e.active)
            continue;
        if (e.x + ENEMY_BODY.right > left && e.x + ENEMY_BODY.left < left + CELL_SIZE
            && e.y + ENEMY_BODY.bottom > top && e.y + ENEMY_BODY.top < top + CELL_SIZE)
            return 1;
    }
    return 0;
}

static void make_block(int row, int col)
{
    float left = CELL_SIZE * (float)col, top = CELL_SIZE * (float)row;
    const LevelRecord& level = current_level();
    // ov is how far the hero's box reaches past the cell's near side in his facing direction; if
    // hero_x + HERO_BOX_RIGHT lies 12 px past left, ov is 12 and he is pushed back 12 px.
    float ov = play.facing > 0 ? (play.hero_x + HERO_BOX_RIGHT) - left
                               : (left + CELL_SIZE) - (play.hero_x + HERO_BOX_LEFT);
    // The one-pixel insets keep a hero who only touches the cell's top or bottom from counting as
    // inside it.
    int overlaps = ov > 0.0f && play.hero_y + HERO_BOX_TOP < top + (CELL_SIZE - 1.0f)
                   && top + 1.0f < play.hero_y + HERO_BOX_BOTTOM;
    if ((row == level.door_row && col == level.door_col)
        || (overlaps && ov > MAX_PUSH_BACK) || enemy_in_cell(row, col)) {
        play_effect(EFFECT_BUMP);
        return;
    }
    if (overlaps)
        play.hero_x -= (float)play.facing * ov;
    play.cells[row][col] = CELL_ICE;
    play.cracks[row][col] = 0;
    // An item already lying in the cell stays there, hidden in the new ice; break_ice clears the
    // bit again.
    if (play.items[row][col] != ITEM_NONE)
        play.items[row][col] |= ITEM_HIDDEN;
    spawn_particle(PARTICLE_PUFF, left, top);
    play_effect(EFFECT_MAKE_ICE);
}

void break_ice(int row, int col)
{
    play.cells[row][col] = CELL_EMPTY;
    play.cracks[row][col] = 0;
    play.items[row][col] &= (uint8_t)~ITEM_HIDDEN;
    spawn_particle(PARTICLE_SHARDS, CELL_SIZE * (float)col, CELL_SIZE * (float)row);
    play_effect(EFFECT_SHATTER);
}

static void action_key()
{
    play.action_cooldown = ACTION_COOLDOWN;
    // Adding HALF_CELL before the truncating division finds the cell under the hero's centre;
    // play.facing then steps one column.
    int col = (int)((play.hero_x + HALF_CELL) / CELL_SIZE) + play.facing;
    int row = (int)((play.hero_y + HALF_CELL) / CELL_SIZE) + (int)play.crouching;
    if (!cell_in_grid(row, col)) {
        play_effect(EFFECT_BUMP);
        return;
    }
    float left = CELL_SIZE * (float)col, top = CELL_SIZE * (float)row;
    switch (play.cells[row][col]) {
    case CELL_EMPTY:
        make_block(row, col);
        break;
    case CELL_ICE:
        break_ice(row, col);
        break;
    default:
        play_effect(EFFECT_BUMP);
        spawn_particle(PARTICLE_PUFF, left, top);
        break;
    }
}

static void throw_snowball()
{
    // With every snowball active the throw does nothing: no snowball spent, no sound, no cooldown.
    for (Snowball& s : play.snowballs) {
        if (s.active)
            continue;
        s.active = 1;
        s.x = play.facing > 0 ? play.hero_x + HALF_CELL : play.hero_x;
        s.y = play.hero_y + 6.0f;
        s.vx = SNOWBALL_SPEED * (float)play.facing;
        s.age = 0;
        play.snowballs_left -= 1;
        play_effect(EFFECT_THROW);
        play.action_cooldown = THROW_COOLDOWN;
        return;
    }
}

void hero_actions(const InputFrame& input)
{
    if (input.action_pressed && play.action_cooldown == 0 && play.jump_delay == 0)
        action_key();
    if (input.throw_pressed && play.snowballs_left > 0)
        throw_snowball();
}
