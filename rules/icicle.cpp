// The icicle: hangs until the hero passes below with nothing between, shakes
// for half a second, falls and shatters on the first cell it meets.
#include <cmath>
#include "rules/enemy_moves.h"
#include "sound/sound.h"

// The hero is below, close across, and the cells between them are empty.
static int icicle_sees_hero(const Enemy& e)
{
    float hx = play.hero_x, hy = play.hero_y;
    if (fabsf((hx + HALF_CELL) - (e.x + HALF_CELL)) >= enemy_kinds[ENEMY_ICICLE].reach || !(hy > e.y))
        return 0;
    int ir = (int)((e.y + HALF_CELL) / CELL_SIZE);
    int hr = (int)((hy + HALF_CELL) / CELL_SIZE);
    int ic = (int)((e.x + HALF_CELL) / CELL_SIZE);
    for (int r = ir + 1; r < hr; r++)
        if (!cell_open(r, ic))
            return 0;
    return 1;
}

void icicle_step(Enemy& e)
{
    if (e.mode == ICICLE_HANGING) {
        if (icicle_sees_hero(e)) {
            e.mode = ICICLE_SHAKING;
            e.mode_timer = ICICLE_SHAKE_TICKS;
            play_effect(EFFECT_CRACK);
        }
    } else if (e.mode == ICICLE_SHAKING) {
        e.mode_timer -= 1;
        if (e.mode_timer <= 0) {
            e.mode = ICICLE_FALLING;
            e.vy = 0.0f;
        }
    } else if (e.mode == ICICLE_FALLING) {
        const EnemyKindInfo& kind = enemy_kinds[ENEMY_ICICLE];
        e.vy = fminf(e.vy + kind.fall, kind.max_fall);
        e.y += e.vy;
        if (rect_hits_solid(e.x + kind.box.left, e.y + kind.box.top, e.x + kind.box.right, e.y + kind.box.bottom)) {
            e.active = 0;
            spawn_particle(PARTICLE_SHARDS, e.x, e.y);
            play_effect(EFFECT_SHATTER);
        }
    }
}
