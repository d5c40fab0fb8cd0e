// The built-in level set: it parses cleanly, keeps every column of the level
// table the game was designed around, and each level is fair to start.
#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include <vector>
#include <string>
#include "levels/levels.h"

namespace {

// One item found in ice. The row and column are counted from 1, and code holds the item's bits
// under ITEM_CODE_MASK, with the ITEM_HIDDEN bit taken off.
struct Hidden {
    int row, col;  // counted from 1, as in the level text
    int code;
};

// Row and column are counted from 1, like Hidden. Kind is compared with the parsed portal's kind,
// and period with its period_s.
struct PortalColumn {
    int row, col, kind, period;
};

// The expected columns of one level. enemies counts enemies per kind, indexed by the kind number
// the parsed enemies carry. Door and portal places count from 1, while the parsed record counts
// from 0, so the checks add 1 to the record's values.
struct LevelColumns {
    const char* name;
    const char* world;
    int time_limit;
    int enemies[6];  // snemand, spøgelse, flagermus, gnist, istap, isbjørn
    int door_row, door_col;
    std::vector<PortalColumn> portals;
    std::vector<Hidden> hidden;
};

const char* const juleaften = "Juleaften";
const char* const rige = "Julemandens rige";
const char* const gaarden = "Nissegården";

// Entry i describes level i + 1 in file order. Each hidden list must be sorted by row and then by
// column, because the test collects hidden cells by scanning rows top to bottom and each row left
// to right.
const LevelColumns columns[24] = {
    {"Julemanden over byen", juleaften, 90, {0, 0, 0, 0, 0, 0}, 12, 15, {}, {}},
    {"Nisserne bager", juleaften, 80, {2, 0, 0, 0, 0, 0}, 12, 15, {}, {}},
    {"Mad til fuglene", juleaften, 80, {0, 1, 0, 0, 2, 0}, 3, 8, {{1, 8, 1, 10}}, {}},
    {"Julemiddagen", juleaften, 75, {0, 0, 2, 0, 0, 0}, 10, 15, {}, {{5, 2, 1}, {5, 14, 1}, {8, 8, 11}}},
    {"På vej til kirke", juleaften, 90, {0, 0, 0, 3, 2, 0}, 1, 15, {}, {}},
    {"Mandelgaven", juleaften, 90, {2, 0, 2, 0, 2, 0}, 12, 15, {}, {}},
    {"Dansen om juletræet", juleaften, 100, {0, 0, 0, 0, 0, 0}, 12, 8, {{6, 3, 1, 12}, {6, 13, 2, 14}},
     {{2, 2, 4}, {2, 14, 4}}},
    {"Postbudet kommer", juleaften, 100, {0, 0, 0, 4, 2, 0}, 1, 8, {}, {}},
    {"Nissen i træskoen", juleaften, 90, {4, 0, 0, 0, 0, 0}, 12, 15, {}, {}},
    {"Julehjerter", juleaften, 120, {0, 2, 1, 0, 2, 0}, 1, 1, {{6, 8, 3, 15}}, {}},
    {"Kanen i måneskin", rige, 90, {0, 0, 0, 0, 0, 0}, 12, 15, {}, {}},
    {"Juletræet pyntes", rige, 90, {0, 0, 0, 0, 5, 0}, 12, 15, {}, {}},
    {"Gaverne pakkes op", rige, 100, {0, 0, 0, 0, 0, 3}, 12, 15, {}, {}},
    {"Et æble til rensdyret", rige, 100, {0, 2, 0, 0, 2, 0}, 1, 8, {}, {}},
    {"Nissernes værksted", rige, 100, {0, 0, 0, 0, 0, 1}, 1, 15, {}, {}},
    {"Legetøjsvinduet", rige, 130, {0, 0, 0, 2, 4, 2}, 12, 15, {}, {{5, 3, 2}}},
    {"Nisserne med kælken", gaarden, 110, {2, 0, 2, 0, 2, 0}, 1, 8, {}, {}},
    {"Juletræet hentes", gaarden, 110, {0, 0, 0, 2, 0, 0}, 11, 8, {{2, 7, 1, 9}, {2, 9, 2, 12}}, {}},
    {"I skoven efter juletræ", gaarden, 120, {2, 0, 0, 0, 2, 0}, 8, 14, {},
     {{2, 2, 2}, {2, 10, 8}, {3, 6, 11}, {3, 11, 7}, {11, 7, 4}}},
    {"Risengrød på loftet", gaarden, 110, {0, 0, 0, 0, 1, 2}, 2, 2, {}, {}},
    {"Nisserne i stalden", gaarden, 110, {0, 2, 0, 0, 4, 0}, 11, 8, {}, {}},
    {"Nissernes hule", gaarden, 120, {0, 0, 2, 2, 0, 0}, 12, 15, {{4, 2, 0, 10}, {4, 14, 2, 12}}, {}},
    {"Æbleskiver hos bedstemor", gaarden, 100, {2, 0, 0, 0, 3, 2}, 1, 8, {}, {}},
    {"Kælkebakken", gaarden, 120, {1, 2, 1, 0, 0, 1}, 1, 1, {{8, 8, 3, 10}}, {{3, 8, 11}}},
};

// builtin_level_text is a byte array that parse_levels reads as text. HasTheLayoutOfTheSet checks
// that its first NUL sits exactly at builtin_level_text_size.
const char* builtin_text() { return reinterpret_cast<const char*>(builtin_level_text); }

class BuiltinLevels : public ::testing::Test {
protected:
    // Every fixture test reads level_table, which parse_levels fills. A fatal failure here skips
    // the test body, so no test indexes 24 levels that were never parsed.
    void SetUp() override
    {
        // Starts empty so that nothing stale is streamed if the parse fails without writing a
        // message.
        char message[256] = "";
        ASSERT_EQ(parse_levels(builtin_text(), message, sizeof message), 24) << message;
    }
};

TEST_F(BuiltinLevels, KeepTheColumnsOfTheLevelTable)
{
    for (int i = 0; i < 24; i++) {
        const LevelRecord& l = level_table[i];
        const LevelColumns& want = columns[i];
        SCOPED_TRACE("level " + std::to_string(i + 1));
        EXPECT_STREQ(l.name, want.name);
        EXPECT_STREQ(l.world, want.world);
        EXPECT_EQ(l.time_limit, want.time_limit);
        // Each level carries its own theme number, so level 1 has theme 0 and level 24 has theme
        // 23.
        EXPECT_EQ(l.theme, i);
        // Counting by kind makes the check independent of the order in which enemies appear in the
        // grid.
        int kinds[6] = {};
        for (int e = 0; e < l.enemy_count; e++)
            kinds[l.enemies[e].kind]++;
        for (int k = 0; k < 6; k++)
            EXPECT_EQ(kinds[k], want.enemies[k]) << enemy_names[k];
        EXPECT_EQ(l.door_row + 1, want.door_row);
        EXPECT_EQ(l.door_col + 1, want.door_col);
        // The hero starts on row 12, counted from 1, except on level 11 (i == 10), where it starts
        // on row 11. The column is the first one on every level.
        EXPECT_EQ(l.hero_row + 1, i == 10 ? 11 : 12);
        EXPECT_EQ(l.hero_col, 0);
        // Fatal, so that the loop below never reads past want.portals. A count mismatch ends the
        // test there, and the later levels go unchecked.
        ASSERT_EQ(l.portal_count, (int)want.portals.size());
        for (int p = 0; p < l.portal_count; p++) {
            EXPECT_EQ(l.portals[p].row + 1, want.portals[p].row);
            EXPECT_EQ(l.portals[p].col + 1, want.portals[p].col);
            EXPECT_EQ(l.portals[p].kind, want.portals[p].kind);
            EXPECT_EQ(l.portals[p].period_s, want.portals[p].period);
        }
        // Scanning row by row and then column by column yields the hidden items in the order the
        // table lists them.
        std::vector<Hidden> hidden;
        for (int r = 0; r < LEVEL_ROWS; r++)
            for (int c = 0; c < LEVEL_COLS; c++)
                if (l.items[r][c] & ITEM_HIDDEN)
                    hidden.push_back({r + 1, c + 1, l.items[r][c] & ITEM_CODE_MASK});
        ASSERT_EQ(hidden.size(), want.hidden.size());
        for (size_t h = 0; h < hidden.size(); h++) {
            EXPECT_EQ(hidden[h].row, want.hidden[h].row);
            EXPECT_EQ(hidden[h].col, want.hidden[h].col);
            EXPECT_EQ(hidden[h].code, want.hidden[h].code);
        }
    }
}

// What a player needs on every level: a visible key except where it is meant
// to be found in ice, hidden things in breakable ice, a door that stands on
// something and is not walled in, and no enemy next to the hero at the start.
TEST_F(BuiltinLevels, AreFairToStart)
{
    for (int i = 0; i < 24; i++) {
        const LevelRecord& l = level_table[i];
        SCOPED_TRACE("level " + std::to_string(i + 1));
        int visible_keys = 0, hidden_keys = 0;
        for (int r = 0; r < LEVEL_ROWS; r++)
            for (int c = 0; c < LEVEL_COLS; c++) {
                // The comparison is exact, so a key that carries ITEM_HIDDEN does not count as
                // visible. The next test counts that case separately.
                if (l.items[r][c] == ITEM_KEY)
                    visible_keys++;
                if (l.items[r][c] == (ITEM_HIDDEN | ITEM_KEY))
                    hidden_keys++;
                // An item in ice must sit on a cell of value 1. Any other item must sit on an
                // empty cell, value 0.
                if (l.items[r][c] & ITEM_HIDDEN) {
                    EXPECT_EQ(l.cells[r][c], 1) << "hidden item at " << r + 1 << "," << c + 1;
                } else if (l.items[r][c]) {
                    EXPECT_EQ(l.cells[r][c], 0) << "visible item in a block at " << r + 1 << "," << c + 1;
                }
            }
        // Levels 4, 19 and 24 hold their key in ice. Every other level must show exactly one key
        // and hide none.
        bool key_hidden = i == 3 || i == 18 || i == 23;
        EXPECT_EQ(visible_keys, key_hidden ? 0 : 1);
        EXPECT_EQ(hidden_keys, key_hidden ? 1 : 0);

        EXPECT_EQ(l.cells[l.door_row][l.door_col], 0);
        // The door stands either on the bottom row or above a nonzero cell. The short-circuit
        // keeps door_row + 1 from reading past the last row.
        bool floor = l.door_row == LEVEL_ROWS - 1 || l.cells[l.door_row + 1][l.door_col] != 0;
        EXPECT_TRUE(floor) << "door without floor";
        EXPECT_EQ(l.cells[l.hero_row][l.hero_col], 0);

        for (int e = 0; e < l.enemy_count; e++) {
            // The squared distance must exceed 9, meaning farther than 3 cells away. For example,
            // dr = 3, dc = 0 gives 9 and fails, while dr = 3, dc = 1 gives 10 and passes.
            int dr = l.enemies[e].row - l.hero_row, dc = l.enemies[e].col - l.hero_col;
            EXPECT_GT(dr * dr + dc * dc, 9) << "enemy " << e << " starts next to the hero";
        }
        for (int p = 0; p < l.portal_count; p++) {
            int dr = l.portals[p].row - l.hero_row, dc = l.portals[p].col - l.hero_col;
            EXPECT_GT(dr * dr + dc * dc, 9) << "portal " << p << " next to the hero";
        }
    }
}

// How much of two grids' walls and floors is the same: the cells that are
// solid in both at one place (or at the mirrored place) over the cells that
// are solid in either. A level drawn again from another, flipped or not,
// shares most of its shape; levels of their own share at most about half.
double shared_shape(const LevelRecord& a, const LevelRecord& b, bool mirrored)
{
    // For example, if a has 40 solid cells and b has 40, and 30 of them coincide, then both = 30
    // and either = 50, which gives 0.6.
    int both = 0, either = 0;
    for (int r = 0; r < LEVEL_ROWS; r++)
        for (int c = 0; c < LEVEL_COLS; c++) {
            bool in_a = a.cells[r][c] != 0;
            // With mirrored set, a's first column is paired with b's last column.
            bool in_b = b.cells[r][mirrored ? LEVEL_COLS - 1 - c : c] != 0;
            both += in_a && in_b;
            either += in_a || in_b;
        }
    // Two grids with no solid cell at all count as the same shape, and the division by zero is
    // avoided.
    return either ? (double)both / either : 1.0;
}

TEST(SharedShape, TellsACopyFromALevelOfItsOwn)
{
    char message[256] = "";
    // The second level is the first flipped left to right. Only its row 8 and its bottom row
    // differ as written, and the other rows read the same both ways. So the mirrored comparison
    // gives exactly 1, and the plain one falls below 1 because of row 8.
    const std::string two_levels =
        "[bane 1]\nfelter\n...............\n...............\n...............\n....s..K..s....\n"
        "....sssssss....\n...............\n...M.......M...\nssssss...sssss.\n...............\n"
        ".....M...M.....\n..sssssssssss..\nT...b...b.....D\n\n"
        "[bane 2]\nfelter\n...............\n...............\n...............\n....s..K..s....\n"
        "....sssssss....\n...............\n...M.......M...\n.sssss...ssssss\n...............\n"
        ".....M...M.....\n..sssssssssss..\nD.....b...b...T\n";
    // parse_levels refills level_table from index 0, so indices 0 and 1 now hold these two levels.
    ASSERT_EQ(parse_levels(two_levels.c_str(), message, sizeof message), 2) << message;
    EXPECT_DOUBLE_EQ(shared_shape(level_table[0], level_table[1], true), 1.0);
    EXPECT_LT(shared_shape(level_table[0], level_table[1], false), 1.0);
    EXPECT_DOUBLE_EQ(shared_shape(level_table[0], level_table[0], false), 1.0);
}

TEST_F(BuiltinLevels, AreNoCopiesOfEachOther)
{
    // Each unordered pair is compared once in each orientation: 276 pairs, giving 552 comparisons.
    for (int a = 0; a < 24; a++)
        for (int b = a + 1; b < 24; b++)
            for (bool mirrored : {false, true}) {
                EXPECT_LT(shared_shape(level_table[a], level_table[b], mirrored), 0.6)
                    << "levels " << a + 1 << " and " << b + 1 << (mirrored ? " mirrored" : "");
            }
}

TEST(BuiltinText, HasTheLayoutOfTheSet)
{
    const std::string text(builtin_text(), builtin_level_text_size);
    EXPECT_EQ(std::strlen(builtin_text()), text.size());
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 469);
    EXPECT_EQ(text.find('\t'), std::string::npos);
    EXPECT_EQ(text.find(" \n"), std::string::npos);
    // rfind with position 0 can only match at the start, so this checks that the text opens with
    // the header line.
    EXPECT_EQ(text.rfind("# Frostova – banerne\n", 0), 0u);
    const std::string level1 =
        "\n\n[bane 1]\nnavn Julemanden over byen\nverden Juleaften\ntid 90\ntema 0\nfelter\n"
        "...............\n...............\n...............\n...............\n.....f.f.f.....\n"
        "....sssssss....\n...............\n..........K....\n.........sss...\n...f...........\n"
        "..iii.......i..\nT.......c...i.D\n\n[bane 2]\n";
    // The blank lines before the block and the next level's header after it pin down level 1's
    // block as exactly these lines.
    EXPECT_NE(text.find(level1), std::string::npos);
    // Comments only in the header; each level's hidden items and portals follow its grid.
    size_t first_level = text.find("[bane 1]");
    EXPECT_EQ(text.find('#', first_level), std::string::npos);
}

}  // namespace
