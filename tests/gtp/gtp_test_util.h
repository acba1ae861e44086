// Games and hand-off texts for the bridge's tests: moves played in record coordinates, the view
// turned to any orientation, and the text Kestrow hands to the engine.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "engine/game_state.h"
#include "hand_off.h"

namespace kestrow::test {

// A game of the size with the moves played through the rules (record points, orientation 0).
GameState PlayedGame(int size, const std::vector<Point>& moves);

// Plays moves given in record coordinates on the board as it is turned now.
void PlayRecordMoves(GameState& game, const std::vector<Point>& moves);

// Turns the view of the game to the orientation code with the window's commands.
void TurnTo(GameState& game, int code);

// The stones of the game in record coordinates.
StoneGrid RecordStones(const GameState& game);

// The text Kestrow hands to the engine for the current position in a style; with
// `coordinates` the board carries a header line, so that its coordinate row stays in the text.
std::string HandOffText(const GameState& game, const std::string& koText, int style,
                        bool coordinates);

// The positions an engine was given, as its command log shows them: the stones played after
// each clear_board, in record coordinates of a board of that size.
std::vector<StoneGrid> PositionsInLog(const std::string& logFile, int size);

// The scripted engine's board after its last genmove, and the game's record position in the
// same form: rows from the top, '.', 'X' and 'O'.
std::string LastEngineBoard(const std::string& logFile);
std::string RecordBoardText(const GameState& game);

// A legal move for the side to play that does not fill its own eye, or a pass: the local player
// of the whole games against GNU Go.
void PlayRandomMove(GameState& game, std::mt19937& random);

// True when move n of the game is a pass.
bool Passed(const GameState& game, int n);

// The lines of a file.
std::vector<std::string> FileLines(const std::string& path);

}  // namespace kestrow::test
