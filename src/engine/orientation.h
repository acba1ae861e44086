// Board orientation: the eight codes that map record coordinates to the view, the grid re-mapping
// of the "回転(&R)" commands and the coordinate labels printed beside the board.
#pragma once

#include <string>

#include "engine/game_state.h"

namespace kestrow {

// The record point (a, b) as seen under the orientation code; (0, 0) for codes outside 0..7.
Point RecordToView(Point record, int code, int boardSize);
Point ViewToRecord(Point view, int code, int boardSize);

// Shorthands with the game's own orientation and size.
Point RecordToView(const GameState& game, Point record);
Point ViewToRecord(const GameState& game, Point view);

enum class RemapStep { Right90, Turn180, Left90, MirrorLeftRight, MirrorTopBottom };

// Moves board, setupBoard, numberBoard and the ko point by one geometric step.
void RemapGrids(GameState& game, RemapStep step);

// The six commands of the "回転(&R)" menu; each stores the new code, remaps and repaints.
enum class OrientationCommand {
    Right90,
    Turn180,
    Left90,
    MirrorLeftRight,
    MirrorTopBottom,
    Restore
};
void ApplyOrientationCommand(GameState& game, OrientationCommand command);

// The code after a command, from the command table.
int OrientationAfter(int code, OrientationCommand command);

enum class Edge { Top, Bottom, Left, Right };
enum class LabelStyle { Wide, Narrow };

// The record coordinate named beside view column or row `index` on that edge: wide style a
// full-width letter or a number right-aligned in two; narrow style a letter and a blank, or a
// two-digit number. Two blanks for codes outside 0..7.
std::string EdgeLabel(Edge edge, int index, LabelStyle style, int code, int boardSize);

}  // namespace kestrow
