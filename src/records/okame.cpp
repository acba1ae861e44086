#include "records/okame.h"

#include "records/record_checks.h"
#include "text/forms.h"

namespace kestrow {
namespace {

bool isUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

void readOkame(const std::string& s, GameState& game) {
    int m = 1;
    size_t i = 0;
    size_t close = 0;  // the first ")" at or after i once `looked`; npos when there is none
    bool looked = false;
    // Every rule looks at two or more characters; a single character left at the end is dropped.
    while (i + 1 < s.size()) {
        if (s[i] == '(') {
            if (!looked || (close != std::string::npos && close < i)) {
                close = s.find(')', i);
                looked = true;
            }
            // A "(" that is never closed is an ordinary character.
            i = close == std::string::npos ? i + 1 : close + 1;
        } else if (s.compare(i, 3, "@$#") == 0) {
            if (i + 3 < s.size() && isDigit(s[i + 3])) {
                const int size = ParseIntStrict(s.substr(i + 3, 2));
                const int handicap = ParseIntStrict(i + 5 < s.size() ? s.substr(i + 5, 1) : "");
                CheckBoardSize(size);
                CheckHandicap(handicap);
                game.boardSize = size;
                game.handicap = handicap;
                i += 6;
            } else {
                i += 3;  // a continuation mark between chunks
            }
        } else if (isUpper(s[i]) && (isUpper(s[i + 1]) || (s[i] == 'A' && s[i + 1] == '@'))) {
            if (m <= kMaxMoves) {
                game.moves[m++] = {s[i] - 64, s[i + 1] - 64};
            }
            i += 2;
        } else {
            ++i;
        }
    }
}

std::string letters(Point p) {
    if (p.x < 1 || p.x > kMaxBoardSize || p.y < 1 || p.y > kMaxBoardSize) {
        return "A@";  // a pass, and any point no letter pair can name
    }
    return ColumnLetter(p.x, "Normal") + ColumnLetter(p.y, "Normal");
}

}  // namespace

RecordResult ReadOkame(const RecordText& text, GameState& game) {
    std::string joined;
    for (const std::string& line : text) {
        joined += line;
    }
    try {
        readOkame(joined, game);
    } catch (const std::exception& error) {
        return {error.what()};
    }
    return {};
}

std::vector<std::string> WriteOkameChunks(const GameState& game) {
    std::vector<std::string> chunks;
    std::string chunk = "@$#" + TwoDigits(game.boardSize) + std::to_string(game.handicap);
    for (int m = 1; m <= game.lastMove && m <= kMaxMoves; ++m) {
        if (m % kOkameMovesPerChunk == 1 && m > 1) {
            chunks.push_back(chunk + "+");
            chunk = "@$#";
        }
        chunk += letters(game.moves[m]);
    }
    chunks.push_back(chunk + "-");
    return chunks;
}

}  // namespace kestrow
