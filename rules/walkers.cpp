// The walking enemies: the shared walking movement, the snowman and the
// polar bear with its charge.
#include <cmath>
#include "rules/enemy_moves.h"
#include "sound/sound.h"

// The ledge probe looks this far beyond the walker's box ahead and below its square.
static const float LEDGE_PROBE = 2.0f;

// The bear sees the hero only this close to its own height; it charges at
// this speed at the level speed factor 1, and less than in proportion to the
// factor: CHARGE_SPEED x (CHARGE_BASE + CHARGE_BY_FACTOR x the factor).
static const float BEAR_SIGHT_HEIGHT = 20.0f;
static const float CHARGE_SPEED = 3.2f;
static const float CHARGE_BASE = 0.8f;
static const float CHARGE_BY_FACTOR = 0.2f;

// A cell that the ledge probe finds empty; a point outside the play area is
// no ledge, so a walker on the bottom row walks along the grid's edge.
static int ledge_at(float px, float py)
{
    if (px < 0.0f || px >= PLAY_WIDTH || py < 0.0f || py >= PLAY_HEIGHT)
        return 0;
    return cell_open((int)(py / CELL_SIZE), (int)(px / CELL_SIZE));
}

int walker_step(Enemy& e, float speed)
{
    const EnemyKindInfo& kind = enemy_kinds[e.kind];
    const SquareBox& box = kind.box;
    if (!rect_hits_solid(e.x + box.left, e.y + CELL_SIZE, e.x + box.right, e.y + (CELL_SIZE + 1.0f))) {
        e.vy = fminf(e.vy + kind.fall, kind.max_fall);
        float ny = e.y + e.vy;
        if (rect_hits_solid(e.x + box.left, ny + box.bottom, e.x + box.right, ny + CELL_SIZE)) {
            e.y = floorf((ny + CELL_SIZE) / CELL_SIZE) * CELL_SIZE - CELL_SIZE;
            e.vy = 0.0f;
        } else {
            e.y = ny;
        }
        return 0;
    }
    float nx = e.x + (float)e.dir * speed;
    int wall = rect_hits_solid(nx + box.left, e.y + box.top, nx + box.right, e.y + box.bottom);
    float px = e.dir > 0 ? nx + (box.right + LEDGE_PROBE) : nx + (box.left - LEDGE_PROBE);
    if (wall || ledge_at(px, e.y + (CELL_SIZE + LEDGE_PROBE))) {
        e.dir = -e.dir;
        return 1;
    }
    e.x = nx;
    return 0;
}

void snowman_step(Enemy& e, float f)
{
    walker_step(e, enemy_kinds[ENEMY_SNOWMAN].speed * f);
}

// The bear sees the hero ahead of it, close in height and distance, with
// nothing but empty cells of its own row between them.
static int bear_sees_hero(const Enemy& e)
{
    float hx = play.hero_x, hy = play.hero_y;
    if (fabsf(hy - e.y) > BEAR_SIGHT_HEIGHT)
        return 0;
    float ahead = (float)e.dir * (hx - e.x);
    if (ahead < 0.0f || ahead > enemy_kinds[ENEMY_POLAR_BEAR].reach)
        return 0;
    int bc = (int)((e.x + HALF_CELL) / CELL_SIZE);
    int hc = (int)((hx + HALF_CELL) / CELL_SIZE);
    int br = (int)((e.y + HALF_CELL) / CELL_SIZE);
    if (bc == hc)
        return 1;
    int step = e.dir > 0 ? 1 : -1;
    // A cell outside the grid is never open, so the look always ends.
    for (int c = bc; c != hc; c += step)
        if (!cell_open(br, c))
            return 0;
    return 1;
}

void bear_step(Enemy& e, float f)
{
    if (e.mode == BEAR_WALKING && bear_sees_hero(e)) {
        e.mode = BEAR_CHARGING;
        play_effect(EFFECT_THREAT);
    }
    if (e.mode == BEAR_CHARGING) {
        if (walker_step(e, CHARGE_SPEED * (CHARGE_BASE + CHARGE_BY_FACTOR * f)))
            e.mode = BEAR_WALKING;
    } else {
        walker_step(e, enemy_kinds[ENEMY_POLAR_BEAR].speed * f);
    }
}
