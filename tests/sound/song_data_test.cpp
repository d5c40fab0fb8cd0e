// The song table keeps the shape every song is written to.
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>
#include "sound/synth_internal.h"

namespace {

// Splits on single spaces and drops the empty token a leading, trailing or repeated space would
// make, so no token is empty or holds a space; empty text gives no tokens.
std::vector<std::string> tokens_of(const char* text)
{
    std::vector<std::string> tokens;
    std::string current;
    for (const char* p = text; *p; p++) {
        if (*p == ' ') {
            if (!current.empty())
                tokens.push_back(current);
            current.clear();
        } else {
            current += *p;
        }
    }
    if (!current.empty())
        tokens.push_back(current);
    return tokens;
}

// The number after '/' is the token's length in steps; a token without '/' counts as one step, and
// atoi gives 0 when no digits follow the slash.
int steps_of(const std::string& token)
{
    size_t slash = token.find('/');
    return slash == std::string::npos ? 1 : std::atoi(token.c_str() + slash + 1);
}

TEST(SongData, EveryTrackHasItsLengthInCharactersTokensAndSteps)
{
    struct Case { int song, track; uint32_t wave; float duty, volume; size_t chars, tokens; int steps; };
    const Case cases[] = {
        {0, 0, WAVE_TRIANGLE, 0.5f, 0.55f, 126, 25, 120}, {0, 1, WAVE_PULSE, 0.125f, 0.12f, 320, 64, 64},
        {0, 2, WAVE_TRIANGLE, 0.5f, 0.35f, 24, 4, 64},    {0, 3, WAVE_NOISE, 0.0f, 0.0f, 0, 0, 0},
        {1, 0, WAVE_PULSE, 0.25f, 0.22f, 199, 39, 128},   {1, 1, WAVE_PULSE, 0.125f, 0.08f, 646, 128, 128},
        {1, 2, WAVE_TRIANGLE, 0.5f, 0.45f, 320, 64, 128}, {1, 3, WAVE_NOISE, 0.0f, 0.25f, 36, 9, 16},
        {2, 0, WAVE_PULSE, 0.5f, 0.16f, 205, 41, 128},    {2, 1, WAVE_PULSE, 0.25f, 0.07f, 320, 64, 128},
        {2, 2, WAVE_TRIANGLE, 0.5f, 0.45f, 160, 32, 128}, {2, 3, WAVE_NOISE, 0.0f, 0.22f, 68, 17, 32},
        {3, 0, WAVE_PULSE, 0.25f, 0.25f, 71, 14, 76},     {3, 1, WAVE_TRIANGLE, 0.5f, 0.4f, 51, 10, 80},
        {4, 0, WAVE_TRIANGLE, 0.5f, 0.5f, 143, 28, 128},  {4, 1, WAVE_PULSE, 0.125f, 0.07f, 648, 128, 128},
        {4, 2, WAVE_TRIANGLE, 0.5f, 0.42f, 320, 64, 128}, {4, 3, WAVE_NOISE, 0.0f, 0.18f, 24, 6, 16},
        {5, 0, WAVE_PULSE, 0.25f, 0.2f, 175, 35, 128},    {5, 1, WAVE_PULSE, 0.125f, 0.07f, 640, 128, 128},
        {5, 2, WAVE_TRIANGLE, 0.5f, 0.45f, 240, 48, 128}, {5, 3, WAVE_NOISE, 0.0f, 0.2f, 36, 9, 16},
    };
    // Each case checks wave, duty and volume with exact equality, so the floats in the table must
    // be the same literals the song data holds.
    for (const Case& c : cases) {
        const SongTrack& t = songs[c.song].tracks[c.track];
        std::string where = "song " + std::to_string(c.song) + " track " + std::to_string(c.track);
        // This asserts even for cases with 0 characters, so a silent drum track such as song 0's
        // must be an empty string and not null.
        ASSERT_NE(t.notes, nullptr) << where;
        EXPECT_EQ(t.wave, c.wave) << where;
        EXPECT_EQ(t.duty, c.duty) << where;
        EXPECT_EQ(t.volume, c.volume) << where;
        EXPECT_EQ(std::strlen(t.notes), c.chars) << where;
        std::vector<std::string> tokens = tokens_of(t.notes);
        EXPECT_EQ(tokens.size(), c.tokens) << where;
        int steps = 0;
        for (const std::string& token : tokens)
            steps += steps_of(token);
        EXPECT_EQ(steps, c.steps) << where;
        // These checks are skipped for empty tracks, where c.chars - 1 would wrap around.
        if (c.chars) {
            // A track ends in exactly one space and never holds two in a row, so tokens_of finds
            // no empty tokens.
            EXPECT_EQ(t.notes[c.chars - 1], ' ') << where;
            EXPECT_EQ(std::strstr(t.notes, "  "), nullptr) << where;
        }
    }
    // Song 3 is the only one listed with two tracks: its tracks 2 and 3 are null, which
    // song_meetings-style readers and the drum test must step over through track_count.
    EXPECT_EQ(songs[3].track_count, 2);
    EXPECT_EQ(songs[3].tracks[2].notes, nullptr);
    EXPECT_EQ(songs[3].tracks[3].notes, nullptr);
}

TEST(SongData, TracksKeepTheirRangesLengthsAndAccidentals)
{
    // Melody, broken chords and bass: octaves and the note and rest lengths allowed.
    struct Rule { int low, high; int min_note, max_note; std::vector<int> note_lengths; int rest; };
    const Rule melody = {4, 6, 1, 16, {}, 4};
    // With rest at 0, any rest token with a length of one step or more fails the check.
    const Rule chords = {3, 5, 1, 1, {}, 0};
    const Rule chords_of_two = {3, 5, 2, 2, {}, 0};
    const Rule bass = {2, 3, 2, 16, {2, 4, 16}, 0};
    const Rule melody_without_rests = {4, 6, 1, 16, {}, 0};
    const Rule fanfare = {4, 6, 2, 16, {}, 0};
    const Rule fanfare_bass = {2, 3, 4, 16, {4, 16}, 0};
    struct Case { int song, track; const Rule* rule; bool ends_in_long_rest; };
    const Case cases[] = {
        {0, 0, &melody, false}, {0, 1, &chords, false}, {0, 2, &bass, false},
        {1, 0, &melody, false}, {1, 1, &chords, false}, {1, 2, &bass, false},
        {2, 0, &melody, false}, {2, 1, &chords_of_two, false}, {2, 2, &bass, false},
        {3, 0, &fanfare, true}, {3, 1, &fanfare_bass, true},
        {4, 0, &melody_without_rests, false}, {4, 1, &chords, false}, {4, 2, &bass, false},
        {5, 0, &melody, false}, {5, 1, &chords, false}, {5, 2, &bass, false},
    };
    for (const Case& c : cases) {
        std::vector<std::string> tokens = tokens_of(songs[c.song].tracks[c.track].notes);
        for (size_t k = 0; k < tokens.size(); k++) {
            const std::string& token = tokens[k];
            std::string where = "song " + std::to_string(c.song) + " track " + std::to_string(c.track) + ": " + token;
            int steps = steps_of(token);
            if (token[0] == 'r') {
                // Only the last token of a track marked ends_in_long_rest may rest for 32 steps;
                // every other rest must match the rule's rest length.
                int allowed = c.ends_in_long_rest && k + 1 == tokens.size() ? 32 : c.rule->rest;
                EXPECT_EQ(steps, allowed) << where;
                continue;
            }
            ASSERT_TRUE(token[0] >= 'a' && token[0] <= 'g') << where;
            size_t at = 1;
            // Sharps are allowed only on f and g, so a sharp on any other letter fails.
            if (token[1] == '#') {
                EXPECT_TRUE(token[0] == 'f' || token[0] == 'g') << where;
                at = 2;
            }
            // The octave is a single digit followed directly by '/', so every note must give its
            // length explicitly.
            ASSERT_TRUE(token[at] >= '0' && token[at] <= '9' && token[at + 1] == '/') << where;
            int octave = token[at] - '0';
            EXPECT_GE(octave, c.rule->low) << where;
            EXPECT_LE(octave, c.rule->high) << where;
            EXPECT_GE(steps, c.rule->min_note) << where;
            EXPECT_LE(steps, c.rule->max_note) << where;
            if (!c.rule->note_lengths.empty()) {
                bool listed = false;
                for (int length : c.rule->note_lengths)
                    listed = listed || steps == length;
                EXPECT_TRUE(listed) << where;
            }
        }
        if (c.ends_in_long_rest) {
            EXPECT_EQ(tokens.back(), "r/32");
        }
    }
}

// The melody's bars as rhythms: the lengths of its notes and rests (a rest
// marked r), one string per 16-step bar.
std::vector<std::string> bar_rhythms(const char* notes)
{
    std::vector<std::string> bars;
    std::string bar;
    int steps = 0;
    for (const std::string& token : tokens_of(notes)) {
        // A rest is written with an r before its length and a note as its length alone, so "c5/4
        // r/4 e5/8" becomes "4 r4 8".
        bar += (bar.empty() ? "" : " ") + std::string(token[0] == 'r' ? "r" : "") + std::to_string(steps_of(token));
        steps += steps_of(token);
        // A bar closes when the running total reaches a multiple of 16; a partial bar at the end
        // is never pushed.
        if (steps % 16 == 0) {
            bars.push_back(bar);
            bar.clear();
        }
    }
    return bars;
}

TEST(SongData, SongsOfOddFirstWorldLevelsSecondAndLaterWorldsShareNoBarRhythm)
{
    const int level_songs[] = {SONG_FIRST_WORLD_ODD, SONG_SECOND_WORLD, SONG_LATER_WORLDS};
    // Both orders of each distinct pair are checked, so every shared bar is reported from each
    // side.
    for (int a : level_songs)
        for (int b : level_songs) {
            if (a == b)
                continue;
            std::vector<std::string> theirs = bar_rhythms(songs[b].tracks[0].notes);
            for (const std::string& bar : bar_rhythms(songs[a].tracks[0].notes))
                EXPECT_EQ(std::find(theirs.begin(), theirs.end(), bar), theirs.end())
                    << "songs " << a << " and " << b << " share the bar " << bar;
        }
}

TEST(SongData, DrumTracksHoldOnlyKicksSnaresAndHiHats)
{
    for (int n = 0; n < SONG_COUNT; n++) {
        // Songs with fewer than four tracks have no drum track to check.
        if (songs[n].track_count < 4)
            continue;
        // Only the first character of each token is checked, so it must be k, s or h.
        for (const std::string& token : tokens_of(songs[n].tracks[3].notes))
            EXPECT_NE(std::string("ksh").find(token[0]), std::string::npos) << n << ": " << token;
    }
}

}  // namespace
