// The bridge with the scripted engine as a real child process: answers in every orientation and
// size, the ko, a pass and a resignation, and engines that die, babble, stall or are missing.
#include "bridge.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <chrono>
#include <fstream>
#include <sstream>

#include "engine/orientation.h"
#include "engine/session.h"
#include "gtp_test_util.h"
#include "text/forms.h"

namespace kestrow {
namespace {

class BridgeTest : public ::testing::Test {
  protected:
    std::string path(const char* name) const { return m_dir.filePath(name).toStdString(); }

    // The scripted engine; `script` is used by its first process only.
    EngineCommand scripted(const std::string& script, QStringList extra = {}) const {
        EngineCommand command;
        command.program = KESTROW_SCRIPTED_ENGINE;
        command.arguments = QStringList{"--log",         QString::fromStdString(path("engine.log")),
                                        "--script-once", QString::fromStdString(path("used")),
                                        "--script",      QString::fromStdString(script)} +
                            extra;
        return command;
    }

    std::vector<std::string> ask(GtpEngine& engine, const std::string& text,
                                 BridgeTimeouts timeouts = {}) {
        if (!m_bridge || m_engine != &engine) {
            m_bridge = std::make_unique<Bridge>(engine, timeouts, m_errors);
            m_engine = &engine;
        }
        return m_bridge->answer(text);
    }

    std::string errors() const { return m_errors.str(); }

    QTemporaryDir m_dir;
    std::ostringstream m_errors;
    std::unique_ptr<Bridge> m_bridge;
    GtpEngine* m_engine = nullptr;
};

// Plays an answer as Kestrow's window does: line 1 a point in record coordinates, line 2 the
// move number it follows. False when the answer is a resignation or the rules refuse it.
bool PlayAnswer(GameState& game, const std::vector<std::string>& lines) {
    if (lines.size() != 2 || lines[0] == "投了") {
        return false;
    }
    const Point record{ColumnFromLetter(lines[0][0], "Goban"), ParseIntStrict(lines[0].substr(1))};
    return MakeMove(game, RecordToView(game, record), ParseIntStrict(lines[1]), MoveSource::Other)
        .played();
}

// The point the scripted engine chooses by default: the first empty point from the top left.
Point FirstEmpty(const StoneGrid& stones, int size) {
    for (int y = 1; y <= size; ++y) {
        for (int x = 1; x <= size; ++x) {
            if (stones[static_cast<size_t>(x)][static_cast<size_t>(y)] == Stone::None) {
                return {x, y};
            }
        }
    }
    return kPassPoint;
}

std::string AnswerText(Point record) {
    return ColumnLetter(record.x, "Goban") + TwoDigits(record.y);
}

TEST_F(BridgeTest, AnswersInEveryOrientationAndSize) {
    GtpEngine engine(scripted(""), nullptr);
    for (const int size : {5, 9, 13, 19, 25}) {
        for (int code = 0; code < 8; ++code) {
            SCOPED_TRACE("size " + std::to_string(size) + " code " + std::to_string(code));
            GameState game;
            game.boardSize = size;
            test::TurnTo(game, code);
            test::PlayRecordMoves(game, {{1, 1}, {size, 1}, {2, 1}, {1, 2}, {size - 1, size}});
            const StoneGrid before = test::RecordStones(game);
            const std::vector<std::string> answer =
                ask(engine, test::HandOffText(game, "", 1 + code % 4, true));
            EXPECT_EQ(answer,
                      (std::vector<std::string>{AnswerText(FirstEmpty(before, size)), "5"}));
            EXPECT_TRUE(test::PositionsInLog(path("engine.log"), size).back() == before);
            EXPECT_TRUE(PlayAnswer(game, answer));
            EXPECT_EQ(ColourOfMove(game, game.currentMove), Colour::White);
        }
    }
    EXPECT_EQ(errors(), "");
}

// Without the coordinate row a mirrored view looks like a plain one; the bridge tells them apart
// by the position it answered last, so a game it plays from the start stays right.
TEST_F(BridgeTest, MirroredViewsWithoutCoordinateRowFollowTheGame) {
    for (const int code : {1, 3, 5, 7}) {
        SCOPED_TRACE("code " + std::to_string(code));
        GtpEngine engine(scripted("C3"), nullptr);
        m_bridge.reset();
        GameState game;
        game.boardSize = 9;
        test::TurnTo(game, code);
        const std::vector<Point> userMoves{{7, 3}, {5, 5}, {7, 7}, {5, 2}, {2, 5}};
        for (const Point userMove : userMoves) {
            const std::vector<std::string> answer =
                ask(engine, test::HandOffText(game, "", 2, false));
            ASSERT_TRUE(PlayAnswer(game, answer)) << answer[0];
            // The engine's board, set up afresh or followed move by move, is the record's.
            ASSERT_EQ(test::LastEngineBoard(path("engine.log")), test::RecordBoardText(game));
            test::PlayRecordMoves(game, {userMove});
        }
        EXPECT_EQ(game.currentMove, 10);
        std::remove(path("used").c_str());
    }
}

TEST_F(BridgeTest, KoIsRecreatedSoTheEngineDoesNotRetake) {
    for (const int code : {0, 3, 6}) {
        SCOPED_TRACE("code " + std::to_string(code));
        std::remove(path("used").c_str());
        std::remove(path("engine.log").c_str());
        // The engine's first answer is the ko point; the bridge refuses it and asks again.
        GtpEngine engine(scripted("ko"), nullptr);
        m_bridge.reset();
        GameState game;
        game.boardSize = 9;
        test::TurnTo(game, code);
        test::PlayRecordMoves(game,
                              {{4, 3}, {5, 3}, {3, 4}, {6, 4}, {4, 5}, {5, 5}, {9, 9}, {4, 4}});
        test::PlayRecordMoves(game, {{5, 4}});
        ASSERT_EQ(game.koMove, 9);
        const std::string koText = ColumnLetter(game.koX, "Goban") + std::to_string(game.koY);
        const std::vector<std::string> answer =
            ask(engine, test::HandOffText(game, koText, 1 + code % 4, true));
        ASSERT_EQ(answer.size(), 2U);
        EXPECT_NE(answer[0], "D04");
        EXPECT_TRUE(PlayAnswer(game, answer)) << answer[0];
        const std::vector<std::string> log = test::FileLines(path("engine.log"));
        const auto genmove = std::find(log.begin(), log.end(), "genmove w");
        ASSERT_NE(genmove, log.end());
        EXPECT_EQ(*(genmove - 2), "play w D6");
        EXPECT_EQ(*(genmove - 1), "play b E6");
        EXPECT_NE(errors().find("コウ"), std::string::npos) << errors();
    }
}

TEST_F(BridgeTest, PassAndResignation) {
    GtpEngine engine(scripted("pass,resign"), nullptr);
    GameState game = test::PlayedGame(9, {{3, 3}});
    const std::string text = test::HandOffText(game, "", 2, false);
    const std::vector<std::string> pass = ask(engine, text);
    EXPECT_EQ(pass, (std::vector<std::string>{"A00", "1"}));
    EXPECT_TRUE(PlayAnswer(game, pass));
    EXPECT_EQ(game.moves[2], kPassPoint);
    EXPECT_EQ(ask(engine, text), (std::vector<std::string>{"投了", "1"}));
    EXPECT_EQ(errors(), "");
}

// Every failure resigns for the user to see, says why on standard error, and the next hand-off
// gets an answer from a fresh engine.
TEST_F(BridgeTest, FailingEnginesResignAndAreStartedAgain) {
    struct Case {
        const char* name;
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"dies", "die", "終了しました"},
        {"babbles", "garbage", "GTP ではありません"},
        {"stalls", "sleep", "応答しません"},
        {"answers an occupied point twice", "occupied,occupied", "石のある点です"},
        {"names no point", "say:Z99", "読めません"},
    };
    const GameState game = test::PlayedGame(9, {{1, 1}});
    const std::string text = test::HandOffText(game, "", 2, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::remove(path("used").c_str());
        m_errors.str("");
        GtpEngine engine(scripted(c.script), nullptr);
        m_bridge.reset();
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(ask(engine, text, {1000, 1000, 1000}), (std::vector<std::string>{"投了", "1"}));
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
        EXPECT_NE(errors().find(c.message), std::string::npos) << errors();
        EXPECT_EQ(ask(engine, text), (std::vector<std::string>{"B01", "1"}));
    }
}

TEST_F(BridgeTest, AnOccupiedAnswerIsAskedAgain) {
    GtpEngine engine(scripted("occupied"), nullptr);
    const GameState game = test::PlayedGame(9, {{1, 1}});
    EXPECT_EQ(ask(engine, test::HandOffText(game, "", 2, true)),
              (std::vector<std::string>{"B01", "1"}));
    EXPECT_NE(errors().find("A01 は打てません"), std::string::npos) << errors();
}

TEST_F(BridgeTest, MissingOrRefusingEnginesResignWithAMessage) {
    EngineCommand missing;
    missing.program = "/nonexistent/gtp-engine";
    GtpEngine absent(missing, nullptr);
    const GameState game = test::PlayedGame(25, {{1, 1}});
    const std::string text = test::HandOffText(game, "", 2, true);
    EXPECT_EQ(ask(absent, text), (std::vector<std::string>{"投了", "1"}));
    EXPECT_NE(errors().find("起動できません"), std::string::npos) << errors();

    GtpEngine small(scripted("", {"--max-size", "19"}), nullptr);
    EXPECT_EQ(ask(small, text), (std::vector<std::string>{"投了", "1"}));
    EXPECT_NE(errors().find("boardsize 25: unacceptable size"), std::string::npos) << errors();
    // The replies to the rest of the refused position were read, so the next one is in step.
    const GameState small9 = test::PlayedGame(9, {{1, 1}});
    EXPECT_EQ(ask(small, test::HandOffText(small9, "", 2, true)),
              (std::vector<std::string>{"B01", "1"}));

    // A set-up command of the settings that the engine refuses fails every hand-off alike.
    EngineCommand unknownSetup = scripted("");
    unknownSetup.setupCommands = {"frobnicate 3"};
    GtpEngine refusing(unknownSetup, nullptr);
    for (int attempt = 0; attempt < 2; ++attempt) {
        m_errors.str("");
        EXPECT_EQ(ask(refusing, test::HandOffText(small9, "", 2, true)),
                  (std::vector<std::string>{"投了", "1"}));
        EXPECT_NE(errors().find("frobnicate 3 を受け付けません"), std::string::npos) << errors();
    }
}

TEST_F(BridgeTest, AHandOffThatCannotBeReadGetsNoAnswer) {
    GtpEngine engine(scripted(""), nullptr);
    EXPECT_TRUE(ask(engine, "12\r\n\r\n9\r\n白\r\nno board here\r\n").empty());
    EXPECT_NE(errors().find("局面を読めません"), std::string::npos) << errors();
}

TEST_F(BridgeTest, SetupCommandsAndTheSettingsFile) {
    const std::optional<EngineCommand> command =
        ParseEngineCommand("gnugo --mode gtp --level 3 ; komi 6.5;time_settings 0 5 1");
    ASSERT_TRUE(command);
    EXPECT_EQ(command->program, "gnugo");
    EXPECT_EQ(command->arguments, (QStringList{"--mode", "gtp", "--level", "3"}));
    EXPECT_EQ(command->setupCommands,
              (std::vector<std::string>{"komi 6.5", "time_settings 0 5 1"}));
    EXPECT_FALSE(ParseEngineCommand("  ; komi 6.5"));

    const std::filesystem::path folder = path("home");
    EXPECT_EQ(EngineCommandFromSettings(folder, m_errors), kDefaultEngineCommand);
    EXPECT_EQ(test::FileLines((folder / kEngineSettingsFile).string()),
              (std::vector<std::string>{"Engine=gnugo --mode gtp --level 10\r"}));
    std::ofstream(folder / kEngineSettingsFile) << "Engine=katago gtp; komi 7\r\n";
    EXPECT_EQ(EngineCommandFromSettings(folder, m_errors), "katago gtp; komi 7");
    EXPECT_EQ(errors(), "");

    EngineCommand withKomi = scripted("");
    withKomi.setupCommands = {"komi 6.5"};
    GtpEngine engine(withKomi, nullptr);
    const GameState game = test::PlayedGame(9, {{1, 1}});
    EXPECT_EQ(ask(engine, test::HandOffText(game, "", 2, true)),
              (std::vector<std::string>{"B01", "1"}));
    EXPECT_EQ(test::FileLines(path("engine.log")).front(), "komi 6.5");
}

}  // namespace
}  // namespace kestrow
