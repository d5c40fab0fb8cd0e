// The flying enemies: the ghost that drifts to the hero's height and the bat
// that bounces off cells, one axis at a time.
#include <cmath>
#include "rules/enemy_moves.h"

// The ghost drifts towards the hero's height at this speed at the level speed
// factor 1, and rests within DRIFT_REST pixels of it.
static const float GHOST_DRIFT = 0.35f;
static const float DRIFT_REST = 2.0f;

// 1 when the flyer's box meets a solid cell with its square at (x, y).
static int flyer_hits(const Enemy& e, float x, float y)
{
    const SquareBox& box = enemy_kinds[e.kind].box;
    return rect_hits_solid(x + box.left, y + box.top, x + box.right, y + box.bottom);
}

void ghost_step(Enemy& e, float f)
{
    float nx = e.x + (float)e.dir * (enemy_kinds[ENEMY_GHOST].speed * f);
    if (flyer_hits(e, nx, e.y))
        e.dir = -e.dir;
    else
        e.x = nx;
    float hy = play.hero_y;
    if (fabsf(hy - e.y) > DRIFT_REST) {
        float drift = GHOST_DRIFT * f;
        float ny = hy > e.y ? e.y + drift : e.y - drift;
        if (!flyer_hits(e, e.x, ny))
            e.y = ny;
    }
}

void bat_step(Enemy& e, float f)
{
    float b = enemy_kinds[ENEMY_BAT].speed * f;
    float nx = e.x + e.vx * b;
    if (flyer_hits(e, nx, e.y))
        e.vx = -e.vx;
    else
        e.x = nx;
    float ny = e.y + e.vy * b;
    if (flyer_hits(e, e.x, ny))
        e.vy = -e.vy;
    else
        e.y = ny;
    e.dir = e.vx > 0.0f ? 1 : -1;
}
