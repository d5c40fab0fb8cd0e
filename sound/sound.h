// Sound: the synthesiser, the 16 effects, the 6 songs and the audio device.
// This is what the rest of the game uses; the synthesiser's voices, songs and
// state are sound/'s own (sound/synth_internal.h).
#pragma once
#include <cstdint>

enum { SAMPLE_RATE = 48000 };

// The music's volume while it is switched on, and that as the gain it gives,
// which is also the gain the synthesiser starts with.
enum { MUSIC_ON_PERCENT = 80 };
constexpr float MUSIC_ON_VOLUME = (float)MUSIC_ON_PERCENT / 100.0f;

// Sound effects, by what they sound for.
enum {
    EFFECT_JUMP = 0,         // the hero takes off
    EFFECT_MAKE_ICE = 1,     // an ice block is made
    EFFECT_SHATTER = 2,      // an ice block or a falling icicle breaks
    EFFECT_BUMP = 3,         // the hero's head or action meets something it cannot change
    EFFECT_CRACK = 4,        // an ice block cracks; an icicle starts shaking
    EFFECT_PICK_UP = 5,      // an item is taken
    EFFECT_KEY = 6,          // the key is taken
    EFFECT_DOOR = 7,         // the hero goes through the door
    EFFECT_DEATH = 8,        // the hero dies
    EFFECT_THROW = 9,        // a snowball is thrown
    EFFECT_KILL = 10,        // a snowball kills an enemy
    EFFECT_EXTRA_LIFE = 11,  // a life is won
    EFFECT_TIME = 12,        // time runs short; the hourglass or the snowflake is taken
    EFFECT_THREAT = 13,      // a portal sends an enemy; a polar bear charges
    EFFECT_BONUS = 14,       // the bonus counts over into the score
    EFFECT_MENU = 15,        // a menu action
};

// Songs, by where they play; SONG_NONE stops the music.
enum {
    SONG_NONE = -1,
    SONG_TITLE = 0,         // the title screen
    SONG_FIRST_WORLD_EVEN = 1,  // the first world's levels at even indexes of the table
    SONG_FIRST_WORLD_ODD = 2,   // and at odd ones
    SONG_ALL_DONE = 3,      // the fanfare after the last level
    SONG_SECOND_WORLD = 4,  // the levels of the second world
    SONG_LATER_WORLDS = 5,  // the levels of every world after it
};

// Starts sound effect n (an EFFECT_ code; any other number is ignored).
void play_effect(int n);

// Selects song n (a SONG_ code); any other number stops the music.
void play_music(int n);

// Moves the music gain to percent over a few milliseconds, as a switch of the music should.
void fade_music(int music_percent);

// Writes n samples to out, advancing the synthesiser; takes no lock.
void audio_render(int16_t* out, int n);

// Opens and starts the default playback device; without one the game is silent.
void audio_open();
