// The real games of the shared sample: each opens with "kestrow-tool show" on the reference
// position, as every other Go program shows it, survives a trip through IG1, and no file of the
// samples crashes the readers.
#include <gtest/gtest.h>

#include <sstream>

#include "records/ig1.h"
#include "records/record_load.h"
#include "records/sgf.h"
#include "records_test_util.h"
#include "test_support.h"
#include "tool_common.h"

namespace kestrow::tool {
// Declared with the tool's Subcommand type so the tests can run the show command in process.
Subcommand RunShow;
}

namespace kestrow {
namespace {

using test::MovesOf;

// Gives an empty path when there is no shared data folder; SKIP_WITHOUT_SAMPLES checks for that.
std::filesystem::path sampleFolder() {
    const auto shared = test::SharedDataDir();
    return shared ? *shared / "sgf-sample" : std::filesystem::path();
}

// GTEST_SKIP returns from the enclosing function, so the macro must be used directly in a test
// body.
#define SKIP_WITHOUT_SAMPLES()                                                 \
    if (sampleFolder().empty()) {                                              \
        GTEST_SKIP() << "../shared/data/sgf-sample is not beside the project"; \
    }

// What "show" should print for a reference: its rows as they stand, the top edge first.
std::string expectedShow(const test::ReferencePosition& reference) {
    // The first line is "prisoners <captured by black> <captured by white>", followed by the
    // reference rows.
    std::string text = "prisoners " + std::to_string(reference.capturedByBlack) + " " +
                       std::to_string(reference.capturedByWhite) + "\n";
    for (const std::string& row : reference.rows) {
        text += row + "\n";
    }
    return text;
}

TEST(SampleGames, EveryReferenceGameEndsOnItsReferencePosition) {
    SKIP_WITHOUT_SAMPLES();
    const std::filesystem::path folder = sampleFolder();
    const std::vector<std::string> names = test::ReferenceGameNames(folder);
    // At least 180 games, so a nearly empty folder cannot pass with nothing checked.
    ASSERT_GE(names.size(), 180u);
    int checked = 0;
    for (const std::string& name : names) {
        const auto reference = test::ReadReferencePosition(folder / "refs" / (name + ".final.txt"));
        ASSERT_TRUE(reference) << name;
        tool::Output output;
        tool::Arguments arguments;
        arguments.positional = {(folder / (name + ".sgf")).string()};
        ASSERT_EQ(tool::RunShow(arguments, output), tool::kExitOk) << name << ": " << output.err;
        // The first output line is the move label. If there were no '\n', npos + 1 would wrap to 0
        // and the whole output would be compared.
        const size_t firstLineEnd = output.out.find('\n');
        EXPECT_EQ(output.out.substr(firstLineEnd + 1), expectedShow(*reference)) << name;
        EXPECT_TRUE(output.out.substr(0, firstLineEnd).ends_with("まで")) << name;
        ++checked;
    }
    // A failed ASSERT ends the test early, so this count shows that every game was reached.
    EXPECT_EQ(checked, static_cast<int>(names.size()));
}

TEST(SampleGames, ConvertingToIg1AndBackToSgfKeepsEveryMove) {
    SKIP_WITHOUT_SAMPLES();
    const std::filesystem::path folder = sampleFolder();
    for (const std::string& name : test::ReferenceGameNames(folder)) {
        GameState game;
        RecordText text;
        std::vector<std::string> comment;
        // The chain is SGF file, then game, IG1 text, game, SGF text and game again; moves, names,
        // size, handicap and komi text must survive it.
        ASSERT_TRUE(OpenRecordFile(game, text, comment, (folder / (name + ".sgf")).string()).ok())
            << name;
        const std::vector<Point> moves = MovesOf(game);
        // The comment lines are passed on, so the IG1 text carries them too.
        const GameState viaIg1 = test::Loaded(WriteIg1(game, comment, true), RecordFormat::Ig1);
        EXPECT_EQ(MovesOf(viaIg1), moves) << name;
        EXPECT_EQ(viaIg1.blackName, game.blackName) << name;
        const GameState back = test::Loaded(WriteSgf(viaIg1), RecordFormat::Sgf);
        EXPECT_EQ(MovesOf(back), moves) << name;
        EXPECT_EQ(back.boardSize, game.boardSize) << name;
        EXPECT_EQ(back.handicap, game.handicap) << name;
        EXPECT_EQ(back.komiText, game.komiText) << name;
    }
}

TEST(SampleGames, OddFilesOpenSensiblyOrAreRefusedWithAMessage) {
    SKIP_WITHOUT_SAMPLES();
    const std::filesystem::path folder = sampleFolder();
    struct Case {
        const char* file;
        int moves;  // -1: refused
        const char* error;
    };
    // -2 means the file must open with at least one move, without a fixed count.
    const Case cases[] = {
        {"gnugo-tiny__2x2.sgf", -1, "碁盤の大きさ 2 路は扱えません（3路から25路までです）"},
        {"gnugo-ego2.sgf", -2, ""},  // free text before the tree
        {"kaya-invalid_sgf__metadata_with_square_brackets.sgf", 6, ""},
        {"kaya-unusual_sgf__contains_three_games.sgf", -2, ""},
        {"sabaki-utf16le.sgf", -2, ""},
        {"sabaki-nihon-kiin.sgf", 8, ""},
        {"gnugo-arend__constructed1.sgf", 0, ""},  // a problem set up in a second node
    };
    for (const Case& c : cases) {
        GameState game;
        RecordText text;
        std::vector<std::string> comment;
        const RecordResult result = OpenRecordFile(game, text, comment, (folder / c.file).string());
        if (c.moves == -1) {
            EXPECT_EQ(result.error, c.error) << c.file;
            continue;
        }
        ASSERT_TRUE(result.ok()) << c.file << ": " << result.error;
        // -2 falls through to the check for a nonzero count.
        if (c.moves >= 0) {
            EXPECT_EQ(static_cast<int>(MovesOf(game).size()), c.moves) << c.file;
        } else {
            EXPECT_GT(MovesOf(game).size(), 0u) << c.file;
        }
    }
    // The problem file opens with zero moves, so its position must come from its setup stones.
    GameState problem;
    RecordText text;
    std::vector<std::string> comment;
    ASSERT_TRUE(
        OpenRecordFile(problem, text, comment, (folder / "gnugo-arend__constructed1.sgf").string())
            .ok());
    int stones = 0;
    // The 9x9 points are indexed from 1.
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            stones += problem.board[x][y] != kEmpty ? 1 : 0;
        }
    }
    EXPECT_EQ(stones, 28);  // 12 black and 16 white setup stones
}

// Every file of both shared folders either opens or is refused with a message; none crashes.
TEST(SampleGames, EveryFileOpensOrIsRefused) {
    SKIP_WITHOUT_SAMPLES();
    // Safe to dereference because the skip above returned when there is no shared folder.
    const std::filesystem::path shared = *test::SharedDataDir();
    int opened = 0;
    int refused = 0;
    for (const char* sub : {"sgf-sample", "sgf-real"}) {
        // Either folder may be absent; a missing one is skipped.
        if (!std::filesystem::is_directory(shared / sub)) {
            continue;
        }
        for (const auto& entry : std::filesystem::directory_iterator(shared / sub)) {
            // Only a lower-case ".sgf" extension is counted.
            if (entry.path().extension() != ".sgf") {
                continue;
            }
            GameState game;
            RecordText text;
            std::vector<std::string> comment;
            const RecordResult result = OpenRecordFile(game, text, comment, entry.path().string());
            (result.ok() ? opened : refused) += 1;
            if (!result.ok()) {
                // A refusal must carry a message.
                EXPECT_FALSE(result.error.empty());
            }
        }
    }
    EXPECT_GT(opened, 200);
    // The counts go into the test report, whatever the result.
    RecordProperty("opened", opened);
    RecordProperty("refused", refused);
}

}  // namespace
}  // namespace kestrow
