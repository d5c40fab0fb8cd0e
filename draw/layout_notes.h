// Layout notes: where a frame put its texts, icons and panels, exactly as
// the drawing placed them, so that checks can see every language's screens
// keep their texts apart, inside their panels and on the screen. Nothing is
// noted while drawn_layout is null, as in the game. The drawing and the
// drawing of translated texts note; only the tests read.
#pragma once
#include <SDL.h>
#include <cstdint>

enum {
    DRAWN_LINE,   // a translated line's advance and line height; what: message
    DRAWN_PIECE,  // one piece of a text picture; what: its rectangle index
    DRAWN_GLYPH,  // one glyph box; what: font * GLYPH_COUNT + glyph
    DRAWN_SPRITE, // a sprite scaled about its centre; what: sprite number
    DRAWN_LOGO,   // the title logo
    DRAWN_BAND,   // a band panel
    DRAWN_FILL,   // a filled rectangle
    DRAWN_BAR,    // the bottom frame or one of the bars; what: its picture
};
struct DrawnBox {
    int32_t kind;
    int32_t what;
    int32_t line;  // boxes of one translated line or one glyph text share it; -1 for others
    SDL_FRect box;
};
enum { DRAWN_BOXES = 1024 };
struct DrawnLayout {
    DrawnBox boxes[DRAWN_BOXES];
    int32_t count;  // boxes beyond DRAWN_BOXES are dropped
    int32_t lines;  // the line numbers given so far
    int32_t depth;  // inside a translated line, whose glyph text is part of it
};
extern DrawnLayout* drawn_layout;

// Notes one box when drawn_layout is set; glyphs outside a translated line begin a line of their own.
void note_drawn(int32_t kind, int32_t what, SDL_FRect box);
// Begins a new line for the boxes noted next; returns its number (-1 while nothing is noted).
int32_t note_line();
