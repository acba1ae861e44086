/*
 * Builds and reads the fixtures tests share: positions from text diagrams and back, reference
 * games and final positions from text files, the sorted reference game names, and whole files as
 * bytes.
 */
#include "test_support.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace kestrow::test {

// A missing data folder gives nullopt, which callers can test for.
std::optional<std::filesystem::path> SharedDataDir() {
    const std::filesystem::path dir = std::filesystem::path(KESTROW_SHARED_DIR) / "data";
    if (std::filesystem::is_directory(dir)) {
        return dir;
    }
    return std::nullopt;
}

GameState GameFromDiagram(const std::vector<std::string>& rows, bool blackMovesFirst) {
    GameState game;
    // The row count sets the board size; row y is rows[y - 1], and a row shorter than the board
    // leaves its remaining points untouched.
    game.boardSize = static_cast<int>(rows.size());
    game.blackMovesFirst = blackMovesFirst;
    for (int y = 1; y <= game.boardSize; ++y) {
        const std::string& row = rows[static_cast<size_t>(y - 1)];
        for (int x = 1; x <= game.boardSize && x <= static_cast<int>(row.size()); ++x) {
            const char c = row[static_cast<size_t>(x - 1)];
            // X and O take the codes BlackCode and WhiteCode give for this game after
            // blackMovesFirst is set; any other character is empty. Each stone goes into both the
            // setup and the current board.
            const int code = c == 'X' ? BlackCode(game) : c == 'O' ? WhiteCode(game) : kEmpty;
            game.setupBoard[x][y] = code;
            game.board[x][y] = code;
        }
    }
    return game;
}

std::string Diagram(const GameState& game) {
    std::string text;
    for (int y = 1; y <= game.boardSize; ++y) {
        for (int x = 1; x <= game.boardSize; ++x) {
            const int code = game.board[x][y];
            // Any code that is neither empty nor black prints as O.
            text += code == kEmpty ? '.' : code == BlackCode(game) ? 'X' : 'O';
        }
        text += '\n';
    }
    return text;
}

std::optional<ReferenceGame> ReadReferenceGame(const std::filesystem::path& movesFile) {
    std::ifstream in(movesFile);
    if (!in) {
        return std::nullopt;
    }
    ReferenceGame game;
    std::string line;
    // Each line starts with a keyword and unknown ones are ignored; a move is "pass" or x then y,
    // so any other word where x belongs makes stoi throw.
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string word;
        words >> word;
        if (word == "size") {
            words >> game.size;
        } else if (word == "first") {
            std::string colour;
            words >> colour;
            game.blackFirst = colour == "B";
        } else if (word == "setup") {
            std::string colour;
            ReferenceGame::Stone stone;
            words >> colour >> stone.x >> stone.y;
            stone.black = colour == "B";
            game.setup.push_back(stone);
        } else if (word == "B" || word == "W") {
            ReferenceGame::Stone stone;
            stone.black = word == "B";
            std::string x;
            words >> x;
            if (x == "pass") {
                stone.pass = true;
            } else {
                stone.x = std::stoi(x);
                words >> stone.y;
            }
            game.moves.push_back(stone);
        }
    }
    return game;
}

std::optional<ReferencePosition> ReadReferencePosition(const std::filesystem::path& finalFile) {
    std::ifstream in(finalFile);
    if (!in) {
        return std::nullopt;
    }
    ReferencePosition position;
    std::string line;
    while (std::getline(in, line)) {
        // A line starting with "captures" gives both counts; every other non-empty line is one row
        // of the board.
        if (line.rfind("captures", 0) == 0) {
            std::sscanf(line.c_str(), "captures B=%d W=%d", &position.capturedByBlack,
                        &position.capturedByWhite);
        } else if (!line.empty()) {
            position.rows.push_back(line);
        }
    }
    return position;
}

std::vector<std::string> ReferenceGameNames(const std::filesystem::path& sampleDir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(sampleDir / "refs")) {
        if (entry.path().extension() == ".moves") {
            names.push_back(entry.path().stem().string());
        }
    }
    // Sorted because directory order is unspecified.
    std::sort(names.begin(), names.end());
    return names;
}

std::string ReadFileBytes(const std::filesystem::path& path) {
    // Binary mode keeps CR LF and every other byte as it is.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace kestrow::test
