// Every SGF file of both shared folders, as today's servers and programs write them: the games end
// on their reference positions as every other program shows them, and every file survives a save
// as SGF and as IG1 (UTF-8 where CP932 cannot hold a name) with its names and moves.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "records/ig1.h"
#include "records/record_load.h"
#include "records/sgf.h"
#include "records_test_util.h"
#include "test_support.h"
#include "text/charset.h"
#include "text/cp932.h"
#include "tool_common.h"

namespace kestrow {
namespace {

using test::MovesOf;

#define SKIP_WITHOUT_SHARED_DATA()                                                            \
    if (!test::SharedDataDir()) {                                                             \
        GTEST_SKIP() << "../shared/data is not beside the project: the real records are not " \
                        "checked";                                                            \
    }

const char* const kFolders[] = {"sgf-sample", "sgf-real"};

// The rows of refs/INDEX.tsv by file name, each as its tab-separated fields.
std::map<std::string, std::vector<std::string>> readIndex(const std::filesystem::path& folder) {
    std::map<std::string, std::vector<std::string>> rows;
    std::ifstream in(folder / "refs" / "INDEX.tsv");
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> fields;
        std::stringstream stream(line);
        std::string field;
        while (std::getline(stream, field, '\t')) {
            fields.push_back(field);
        }
        if (!fields.empty()) {
            rows[fields[0]] = fields;
        }
    }
    return rows;
}

std::string referenceText(const test::ReferencePosition& reference) {
    std::string text = "prisoners " + std::to_string(reference.capturedByBlack) + " " +
                       std::to_string(reference.capturedByWhite) + "\n";
    for (const std::string& row : reference.rows) {
        text += row + "\n";
    }
    return text;
}

struct Opened {
    GameState game;
    RecordText text;
    std::vector<std::string> comment;
    RecordResult result;
};

std::unique_ptr<Opened> open(const std::filesystem::path& file) {
    auto opened = std::make_unique<Opened>();
    opened->result = OpenRecordFile(opened->game, opened->text, opened->comment, file.string());
    return opened;
}

// Games whose main line the reference replays as the program does: a board the program holds,
// no stones taken off by AE, no move the rules refuse, no stones set up after the first move
// (the program takes the starting position from the nodes before it). Games where one colour
// plays twice are among them: the program puts the left-out pass between the two moves.
bool isComparable(const std::vector<std::string>& row, const std::filesystem::path& file) {
    if (row.size() <= 17 || row[1] != "ok" || row[8] != "0" || !row[17].empty()) {
        return false;
    }
    const int size = std::stoi(row[2]);
    if (size < kMinBoardSize || size > kMaxBoardSize) {
        return false;
    }
    if (row[9] == "0") {
        return true;
    }
    const std::string bytes = test::ReadFileBytes(file);
    const size_t lastSetup = std::max(bytes.rfind("AB["), bytes.rfind("AW["));
    const size_t firstMove = std::min(bytes.find(";B["), bytes.find(";W["));
    return lastSetup == std::string::npos || lastSetup < firstMove;
}

TEST(RealRecords, EveryPlainGameEndsOnItsReferencePositionNotTurned) {
    SKIP_WITHOUT_SHARED_DATA();
    int compared = 0;
    int withInsertedPasses = 0;
    std::vector<std::string> different;
    for (const char* sub : kFolders) {
        const std::filesystem::path folder = *test::SharedDataDir() / sub;
        for (const auto& [file, row] : readIndex(folder)) {
            if (!isComparable(row, folder / file)) {
                continue;
            }
            const std::string name = file.substr(0, file.size() - 4);
            const auto reference =
                test::ReadReferencePosition(folder / "refs" / (name + ".final.txt"));
            ASSERT_TRUE(reference) << name;
            const auto opened = open(folder / file);
            ASSERT_TRUE(opened->result.ok()) << name << ": " << opened->result.error;
            EXPECT_EQ(opened->result.notice, "") << name;
            EXPECT_EQ(opened->game.currentMove, opened->game.lastMove) << name;
            const std::string text = tool::PositionText(opened->game);
            const std::string shown = text.substr(text.find('\n') + 1);  // after the move label
            if (shown != referenceText(*reference)) {
                different.push_back(name);
            }
            withInsertedPasses += row[11] != "0" ? 1 : 0;
            ++compared;
        }
    }
    EXPECT_EQ(different, std::vector<std::string>{});
    EXPECT_GT(compared, 2800);
    EXPECT_GE(withInsertedPasses, 17);
    RecordProperty("compared", compared);
    RecordProperty("withInsertedPasses", withInsertedPasses);
}

// The three games of sgf-real whose first move is White's without a handicap and whose setup
// stands in the root: every stone keeps its colour (their final positions are checked above).
TEST(RealRecords, WhiteMovesFirstWhenTheFirstMoveIsWhitesWithoutHandicap) {
    SKIP_WITHOUT_SHARED_DATA();
    const std::filesystem::path folder = *test::SharedDataDir() / "sgf-real";
    for (const char* name : {"aigo-Dancer-0141", "gnugo-semeai__semeai22", "gnugo-strategy14"}) {
        const auto opened = open(folder / (std::string(name) + ".sgf"));
        ASSERT_TRUE(opened->result.ok()) << name;
        const GameState& game = opened->game;
        EXPECT_FALSE(game.blackMovesFirst) << name;
        EXPECT_LT(game.handicap, 2) << name;
        EXPECT_EQ(ColourOfMove(game, 1), Colour::White) << name;
        EXPECT_FALSE(Ig1HoldsStartingPosition(game)) << name;
    }
}

// What the program's own reading of saved bytes gives: SGF from its bytes, IG1 from its text.
GameState readBack(const RecordFileForm& form, RecordFormat format) {
    GameState game;
    std::vector<std::string> comment;
    if (format == RecordFormat::Sgf) {
        EXPECT_TRUE(ReadSgfBytes(form.bytes, game).ok());
    } else {
        EXPECT_TRUE(ReadIg1(SplitLines(DecodeExternalText(form.bytes)), game, comment).ok());
    }
    return game;
}

TEST(RealRecords, EveryFileSavesAsSgfAndIg1AndReadsBackWithItsNamesAndMoves) {
    SKIP_WITHOUT_SHARED_DATA();
    int files = 0;
    int refused = 0;
    int utf8 = 0;
    for (const char* sub : kFolders) {
        const std::filesystem::path folder = *test::SharedDataDir() / sub;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() != ".sgf") {
                continue;
            }
            ++files;
            const auto opened = open(entry.path());
            if (!opened->result.ok()) {
                EXPECT_FALSE(opened->result.error.empty());
                ++refused;
                continue;
            }
            const std::string name = entry.path().filename().string();
            const GameState& game = opened->game;
            for (const RecordFormat format : {RecordFormat::Sgf, RecordFormat::Ig1}) {
                const RecordFileForm form =
                    RecordFileFormOf(game, opened->comment, format, opened->text);
                utf8 += form.utf8 && format == RecordFormat::Sgf ? 1 : 0;
                const GameState back = readBack(form, format);
                EXPECT_EQ(back.blackName, game.blackName) << name;
                EXPECT_EQ(back.whiteName, game.whiteName) << name;
                EXPECT_EQ(MovesOf(back), MovesOf(game)) << name;
                if (format == RecordFormat::Sgf) {
                    EXPECT_EQ(back.blackMovesFirst, game.blackMovesFirst) << name;
                    EXPECT_EQ(back.setupBoard, game.setupBoard) << name;
                }
            }
        }
    }
    EXPECT_GT(files, 3000);
    EXPECT_LE(refused, 4);
    EXPECT_GT(utf8, 700);  // Chinese and Korean names CP932 cannot hold
    RecordProperty("files", files);
    RecordProperty("refused", refused);
    RecordProperty("savedAsUtf8", utf8);
}

// Files without CA[] that are valid UTF-8 read as UTF-8, whatever the half-width katakana rule.
TEST(RealRecords, UnlabelledUtf8FilesStayUtf8) {
    SKIP_WITHOUT_SHARED_DATA();
    int checked = 0;
    for (const char* sub : kFolders) {
        for (const auto& entry :
             std::filesystem::directory_iterator(*test::SharedDataDir() / sub)) {
            const std::string bytes = test::ReadFileBytes(entry.path());
            if (entry.path().extension() != ".sgf" || !IsValidUtf8(bytes)) {
                continue;
            }
            bool nonAscii = false;
            for (const char c : bytes) {
                nonAscii = nonAscii || static_cast<unsigned char>(c) >= 0x80;
            }
            if (!nonAscii) {
                continue;
            }
            EXPECT_EQ(GuessCharset(bytes), Charset::Utf8) << entry.path().filename();
            ++checked;
        }
    }
    EXPECT_GT(checked, 900);
}

}  // namespace
}  // namespace kestrow
