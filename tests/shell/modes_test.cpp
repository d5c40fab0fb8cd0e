// Which mode the program runs, the sound test's file, the game's start
// through SDL's dummy drivers, and the data folder seen from outside.
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include "run.h"

namespace {

// Two runs into different files must give identical bytes. The 5760000 bytes are three parts of
// 1920000, one per song.
TEST(SoundTest, WritesTwentySecondsOfThreeSongsTheSameEveryRun)
{
    TempDir t;
    Outcome first = run_game(t.path, {}, {"OLPI_LYDPROEVE=" + t.path + "/a.raw"});
    Outcome second = run_game(t.path, {}, {"OLPI_LYDPROEVE=" + t.path + "/b.raw"});
    EXPECT_EQ(first.code, 0);
    EXPECT_EQ(second.code, 0);
    EXPECT_EQ(first.out, "");
    std::string a = read_text(t.path + "/a.raw");
    EXPECT_EQ(a.size(), 5760000u);
    EXPECT_TRUE(a == read_text(t.path + "/b.raw"));
    // Each song's 20 seconds hold sound.
    for (size_t song = 0; song < 3; song++) {
        // Song s fills bytes s*1920000 up to (s+1)*1920000, so song 2 starts at 3840000.
        // find_first_not_of('\0') is npos only when the whole part is zero bytes.
        std::string part = a.substr(song * 1920000, 1920000);
        EXPECT_NE(part.find_first_not_of('\0'), std::string::npos) << "song " << song;
    }
}

TEST(SoundTest, UnwritableFileIsReported)
{
    TempDir t;
    const std::string path = t.path + "/no-such-folder/x.raw";
    Outcome r = run_game(t.path, {}, {"OLPI_LYDPROEVE=" + path});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "Kan ikke skrive " + path + ": No such file or directory\n");
    // The failed write must not create the missing folder on the way.
    EXPECT_FALSE(file_exists(t.path + "/no-such-folder"));
}

// Which of the modes runs when several are asked for: the headless test
// prints its line, the sound test writes its file, the game prints nothing.
TEST(Modes, FirstMatchWins)
{
    struct Case {
        const char* what;
        std::vector<std::string> args;
        bool sound_env;
        const char* mode;
    } cases[] = {
        {"all three", {"--test", "1", "--titelbillede", "t.bmp"}, true, "headless"},
        {"negative frame count", {"--test", "-2"}, true, "headless"},
        {"frame count 0", {"--test", "0"}, true, "sound"},
        {"frame count no number", {"--test", "abc"}, true, "sound"},
        {"sound before title pictures", {"--titelbillede", "t.bmp"}, true, "sound"},
        {"no number and no sound: the game", {"--test", "abc"}, false, "game"},
    };
    // Each case gets its own folder and level. The table expects a count of 0, or one with no
    // number, to fall through to the sound test, while -2 still picks the headless test.
    for (const Case& c : cases) {
        TempDir t;
        write_text(t.path + "/walk.baner", walk_level);
        std::vector<std::string> args = c.args;
        // --baner walk.baner goes first, so every case has a level; the case's own arguments
        // follow it.
        args.insert(args.begin(), {"--baner", "walk.baner"});
        std::vector<std::string> env;
        if (c.sound_env)
            env.push_back("OLPI_LYDPROEVE=" + t.path + "/s.raw");
        bool game = std::string(c.mode) == "game";
        // Only the game never ends by itself, so it is stopped by TERM after 3 seconds; the other
        // modes finish on their own.
        Outcome r = game ? run_game_then_quit(3, t.path, args, env) : run_game(t.path, args, env);
        // The mode is judged by its effects, in this order: any standard output means headless,
        // otherwise the existence of s.raw means sound, otherwise the game.
        std::string mode = !r.out.empty() ? "headless" : file_exists(t.path + "/s.raw") ? "sound" : "game";
        EXPECT_EQ(r.code, 0) << c.what;
        EXPECT_EQ(mode, c.mode) << c.what;
        // Any output there is must begin with the headless result line's "tilstand".
        EXPECT_EQ(r.out.empty() || r.out.rfind("tilstand", 0) == 0, true) << c.what;
    }
}

// The sound test then names a file that cannot be written.
TEST(Modes, EmptySoundVariableStillChoosesTheSoundTest)
{
    TempDir t;
    // The variable is set but empty: its presence, not its value, picks the sound test, and the
    // message quotes the empty name as "".
    Outcome r = run_game(t.path, {}, {"OLPI_LYDPROEVE="});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "Kan ikke skrive \"\": No such file or directory\n");
}

TEST(Game, StartsAndEndsThroughTheDummyDrivers)
{
    TempDir t;
    // timeout keeps the game's own status, so code 0 shows that TERM ends the game normally.
    Outcome r = run_game_then_quit(3, t.path, {"--skala", "1"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
}

TEST(Game, FailedStartOfSdlIsReported)
{
    struct Case {
        const char* what;
        std::vector<std::string> args;
        std::vector<std::string> env;
    } cases[] = {
        {"no video driver", {}, {"SDL_VIDEODRIVER=no-such-driver"}},
        {"window too large", {"--skala", "100000"}, {}},
        // 768 times these leaves the 32-bit range: no overflow, just a refusal.
        {"scale past the width's range", {"--skala", "2796203"}, {}},
        {"largest scale", {"--skala", "2147483647"}, {}},
    };
    for (const Case& c : cases) {
        TempDir t;
        Outcome r = run_game(t.path, c.args, c.env);
        EXPECT_EQ(r.code, 1) << c.what;
        // rfind at position 0 tests for the "SDL: " prefix.
        EXPECT_EQ(r.err.rfind("SDL: ", 0), 0u) << c.what << ": " << r.err;
        EXPECT_EQ(r.err.back(), '\n') << c.what;
    }
}

TEST(Modes, LevelTextWithoutLevelsStartsNoPlayInAnyMode)
{
    TempDir t;
    // A level text holding only a comment line yields no levels.
    write_text(t.path + "/empty.baner", "# nothing here\n");
    EXPECT_EQ(run_game_then_quit(3, t.path, {"--baner", "empty.baner"}).code, 0);
    Outcome sound = run_game(t.path, {"--baner", "empty.baner"}, {"OLPI_LYDPROEVE=" + t.path + "/s.raw"});
    EXPECT_EQ(sound.code, 0);
    // The sound test still writes its full 5760000 bytes.
    EXPECT_EQ(file_size(t.path + "/s.raw"), 5760000);
}

// Without HOME, or with an empty one, no data folder is made anywhere the
// run could reach and the modes still run.
TEST(DataFolder, NoHomeMeansNoDataFiles)
{
    // "-u HOME" is read by run_command as an unset, so HOME is gone; "HOME=" keeps it but empty.
    for (const char* home : {"-u HOME", "HOME="}) {
        TempDir t;
        write_text(t.path + "/walk.baner", walk_level);
        Outcome r = run_game(t.path, {"--baner", "walk.baner", "--test", "1"}, {home});
        EXPECT_EQ(r.code, 0) << home;
        EXPECT_EQ(r.out, "tilstand 0, bane 1, point 0, liv 3\n") << home;
        EXPECT_FALSE(file_exists(t.path + "/.local")) << home;
        // This is the path an empty HOME would lead to once the data suffix is joined to it.
        EXPECT_FALSE(file_exists("/.local/share/frostova")) << home;
    }
}

TEST(DataFolder, FirstStartMakesTheFoldersButNoFiles)
{
    TempDir t;
    write_text(t.path + "/walk.baner", walk_level);
    // With no env words, run_command points HOME at t.path, so the data folders are made under it.
    Outcome r = run_game(t.path, {"--baner", "walk.baner", "--test", "1"}, {});
    EXPECT_EQ(r.code, 0);
    for (const char* folder : {"/.local", "/.local/share", "/.local/share/frostova"}) {
        struct stat st;
        // ASSERT stops the test here, because S_ISDIR on a stat that failed would read an unset
        // mode.
        ASSERT_EQ(stat((t.path + folder).c_str(), &st), 0) << folder;
        EXPECT_TRUE(S_ISDIR(st.st_mode)) << folder;
    }
    // A run of the headless test writes neither the records nor the settings file, so only the
    // folders may exist.
    EXPECT_FALSE(file_exists(t.path + "/.local/share/frostova/rekorder.txt"));
    EXPECT_FALSE(file_exists(t.path + "/.local/share/frostova/indstillinger.txt"));
}

}  // namespace
