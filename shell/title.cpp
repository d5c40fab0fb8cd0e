// The title screen: the theme background in its frame, the game's title, the
// hero cheering beside the key, a panel that alternates between the help and
// the high scores, the invitation to start, the own-levels hint and the
// credit line. Everything that moves is worked out from shell.frame_counter; the
// screen keeps no state and changes none.
#include <cstdio>
#include <sys/stat.h>
#include "shell/shell.h"
#include "draw/draw.h"
#include "text/text.h"

// The title's background changes every ten seconds; the invitation blinks
// every half second and the hero and key animate six times a second.
enum {
    TICKS_PER_THEME = 10 * TICKS_PER_SECOND,
    TICKS_PER_BLINK = TICKS_PER_SECOND / 2,
    TICKS_PER_FRAME = TICKS_PER_SECOND / 6,
};

static void draw_help_panel()
{
    draw_message(MSG_GOAL, SCREEN_MIDDLE, HELP_GOAL_Y, FONT_SMALL, ALIGN_CENTRE, COLOUR_PALE_BLUE, {});
    for (int32_t id = MSG_KEYS_FIRST; id <= MSG_KEYS_LAST; id++)
        draw_message(id, SCREEN_MIDDLE, HELP_KEYS_Y + HELP_KEYS_STEP * (id - MSG_KEYS_FIRST), FONT_SMALL, ALIGN_CENTRE,
                     COLOUR_GREY_BLUE, {});
    draw_message(MSG_LANGUAGE_KEY, SCREEN_MIDDLE, HELP_LANGUAGE_KEY_Y, FONT_SMALL, ALIGN_CENTRE, COLOUR_PALE_BLUE,
                 {msg_ref_text(MSG_LANGUAGE_NAME)});
}

static void draw_high_score_panel()
{
    draw_message(MSG_BEST_PLAYERS, SCREEN_MIDDLE, BEST_PLAYERS_LINE_Y, FONT_BIG, ALIGN_CENTRE, COLOUR_PALE_BLUE, {});
    for (int32_t i = 0; i < HIGH_SCORE_ROWS; i++) {
        const HighScore& row = shell.high_scores[i];
        const int32_t y = ROWS_TOP + ROW_HEIGHT * i;
        char text[16];
        snprintf(text, sizeof text, "%2d.", (int)(i + 1));
        draw_text(text, ROW_RANK_X, y, FONT_SMALL, ALIGN_RIGHT, COLOUR_GREY_BLUE);
        snprintf(text, sizeof text, "%d", (int)row.score);
        // A player's name is always plain text, never a message reference.
        const int32_t name_room = ROW_SCORE_X - text_width(text, FONT_SMALL) - NAME_SCORE_GAP - ROW_NAME_X;
        draw_text_fit(row.name, ROW_NAME_X, y, FONT_SMALL, ALIGN_LEFT, COLOUR_WHITE, name_room);
        draw_text(text, ROW_SCORE_X, y, FONT_SMALL, ALIGN_RIGHT, COLOUR_GOLD);
        draw_message_fit(MSG_ROW_LEVEL, ROW_LEVEL_X, y, FONT_SMALL, ALIGN_RIGHT, COLOUR_GREY_BLUE, ROW_LEVEL_WIDTH,
                         {num_text(row.level)});
    }
}

// Looked up on every frame, so that a newly written file shows at once.
static bool own_levels_exist()
{
    struct stat st;
    return shell.own_levels_path[0] != 0 && stat(shell.own_levels_path, &st) == 0;
}

void decode_title_pictures_ahead()
{
    // Two workers, each with about half of the work, and the two largest
    // pictures first: the text picture and the big glyph sheet, both kept
    // packed. A third would start the first frame sooner but hold more
    // decoded pictures at once.
    int32_t text_picture_length = 0;
    const unsigned char* text_picture = language_picture_file(get_language(), &text_picture_length);
    const PictureAhead first[] = {
        {{text_picture, text_picture_length}, true},
        {builtin_pictures[PICTURE_FONT_SMALL], true},
    };
    decode_pictures_ahead(first, (int32_t)(sizeof first / sizeof first[0]));
    const PictureAhead second[] = {
        {builtin_pictures[PICTURE_FONT_BIG], true},
        {builtin_pictures[PICTURE_SPRITES], false},
        {*theme_image(0), false},
        {builtin_pictures[PICTURE_LOGO], false},
    };
    decode_pictures_ahead(second, (int32_t)(sizeof second / sizeof second[0]));
}

void draw_title()
{
    const int32_t f = shell.frame_counter;
    draw_background((f / TICKS_PER_THEME) % THEME_COUNT);
    draw_side_frames();
    draw_bars();

    // The logo carries Danish lettering; other languages write the title.
    if (get_language() == LANGUAGE_DANISH)
        draw_logo(SCREEN_MIDDLE, TITLE_LOGO_Y);
    else
        draw_message_fit(MSG_TITLE, SCREEN_MIDDLE, TITLE_LINE_Y, FONT_BIG, ALIGN_CENTRE, COLOUR_WHITE, TITLE_LINE_WIDTH,
                         {});

    draw_sprite_scaled((float)TITLE_HERO_X, (float)TITLE_HERO_Y, TITLE_HERO_SCALE,
                       SPRITE_HERO_CHEER + (f / TICKS_PER_FRAME) % HERO_CHEER_FRAMES, 0, 255);
    if (locale_banner_flag() != 0) {
        fill_rect(BANNER_X, BANNER_BLUE_Y, BANNER_W, BANNER_STRIPE_H, COLOUR_BANNER_BLUE);
        fill_rect(BANNER_X, BANNER_YELLOW_Y, BANNER_W, BANNER_STRIPE_H, COLOUR_BANNER_YELLOW);
        draw_message(MSG_BANNER, SCREEN_MIDDLE, BANNER_LINE_Y, FONT_SMALL, ALIGN_CENTRE, COLOUR_WHITE, {});
    }
    draw_sprite_scaled((float)TITLE_KEY_X, (float)TITLE_KEY_Y, TITLE_KEY_SCALE,
                       SPRITE_KEY + (f / TICKS_PER_FRAME) % KEY_FRAMES, 0, 255);

    draw_band(PANEL_BAND_Y, PANEL_BAND_HEIGHT);
    draw_band(INVITATION_BAND_Y, INVITATION_BAND_HEIGHT);
    if ((f / TICKS_PER_PANEL) % 2 == 0)
        draw_help_panel();
    else
        draw_high_score_panel();

    // Hidden first, then shown and hidden for 30 ticks each.
    if ((f / TICKS_PER_BLINK) % 2 == 1)
        draw_message(MSG_PRESS_ENTER, SCREEN_MIDDLE, INVITATION_LINE_Y, FONT_BIG, ALIGN_CENTRE, COLOUR_GOLD, {});
    if (own_levels_exist())
        draw_message(MSG_OWN_LEVELS, SCREEN_MIDDLE, OWN_LEVELS_LINE_Y, FONT_SMALL, ALIGN_CENTRE, COLOUR_PALE_BLUE, {});
    draw_message_fit(MSG_CREDIT, SCREEN_MIDDLE, BOTTOM_LINE_Y, FONT_SMALL, ALIGN_CENTRE, COLOUR_GREY_BLUE,
                     CREDIT_LINE_WIDTH, {});
}
