#include "engine/orientation.h"

#include <vector>

#include "text/forms.h"

namespace kestrow {

namespace {

// One of the eight orientations as a map from record (a, b) to view: the two coordinates are
// swapped or not, then each view coordinate is mirrored (far - it) or not, far = size + 1.
struct Orientation {
    bool swap = false;
    bool mirrorX = false;
    bool mirrorY = false;

    Point apply(Point p, int boardSize) const {
        const int far = boardSize + 1;
        const int x = swap ? p.y : p.x;
        const int y = swap ? p.x : p.y;
        return {mirrorX ? far - x : x, mirrorY ? far - y : y};
    }

    // Undoing a swap moves each mirror to the other record coordinate.
    Orientation inverse() const { return swap ? Orientation{true, mirrorY, mirrorX} : *this; }
};

constexpr Orientation kOrientations[8] = {
    {false, false, false}, {false, true, false}, {true, true, false}, {true, true, true},
    {false, true, true},   {false, false, true}, {true, false, true}, {true, false, false},
};

bool IsOrientationCode(int code) {
    return code >= 0 && code < 8;
}

}  // namespace

Point RecordToView(Point record, int code, int boardSize) {
    if (!IsOrientationCode(code)) {
        return {0, 0};
    }
    return kOrientations[code].apply(record, boardSize);
}

Point ViewToRecord(Point view, int code, int boardSize) {
    if (!IsOrientationCode(code)) {
        return {0, 0};
    }
    return kOrientations[code].inverse().apply(view, boardSize);
}

Point RecordToView(const GameState& game, Point record) {
    return RecordToView(record, game.orientation, game.boardSize);
}

Point ViewToRecord(const GameState& game, Point view) {
    return ViewToRecord(view, game.orientation, game.boardSize);
}

namespace {

// The command that turns the board from code 0 as each step moves it, in the order of RemapStep.
constexpr OrientationCommand kStepCommands[] = {
    OrientationCommand::Right90, OrientationCommand::Turn180, OrientationCommand::Left90,
    OrientationCommand::MirrorLeftRight, OrientationCommand::MirrorTopBottom};

Point stepTarget(RemapStep step, int x, int y, int boardSize) {
    const OrientationCommand command = kStepCommands[static_cast<int>(step)];
    return RecordToView({x, y}, OrientationAfter(0, command), boardSize);
}

RemapStep stepOf(OrientationCommand command) {
    int step = 0;
    while (kStepCommands[step] != command) {
        ++step;
    }
    return static_cast<RemapStep>(step);
}

// The steps that bring each code back to code 0; codes 3 and 7 take two.
const std::vector<RemapStep> kRestoreSteps[8] = {
    {},
    {RemapStep::MirrorLeftRight},
    {RemapStep::Left90},
    {RemapStep::Right90, RemapStep::MirrorTopBottom},
    {RemapStep::Turn180},
    {RemapStep::MirrorTopBottom},
    {RemapStep::Right90},
    {RemapStep::Right90, RemapStep::MirrorLeftRight},
};

void remapGrid(Grid& grid, RemapStep step, int boardSize) {
    const Grid copy = grid;
    for (int x = 1; x <= boardSize; ++x) {
        for (int y = 1; y <= boardSize; ++y) {
            const Point to = stepTarget(step, x, y, boardSize);
            grid[to.x][to.y] = copy[x][y];
        }
    }
}

}  // namespace

// The board copy also lands in countBoard, which is the scratch grid of this command outside
// counting; while counting, countBoard is re-mapped with the others so that the overlay follows.
void RemapGrids(GameState& game, RemapStep step) {
    const int n = game.boardSize;
    if (game.countingMode) {
        remapGrid(game.countBoard, step, n);
    } else {
        game.countBoard = game.board;
    }
    remapGrid(game.board, step, n);
    remapGrid(game.setupBoard, step, n);
    remapGrid(game.numberBoard, step, n);
    if (game.onBoard(game.koX, game.koY)) {
        const Point ko = stepTarget(step, game.koX, game.koY, n);
        game.koX = ko.x;
        game.koY = ko.y;
    }
}

int OrientationAfter(int code, OrientationCommand command) {
    static constexpr int kMirrorLeftRight[8] = {1, 0, 7, 6, 5, 4, 3, 2};
    static constexpr int kMirrorTopBottom[8] = {5, 4, 3, 2, 1, 0, 7, 6};
    const int c = ((code % 8) + 8) % 8;
    switch (command) {
        case OrientationCommand::Right90:
            return (c + 2) % 8;
        case OrientationCommand::Turn180:
            return (c + 4) % 8;
        case OrientationCommand::Left90:
            return (c + 6) % 8;
        case OrientationCommand::MirrorLeftRight:
            return kMirrorLeftRight[c];
        case OrientationCommand::MirrorTopBottom:
            return kMirrorTopBottom[c];
        case OrientationCommand::Restore:
            return 0;
    }
    return 0;
}

void ApplyOrientationCommand(GameState& game, OrientationCommand command) {
    const int oldCode = game.orientation;
    game.orientation = OrientationAfter(oldCode, command);
    if (command != OrientationCommand::Restore) {
        RemapGrids(game, stepOf(command));
    } else if (IsOrientationCode(oldCode)) {
        for (const RemapStep step : kRestoreSteps[oldCode]) {
            RemapGrids(game, step);
        }
    }
    game.events->repaintBoard();
}

namespace {

std::string letterLabel(int column, LabelStyle style) {
    const std::string letter = ColumnLetter(column, "Goban");
    return style == LabelStyle::Wide ? ToFullWidth(letter) : letter + " ";
}

std::string numberLabel(int row, LabelStyle style) {
    return style == LabelStyle::Wide ? RightAligned(row, 2) : TwoDigits(row);
}

}  // namespace

std::string EdgeLabel(Edge edge, int index, LabelStyle style, int code, int boardSize) {
    if (!IsOrientationCode(code)) {
        return "  ";
    }
    // The record coordinate along this edge is the record column unless the code swaps them.
    const Orientation& orientation = kOrientations[code];
    const bool alongX = edge == Edge::Top || edge == Edge::Bottom;
    const bool mirrored = alongX ? orientation.mirrorX : orientation.mirrorY;
    const int coordinate = mirrored ? boardSize + 1 - index : index;
    return alongX != orientation.swap ? letterLabel(coordinate, style)
                                      : numberLabel(coordinate, style);
}

}  // namespace kestrow
