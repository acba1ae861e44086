/*
 * Builds games and hand-off texts for the bridge tests and reads an engine's logs back in record
 * coordinates. Moves are played through MakeMove after RecordToView, so they land correctly
 * whatever orientation TurnTo has set. RecordStones and RecordBoardText map the view board back
 * with ViewToRecord, and PositionsInLog turns GTP play commands into the same StoneGrid, so tests
 * can compare what the engine was given with the game. HandOffText renders the board as text and
 * rewrites its first lines into the header the bridge reads.
 */
#include "gtp_test_util.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/orientation.h"
#include "engine/session.h"
#include "textboard/text_board.h"

namespace kestrow::test {

GameState PlayedGame(int size, const std::vector<Point>& moves) {
    GameState game;
    game.boardSize = size;
    PlayRecordMoves(game, moves);
    return game;
}

// Each move follows the current one; the result of MakeMove is not checked, so a refused move is
// simply not played.
void PlayRecordMoves(GameState& game, const std::vector<Point>& moves) {
    for (const Point move : moves) {
        MakeMove(game, RecordToView(game, move), game.currentMove, MoveSource::Other);
    }
}

// Restoring first makes the result independent of earlier turns; code 5 gives a mirror and two
// right turns, code 4 two turns with no mirror.
void TurnTo(GameState& game, int code) {
    ApplyOrientationCommand(game, OrientationCommand::Restore);
    if (code % 2 == 1) {
        ApplyOrientationCommand(game, OrientationCommand::MirrorLeftRight);
    }
    for (int turn = 0; turn < code / 2; ++turn) {
        ApplyOrientationCommand(game, OrientationCommand::Right90);
    }
}

// Any stone code other than the game's black code counts as white.
StoneGrid RecordStones(const GameState& game) {
    StoneGrid stones{};
    for (int x = 1; x <= game.boardSize; ++x) {
        for (int y = 1; y <= game.boardSize; ++y) {
            const int code = game.board[x][y];
            if (code != kEmpty) {
                const Point record = ViewToRecord(game, {x, y});
                stones[static_cast<size_t>(record.x)][static_cast<size_t>(record.y)] =
                    code == BlackCode(game) ? Stone::Black : Stone::White;
            }
        }
    }
    return stones;
}

std::string HandOffText(const GameState& game, const std::string& koText, int style,
                        bool coordinates) {
    // The header change is made on a copy, so the caller's settings stay untouched.
    GameState shown = game;
    shown.settings.headerLines =
        coordinates ? std::vector<std::string>{"第%d手の局面"} : std::vector<std::string>{};
    std::vector<std::string> lines =
        RenderTextBoard(shown, static_cast<TextBoardStyle>(style), {}, RenderMode::RenderOnly)
            .lines;
    // The first two rendered lines become the move number and the ko text, and the size and the
    // next player's colour word are inserted after them; with coordinates the header fills one of
    // the overwritten lines, so the coordinate row survives.
    lines[0] = std::to_string(game.currentMove);
    lines[1] = koText;
    const bool engineBlack = ColourOfMove(game, game.currentMove + 1) == Colour::Black;
    lines.insert(lines.begin() + 2, std::to_string(game.boardSize));
    lines.insert(lines.begin() + 3, engineBlack ? "黒" : "白");
    std::string text;
    for (const std::string& line : lines) {
        // Every line, the last included, ends in CR LF.
        text += line + "\r\n";
    }
    return text;
}

void PlayRandomMove(GameState& game, std::mt19937& random) {
    std::vector<Point> points;
    for (int x = 1; x <= game.boardSize; ++x) {
        for (int y = 1; y <= game.boardSize; ++y) {
            points.push_back({x, y});
        }
    }
    // Shuffling with the caller's generator keeps each game repeatable for a given seed.
    std::shuffle(points.begin(), points.end(), random);
    const int own = StoneCodeOfMove(game.currentMove + 1);
    for (const Point p : points) {
        bool eye = true;
        for (const Point n : NeighboursOf(p)) {
            // A point counts as an eye when every neighbour is off the board or holds the mover's
            // own stone, so a corner point needs only its two on-board neighbours to be own
            // stones.
            eye = eye && (!game.onBoard(n.x, n.y) || game.board[n.x][n.y] == own);
        }
        if (!eye && MakeMove(game, p, game.currentMove, MoveSource::LocalUser).played()) {
            return;
        }
    }
    // A pass is played only when no shuffled point is a non-eye legal move.
    PlayPass(game);
}

bool Passed(const GameState& game, int n) {
    // Numbers outside 1 to kMaxMoves give false, so callers can ask about currentMove - 1 at move
    // 0.
    return n >= 1 && n <= kMaxMoves && game.moves[static_cast<size_t>(n)] == kPassPoint;
}

std::vector<std::string> FileLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    // A file that cannot be opened gives no lines.
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::string LastEngineBoard(const std::string& logFile) {
    std::string board;
    for (const std::string& line : FileLines(logFile)) {
        if (line.starts_with("board ")) {
            // The last "board " line wins; with none the result is empty.
            board = line.substr(6);
        }
    }
    return board;
}

std::string RecordBoardText(const GameState& game) {
    const StoneGrid stones = RecordStones(game);
    std::string text;
    // The text runs row by row from y = 1, so a 9x9 board gives 81 characters.
    for (int y = 1; y <= game.boardSize; ++y) {
        for (int x = 1; x <= game.boardSize; ++x) {
            const Stone stone = stones[static_cast<size_t>(x)][static_cast<size_t>(y)];
            text += stone == Stone::Black ? 'X' : stone == Stone::White ? 'O' : '.';
        }
    }
    return text;
}

std::vector<StoneGrid> PositionsInLog(const std::string& logFile, int size) {
    std::vector<StoneGrid> positions;
    for (const std::string& line : FileLines(logFile)) {
        std::istringstream words(line);
        std::string command, colour, vertex;
        words >> command >> colour >> vertex;
        if (command == "clear_board") {
            // Each clear_board starts a new empty position; play lines before the first
            // clear_board are skipped.
            positions.emplace_back();
        } else if (command == "play" && !positions.empty() && vertex.size() >= 2) {
            const int x = ColumnFromLetter(vertex[0], "Goban");
            // GTP counts rows from the bottom, so on a size 9 board row 9 becomes y 1 and row 1
            // becomes y 9.
            const int y = size + 1 - std::stoi(vertex.substr(1));
            positions.back()[static_cast<size_t>(x)][static_cast<size_t>(y)] =
                colour == "b" ? Stone::Black : Stone::White;
        }
    }
    return positions;
}

}  // namespace kestrow::test
