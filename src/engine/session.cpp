/*
 * Carries a move from the rules through the screen to whoever answers it. MakeMove plays through
 * PlayMove and hands the result to ReactToMove, which draws, sounds and marks the move and then
 * calls AnswerMove. AnswerMove keeps one static PendingAnswers. The first call for a game drains
 * its queue in a loop. A computer player's answer re-enters through MakeMove, and its own answer
 * is appended to that queue rather than nested inside it.
 */
#include "engine/session.h"

#include <deque>

#include "engine/navigation.h"
#include "engine/orientation.h"
#include "engine/players.h"

namespace kestrow {
namespace {

// The ko point named to the outside engine: the point of the stone just taken in a ko, or empty.
std::string koPointText(const GameState& game, int move) {
    // Yields text only when move m is the ko move; every other move gets an empty ko point.
    return move == game.koMove ? ColumnLetter(game.koX, "Goban") + std::to_string(game.koY) : "";
}

// Only the first matching branch runs, so a local user's move in a linked game goes to the partner
// even when a computer player is also set. The external player is handed the move only when the
// mover is not its colour, that is when the external player is to play next.
void answerOnce(GameState& game, int m, MoveSource source) {
    const Colour colour = ColourOfMove(game, m);
    const Point view = RecordToView(game, game.moves[m]);
    if (game.linkedGame && source == MoveSource::LocalUser && game.localColour == colour) {
        game.linkHandOff->sendMoveToPartner(m);
    } else if (game.mimicBlack && colour == Colour::White) {
        MimicAnswer(game, view);
    } else if (game.autoBlack && colour == Colour::White) {
        AutoAnswer(game, view);
    } else if (game.autoWhite && colour == Colour::Black) {
        AutoAnswer(game, view);
    } else if (game.externalPlayer && colour != game.externalColour) {
        HandToExternalPlayer(game, m);
    }
}

// The answers still to make while one is being made, for the game making it.
struct PendingAnswers {
    GameState* game = nullptr;
    std::deque<std::pair<int, MoveSource>> moves;
};

// This is a function-local static, so one queue is shared by every GameState; pending.game names
// the game currently draining it.
PendingAnswers& pendingAnswers() {
    static PendingAnswers pending;
    return pending;
}

}  // namespace

MoveResult MakeMove(GameState& game, Point p, int n, MoveSource source) {
    MoveResult result = PlayMove(game, p, n);
    ReactToMove(game, result, source);
    return result;
}

// A refused move returns at once. A move that is played but not placed only sounds; drawing,
// marks, clock, prisoners, label and the answer are reached only for a placed move.
void ReactToMove(GameState& game, const MoveResult& result, MoveSource source) {
    if (!result.played()) {
        return;
    }
    if (!result.placed()) {
        if (game.soundOn) {
            game.events->playStoneSound();
        }
        return;
    }
    for (const Point p : result.captured) {
        game.events->erasePoint(p.x, p.y);
    }
    if (!result.pass) {
        game.events->drawStone(result.point.x, result.point.y);
    }
    if (game.soundOn) {
        game.events->playStoneSound();
    }
    game.events->redrawMoveMark(result.move - 1);
    if (game.linkedGame) {
        game.events->restartClockTick();
    }
    if (!result.captured.empty()) {
        ReportPrisoners(game);
    }
    UpdateMoveLabel(game);
    AnswerMove(game, result.move, source);
}

MoveResult PlayPass(GameState& game) {
    // The pass is played after the current move, at the view point that stands for a pass.
    return MakeMove(game, PassViewPoint(game), game.currentMove, MoveSource::LocalUser);
}

void AnswerMove(GameState& game, int m, MoveSource source) {
    PendingAnswers& pending = pendingAnswers();
    // A re-entrant call for the game being drained is only queued; the outer loop answers it after
    // the current answer returns.
    if (pending.game == &game) {
        pending.moves.emplace_back(m, source);
        return;
    }
    // While another game is draining the queue, this game's move is answered directly and nested.
    if (pending.game != nullptr) {
        answerOnce(game, m, source);
        return;
    }
    pending.game = &game;
    pending.moves.emplace_back(m, source);
    // The destructor resets the queue even if an answer throws; otherwise pending.game would stay
    // set and later moves of this game would only be queued.
    struct Release {
        PendingAnswers& pending;
        ~Release() {
            pending.game = nullptr;
            pending.moves.clear();
        }
    } release{pending};
    // For example, with autoBlack and autoWhite both set, answering move 5 plays move 6, whose
    // answer is queued here and taken on the next pass of the loop.
    while (!pending.moves.empty()) {
        const auto [move, from] = pending.moves.front();
        pending.moves.pop_front();
        answerOnce(game, move, from);
    }
}

void HandToExternalPlayer(GameState& game, int m) {
    game.linkHandOff->handToExternalPlayer(m, koPointText(game, m));
}

}  // namespace kestrow
