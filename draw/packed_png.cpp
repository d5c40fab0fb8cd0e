// PNG pictures packed row by row as they are unfiltered, straight from the
// inflated file: the decoded picture is never there whole, and each row is
// packed while it is still in the cache. Only what the text pictures and the
// glyph sheets are, 8 bits of grey and alpha or of RGBA without interlacing,
// takes this way; anything else, and any file that is not as expected, is
// left to the ordinary decoder, which gives its own reason when it fails.
#include "draw/draw.h"
#include "draw/local.h"
#include "stb_image.h"

#include <cstdlib>
#include <cstring>

namespace {

enum { PNG_SIGNATURE_BYTES = 8, CHUNK_HEAD_BYTES = 8, CHUNK_CRC_BYTES = 4, IHDR_BYTES = 13 };
enum { COLOUR_GREY_ALPHA = 4, COLOUR_RGBA = 6 };
enum { FILTER_NONE, FILTER_SUB, FILTER_UP, FILTER_AVERAGE, FILTER_PAETH };
// The decoder's own limit on either side of a picture.
constexpr uint32_t LARGEST_SIDE = 1u << 24;

const unsigned char png_signature[PNG_SIGNATURE_BYTES] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};

uint32_t big_endian(const unsigned char* p)
{
    return (uint32_t)p[0] << 24 | (uint32_t)p[1] << 16 | (uint32_t)p[2] << 8 | p[3];
}

bool chunk_is(const unsigned char* type, const char* name)
{
    return memcmp(type, name, 4) == 0;
}

// The picture's size and kind, and its compressed data gathered from its
// IDAT chunks into one new buffer; false for anything this way does not take.
struct PngFile {
    uint32_t w, h;
    int32_t channels;
    unsigned char* data;
    size_t data_bytes;
};

bool read_png_file(const unsigned char* bytes, size_t length, PngFile* file)
{
    *file = PngFile{};
    if (length < PNG_SIGNATURE_BYTES || memcmp(bytes, png_signature, PNG_SIGNATURE_BYTES) != 0)
        return false;
    // Two walks over the chunks: the first checks them and counts the data,
    // the second gathers it.
    for (int walk = 0; walk < 2; walk++) {
        size_t at = PNG_SIGNATURE_BYTES, gathered = 0;
        bool header = false, ended = false;
        while (!ended) {
            if (length - at < CHUNK_HEAD_BYTES)
                return false;
            const size_t bytes_in = big_endian(bytes + at);
            const unsigned char* type = bytes + at + 4;
            const unsigned char* data = bytes + at + CHUNK_HEAD_BYTES;
            if (length - at - CHUNK_HEAD_BYTES < bytes_in + CHUNK_CRC_BYTES)
                return false;
            if (chunk_is(type, "IHDR")) {
                if (header || at != PNG_SIGNATURE_BYTES || bytes_in != IHDR_BYTES)
                    return false;
                file->w = big_endian(data);
                file->h = big_endian(data + 4);
                const int depth = data[8], colour = data[9];
                if (depth != 8 || (colour != COLOUR_GREY_ALPHA && colour != COLOUR_RGBA) || data[10] || data[11] ||
                    data[12] || file->w == 0 || file->h == 0 || file->w > LARGEST_SIDE || file->h > LARGEST_SIDE)
                    return false;
                file->channels = colour == COLOUR_RGBA ? 4 : 2;
                header = true;
            } else if (!header) {
                return false;
            } else if (chunk_is(type, "IDAT")) {
                if (walk == 1)
                    memcpy(file->data + gathered, data, bytes_in);
                gathered += bytes_in;
            } else if (chunk_is(type, "IEND")) {
                ended = true;
            } else if (!(type[0] & 0x20)) {
                // A chunk the picture cannot be read without (a palette, say).
                return false;
            }
            at += CHUNK_HEAD_BYTES + bytes_in + CHUNK_CRC_BYTES;
        }
        if (walk == 0) {
            if (gathered == 0 || gathered > INT32_MAX)
                return false;
            file->data = (unsigned char*)SDL_malloc(gathered);
            if (!file->data)
                return false;
            file->data_bytes = gathered;
        }
    }
    return true;
}

int paeth(int a, int b, int c)
{
    const int p = a + b - c;
    const int pa = abs(p - a), pb = abs(p - b), pc = abs(p - c);
    if (pa <= pb && pa <= pc)
        return a;
    return pb <= pc ? b : c;
}

// Undoes a row's filter in place, against the row above (all zero for the
// first); false for a filter PNG does not have.
bool unfilter(int filter, unsigned char* row, const unsigned char* above, size_t bytes, size_t bpp)
{
    switch (filter) {
    case FILTER_NONE:
        return true;
    case FILTER_SUB:
        for (size_t i = bpp; i < bytes; i++)
            row[i] = (unsigned char)(row[i] + row[i - bpp]);
        return true;
    case FILTER_UP:
        for (size_t i = 0; i < bytes; i++)
            row[i] = (unsigned char)(row[i] + above[i]);
        return true;
    case FILTER_AVERAGE:
        for (size_t i = 0; i < bpp; i++)
            row[i] = (unsigned char)(row[i] + (above[i] >> 1));
        for (size_t i = bpp; i < bytes; i++)
            row[i] = (unsigned char)(row[i] + ((row[i - bpp] + above[i]) >> 1));
        return true;
    case FILTER_PAETH:
        for (size_t i = 0; i < bpp; i++)
            row[i] = (unsigned char)(row[i] + above[i]);
        for (size_t i = bpp; i < bytes; i++)
            row[i] = (unsigned char)(row[i] + paeth(row[i - bpp], above[i], above[i - bpp]));
        return true;
    default:
        return false;
    }
}

}  // namespace

bool pack_png_rows(const unsigned char* bytes, int32_t length, PackedPicture* packed)
{
    *packed = PackedPicture{};
    PngFile file{};
    if (!bytes || length <= 0 || !read_png_file(bytes, (size_t)length, &file)) {
        SDL_free(file.data);
        return false;
    }
    const size_t row_bytes = (size_t)file.channels * file.w;
    const size_t filtered = (size_t)file.h * (row_bytes + 1);
    int inflated = 0;
    unsigned char* rows = nullptr;
    if (filtered <= INT32_MAX)
        rows = (unsigned char*)stbi_zlib_decode_malloc_guesssize((const char*)file.data, (int)file.data_bytes,
                                                                 (int)filtered, &inflated);
    SDL_free(file.data);
    bool done = rows && (size_t)inflated >= filtered &&
                begin_packing((int32_t)file.w, (int32_t)file.h, file.channels, packed);
    // The row above the first is all zero; each later one is the row before,
    // unfiltered in its place.
    unsigned char* zero = done ? (unsigned char*)SDL_calloc(1, row_bytes) : nullptr;
    const unsigned char* above = zero;
    size_t room = 0;
    done = done && zero;
    for (uint32_t y = 0; done && y < file.h; y++) {
        unsigned char* row = rows + (row_bytes + 1) * y;
        done = unfilter(row[0], row + 1, above, row_bytes, (size_t)file.channels) &&
               pack_next_row(packed, (int32_t)y, row + 1, &room);
        above = row + 1;
    }
    SDL_free(zero);
    stbi_image_free(rows);
    end_packing(packed, done);
    return done;
}
