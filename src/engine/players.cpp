#include "engine/players.h"

#include "engine/orientation.h"
#include "engine/placement.h"

namespace kestrow {

void AnswerMove(GameState& game, int m, bool localInput) {
    const std::string colour = ColourOfMove(game, m);
    const Point view = RecordToView(game, game.moves[m]);
    if (game.linkedGame && localInput && colour == game.localColour) {
        game.events->sendMoveToPartner(m);
    } else if (game.mimicBlack && colour == "白") {
        MimicAnswer(game, view);
    } else if (game.autoBlack && colour == "白") {
        AutoAnswer(game, view);
    } else if (game.autoWhite && colour == "黒") {
        AutoAnswer(game, view);
    } else if (game.externalPlayer && colour != game.externalColour) {
        const std::string koPoint =
            m == game.koMove ? ColumnLetter(game.koX, "Goban") + std::to_string(game.koY) : "";
        game.events->handToExternalPlayer(m, koPoint);
    }
}

void MimicAnswer(GameState& game, Point view) {
    const int far = game.boardSize + 1;
    const int before = game.currentMove;
    PlayMove(game, {far - view.x, far - view.y}, game.currentMove, false);
    if (game.currentMove == before) {
        game.events->showMessage("投了です。");
    }
}

void AutoAnswer(GameState& game, Point view) {
    const int c = game.currentMove;
    if (c + 1 >= kAnswerTableSize) {
        return;
    }
    const Point stored = RecordToView(game, game.answerTable[c]);
    const Point next = RecordToView(game, game.answerTable[c + 1]);
    if (stored == view) {
        PlayMove(game, next, game.currentMove, false);
        game.cursorX = next.x;
        game.cursorY = next.y;
    }
}

}  // namespace kestrow
