// Drawing: the built-in pictures made into textures, the sprite sheet and
// the screens' furniture and glyph fonts. Everything is drawn through the
// renderer load_textures keeps, on the logical screen of 768 x 672. The
// textures themselves and the pictures kept packed behind them are in
// draw/textures.h, and the notes of where a frame put its boxes in
// draw/layout_notes.h: for the drawing of translated texts and the tests.
#pragma once

#include <SDL.h>
#include <cstdint>

// The logical screen every picture is drawn on, and its middle column.
enum { SCREEN_WIDTH = 768, SCREEN_HEIGHT = 672, SCREEN_MIDDLE = 384 };
// The play area: the rectangle of the screen the level's cells fill, between
// the top bar, the side frames and the bottom frame.
enum { PLAY_AREA_X = 24, PLAY_AREA_Y = 48, PLAY_AREA_W = 720, PLAY_AREA_H = 576 };
// The top of the small line along the bottom edge (the level name in play,
// the credit line on the title): high enough that the deepest marks under
// the letters of every language stay on the screen.
enum { BOTTOM_LINE_Y = 640 };

// ---- Built-in pictures and sprites ----

// The built-in pictures' numbers, the sprite numbers and the sheet's rectangles.
#include "draw/sheet.h"

// One picture file (PNG or JPEG) built into the program.
struct BuiltinPicture {
    const unsigned char* bytes;
    int32_t length;
};
// Every built-in picture, by its number: a constant, complete before any code runs.
extern const BuiltinPicture builtin_pictures[PICTURE_COUNT];

// Keeps the renderer, asks for linear filtering, makes the textures of the sprite sheet, the furniture and the logo, and plans the glyph sheets' bands.
void load_textures(SDL_Renderer* renderer);
// A picture to decode ahead, for texture_from_image, or packed for decode_packed_picture.
struct PictureAhead {
    BuiltinPicture picture;
    bool packed;
};
// Starts decoding these pictures in turn on a worker thread of their own, for a later making of the same bytes to take.
void decode_pictures_ahead(const PictureAhead* pictures, int32_t count);

// Where draw_sprite_scaled puts a sprite: its half-size box at (x, y), scaled about the box's centre.
SDL_FRect sprite_box(float x, float y, float scale, int32_t sprite);
// Draws a sprite at half size with its top-left corner at (x, y); any non-zero flip mirrors it.
void draw_sprite(float x, float y, int32_t sprite, int32_t flip, int32_t alpha);
// Draws a sprite at half size times scale, about the centre of draw_sprite's box.
void draw_sprite_scaled(float x, float y, float scale, int32_t sprite, int32_t flip, int32_t alpha);
// Draws a sprite at half size at (x, y), turned clockwise by angle degrees about its centre.
void draw_sprite_rotated(float x, float y, float angle, int32_t sprite, int32_t alpha);

// ---- Backgrounds, frames, bars and panels ----
// Rectangles are integer logical-screen pixels; textures are copied whole.

// The built-in picture of theme 0..23.
const BuiltinPicture* theme_image(int32_t theme);

// Draws the background of theme (theme mod 24) over the play area, decoding it only when the theme changes.
void draw_background(int32_t theme);
// Draws the left side frame, its mirror image at the right and the bottom frame.
void draw_side_frames();
// Draws the top bar and the bottom bar.
void draw_bars();
// Draws the band across the whole screen width from y, h pixels high.
void draw_band(int32_t y, int32_t h);
// Draws the title logo, 600 x 120, centred on x with its top at y.
void draw_logo(int32_t x, int32_t y);
// Destroys the layer copies, to be made again at the next draw: after the renderer lost its targets.
void forget_layer_copies();
// Fills a rectangle with colour 0xAABBGGRR, blended by its alpha.
void fill_rect(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t colour);
// Modulates every later copy of texture by colour 0xAABBGGRR: its red, green, blue and alpha.
void tint_texture(SDL_Texture* texture, uint32_t colour);

// ---- Glyph fonts and glyph text ----

// The UTF-8 reader that glyph text, message texts and language files share.
#include "draw/utf8.h"

// A font argument of 0 selects the small font, any other value the big one.
// Colours are 0xAABBGGRR; alignment 0 left, 1 centred, 2 right, others left.
enum { FONT_SMALL = 0, FONT_BIG = 1 };
enum { ALIGN_LEFT = 0, ALIGN_CENTRE = 1, ALIGN_RIGHT = 2 };

// The colours the screens share, 0xAABBGGRR.
constexpr uint32_t COLOUR_WHITE = 0xffffffffu;
constexpr uint32_t COLOUR_GOLD = 0xff78e2ffu;
constexpr uint32_t COLOUR_PALE_BLUE = 0xffffe6aau;
constexpr uint32_t COLOUR_GREY_BLUE = 0xffc8aa96u;
constexpr uint32_t COLOUR_LIGHT_RED = 0xff7878ffu;
constexpr uint32_t COLOUR_BANNER_BLUE = 0xf0b75700u;
constexpr uint32_t COLOUR_BANNER_YELLOW = 0xf000d7ffu;

enum { GLYPH_COUNT = 791, GLYPH_QUESTION = 31 };

// One bitmap font: per glyph its advance in screen pixels and its cell's corner in the sheet.
struct GlyphFont {
    const int16_t* glyph_advance;
    const int16_t* glyph_sheet_x;
    const int16_t* glyph_sheet_y;
    int32_t height;  // glyph height on the screen at scale 1
};
// The code point of each glyph, strictly ascending; both fonts share it.
extern const int32_t glyph_codes[GLYPH_COUNT];
// The small (0) and the big (1) font.
extern const GlyphFont glyph_fonts[2];

// The glyph that draws a code point; the "?" glyph when the fonts lack it.
int32_t find_glyph(int32_t code);
// Width of a text in screen pixels at scale 1 (an empty text is 5 wide).
int32_t text_width(const char* text, int32_t font);
// Draws a text with its top edge at y, aligned at x, tinted by colour; returns its width times scale.
int32_t draw_text_scaled(const char* text, int32_t font, int32_t align, uint32_t colour, float x, float y, float scale);
// draw_text_scaled at integer x, y and scale 1.
int32_t draw_text(const char* text, int32_t x, int32_t y, int32_t font, int32_t align, uint32_t colour);
