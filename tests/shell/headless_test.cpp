// The headless test run as the real program: its pictures, its sound, its
// result line and the script that drives it.
#include <gtest/gtest.h>
#include <SDL.h>
#include <dirent.h>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include "run.h"

namespace {

// The frame numbers of the f%05d.bmp pictures in a folder.
std::set<int> pictures_in(const std::string& dir)
{
    std::set<int> frames;
    DIR* d = opendir(dir.c_str());
    while (dirent* e = d ? readdir(d) : nullptr) {
        int frame;
        char tail[8] = "";
        if (sscanf(e->d_name, "f%d.%4s", &frame, tail) == 2 && std::string(tail) == "bmp")
            frames.insert(frame);
    }
    if (d)
        closedir(d);
    return frames;
}

TEST(HeadlessTest, OneFrameWritesItsPictureSoundAndResult)
{
    TempDir t;
    Outcome r = run_game(t.path, {"--test", "1"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "tilstand 0, bane 1, point 0, liv 3\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(pictures_in(t.path), std::set<int>{0});
    EXPECT_EQ(file_size(t.path + "/lyd.raw"), 1600);

    SDL_Surface* picture = SDL_LoadBMP((t.path + "/f00000.bmp").c_str());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->w, 768);
    EXPECT_EQ(picture->h, 672);
    // The play scene is drawn: the picture is not one flat colour.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ABGR8888, 0);
    const uint32_t* px = (const uint32_t*)rgba->pixels;
    std::set<uint32_t> colours(px, px + rgba->w * rgba->h);
    EXPECT_GT(colours.size(), 16u);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(picture);

    struct stat st;
    ASSERT_EQ(stat((t.path + "/.local/share/frostova").c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
}

TEST(HeadlessTest, NegativeFrameCountPlaysNothing)
{
    TempDir t;
    write_text(t.path + "/walk.baner", walk_level);
    Outcome r = run_game(t.path, {"--baner", "walk.baner", "--test", "-5"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "tilstand 0, bane 1, point 0, liv 3\n");
    EXPECT_TRUE(pictures_in(t.path).empty());
    EXPECT_EQ(file_size(t.path + "/lyd.raw"), 0);
}

TEST(HeadlessTest, ScriptChoosesPicturesLineByLine)
{
    TempDir t;
    write_text(t.path + "/walk.baner", walk_level);
    write_text(t.path + "/script.txt",
               "3 0 s\n"                          // a picture
               "-1 0 s\n"                         // frame out of range
               "200000 0 s\n"                     // frame out of range
               "7\n"                              // one number only
               "x 0 s\n"                          // no number
               "5 0 s\n5 0\n"                     // the later line for frame 5 wins
               "4 0 x\n"                          // another marker asks for no picture
               + std::string(127, ' ') + "6 0 s\n"  // a long line read in two pieces
               "  8   0   s   trailing words\n"); // blanks before and between
    Outcome r = run_game(t.path, {"--baner", "walk.baner", "--test", "12", "--script", "script.txt"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(pictures_in(t.path), (std::set<int>{3, 6, 8, 11}));
    EXPECT_EQ(file_size(t.path + "/lyd.raw"), 12 * 1600);
}

TEST(HeadlessTest, MissingScriptCountsAsEmpty)
{
    TempDir t;
    write_text(t.path + "/walk.baner", walk_level);
    Outcome r = run_game(t.path, {"--baner", "walk.baner", "--test", "3", "--script", "no-such-script"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "tilstand 0, bane 1, point 0, liv 3\n");
    EXPECT_EQ(pictures_in(t.path), std::set<int>{2});
}

// Holding right walks the hero over the key to the door: the script's bits
// reach play, and the only level ends with all levels done.
TEST(HeadlessTest, HeldKeysOfTheScriptDrivePlay)
{
    TempDir t;
    write_text(t.path + "/walk.baner", walk_level);
    std::string script;
    for (int f = 0; f < 1200; f++)
        script += std::to_string(f) + " 1\n";
    write_text(t.path + "/script.txt", script);
    Outcome r = run_game(t.path, {"--baner", "walk.baner", "--test", "1200", "--script", "script.txt"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out.rfind("tilstand 5, bane 1, point ", 0), 0u) << r.out;
    EXPECT_NE(r.out.find(", liv 3\n"), std::string::npos) << r.out;
}

TEST(HeadlessTest, OutputFolderTakesEveryFile)
{
    TempDir t;
    write_text(t.path + "/walk.baner", walk_level);
    mkdir((t.path + "/ud").c_str(), 0755);
    Outcome r = run_game(t.path, {"--baner", "walk.baner", "--test", "2", "--ud", "ud"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(pictures_in(t.path + "/ud"), std::set<int>{1});
    EXPECT_EQ(file_size(t.path + "/ud/lyd.raw"), 3200);
    EXPECT_TRUE(pictures_in(t.path).empty());
    EXPECT_FALSE(file_exists(t.path + "/lyd.raw"));
}

// An output folder so long that the file names would be cut is not written
// to at all (the cut name would be a file beside it): the whole name is
// reported as a file that cannot be written.
TEST(HeadlessTest, OutputPathsThatDoNotFitAreNotUsed)
{
    TempDir t;
    write_text(t.path + "/walk.baner", walk_level);
    std::string dir = t.path + std::string(599 - t.path.size() - 3, '/') + "cut";
    ASSERT_EQ(dir.size(), 599u);
    Outcome r = run_game(t.path, {"--baner", "walk.baner", "--test", "1", "--ud", dir});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "tilstand 0, bane 1, point 0, liv 3\n");
    EXPECT_EQ(r.err, "Kan ikke skrive " + dir + "/f00000.bmp: File name too long\n");
    EXPECT_FALSE(file_exists(t.path + "/cut"));
}

// Sound is kept for the first 36,000 frames only, and frames past the
// script tables hold no keys and ask for no picture.
TEST(HeadlessTest, LongRunKeepsTheFirstTenMinutesOfSound)
{
    TempDir t;
    write_text(t.path + "/walk.baner", walk_level);
    write_text(t.path + "/script.txt", "199999 1 s\n");
    Outcome r = run_game(t.path, {"--baner", "walk.baner", "--test", "200003", "--script", "script.txt"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(file_size(t.path + "/lyd.raw"), 57600000);
    EXPECT_EQ(pictures_in(t.path), (std::set<int>{199999, 200002}));
}

// Portals send enemies off in a direction drawn by chance; the headless test
// draws from a fixed seed, so two runs of one script agree picture for picture.
TEST(HeadlessTest, PortalLevelGivesTheSamePicturesOnEveryRun)
{
    const char* const portals_level =
        "[bane 1]\nnavn Porte\ntid 999\nfelter\n"
        "P.....P.....P.P\n...............\n...............\n...............\n"
        "...............\n...............\n...............\n...............\n"
        "...............\n...............\n...............\n"
        "T.....K.......D\n"
        "portal 6,3 flagermus 2\n";
    TempDir t;
    write_text(t.path + "/porte.baner", portals_level);
    write_text(t.path + "/script.txt", "900 0 s\n1500 0 s\n");
    std::string pictures[2], results[2];
    for (int run = 0; run < 2; run++) {
        if (run == 1)
            sleep(1);  // another second: a seed from the clock would differ
        std::string folder = t.path + "/run" + std::to_string(run);
        mkdir(folder.c_str(), 0755);
        Outcome r = run_game(t.path, {"--baner", "porte.baner", "--test", "2100", "--script", "script.txt", "--ud",
                                      folder});
        EXPECT_EQ(r.code, 0);
        results[run] = r.out;
        for (const char* name : {"/f00900.bmp", "/f01500.bmp", "/f02099.bmp"})
            pictures[run] += read_text(folder + name);
    }
    EXPECT_EQ(results[0], results[1]);
    EXPECT_EQ(pictures[0].size(), 3u * 2064506);
    EXPECT_TRUE(pictures[0] == pictures[1]) << "the pictures differ from run to run";
}

TEST(HeadlessTest, LevelTextWithoutLevelsNeverStartsPlay)
{
    TempDir t;
    write_text(t.path + "/empty.baner", "# only a comment\n");
    Outcome r = run_game(t.path, {"--baner", "empty.baner", "--test", "5"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "tilstand 0, bane 1, point 0, liv 0\n");
    EXPECT_TRUE(pictures_in(t.path).empty());
    EXPECT_EQ(file_size(t.path + "/lyd.raw"), 0);
}

}  // namespace
