// Helpers shared by the tests: positions written as text, and the real games of the shared folder
// with their reference results.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/game_state.h"

namespace kestrow::test {

// The shared folder with the real game records, when it is beside the project.
std::optional<std::filesystem::path> SharedDataDir();

// A position as rows of '.', 'X' (black) and 'O' (white), top row first, put on setupBoard and
// board of a game of that size.
GameState GameFromDiagram(const std::vector<std::string>& rows, bool blackMovesFirst = true);

// The board as rows of '.', 'X' and 'O' joined with LF, top row first (view coordinates).
std::string Diagram(const GameState& game);

// A plain move list of the shared references: size, colour of move 1, setup stones, moves.
struct ReferenceGame {
    int size = 19;
    bool blackFirst = true;
    struct Stone {
        bool black = true;
        int x = 0;
        int y = 0;
        bool pass = false;
    };
    std::vector<Stone> setup;
    std::vector<Stone> moves;
};
std::optional<ReferenceGame> ReadReferenceGame(const std::filesystem::path& movesFile);

// A reference final position: rows of '.', 'X', 'O', and the stones captured by each colour.
struct ReferencePosition {
    std::vector<std::string> rows;
    int capturedByBlack = 0;
    int capturedByWhite = 0;
};
std::optional<ReferencePosition> ReadReferencePosition(const std::filesystem::path& finalFile);

// Every NAME of the folder's refs/NAME.moves, sorted.
std::vector<std::string> ReferenceGameNames(const std::filesystem::path& sampleDir);

// Reads a whole file as bytes.
std::string ReadFileBytes(const std::filesystem::path& path);

}  // namespace kestrow::test
