// The textures the drawing keeps and the pictures behind them: the texture
// set made at start-up; pictures kept packed in runs of equal pixels and
// drawn a band of rows at a time, as the glyph sheets and the texts' text
// picture are; the half copies the software renderer draws small copies
// from; and the packing of a picture ahead on a worker. Outside draw/ only
// the drawing of translated texts and the tests include it.
#pragma once
#include "draw/draw.h"

// A texture's pieces each shrunk once to half size, at half their position,
// as a copy to that size shrinks them: made on the software renderer only.
struct HalfCopy {
    SDL_Texture* source;  // the texture it was made from
    SDL_Texture* half;    // null when none was made
};

// The opaque layers of the furniture, each drawn from a copy made at the
// output's scale where the renderer can draw into textures.
enum {
    LAYER_BACKGROUND,
    LAYER_LEFT_FRAME,
    LAYER_RIGHT_FRAME,
    LAYER_BOTTOM_FRAME,
    LAYER_TOP_BAR,
    LAYER_BOTTOM_BAR,
    LAYER_COUNT,
};

// A layer's picture as the output shows it: copied 1:1, unblended, nearest.
struct LayerCopy {
    SDL_Texture* copy;    // a target texture, or null while none is made
    SDL_Texture* source;  // the texture it was drawn from
    float scale_x, scale_y;  // the renderer's scale it was drawn at
};

// A picture kept packed in runs of equal pixels, row by row, for textures of some of its rows.
struct PackedPicture {
    int32_t w, h;
    int32_t channels;      // bytes of a pixel in a run: 2 (grey and alpha) or 4 (RGBA)
    uint32_t* row_starts;  // where each row's runs begin in runs, and one past the last row
    unsigned char* runs;   // each run: its length less one, then its pixel; null when there is no picture
};

// A packed picture drawn a band of rows at a time. Its pieces lie in bands by
// their tops; a band's texture holds its pieces whole, with a few rows more
// at each edge so that filtering at a piece's edge reads the picture's own
// neighbours, and is made when one of its pieces is first drawn.
enum { PICTURE_BANDS = 64, PICTURE_BAND_ROWS = 128, PICTURE_BAND_EDGE = 2 };
struct PictureBand {
    SDL_Texture* texture;  // null until made
    HalfCopy half;         // of texture, by its pieces (a half only on the software renderer)
    int32_t top, rows;     // the picture's rows the texture holds; no rows when no piece lies in the band
};
struct BandedPicture {
    PackedPicture picture;  // its pixels, owned by whoever made it
    const SDL_Rect* pieces; // its pieces' rectangles, kept by whoever planned it
    int32_t piece_count;
    int32_t band_rows;      // a band's share of the picture's rows, by its pieces' tops
    PictureBand bands[PICTURE_BANDS];
};

// The renderer and every texture made at start-up; null until made.
struct TextureSet {
    SDL_Renderer* renderer;
    SDL_Texture* sprites;
    SDL_Texture* side_frame;
    SDL_Texture* bottom_frame;
    SDL_Texture* top_bar;
    SDL_Texture* bottom_bar;
    SDL_Texture* band;
    SDL_Texture* logo;
    BandedPicture font_small;  // the glyph sheets, by the glyph cells
    BandedPicture font_big;
    SDL_Texture* background;
    HalfCopy sprites_half;     // of sprites, by the sprite rectangles
    LayerCopy layers[LAYER_COUNT];
};
extern TextureSet textures;

// The cell of a glyph in its font's sheet, textures.font_small or font_big: twice its advance by twice the font's height.
SDL_Rect glyph_cell(const GlyphFont& font, int32_t glyph);

// The theme whose picture textures.background holds; -1 before the first background.
extern int32_t background_theme;

// Decodes a picture into a new blended texture on textures.renderer; null (and one log line) when it does not decode.
SDL_Texture* texture_from_image(const unsigned char* bytes, int32_t length);
// Decodes a picture, grey and alpha as such, and packs it, or takes what a worker packed ahead, then gives a built-in picture's file pages back; false, with the log line, when it does not decode.
bool decode_packed_picture(const unsigned char* bytes, int32_t length, PackedPicture* packed);
// A new blended RGBA texture of rows top..top+rows-1 of a packed picture; null when they are not all in it.
SDL_Texture* packed_rows_texture(const PackedPicture& packed, int32_t top, int32_t rows);
// Frees a packed picture's runs and leaves it empty.
void free_packed_picture(PackedPicture* packed);
// Plans the bands of banded's picture by count pieces, whose rectangles the caller keeps; no band is made yet.
void plan_bands(BandedPicture* banded, const SDL_Rect* pieces, int32_t count);
// The texture a piece of banded is drawn from, made if it is the first of its band, with the piece's rectangle in it and the band's half copy; null when it cannot be made.
SDL_Texture* band_texture(BandedPicture* banded, const SDL_Rect& piece, SDL_Rect* source, const HalfCopy** half);
// Makes banded one band of a texture that holds the whole picture, every piece at its own place, and nothing packed.
// The game never calls it: it lets the tests draw from a sheet they made on the spot.
void band_whole_texture(BandedPicture* banded, SDL_Texture* texture);
// Destroys the band textures made so far, on a renderer still there; the plan stays.
void destroy_band_textures(BandedPicture* banded);
// On the software renderer, the half copy of texture by count rectangles that do not overlap; elsewhere one without a half.
HalfCopy make_half_copy(SDL_Texture* texture, const SDL_Rect* rects, int32_t count);
// What to copy source of texture to destination from: copy's half, with source moved into it, where that gives the same pixels, else texture.
SDL_Texture* copy_source(const HalfCopy& copy, SDL_Texture* texture, SDL_Rect* source, const SDL_FRect& destination);
// What pack_ahead did: started the packing, found the worker still packing another picture, or could not start one.
enum { PACK_AHEAD_STARTED, PACK_AHEAD_BUSY, PACK_AHEAD_NONE };
// Starts packing one picture on a worker while the game goes on, for decode_packed_picture of the same bytes to take; one at a time.
int32_t pack_ahead(const unsigned char* bytes, int32_t length);
// Whether the picture of these bytes was handed to pack_ahead and is not yet taken.
bool packing_ahead(const unsigned char* bytes);
// Whether that picture is packed (or failed), so that taking it will not wait.
bool packed_ahead_ready(const unsigned char* bytes);
