/*
 * Moves the board along the record and keeps the side panel in step. Forward steps turn each
 * record point through the orientation and pass it to MakeMove. When currentMove comes back
 * unchanged, the move was refused, and the caller advances the counter itself. TakeBack undoes a
 * move from the capture log, a stack whose top is capturesLogged, the sum of both prisoner counts.
 */
#include "engine/navigation.h"

#include <algorithm>
#include <cctype>

#include "engine/orientation.h"
#include "engine/placement.h"
#include "engine/session.h"
#include "text/forms.h"

namespace kestrow {

void StepForward(GameState& game, int steps) {
    for (int i = 0; i < steps; ++i) {
        const int c = game.currentMove;
        if (c + 1 > game.lastMove) {
            return;
        }
        // With a computer player on, the next move comes from the answer table instead of the
        // record, for moves below 1001.
        const bool fromAnswers = (game.autoBlack || game.autoWhite) && c + 1 < kAnswerTableSize;
        const Point record = fromAnswers ? game.answerTable[c + 1] : game.moves[c + 1];
        MakeMove(game, RecordToView(game, record), c, MoveSource::Other);
        RefreshCaptureNotes(game);
        // An unchanged counter means the move was refused; the step still moves past it.
        if (game.currentMove == c) {
            game.currentMove = c + 1;
            UpdateMoveLabel(game);
        }
    }
}

void StepBack(GameState& game, int steps) {
    for (int i = 0; i < steps && game.currentMove > 0; ++i) {
        TakeBack(game);
    }
}

namespace {

// When the move play goes back to took a ko, the retake is refused again, also when a later
// capture had cleared the ko record.
void restoreKoOfPreviousMove(GameState& game, int move) {
    // Only a single capture counts. The newest log entry must belong to `move` and the one below
    // it must not, so a move that took two stones sets no ko.
    const int total = game.capturesLogged();
    if (move < 1 || total < 1 || game.captureLog[total].capturingMove != move ||
        (total > 1 && game.captureLog[total - 1].capturingMove == move)) {
        return;
    }
    const Point stone = RecordToView(game, game.moves[move]);
    if (!game.onBoard(stone.x, stone.y) || !IsLoneStoneInAtari(game, stone)) {
        return;
    }
    const CaptureEntry& entry = game.captureLog[total];
    const Point captured = RecordToView(game, {entry.x, entry.y});
    game.koMove = move;
    game.koX = captured.x;
    game.koY = captured.y;
}

}  // namespace

void TakeBack(GameState& game) {
    const int c = game.currentMove;
    if (c <= 0) {
        return;
    }
    const Point record = game.moves[c];
    const Point view = RecordToView(game, record);
    const bool onBoard = game.onBoard(view.x, view.y);
    if (onBoard) {
        game.board[view.x][view.y] = kEmpty;
        game.numberBoard[view.x][view.y] = 0;
        game.events->erasePoint(view.x, view.y);
    }
    // The newest entry at this record point is the stone that stood here before it was captured.
    // Its placing number goes back into numberBoard, which makes RefreshCaptureNotes drop its note
    // again.
    const int total = game.capturesLogged();
    if (onBoard) {
        for (int i = total; i >= 1; --i) {
            const CaptureEntry& entry = game.captureLog[i];
            if (entry.x == record.x && entry.y == record.y) {
                game.numberBoard[view.x][view.y] = entry.placingMove;
                break;
            }
        }
    }
    const Colour capturer = ColourOfMove(game, c);
    bool restored = false;
    // Entries of move c are on top of the log. Each is popped by freeing it and lowering the
    // capturer's count, which lowers capturesLogged. The stone returns as the opponent's code 2 -
    // c % 2: move 7 has code 2, so its captures come back as code 1.
    for (int i = total; i >= 1 && game.captureLog[i].capturingMove == c; --i) {
        CaptureEntry& entry = game.captureLog[i];
        const Point p = RecordToView(game, {entry.x, entry.y});
        game.board[p.x][p.y] = 2 - (c % 2);
        game.events->drawStone(p.x, p.y);
        game.prisoners(capturer) -= 1;
        entry = CaptureEntry{};
        restored = true;
        if (game.showNumbers) {
            game.events->redrawNumbers();
        }
    }
    if (restored) {
        ReportPrisoners(game);
    }
    RefreshCaptureNotes(game);
    // A ko set by this move or a later one no longer applies. The ko check below runs after the
    // pops, so it reads the log top of move c - 1.
    if (game.koMove >= c) {
        game.koMove = -1;
    }
    restoreKoOfPreviousMove(game, c - 1);
    game.events->redrawMoveMark(c - 1);
    game.currentMove = c - 1;
    UpdateMoveLabel(game);
}

void GoToFirst(GameState& game) {
    // Only the numbers at move points are cleared here; board then takes the whole starting
    // position, handicap stones included, from setupBoard.
    for (int i = 1; i <= game.lastMove; ++i) {
        const Point view = RecordToView(game, game.moves[i]);
        if (game.onBoard(view.x, view.y)) {
            game.board[view.x][view.y] = kEmpty;
            game.numberBoard[view.x][view.y] = 0;
        }
    }
    for (int i = 1; i <= kMaxCaptures; ++i) {
        game.captureLog[i] = CaptureEntry{};
    }
    game.koMove = -1;
    game.currentMove = 0;
    game.board = game.setupBoard;
    game.prisonersBlack = 0;
    game.prisonersWhite = 0;
    UpdateMoveLabel(game);
    ReportPrisoners(game);
    game.events->repaintBoard();
    RefreshCaptureNotes(game);
}

std::vector<int> GoToLast(GameState& game) {
    std::vector<int> refused;
    const bool soundOn = game.soundOn;
    game.soundOn = false;
    while (game.currentMove < game.lastMove) {
        const int c = game.currentMove;
        MakeMove(game, RecordToView(game, game.moves[c + 1]), c, MoveSource::Other);
        if (game.currentMove == c) {
            // A refused move is passed over alone, as a step forward passes over it, so that
            // every way of reaching the end ends on the same position.
            refused.push_back(c + 1);
            game.currentMove = c + 1;
            UpdateMoveLabel(game);
        }
    }
    game.soundOn = soundOn;
    RefreshCaptureNotes(game);
    return refused;
}

std::vector<int> PlayOnByRules(GameState& game, int last) {
    std::vector<int> refused;
    while (game.currentMove < last) {
        const int c = game.currentMove;
        // Unlike GoToLast, a refused move here does not update the move label.
        if (!PlayMove(game, RecordToView(game, game.moves[c + 1]), c).placed()) {
            refused.push_back(c + 1);
            game.currentMove = c + 1;
        }
    }
    return refused;
}

void ReplayStep(GameState& game) {
    if (game.currentMove >= game.lastMove) {
        return;
    }
    const Point view = RecordToView(game, game.moves[game.currentMove + 1]);
    // A point with a zero coordinate places no stone. The counter moves on, the mark and the sound
    // follow, and a linked game's clock tick restarts.
    if (view.x != 0 && view.y != 0) {
        const int c = game.currentMove;
        MakeMove(game, view, c, MoveSource::Other);
        if (game.currentMove == c) {
            // A refused move is passed over, or the replay would stand still on it.
            game.currentMove = c + 1;
            UpdateMoveLabel(game);
        }
        return;
    }
    game.currentMove += 1;
    if (game.soundOn) {
        game.events->playStoneSound();
    }
    game.events->redrawMoveMark(game.currentMove - 1);
    if (game.linkedGame) {
        game.events->restartClockTick();
    }
    UpdateMoveLabel(game);
}

bool TruncateAfterCurrent(GameState& game) {
    if (game.currentMove >= game.lastMove) {
        return true;
    }
    if (!game.events->askYesNo("この手以降の手を切り捨てます。\r\nよろしいですか？")) {
        return false;
    }
    // Clearing stops at the first entry whose coordinates are both 0 or below; a point stored as
    // (1, 0) does not stop it.
    for (int i = game.currentMove + 1; i <= kMaxMoves; ++i) {
        if (game.moves[i].x <= 0 && game.moves[i].y <= 0) {
            break;
        }
        game.moves[i] = kNoMove;
    }
    game.lastMove = game.currentMove;
    return true;
}

std::string MoveLabelText(const GameState& game) {
    if (game.currentMove < 1) {
        return "0手まで";
    }
    // With black first, move 11 at record (16, 16) reads "黒11手：Q16まで".
    const Point p = game.moves[game.currentMove];
    return std::string(ColourName(ColourOfMove(game, game.currentMove))) +
           std::to_string(game.currentMove) + "手：" + ColumnLetter(p.x, "Goban") +
           std::to_string(p.y) + "まで";
}

void UpdateMoveLabel(GameState& game) {
    game.moveLabel = MoveLabelText(game);
    game.events->moveLabelChanged(game.moveLabel);
}

namespace {

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

void RefreshCaptureNotes(GameState& game) {
    std::vector<std::string>& notes = game.captureNotes;
    notes.clear();
    // The log is read from entry 1 up to its first free entry. A capture gets a note only when
    // numberBoard at its point no longer holds its placing move, that is, a later numbered stone
    // stands there.
    for (int i = 1; i <= kMaxCaptures && game.captureLog[i].capturingMove != 0; ++i) {
        const CaptureEntry& entry = game.captureLog[i];
        const Point view = RecordToView(game, {entry.x, entry.y});
        if (!game.onBoard(view.x, view.y) ||
            game.numberBoard[view.x][view.y] == entry.placingMove) {
            continue;
        }
        std::string note = RightAligned(entry.placingMove, 3) + "(" +
                           ColumnLetter(entry.x, "Goban") + TwoDigits(entry.y) + "),";
        // Notes stay sorted by their lower-case form, and a note equal to one already present in
        // that form is not added again.
        const std::string key = lowerCase(note);
        const auto at = std::lower_bound(
            notes.begin(), notes.end(), key,
            [](const std::string& a, const std::string& b) { return lowerCase(a) < b; });
        if (at == notes.end() || lowerCase(*at) != key) {
            notes.insert(at, std::move(note));
        }
    }
    game.events->captureNotesChanged(CaptureNotesText(game));
}

std::string CaptureNotesText(const GameState& game) {
    std::string text;
    // A line break goes before notes 3, 6, 9 and so on, counting from 0, so each line holds three
    // notes joined directly.
    for (size_t i = 0; i < game.captureNotes.size(); ++i) {
        if (i > 0) {
            text += i % 3 == 0 ? "\n" : "";
        }
        text += game.captureNotes[i];
    }
    return text;
}

void ReportPrisoners(const GameState& game) {
    game.events->prisonersChanged(game.prisonersBlack, game.prisonersWhite);
}

}  // namespace kestrow
