// Whole games against GNU Go through the bridge, when GNU Go is installed: a random local player
// takes black, GNU Go answers every move until both pass, and Kestrow's rules accept every answer.
#include <gtest/gtest.h>

#include <QStandardPaths>
#include <random>
#include <sstream>

#include "bridge.h"
#include "engine/orientation.h"
#include "engine/session.h"
#include "gtp_test_util.h"
#include "text/forms.h"

namespace kestrow {
namespace {

// Looks on PATH first, then in /usr/games alone; an empty result means neither has the program,
// and the test then skips.
QString GnuGo() {
    QString found = QStandardPaths::findExecutable("gnugo");
    return found.isEmpty() ? QStandardPaths::findExecutable("gnugo", {"/usr/games"}) : found;
}

TEST(GnuGoTest, WholeGamesUntilBothPassInTurnedViews) {
    const QString gnugo = GnuGo();
    if (gnugo.isEmpty()) {
        GTEST_SKIP() << "GNU Go is not installed (apt-get install gnugo)";
    }
    const std::optional<EngineCommand> command =
        ParseEngineCommand(gnugo.toStdString() + " --mode gtp --level 1");
    ASSERT_TRUE(command);
    // TurnTo mirrors on odd codes and turns right code/2 times, so 0 is the plain view, 3 is
    // mirrored and turned once, and 5 is mirrored and turned twice.
    for (const int code : {0, 3, 5}) {
        SCOPED_TRACE("code " + std::to_string(code));
        GtpEngine engine(*command, nullptr);
        std::ostringstream errors;
        Bridge bridge(engine, {}, errors);
        // The seed comes from the code, so each view plays its own repeatable game; code 3 seeds
        // 10.
        std::mt19937 random(static_cast<unsigned>(code) + 7);
        GameState game;
        game.boardSize = 9;
        test::TurnTo(game, code);
        // The game stops at 300 moves or after two passes in a row; Passed is false below move 1,
        // so the first moves never end it.
        while (game.currentMove < 300 && !(test::Passed(game, game.currentMove) &&
                                           test::Passed(game, game.currentMove - 1))) {
            test::PlayRandomMove(game, random);
            // The ko point goes with the hand-off only when the ko arose on the current move.
            const std::string ko = game.koMove == game.currentMove
                                       ? ColumnLetter(game.koX, "Goban") + std::to_string(game.koY)
                                       : "";
            // The text style cycles through 1 to 4 with the move count; at move 5 it is 1 + 5 % 4
            // = 2.
            const std::vector<std::string> answer =
                bridge.answer(test::HandOffText(game, ko, 1 + game.currentMove % 4, true));
            // An answer is two lines, the move and the number of the move it answers; on a failure
            // the bridge's error stream is printed.
            ASSERT_EQ(answer.size(), 2U) << errors.str();
            ASSERT_NE(answer[0], "投了") << errors.str();
            ASSERT_EQ(answer[1], std::to_string(game.currentMove));
            // The answer is in record coordinates, a column letter followed by a row number, so
            // RecordToView maps it into the turned view before the rules check it.
            const Point record{ColumnFromLetter(answer[0][0], "Goban"),
                               ParseIntStrict(answer[0].substr(1))};
            ASSERT_TRUE(
                MakeMove(game, RecordToView(game, record), game.currentMove, MoveSource::Other)
                    .played())
                << "move " << game.currentMove + 1 << " " << answer[0];
        }
        // This fails when the 300-move cap ended the game rather than two passes.
        EXPECT_TRUE(test::Passed(game, game.currentMove) &&
                    test::Passed(game, game.currentMove - 1));
        EXPECT_EQ(errors.str(), "");
    }
}

}  // namespace
}  // namespace kestrow
