// Pictures decoded on worker threads for a window: decoded ahead, in turn on
// each worker, they make the same textures and packed pictures and log the
// same failures as pictures decoded on the spot, and each is taken once.
#include <gtest/gtest.h>
#include <SDL.h>
#include <cstring>
#include <vector>
#include "draw/draw.h"
#include "draw/local.h"
#include "tests/screen.h"

namespace {

// What a texture shows over a dark ground, pixel by pixel.
std::vector<Uint32> shown(TestScreen& screen, SDL_Texture* texture)
{
    screen.clear(10, 20, 30);
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    SDL_Rect to = {0, 0, w, h};
    SDL_RenderCopy(screen.renderer, texture, nullptr, &to);
    screen.flush();
    std::vector<Uint32> pixels;
    for (int y = 0; y < h && y < TestScreen::H; y++)
        for (int x = 0; x < w && x < TestScreen::W; x++)
            pixels.push_back(screen.pixel(x, y));
    return pixels;
}

int log_count = 0;
void count_log_line(void*, int, SDL_LogPriority, const char*)
{
    log_count++;
}

TEST(DecodedAhead, MakesWhatDecodingOnTheSpotMakes)
{
    TestScreen screen;
    ASSERT_NE(screen.renderer, nullptr);
    SDL_LogOutputFunction old_log = nullptr;
    void* old_data = nullptr;
    SDL_LogGetOutputFunction(&old_log, &old_data);
    SDL_LogSetOutputFunction(count_log_line, nullptr);
    const unsigned char noise[] = "not a picture at all";
    struct Case {
        const char* what;
        const unsigned char* bytes;
        int32_t length;
        bool language;
    } cases[] = {
        {"sprite sheet", builtin_pictures[PICTURE_SPRITES].bytes, builtin_pictures[PICTURE_SPRITES].length, false},
        {"background", builtin_pictures[PICTURE_FIRST_BACKGROUND].bytes,
         builtin_pictures[PICTURE_FIRST_BACKGROUND].length, false},
        {"text picture", builtin_pictures[PICTURE_FIRST_LANGUAGE].bytes,
         builtin_pictures[PICTURE_FIRST_LANGUAGE].length, true},
        {"noise", noise, int32_t(sizeof noise), false},
    };
    // One worker for the whole pictures, one for the text picture.
    std::vector<PictureAhead> whole, packed;
    for (const Case& c : cases)
        (c.language ? packed : whole).push_back(PictureAhead{{c.bytes, c.length}, c.language});
    decode_pictures_ahead(whole.data(), int32_t(whole.size()));
    decode_pictures_ahead(packed.data(), int32_t(packed.size()));
    for (const Case& c : cases) {
        auto make = [&] {
            if (!c.language)
                return texture_from_image(c.bytes, c.length);
            PackedPicture picture;
            if (!decode_packed_picture(c.bytes, c.length, &picture))
                return (SDL_Texture*)nullptr;
            SDL_Texture* t = packed_rows_texture(picture, 0, picture.h);
            free_packed_picture(&picture);
            return t;
        };
        log_count = 0;
        SDL_Texture* ahead = make();
        const int ahead_lines = log_count;
        // The second making finds nothing decoded ahead and decodes itself.
        SDL_Texture* on_the_spot = make();
        EXPECT_EQ(ahead_lines, log_count - ahead_lines) << c.what;
        ASSERT_EQ(ahead == nullptr, on_the_spot == nullptr) << c.what;
        if (ahead) {
            EXPECT_TRUE(shown(screen, ahead) == shown(screen, on_the_spot)) << c.what;
        }
        SDL_DestroyTexture(ahead);
        SDL_DestroyTexture(on_the_spot);
    }
    SDL_LogSetOutputFunction(old_log, old_data);
}

// Waits until the picture of these bytes, handed to pack_ahead, is packed.
bool wait_packed_ahead(const unsigned char* bytes)
{
    for (int i = 0; i < 6000 && !packed_ahead_ready(bytes); i++)
        SDL_Delay(5);
    return packed_ahead_ready(bytes);
}

// One picture at a time is packed while the game goes on: a packing nobody
// took gives way to the next, and the one taken is the packing the picture
// gets on the spot, failures logged once as there.
TEST(PackedAhead, OneAtATimeEachTakenOnceAsPackedOnTheSpot)
{
    const BuiltinPicture& first = builtin_pictures[PICTURE_FIRST_LANGUAGE];
    const BuiltinPicture& second = builtin_pictures[PICTURE_FIRST_LANGUAGE + 1];
    EXPECT_EQ(pack_ahead(nullptr, 0), PACK_AHEAD_NONE);
    EXPECT_FALSE(packing_ahead(nullptr)) << "no bytes are never being packed";

    ASSERT_EQ(pack_ahead(first.bytes, first.length), PACK_AHEAD_STARTED);
    EXPECT_TRUE(packing_ahead(first.bytes));
    EXPECT_FALSE(packing_ahead(second.bytes));
    ASSERT_TRUE(wait_packed_ahead(first.bytes));
    ASSERT_EQ(pack_ahead(second.bytes, second.length), PACK_AHEAD_STARTED);
    EXPECT_FALSE(packing_ahead(first.bytes)) << "the first gave way";
    ASSERT_TRUE(wait_packed_ahead(second.bytes));

    PackedPicture ahead, on_the_spot;
    ASSERT_TRUE(decode_packed_picture(second.bytes, second.length, &ahead));
    EXPECT_FALSE(packing_ahead(second.bytes)) << "taken once";
    ASSERT_TRUE(decode_packed_picture(second.bytes, second.length, &on_the_spot));
    ASSERT_EQ(ahead.h, on_the_spot.h);
    EXPECT_EQ(memcmp(ahead.row_starts, on_the_spot.row_starts, sizeof(uint32_t) * (size_t)(ahead.h + 1)), 0);
    EXPECT_EQ(memcmp(ahead.runs, on_the_spot.runs, on_the_spot.row_starts[on_the_spot.h]), 0);
    free_packed_picture(&ahead);
    free_packed_picture(&on_the_spot);

    SDL_LogOutputFunction old_log = nullptr;
    void* old_data = nullptr;
    SDL_LogGetOutputFunction(&old_log, &old_data);
    SDL_LogSetOutputFunction(count_log_line, nullptr);
    log_count = 0;
    const unsigned char noise[] = "not a picture at all";
    ASSERT_EQ(pack_ahead(noise, int32_t(sizeof noise)), PACK_AHEAD_STARTED);
    ASSERT_TRUE(wait_packed_ahead(noise));
    EXPECT_FALSE(decode_packed_picture(noise, int32_t(sizeof noise), &ahead));
    EXPECT_EQ(ahead.runs, nullptr);
    EXPECT_EQ(log_count, 1);
    SDL_LogSetOutputFunction(old_log, old_data);
}

}  // namespace
