// Shared inside text/ (and with its tests): the language table with its texts
// and the language state, the rotating buffers, message references read
// back, the layout of a message line, and the tables and cached text picture
// that translated-text drawing reads.
#pragma once
#include "text/text.h"

#include <SDL.h>
#include "draw/draw.h"
#include "draw/layout_notes.h"
#include "draw/textures.h"

// One language: its code, its direction, its text picture and its texts.
struct LanguageInfo {
    const char* code;           // as in the settings file, e.g. "pt_BR"
    uint32_t rtl;               // 1 for a right-to-left language
    const uint8_t* atlas_png;   // the text picture, a PNG file
    uint64_t atlas_size;        // its length in bytes
    const int16_t* runs;        // run lists of the text picture
    const uint16_t* run_index;  // where each message's small and big run lists begin
    const int16_t* rects;       // piece rectangles: x, y, w, h, baseline
    const char* const* texts;   // the 118 UTF-8 texts
};

// The languages in their fixed order; the index is the language number.
extern const LanguageInfo language_table[LANGUAGE_COUNT];

// The UTF-8 texts of every language, read from data/lang/<code>.txt.
extern const char* const language_texts[LANGUAGE_COUNT][MESSAGE_COUNT];

extern int32_t current_language;  // 0..31, English until the choice at start-up
extern uint32_t locale_banner;    // 1 when the player's locale is Russian

// The language a locale string names, or -1; a Russian locale sets the banner flag.
int32_t find_language(const char* locale);

// The rotating buffers of num_text and msg_ref_text, and the one used last.
enum { TEXT_RING_SIZE = 16, TEXT_RING_BYTES = 128 };
extern char text_ring[TEXT_RING_SIZE][TEXT_RING_BYTES];
extern int32_t text_ring_index;

// The first byte of a message reference, which no text begins with; the message's number follows in decimal.
constexpr char MESSAGE_REF_MARK = '\x01';
// The message number a reference (MESSAGE_REF_MARK and a number) names, or -1 when it is not 0..117.
int32_t read_message_ref(const char* ref);

// Message n (0..117) in the current language, or in English where the glyph fonts lack a character.
const char* message_text(int32_t n);

// One laid-out piece of a message line.
struct LayoutItem {
    int32_t piece;        // rectangle index in the text picture, -1 when no piece
    const char* text;     // a plain-text argument, else null
    int32_t message;      // a nested message reference, else -1
    float width;          // advance in screen pixels before fitting
};
enum { LAYOUT_ITEMS = 16, MESSAGE_ARGS = 4 };

// Draws message id with its top at y, shrunk to max_width when wider (no limit when 0 or less); the width drawn.
int32_t draw_message_v(int32_t id, int32_t x, int32_t y, int32_t big, int32_t align, uint32_t colour, int32_t max_width,
                       const char* const* args, int32_t arg_count);
// Lays message id out into at most 16 items; their count, with the total width and the picture scale.
int32_t layout_message(int32_t id, int32_t big, const char* const* args, int32_t arg_count, LayoutItem items[LAYOUT_ITEMS],
                       float* total_width, float* scale);
// Draws the laid-out message from left x (already aligned) at line top y, every size times fit.
void draw_message_runs(int32_t id, int32_t big, uint32_t colour, const char* const* args, int32_t arg_count, float x, float y,
                       float fit);

// The language tables translated-text drawing reads: language_table, unless
// a test puts tables of its own (32 records) in their place.
extern const LanguageInfo* text_languages;

// The most pieces of a text picture that are drawn, far more than any language's run lists name.
enum { MOST_PIECES = 1024 };

// The current language's text picture, kept packed and drawn a band at a time.
struct TextAtlas {
    int32_t language;       // whose picture it holds; -1 before the first and after a failure
    BandedPicture banded;   // its picture is the atlas's own
    SDL_Rect pieces[MOST_PIECES];
};
extern TextAtlas atlas;

// Frees the cached picture without destroying its textures, which go with their renderer.
void forget_atlas();
// Destroys the cached picture's textures, on a renderer still there, and frees the picture.
void drop_atlas();
