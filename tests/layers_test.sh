#!/bin/sh
# The layer check itself: on a small tree that keeps the rules it must pass,
# and each breach planted in that tree alone must make it fail and be named.
# Usage: tests/layers_test.sh SOURCE_DIR
check="$1/tests/layers.sh"
work=$(mktemp -d /tmp/frostova-layers-XXXXXX)
trap 'rm -rf "$work"' EXIT
failed=0

# A tree whose folders include only what they build on; the comments name
# things the play rules must not call, as comments may.
plant_clean_tree()
{
    rm -rf "$work/tree"
    for d in levels sound rules draw text scene shell data/sound data/glyphs data/lang; do
        mkdir -p "$work/tree/$d"
    done
    printf '#include "levels/levels.h"\n' >"$work/tree/levels/reader.cpp"
    printf '#include "sound/sound.h"\n#include <SDL.h>\n' >"$work/tree/sound/device.cpp"
    printf '#include "sound/sound.h"\n' >"$work/tree/data/sound/songs.cpp"
    printf '#include "rules/local.h"\n#include "levels/levels.h"\n#include "sound/sound.h"\n#include <cstdlib>\n' >"$work/tree/rules/portals.cpp"
    printf '        e.dir = (rand() & 1) ? 1 : -1;  // time (in ticks) and clockwise turns are fine in words\n' >>"$work/tree/rules/portals.cpp"
    printf 'int32_t read_cell(int32_t row);\nvoid opening_time_ticks();\n' >"$work/tree/rules/local.h"
    printf '#include "draw/draw.h"\n' >"$work/tree/draw/sprites.cpp"
    printf '#include "draw/glyph_tables.h"\n' >"$work/tree/data/glyphs/glyph_tables.cpp"
    printf '#include "text/text.h"\n#include "draw/draw.h"\n#include "data/lang/text_pictures.h"\n' >"$work/tree/text/languages.cpp"
    printf '#include "text/text.h"\n' >"$work/tree/data/lang/texts.cpp"
    printf '#include "scene/scene.h"\n#include "rules/rules.h"\n#include "levels/levels.h"\n#include "text/text.h"\n' >"$work/tree/scene/scene.cpp"
    printf '#include "shell/shell.h"\n#include "sound/sound.h"\n#include "scene/scene.h"\n#include <cstdio>\n' >"$work/tree/shell/main.cpp"
    printf 'FILE* f = fopen("x", "r");\n' >>"$work/tree/shell/main.cpp"
}

plant_clean_tree
if ! out=$(sh "$check" "$work/tree"); then
    echo "the clean tree fails: $out"
    failed=1
fi

# Each case: the file, the line added to it, and the word the report must hold.
while IFS='|' read -r file line word; do
    plant_clean_tree
    printf '%s\n' "$line" >>"$work/tree/$file"
    if out=$(sh "$check" "$work/tree"); then
        echo "not caught: $line in $file"
        failed=1
    elif ! echo "$out" | grep -q "$file.*$word"; then
        echo "caught without naming it: $line in $file: $out"
        failed=1
    fi
done <<'CASES'
rules/portals.cpp|#include "draw/draw.h"|draw/
rules/local.h|#include "scene/scene.h"|scene/
levels/reader.cpp|#include "sound/sound.h"|sound/
sound/device.cpp|#include "levels/levels.h"|levels/
data/sound/songs.cpp|#include "rules/rules.h"|rules/
draw/sprites.cpp|#include "text/text.h"|text/
data/glyphs/glyph_tables.cpp|#include "text/text.h"|text/
text/languages.cpp|#include "scene/scene.h"|scene/
data/lang/texts.cpp|#include "shell/shell.h"|shell/
scene/scene.cpp|#include "shell/shell.h"|shell/
scene/scene.cpp|  #  include "sound/sound.h"|sound/
rules/portals.cpp|#include <SDL.h>|SDL
rules/local.h|#include <SDL_timer.h>|SDL_timer
rules/portals.cpp|#include "SDL.h"|SDL
rules/portals.cpp|#include <ctime>|ctime
rules/portals.cpp|#include <cstdio>|cstdio
rules/portals.cpp|    play.tick = SDL_GetTicks();|SDL_GetTicks
rules/portals.cpp|    int32_t seed = (int32_t)time(nullptr);|time
rules/portals.cpp|    long t = std::clock ();|clock
rules/portals.cpp|    FILE* f = fopen("levels.txt", "r");|fopen
rules/portals.cpp|    srand(7);|srand
rules/portals.cpp|    e.speed = (rand() & 1) ? 1.0f : 2.0f;|rand
rules/local.h|inline int coin() { return rand() & 1; }|rand
CASES
exit $failed
