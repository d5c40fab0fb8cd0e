// The drawing of one frame of the interactive game: the title screen, or the
// play scene with the pause and end-of-game notices, or with the name-entry
// panel.
#include "shell/shell.h"
#include "shell/local.h"
#include "draw/draw.h"
#include "scene/scene.h"
#include "rules/rules.h"
#include "text/text.h"

#include <cstdio>

// The name-entry panel darkens the scene behind it, 0xAABBGGRR.
static const uint32_t NAME_PANEL_COLOUR = 0xDC1E0A00;

// The cursor shows for 20 ticks and hides for the next 20, counted on the shell's frame counter:
// at counter 25, 25/20 is 1 (odd) and the cursor shows; at 45, 2 (even) and it hides.
enum { CURSOR_BLINK_TICKS = 20 };

void name_entry_line(char line[NAME_LINE_BYTES])
{
    const char* cursor = (shell.frame_counter / CURSOR_BLINK_TICKS) % 2 ? "_" : " ";
    // snprintf cuts a longer name to NAME_LINE_BYTES less its terminator, so the line always ends
    // within the buffer.
    snprintf(line, NAME_LINE_BYTES, "%s%s", shell.typed_name, cursor);
}

static void draw_play_notices()
{
    // The notices are checked one by one, so a pause band can be drawn together with an
    // end-of-game band.
    if (shell.paused) {
        draw_band(PAUSED_BAND_Y, PAUSED_BAND_HEIGHT);
        draw_message(MSG_PAUSED, SCREEN_MIDDLE, PAUSED_LINE_Y, FONT_BIG, ALIGN_CENTRE, COLOUR_WHITE);
    }
    if (play.state == STATE_GAME_OVER) {
        draw_band(GAME_OVER_BAND_Y, GAME_OVER_BAND_HEIGHT);
        draw_message(MSG_GAME_OVER, SCREEN_MIDDLE, GAME_OVER_LINE_Y, FONT_BIG, ALIGN_CENTRE, COLOUR_WHITE);
    }
    if (play.state == STATE_ALL_DONE) {
        draw_band(ALL_DONE_BAND_Y, ALL_DONE_BAND_HEIGHT);
        draw_message(MSG_CONGRATULATIONS, SCREEN_MIDDLE, CONGRATULATIONS_LINE_Y, FONT_BIG, ALIGN_CENTRE, COLOUR_GOLD);
        draw_message(MSG_ALL_KEYS_FOUND, SCREEN_MIDDLE, ALL_KEYS_FOUND_LINE_Y, FONT_SMALL, ALIGN_CENTRE, COLOUR_WHITE);
    }
}

static void draw_name_entry()
{
    fill_rect(NAME_PANEL_X, NAME_PANEL_Y, NAME_PANEL_W, NAME_PANEL_H, NAME_PANEL_COLOUR);
    // An all-done game that reaches name entry gets the levels-done heading in place of the
    // high-score one.
    int32_t heading = play.state == STATE_ALL_DONE ? MSG_ALL_LEVELS_DONE : MSG_NEW_HIGH_SCORE;
    draw_message_fit(heading, SCREEN_MIDDLE, NAME_HEADING_LINE_Y, FONT_BIG, ALIGN_CENTRE, COLOUR_WHITE,
                     NAME_PANEL_TEXT_WIDTH);
    draw_message_fit(MSG_POINTS, SCREEN_MIDDLE, NAME_POINTS_LINE_Y, FONT_BIG, ALIGN_CENTRE, COLOUR_GOLD,
                     NAME_PANEL_TEXT_WIDTH, {num_text(play.score)});
    draw_message_fit(MSG_TYPE_NAME, SCREEN_MIDDLE, NAME_PROMPT_LINE_Y, FONT_SMALL, ALIGN_CENTRE, COLOUR_PALE_BLUE,
                     NAME_PANEL_TEXT_WIDTH);
    char line[NAME_LINE_BYTES];
    name_entry_line(line);
    draw_text(line, SCREEN_MIDDLE, NAME_TYPED_LINE_Y, FONT_BIG, ALIGN_CENTRE, COLOUR_WHITE);
}

void draw_frame(MainLoop* loop)
{
    // Clearing to black first leaves a black screen for any app mode not listed below.
    SDL_SetRenderDrawColor(loop->renderer, 0, 0, 0, 255);
    SDL_RenderClear(loop->renderer);
    if (shell.app_mode == APP_TITLE) {
        draw_title();
    } else if (shell.app_mode == APP_PLAYING) {
        draw_game();
        draw_play_notices();
    } else if (shell.app_mode == APP_NAME_ENTRY) {
        // The play scene is drawn first so the name-entry panel lies over it and darkens it.
        draw_game();
        draw_name_entry();
    }
}
