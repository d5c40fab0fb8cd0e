// Pictures kept packed in runs of equal pixels, each row on its own, so that
// a texture of a few of their rows can be made whenever a screen first
// needs them, without keeping the decoded picture whole. The text pictures
// and the glyph sheets are mostly clear: packed, each takes a sixth of its
// decoded pixels or less.
#include "draw/draw.h"
#include "draw/local.h"
#include "stb_image.h"

#include <bit>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

// The longest run one length byte can hold.
enum { LONGEST_RUN = 256 };

// Rows widened to RGBA at a time on their way into a texture.
enum { STRIP_ROWS = 64 };

// Packs one row of w pixels of type Pixel (one per channel byte) into `to`,
// which has room for the longest a row can pack to; returns the bytes
// written. Two short walks over the row, both in the cache: the first marks
// each pixel that differs from the one before it, a comparison the compiler
// does many pixels at a time; the second finds the marks eight at a time,
// so a long run costs a few steps and a short one no test of its own.
// `marks` has room for w + 8 bytes, all zero past w + 1.
template <typename Pixel>
static size_t pack_row(const unsigned char* row, int32_t w, unsigned char* to, unsigned char* marks)
{
    for (int32_t x = 1; x < w; x++) {
        Pixel here, before;
        memcpy(&here, row + sizeof(Pixel) * x, sizeof here);
        memcpy(&before, row + sizeof(Pixel) * (x - 1), sizeof before);
        marks[x] = here != before;
    }
    // The first pixel begins the first run; past the last one the last ends.
    marks[0] = 0;
    marks[w] = 1;
    unsigned char* out = to;
    int32_t start = 0;
    for (int32_t at = 0; at <= w; at += 8) {
        uint64_t eight;
        memcpy(&eight, marks + at, sizeof eight);
        for (; eight; eight &= eight - 1) {
            const int32_t end = at + std::countr_zero(eight) / 8;
            for (int32_t left = end - start; left > 0; left -= LONGEST_RUN) {
                *out++ = (unsigned char)((left > LONGEST_RUN ? LONGEST_RUN : left) - 1);
                memcpy(out, row + sizeof(Pixel) * start, sizeof(Pixel));
                out += sizeof(Pixel);
            }
            start = end;
        }
    }
    return (size_t)(out - to);
}

// One walk over the rows: the runs grow as they are packed, room for a
// few rows at a time, since a row packs to at most a run for each of its
// pixels; what the last rows did not use goes back at the end.
bool pack_picture(const unsigned char* pixels, int32_t w, int32_t h, int32_t channels, PackedPicture* packed)
{
    *packed = PackedPicture{};
    if (!pixels || w <= 0 || h <= 0 || (channels != 2 && channels != 4))
        return false;
    *packed = PackedPicture{w, h, channels, nullptr, nullptr};
    packed->row_starts = (uint32_t*)SDL_malloc(sizeof(uint32_t) * ((size_t)h + 1));
    unsigned char* marks = (unsigned char*)SDL_calloc((size_t)w + 8, 1);
    const size_t row_bytes = (size_t)channels * w;
    const size_t most_row = (size_t)(1 + channels) * w;
    size_t total = 0, room = 0;
    bool done = packed->row_starts && marks;
    for (int32_t y = 0; done && y < h; y++) {
        packed->row_starts[y] = (uint32_t)total;
        if (total + most_row > room) {
            const size_t wanted = room * 2 > total + most_row ? room * 2 : total + most_row + 16 * most_row;
            unsigned char* grown = wanted <= UINT32_MAX ? (unsigned char*)SDL_realloc(packed->runs, wanted) : nullptr;
            done = grown != nullptr;
            if (!done)
                break;
            packed->runs = grown;
            room = wanted;
        }
        const unsigned char* row = pixels + row_bytes * y;
        unsigned char* to = packed->runs + total;
        total += channels == 2 ? pack_row<uint16_t>(row, w, to, marks) : pack_row<uint32_t>(row, w, to, marks);
    }
    SDL_free(marks);
    if (!done) {
        free_packed_picture(packed);
        return false;
    }
    packed->row_starts[h] = (uint32_t)total;
    unsigned char* kept = (unsigned char*)SDL_realloc(packed->runs, total);
    if (kept)
        packed->runs = kept;
    return true;
}

void free_packed_picture(PackedPicture* packed)
{
    SDL_free(packed->row_starts);
    SDL_free(packed->runs);
    *packed = PackedPicture{};
}

// Widens one packed row into w RGBA pixels in ABGR8888, whose memory order
// is R, G, B, A on a little-endian machine; grey goes into all three.
static void unpack_row(const PackedPicture& packed, int32_t y, Uint32* to)
{
    const unsigned char* run = packed.runs + packed.row_starts[y];
    const unsigned char* end = packed.runs + packed.row_starts[y + 1];
    for (; run < end; run += 1 + packed.channels) {
        const unsigned char* p = run + 1;
        const Uint32 pixel = packed.channels == 2 ? (Uint32)p[0] * 0x010101u | (Uint32)p[1] << 24
                                                  : (Uint32)p[0] | (Uint32)p[1] << 8 | (Uint32)p[2] << 16 | (Uint32)p[3] << 24;
        for (int32_t n = run[0] + 1; n > 0; n--)
            *to++ = pixel;
    }
}

SDL_Texture* packed_rows_texture(const PackedPicture& packed, int32_t top, int32_t rows)
{
    if (!packed.runs || top < 0 || rows <= 0 || rows > packed.h - top)
        return nullptr;
    SDL_Texture* texture = SDL_CreateTexture(textures.renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                             packed.w, rows);
    if (!texture)
        return nullptr;
    Uint32* strip = (Uint32*)SDL_malloc(sizeof(Uint32) * (size_t)packed.w * STRIP_ROWS);
    if (!strip) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    for (int32_t first = 0; first < rows; first += STRIP_ROWS) {
        const int32_t n = rows - first < STRIP_ROWS ? rows - first : STRIP_ROWS;
        for (int32_t i = 0; i < n; i++)
            unpack_row(packed, top + first + i, strip + (size_t)packed.w * i);
        const SDL_Rect rect = {0, first, packed.w, n};
        SDL_UpdateTexture(texture, &rect, strip, 4 * packed.w);
    }
    SDL_free(strip);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

int32_t packed_channels(const unsigned char* bytes, int32_t length)
{
    int w = 0, h = 0, channels = 0;
    if (!bytes || length <= 0 || !stbi_info_from_memory(bytes, length, &w, &h, &channels))
        return 4;
    return channels > 2 ? 4 : 2;
}

// Once a built-in picture is packed, its file's bytes are not read again
// until the picture is packed anew: the pages that hold nothing else go
// back to the system, which reads them from the program's file if they are
// wanted again. Only the built-in pictures' bytes, which lie in the
// program's file, may be given back so; any other bytes are left alone.
static void give_back_builtin_bytes(const unsigned char* bytes, int32_t length)
{
    bool builtin = false;
    for (const BuiltinPicture& picture : builtin_pictures)
        builtin = builtin || (picture.bytes == bytes && picture.length == length);
    const uintptr_t page = (uintptr_t)sysconf(_SC_PAGESIZE);
    if (!builtin || length <= 0 || page == 0)
        return;
    const uintptr_t first = ((uintptr_t)bytes + page - 1) / page * page;
    const uintptr_t end = ((uintptr_t)bytes + (uintptr_t)length) / page * page;
    if (end > first)
        madvise((void*)first, end - first, MADV_DONTNEED);
}

bool decode_packed_picture(const unsigned char* bytes, int32_t length, PackedPicture* packed)
{
    bool done = take_packed_ahead(bytes, packed);
    if (done) {
        done = packed->runs != nullptr;
    } else {
        *packed = PackedPicture{};
        const int32_t channels = packed_channels(bytes, length);
        int w = 0, h = 0;
        unsigned char* pixels = decode_picture(bytes, length, channels, &w, &h);
        done = pixels && pack_picture(pixels, w, h, channels, packed);
        stbi_image_free(pixels);
    }
    if (done)
        give_back_builtin_bytes(bytes, length);
    return done;
}
