// Texts: the 32 languages with their 118 messages, the choice of language,
// message references, short formatted numbers and the drawing of translated
// texts.
#pragma once
#include <cstdint>
#include <initializer_list>

enum { LANGUAGE_COUNT = 32, MESSAGE_COUNT = 118 };
// Danish is the levels' own language: its texts of the built-in names are the names the level files hold.
enum { LANGUAGE_DANISH = 0, LANGUAGE_ENGLISH = 5 };

// The messages the game draws, by number.
enum {
    MSG_TITLE = 0,
    MSG_BANNER = 1,
    MSG_LANGUAGE_NAME = 2,
    MSG_GOAL = 3,
    MSG_KEYS_FIRST = 4,  // three lines of keys, 4 to 6
    MSG_KEYS_LAST = 6,
    MSG_LANGUAGE_KEY = 7,
    MSG_BEST_PLAYERS = 8,
    MSG_ROW_LEVEL = 9,
    MSG_PRESS_ENTER = 10,
    MSG_OWN_LEVELS = 11,
    MSG_CREDIT = 13,
    MSG_ALL_LEVELS_DONE = 14,  // heads the name entry
    MSG_NEW_HIGH_SCORE = 15,
    MSG_POINTS = 16,
    MSG_TYPE_NAME = 17,
    MSG_PAUSED = 20,
    MSG_GAME_OVER = 21,
    MSG_CONGRATULATIONS = 22,
    MSG_ALL_KEYS_FOUND = 23,
    MSG_SCORE = 24,
    MSG_BONUS = 25,
    MSG_LEVEL_NUMBER = 26,
    MSG_WORLD = 27,
    MSG_READY = 28,
    MSG_LEVEL_DONE = 29,
    MSG_BONUS_ADDED = 30,
    MSG_FROZEN = 31,
    MSG_FIRST_BUILTIN_NAME = 32,  // the built-in world and level names, 32 to 58
    MSG_LAST_BUILTIN_NAME = 58,
};

// The code of language index (0..31).
const char* language_code(int32_t index);

// The text picture file of language index (0..31), a PNG, and its length in bytes: for decoding it ahead.
const unsigned char* language_picture_file(int32_t index, int32_t* length);

// The current language.
int32_t get_language();

// Makes index the current language when it is 0..31; otherwise changes nothing.
void set_language(int32_t index);

// Whether language index's text picture is ready to draw without waiting; if not, starts making it ready off the main thread.
bool language_picture_ready(int32_t index);

// The locale banner flag, 0 or 1.
uint32_t locale_banner_flag();

// Chooses the language at start-up from a code (or null), the desktop's locales and the environment.
void choose_language(const char* code);

// n in decimal, in the next of 16 rotating buffers: good until 16 more such texts are made.
char* num_text(int32_t n);

// The message reference to message n, which the drawing of a name or an argument draws as that message; in the next rotating buffer.
char* msg_ref_text(int32_t n);

// Message 0 of the current language: the game's title.
const char* current_title();

// The message reference of a built-in level or world name, else name itself.
const char* level_name_ref(const char* name);

// ---- Translated-text drawing ----
// Messages are drawn from the current language's text picture; placeholders
// {1}..{4} take the arguments (plain text in the glyph font, or a message
// reference drawn as that message). Arguments travel with their count, so a
// placeholder nobody filled is empty, never a stray read. big: 0 small, else
// big; align: 1 centred on x, 2 right end at x, anything else left end at x.

// Draws message id with its top at y, shrunk to max_width when wider (no limit when 0 or less), with the arguments given in braces; the width drawn.
int32_t draw_message_fit(int32_t id, int32_t x, int32_t y, int32_t big, int32_t align, uint32_t colour, int32_t max_width,
                         std::initializer_list<const char*> args = {});
// draw_message_fit with the room between the side frames (716) as the width.
int32_t draw_message(int32_t id, int32_t x, int32_t y, int32_t big, int32_t align, uint32_t colour,
                     std::initializer_list<const char*> args = {});
// Draws a level or world name: a message reference as that message, anything else in the glyph font.
void draw_name(const char* name, int32_t x, int32_t y, int32_t big, int32_t align, uint32_t colour);
// draw_name shrunk to max_width when wider, the glyph text as a message would be.
void draw_name_fit(const char* name, int32_t x, int32_t y, int32_t big, int32_t align, uint32_t colour,
                   int32_t max_width);
// Draws plain text in the glyph font, never as a message reference, shrunk to max_width as draw_name_fit shrinks it.
void draw_text_fit(const char* text, int32_t x, int32_t y, int32_t big, int32_t align, uint32_t colour,
                   int32_t max_width);
