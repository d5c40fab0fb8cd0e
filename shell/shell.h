// Game shell: the program entry and command line, the start-up of the four
// modes, the headless test, the sound test and the title pictures, the
// interactive main loop with keyboard and controller, the window names, the
// title screen, and the data folder with the settings, high-score and
// own-levels files.
#pragma once
#include <SDL.h>
#include <cstdint>
#include "rules/rules.h"
#include "scene/scene.h"

// ---- Command line and level loading ----

// Makes a file-size limit fail writes instead of killing the game, and fills closed standard streams with an unwritable /dev/null.
void prepare_process();

// The values of the command line; a later occurrence of an option wins.
struct Options {
    const char* levels_file;    // --baner FILE, null: the built-in level set
    int32_t start_level;        // --bane N, stored as N - 1
    uint32_t fullscreen;        // --fuldskaerm
    int32_t scale;              // --skala N, 0: automatic
    int32_t test_frames;        // --test N, 0: no headless test
    const char* script_file;    // --script FILE, null: none
    const char* out_dir;        // --ud DIR, "." by default
    const char* title_picture;  // --titelbillede FILE, null: none
    const char* language;       // --sprog CODE, null: none
};
extern Options options;

// Reads the options from the words of the command line; -1 to go on, else the exit code after the usage text.
int read_command_line(int argc, char** argv);
// Seeds the random generator and fills the level table; -1 to go on, else the exit code after a message.
int load_levels();
// A level file as a new NUL-terminated buffer the caller frees, without a leading byte-order mark; null when it cannot be read.
char* read_file(const char* path);

// ---- Shell state ----

enum { HIGH_SCORE_ROWS = 10, NAME_BYTES = 16, DATA_PATH_BYTES = 1024 };

// The name of a row no player has typed a name for.
constexpr char DEFAULT_HIGH_SCORE_NAME[] = "OLPI";

// One row of the high-score table.
struct HighScore {
    char name[NAME_BYTES];  // NUL-terminated UTF-8, at most 15 bytes
    int32_t score;
    int32_t level;          // level number counted from 1
};

// Application states.
enum { APP_TITLE = 0, APP_PLAYING = 1, APP_NAME_ENTRY = 2 };

// The most bytes a typed name may hold.
enum { TYPED_NAME_LIMIT = 11 };

// The shell's state, shared by the modes, the main loop, the title screen
// and the end of name entry; zero at start where no value is given.
struct ShellState {
    uint32_t app_mode;                       // an application state
    int32_t frame_counter;                   // ticks, read by the title screen and the name-entry cursor
    uint32_t paused;                         // 1 while play is paused
    uint8_t own_levels_mode;                 // 1 while the level table holds the player's own levels
    uint32_t music_on = 1;                   // 1 while the music is wanted
    int32_t high_score_slot = -1;            // the row the new score takes, -1 none
    char typed_name[NAME_BYTES];             // the name being typed in name entry
    HighScore high_scores[HIGH_SCORE_ROWS];  // best first
    // The data folder's files; an empty path is never read or written.
    char records_path[DATA_PATH_BYTES];      // the high-score file
    char own_levels_path[DATA_PATH_BYTES];   // the player's own levels
    char settings_path[DATA_PATH_BYTES];     // the settings file
    char settings_language[16];              // the code read from the settings file, empty: none
    SDL_Window* game_window;                 // the game's window, null until the game makes it
    SDL_Renderer* game_renderer;             // the game window's renderer
    int32_t start_level_index;               // the level every mode starts at (from --bane when it names one)
};
extern ShellState shell;

// ---- Data folder and its files ----

// Sets the default high scores, makes the data folder under HOME, builds the paths and reads the high scores.
void init_data_folder();
// Reads the settings file's language code into shell.settings_language; the code, or null when there is none.
const char* load_settings_language();
// Writes the current language's code to the settings file.
void save_settings();
// Reads the own-levels file into the level table; 1 when it holds a level, else 0 with the built-in levels back.
int32_t load_own_levels();
// Puts the typed name and the play score into their row of the table, writes the file and returns to the title.
void finish_name_entry();
// Replaces the file at path by size bytes of data through a temporary file beside it; 0, or -1 with the old file kept.
int32_t write_file_safely(const char* path, const char* data, int32_t size);

// ---- Modes ----

// The four modes, in the order in which the first one asked for wins.
enum { MODE_HEADLESS_TEST, MODE_SOUND_TEST, MODE_TITLE_PICTURES, MODE_GAME };
// The mode the options and the environment ask for.
int32_t chosen_mode();
// Runs start-up after the level table is filled: data folder, language and one mode; the exit code.
int start_modes();
// Plays frames ticks from the script, writing pictures, the sound and the result line; the exit code.
int run_headless_test(int32_t frames, const char* script, const char* out_dir, int32_t start_level);
// Writes 20 seconds of each of songs 0, 1 and 2 to path as raw samples; the exit code.
int run_sound_test(const char* path);
// Writes the title screen at ticks 31 and 451 to file and to file + ".2.bmp" as BMP pictures; the exit code.
int run_title_pictures(const char* file);

// ---- Main loop and window names ----

// Runs the interactive game until the player quits; the controller open at the end, or null.
SDL_GameController* run_main_loop(SDL_Window* window, SDL_Renderer* renderer, uint32_t fullscreen,
                                  SDL_GameController* controller);
// Names the window through SDL and, on X11, as the four UTF-8 window-manager names.
void set_window_title(SDL_Window* window, const char* text);

// ---- Title screen ----

// The ticks each of the title's two panels shows, the help first and then the high scores.
enum { TICKS_PER_PANEL = 7 * TICKS_PER_SECOND };

// Where the title screen's pieces stand, in logical-screen pixels. At the top
// the Danish logo or the written title; below it the hero cheering beside
// the key, its pompom clear of the title's letters and the logo; the banner
// has the top bar to itself, above them all.
enum {
    TITLE_LOGO_Y = 52,           // top of the logo, centred on the screen
    TITLE_LINE_Y = 30,           // top of the written title
    TITLE_LINE_WIDTH = 640,      // the widest the written title may be
    TITLE_HERO_X = 360,          // the hero's half-size box before it is scaled about its centre
    TITLE_HERO_Y = 178,
    TITLE_KEY_X = 454,           // the key's box, likewise
    TITLE_KEY_Y = TITLE_HERO_Y + 10,
    BANNER_X = 254,              // the banner's two stripes, blue over yellow
    BANNER_W = 260,
    BANNER_STRIPE_H = 15,
    BANNER_BLUE_Y = 9,
    BANNER_YELLOW_Y = BANNER_BLUE_Y + BANNER_STRIPE_H,
    BANNER_LINE_Y = 12,          // top of the banner's text
};
constexpr float TITLE_HERO_SCALE = 2.0f, TITLE_KEY_SCALE = 1.3f;

// The title's two bands: the panel's, which the help and the high scores
// take in turn, and the invitation's, with the own-levels hint below it.
enum { PANEL_BAND_Y = 250, PANEL_BAND_HEIGHT = 300 };
enum { INVITATION_BAND_Y = 540, INVITATION_BAND_HEIGHT = 100, INVITATION_LINE_Y = 552, OWN_LEVELS_LINE_Y = 602 };
// The widest the credit line may be, on BOTTOM_LINE_Y.
enum { CREDIT_LINE_WIDTH = 728 };

// The help panel: the goal, the key lines one step apart, the language key.
enum { HELP_GOAL_Y = 280, HELP_KEYS_Y = 340, HELP_KEYS_STEP = 30, HELP_LANGUAGE_KEY_Y = 450 };

// The high-score panel: the heading, and the ten rows inside the band's edges
// and clear of the invitation. Each row's rank ends at ROW_RANK_X, its name
// begins at ROW_NAME_X, its score ends at ROW_SCORE_X and its level column
// ends at ROW_LEVEL_X, clear of the scores; a name shrinks to end a gap
// before its score.
enum { BEST_PLAYERS_LINE_Y = 272, ROWS_TOP = 316, ROW_HEIGHT = 21, ROW_LEVEL_WIDTH = 80 };
enum { ROW_RANK_X = 220, ROW_NAME_X = 240, ROW_SCORE_X = 470, ROW_LEVEL_X = 560, NAME_SCORE_GAP = 8 };

// The notices over the play scene, each a band with its lines: the pause,
// the game over (where the level-done panel stands) and the end of every
// level; and the name-entry panel with the tops of its lines.
enum { PAUSED_BAND_Y = 285, PAUSED_BAND_HEIGHT = 80, PAUSED_LINE_Y = 300 };
enum { GAME_OVER_BAND_Y = LEVEL_DONE_BAND_Y, GAME_OVER_BAND_HEIGHT = LEVEL_DONE_BAND_HEIGHT, GAME_OVER_LINE_Y = 296 };
enum { ALL_DONE_BAND_Y = 260, ALL_DONE_BAND_HEIGHT = 130, CONGRATULATIONS_LINE_Y = 272, ALL_KEYS_FOUND_LINE_Y = 326 };
// The widest the name-entry panel's texts may be is the panel less a margin at each side.
enum { NAME_PANEL_X = 84, NAME_PANEL_Y = 200, NAME_PANEL_W = 600, NAME_PANEL_H = 250 };
enum { NAME_PANEL_TEXT_WIDTH = NAME_PANEL_W - 24 };
enum { NAME_HEADING_LINE_Y = 216, NAME_POINTS_LINE_Y = 266, NAME_PROMPT_LINE_Y = 320, NAME_TYPED_LINE_Y = 360 };

// Starts decoding the pictures the title draws on worker threads, before the window exists.
void decode_title_pictures_ahead();
// Draws one frame of the title screen from shell.frame_counter, the high scores and the language; changes no state.
void draw_title();
