// The command line and the level loading, seen from outside the program.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "run.h"
#include "shell/local.h"

namespace {

// program is the path shown after "Brug: ". The tests pass FROSTOVA_BIN, the binary run_game
// starts.
const std::string usage_for(const std::string& program)
{
    return "Frostova\n\nBrug: " + program +
           " [--baner fil] [--bane N] [--fuldskaerm] [--skala N] "
           "[--sprog da|sv|nb|fi|is|fo|kl|en|de|es|fr|uk|th|ja|zh|hi|ar]\n";
}

TEST(CommandLine, UnknownWordOrMissingArgumentPrintsTheUsage)
{
    // The cases are an unknown word, an option without its argument, an option given a word it
    // does not take, and a single-dash form. Every one prints only the usage and exits with code
    // 0.
    const std::vector<std::vector<std::string>> cases = {
        {"--hjaelp"},
        {"--sprog"},
        {"--test", "1", "--ud"},
        {"--fuldskaerm", "ord"},
        {"-test", "1"},
    };
    for (const auto& args : cases) {
        TempDir t;
        Outcome r = run_game(t.path, args);
        EXPECT_EQ(r.code, 0) << args[0];
        EXPECT_EQ(r.out, usage_for(FROSTOVA_BIN)) << args[0];
        // No .local folder appears in the run's folder, so printing the usage creates no data
        // folder there.
        EXPECT_FALSE(file_exists(t.path + "/.local")) << args[0];
    }
}

TEST(CommandLine, StartLevelFromBane)
{
    std::string three;
    for (int i = 1; i <= 3; i++)
        three += "[bane " + std::to_string(i) + "]\nfelter\nT.............D\n..............K\n";
    // Zero, negative, non-numeric and too-large values all start level 1. A repeated --bane takes
    // the last value.
    struct Case {
        std::vector<std::string> bane;
        int level;  // the level number the result line shows
    } cases[] = {
        {{}, 1},
        {{"--bane", "3"}, 3},
        {{"--bane", "0"}, 1},
        {{"--bane", "-3"}, 1},
        {{"--bane", "tre"}, 1},
        {{"--bane", "4"}, 1},
        {{"--bane", "-2147483648"}, 1},
        {{"--bane", "2", "--bane", "3"}, 3},
        {{"--bane", "4294967298"}, 2},  // only the low 32 bits count
    };
    for (const Case& c : cases) {
        TempDir t;
        write_text(t.path + "/tre.baner", three);
        std::vector<std::string> args = {"--baner", "tre.baner", "--test", "1"};
        args.insert(args.end(), c.bane.begin(), c.bane.end());
        Outcome r = run_game(t.path, args);
        std::string what = c.bane.empty() ? "(none)" : c.bane.back();
        EXPECT_EQ(r.code, 0) << what;
        EXPECT_EQ(r.out, "tilstand 0, bane " + std::to_string(c.level) + ", point 0, liv 3\n") << what;
    }
}

TEST(CommandLine, LevelFileFaultsEndEveryModeWithCodeOne)
{
    struct Case {
        const char* what;
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {"missing file, headless", {"--baner", "ingen.baner", "--test", "1"}, "Kan ikke læse ingen.baner\n"},
        {"missing file, game", {"--baner", "ingen.baner"}, "Kan ikke læse ingen.baner\n"},
        {"--baner takes the next word as its file", {"--baner", "--bane", "--test", "1"}, "Kan ikke læse --bane\n"},
        {"empty file name shown", {"--baner", "", "--test", "1"}, "Kan ikke læse \"\"\n"},
        {"invalid file, headless", {"--baner", "fejl.baner", "--test", "1"},
         "Fejl i banerne: linje 1: skriv [bane N] først\n"},
    };
    for (const Case& c : cases) {
        TempDir t;
        // The file is written in every case, but only the last case names it. Its only line comes
        // before any [bane N], which the reader rejects.
        write_text(t.path + "/fejl.baner", "navn Uden bane\n");
        Outcome r = run_game(t.path, c.args);
        EXPECT_EQ(r.code, 1) << c.what;
        EXPECT_EQ(r.out, "") << c.what;
        // Only the start of standard error is compared, so whatever follows the message does not
        // affect the test.
        EXPECT_EQ(r.err.substr(0, c.err.size()), c.err) << c.what;
        EXPECT_FALSE(file_exists(t.path + "/lyd.raw")) << c.what;
    }
}

// A message box shows nothing at all of a text with a byte of no whole UTF-8
// character in it: such bytes, and control characters, go in as their code.
TEST(CommandLine, MessageBoxShowsBrokenBytesByTheirCode)
{
    struct Case {
        const char* what;
        const char* message;
        const char* shown;
    } cases[] = {
        {"plain text as it is", "linje 3: ukendt tegn 'x'", "linje 3: ukendt tegn 'x'"},
        {"first byte of a letter alone", "linje 3: ukendt tegn '\xc3'", "linje 3: ukendt tegn '\\xc3'"},
        {"whole letters kept", "bane \xc3\xa6\xe2\x82\xac: '\x80'", "bane æ€: '\\x80'"},
        {"control characters", "'\t' og '\x7f'", "'\\x09' og '\\x7f'"},
        {"overlong form", "'\xc0\xaf'", "'\\xc0\\xaf'"},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        char shown[MESSAGE_BOX_BYTES];
        message_box_text(shown, c.message);
        EXPECT_STREQ(shown, c.shown) << c.what;
    }
    // The longest message the level reader gives, all broken bytes, fits whole.
    const std::string broken(255, '\xff');
    char shown[MESSAGE_BOX_BYTES];
    message_box_text(shown, broken.c_str());
    std::string want;
    for (int i = 0; i < 255; i++)
        want += "\\xff";
    EXPECT_EQ(std::string(shown), want);
}

}  // namespace
