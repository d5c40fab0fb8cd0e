// The synthesiser's voices, tables, state and inner steps: used by the files
// of the sound folder, its tables under data/sound/ and the tests and
// benchmarks that pin them, never by the rest of the game.
#pragma once
#include "sound/sound.h"

enum { MUSIC_VOICES = 4, EFFECT_VOICES = 4, EFFECT_COUNT = 16, SONG_COUNT = 6 };

// The waveforms a tone is made of; a song track of noise is its drums.
enum : uint32_t {
    WAVE_PULSE = 0,
    WAVE_TRIANGLE = 1,
    WAVE_NOISE = 2,
    WAVE_SAW = 3,  // and any number not named here
};

// One tone generator; phase and the noise fields run on from tone to tone.
struct Oscillator {
    uint32_t active;      // 1 while the tone sounds
    uint32_t wave;        // a WAVE_ code
    double phase;         // 0 <= phase < 1 (not used by noise)
    double f_start;       // Hz at the first sample
    double f_end;         // Hz towards which the tone slides over its length
    float duty;           // pulse: the part of the period at +1
    float amp_start;
    float amp_end;
    int32_t length;       // samples
    int32_t pos;          // samples produced so far
    uint32_t noise_seed;
    float noise_value;    // the value being held, -1 <= v < 1
    int32_t noise_hold;   // samples since the value was renewed
    float vibrato;        // depth in semitones; 0 = none
};

struct EffectSegment {
    uint32_t wave;  // a WAVE_ code
    float f_start;
    float f_end;
    float ms;       // lasts ms * 48 samples
    float volume;   // falls linearly to volume * 0.7 over the segment
    float duty;
};

struct SoundEffect {
    int32_t segment_count;  // 1..6
    EffectSegment segments[6];
};

struct SongTrack {
    uint32_t wave;       // WAVE_PULSE, WAVE_TRIANGLE or, for the drums, WAVE_NOISE
    float duty;
    float volume;
    const char* notes;   // note text; null for a track the song does not have
};

struct Song {
    int32_t tempo;        // quarter notes per minute
    int32_t track_count;  // 2 or 4
    SongTrack tracks[4];
};

// A music voice reads its track through cursor and counts note_left down;
// an effect voice plays effect (null = free), segment by segment.
struct Voice {
    union {
        const char* cursor;
        const SoundEffect* effect;
    };
    union {
        int32_t note_left;
        int32_t segment;
    };
    int32_t segment_left;
    Oscillator osc;
};

extern const SoundEffect sound_effects[EFFECT_COUNT];
extern const Song songs[SONG_COUNT];

// The synthesiser state; the main thread changes it only under the device lock.
extern Voice music_voices[MUSIC_VOICES];
extern Voice effect_voices[EFFECT_VOICES];
extern int32_t current_song;       // SONG_NONE = no music
extern double samples_per_step;    // one sixteenth note of the current song
extern float music_volume;        // the music gain asked for
extern float music_gain;          // the music gain sounding now, on its way to music_volume
extern float effect_volume;
extern uint32_t audio_device;      // the open SDL audio device, 0 = none

// SDL's audio callback: fills len bytes of stream with audio_render.
void audio_callback(void* userdata, uint8_t* stream, int len);

// The game never calls the two below: its music is switched with fade_music
// and its synthesiser starts once, as the program does. They let a test or a
// benchmark set both gains at once and begin again from a fresh synthesiser.

// Sets the music and effect gains in percent, at once.
void set_volumes(int music_percent, int effect_percent);

// Puts the synthesiser back as at program start (the device is left as it is).
void sound_reset();

// The vibrato depth, in semitones, that long notes carry.
constexpr float NOTE_VIBRATO = 0.12f;

// Semitones above c of each note letter, by letter from 'a'.
extern const int32_t note_semitones[7];

// Produces the next sample of one oscillator and advances it by one sample.
float voice_sample(Oscillator* osc);

// Reads a music voice's next token of track and loads its oscillator.
void read_token(Voice* voice, const SongTrack* track);
