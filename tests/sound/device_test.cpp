// The audio device, its callback and the volumes.
#include <gtest/gtest.h>
#include <SDL.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>
#include <unistd.h>
#include "sound/synth_internal.h"

namespace {

// Every test starts with sound_reset(), so the globals it reads (music_volume, effect_voices,
// current_song and the gains) do not carry over from an earlier test.
struct Device : ::testing::Test {
    void SetUp() override { sound_reset(); }
};

// Something of every kind sounding: a song and two effects.
void start_busy_scene()
{
    // Resetting first means each call starts the same song and effects from the same state. That
    // lets a render made here serve as the expected output for a later callback or device run.
    sound_reset();
    play_music(1);
    play_effect(7);
    play_effect(10);
}

// The cases go past both ends of 0..100: 150 gives 1.5, and -20 and 250 give -0.2 and 2.5.
// set_volumes therefore divides by 100 and does not clamp. The float comparison is exact.
TEST_F(Device, VolumesAreGainsInPercentWithoutClamping)
{
    struct Case { int music, effects; float music_gain, effect_gain; };
    const Case cases[] = {
        {80, 100, 0.8f, 1.0f}, {0, 100, 0.0f, 1.0f}, {150, 0, 1.5f, 0.0f}, {-20, 250, -0.2f, 2.5f},
    };
    for (const Case& c : cases) {
        set_volumes(c.music, c.effects);
        EXPECT_EQ(music_volume, c.music_gain) << c.music;
        EXPECT_EQ(effect_volume, c.effect_gain) << c.effects;
    }
}

TEST_F(Device, MutedMusicRunsOnUnderTheEffects)
{
    // effect_alone is effect 6 with no song. It is the reference for the muted mix.
    std::vector<int16_t> effect_alone(30000), muted(30000), later(20000), unmuted(20000);
    play_effect(6);
    audio_render(effect_alone.data(), 30000);

    sound_reset();
    play_music(1);
    play_effect(6);
    // Muting after the song has started must remove the song from the mix completely, so the 30000
    // muted samples match the effect alone.
    set_volumes(0, 100);
    audio_render(muted.data(), 30000);
    EXPECT_EQ(muted, effect_alone);
    set_volumes(MUSIC_ON_PERCENT, 100);
    audio_render(later.data(), 20000);

    // This reference run plays the song alone at the volumes sound_reset leaves. Effect 6 lasts
    // 24000 samples, so it has ended by sample 30000, and later must hold the song's samples
    // 30000..49999. That shows the song kept running while muted.
    sound_reset();
    play_music(1);
    audio_render(muted.data(), 30000);
    audio_render(unmuted.data(), 20000);
    EXPECT_EQ(later, unmuted) << "the song comes back where it has got to";
}

// Switching the music off or on fades it over at most 5 ms instead of a
// jump that clicks; once there, the samples are those of a gain set at once.
TEST_F(Device, MusicSwitchFadesWithoutAJump)
{
    // Per the comment above, 240 samples are the 5 ms, and the 144 below are 3 ms: 48 samples per
    // millisecond.
    const int before = 30000, fade = 240, after = 4000;
    std::vector<int16_t> full(before + fade + after), lead(before), faded(fade + after);
    play_music(1);
    audio_render(full.data(), (int)full.size());

    struct Case { const char* what; int from, to; };
    const Case cases[] = {{"off", MUSIC_ON_PERCENT, 0}, {"on", 0, MUSIC_ON_PERCENT}};
    for (const Case& c : cases) {
        sound_reset();
        play_music(1);
        set_volumes(c.from, 100);
        audio_render(lead.data(), before);
        // fade_music sets music_volume, the target, at once. The gain actually applied,
        // music_gain, moves towards it over the fade.
        fade_music(c.to);
        EXPECT_EQ(music_volume, c.to / 100.0f) << c.what << ": the wanted gain is taken at once";
        audio_render(faded.data(), (int)faded.size());
        // The gain each loud sample shows, against the song at 80 %, moves
        // no faster than from silence to full in 3 ms: a jump would not.
        float gain = c.from / 100.0f;
        // Starting at -1 gives the first loud sample at index k an allowance of (k + 1) / 144.
        int at = -1;
        for (int k = 0; k < fade + after; k++) {
            // Quiet samples are skipped because, near zero, rounding would dominate the ratio
            // faded/full.
            if (std::abs(full[before + k]) < 2000)
                continue;
            float shown = (float)faded[k] / (float)full[before + k] * MUSIC_ON_VOLUME;
            // The gain may change by at most the samples elapsed since the last loud sample
            // divided by 144, plus 0.01 for rounding. For example, 72 samples apart allows 0.51.
            ASSERT_LE(std::abs(shown - gain), (float)(k - at) / 144.0f + 0.01f) << c.what << " at sample " << k;
            gain = shown;
            at = k;
        }
        // The reference run jumps to the target with set_volumes exactly 240 samples in. Matching
        // it means the fade ended within the window and landed on the target exactly.
        std::vector<int16_t> settled(faded.begin() + fade, faded.end());
        std::vector<int16_t> set_at_once(after);
        sound_reset();
        play_music(1);
        set_volumes(c.from, 100);
        audio_render(lead.data(), before);
        std::vector<int16_t> skip(fade);
        audio_render(skip.data(), fade);
        set_volumes(c.to, 100);
        audio_render(set_at_once.data(), after);
        EXPECT_EQ(settled, set_at_once) << c.what;
        // After set_volumes, the applied gain already equals the wanted gain, with no fade.
        EXPECT_EQ(music_gain, music_volume) << c.what;
    }
}

// The callback's length is in bytes. 2048 bytes are 1024 int16 samples, and for 2049 the odd last
// byte must stay untouched.
TEST_F(Device, CallbackFillsWholeSamplesOfTheBuffer)
{
    std::vector<int16_t> expected(1024);
    start_busy_scene();
    audio_render(expected.data(), 1024);
    for (int len : {2048, 2049}) {
        start_busy_scene();
        // The extra 0xAB byte lies past len for 2048 and is the odd byte for 2049. Either way it
        // must keep its fill.
        std::vector<uint8_t> stream(len + 1, 0xAB);
        audio_callback(nullptr, stream.data(), len);
        EXPECT_EQ(std::memcmp(stream.data(), expected.data(), 2048), 0) << len;
        EXPECT_EQ(stream[2048], 0xAB) << len;
    }
}

TEST_F(Device, NoDeviceLeavesTheGameSilentAndTheCallsSafe)
{
    // An unknown driver name makes SDL fail to start audio, so audio_open finds no device.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_NE(SDL_InitSubSystem(SDL_INIT_AUDIO), 0);
    audio_open();
    EXPECT_EQ(audio_device, 0u);
    play_music(2);
    play_effect(3);
    set_volumes(50, 60);
    // Without a device the calls still record their state: the song, the effect in voice 0 and the
    // music gain.
    EXPECT_EQ(current_song, 2);
    EXPECT_EQ(effect_voices[0].effect, &sound_effects[3]);
    EXPECT_EQ(music_volume, 0.5f);
    std::vector<int16_t> out(1024);
    // Rendering must still work without a device.
    audio_render(out.data(), 1024);
    SDL_Quit();
}

// Returns an empty vector when the file cannot be opened, as before the disk driver has created
// it. The wait loop below relies on that.
std::vector<uint8_t> read_whole(const std::string& path)
{
    std::vector<uint8_t> bytes;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        uint8_t chunk[4096];
        size_t got;
        while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0)
            bytes.insert(bytes.end(), chunk, chunk + got);
        std::fclose(f);
    }
    return bytes;
}

TEST_F(Device, CallbackOfARealDeviceDeliversWhatTheSynthesiserRenders)
{
    char folder[] = "/tmp/frostova-sound-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    std::string path = std::string(folder) + "/out.raw";
    // SDL's disk driver writes each callback buffer to SDL_DISKAUDIOFILE, waiting
    // SDL_DISKAUDIODELAY milliseconds between buffers.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "2", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();

    // The scene is set before the device opens, so the first callback renders it from its start.
    start_busy_scene();
    audio_open();
    ASSERT_NE(audio_device, 0u) << SDL_GetError();
    // The target is 16 buffers of 2048 bytes. The loop polls every 10 ms and gives up after 30000
    // ms.
    const size_t wanted = 16 * 2048;
    for (int wait = 0; wait < 30000 && read_whole(path).size() < wanted; wait += 10)
        SDL_Delay(10);

    // Calls from this thread now go through the device's lock.
    play_effect(5);
    // Which voice effect 5 gets depends on how far the callback has rendered, so any voice is
    // accepted.
    bool started = false;
    for (const Voice& v : effect_voices)
        started = started || v.effect == &sound_effects[5];
    EXPECT_TRUE(started);
    // The device is closed before the file is read, so no callback writes during the comparison.
    // Zeroing audio_device marks it as gone for later calls.
    SDL_CloseAudioDevice(audio_device);
    audio_device = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);

    std::vector<uint8_t> bytes = read_whole(path);
    ASSERT_GE(bytes.size(), wanted);
    // Before the device is started SDL may write silent buffers of its own.
    size_t start = 0;
    while (start + 2048 <= bytes.size() &&
           std::all_of(bytes.begin() + start, bytes.begin() + start + 2048, [](uint8_t b) { return b == 0; }))
        start += 2048;
    // At most two leading silent buffers are tolerated.
    ASSERT_LE(start, 2 * 2048u);
    // wanted / 2 is 16384 int16 samples, a fresh render of the same scene.
    std::vector<int16_t> expected(wanted / 2);
    start_busy_scene();
    audio_render(expected.data(), (int)expected.size());
    ASSERT_GE(bytes.size() - start, wanted);
    EXPECT_EQ(std::memcmp(bytes.data() + start, expected.data(), wanted), 0);

    std::remove(path.c_str());
    rmdir(folder);
}

}  // namespace
