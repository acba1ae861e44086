#include "engine/orientation.h"

#include "text/forms.h"

namespace kestrow {

Point RecordToView(Point record, int code, int boardSize) {
    const int a = record.x;
    const int b = record.y;
    const int far = boardSize + 1;
    switch (code) {
        case 0:
            return {a, b};
        case 1:
            return {far - a, b};
        case 2:
            return {far - b, a};
        case 3:
            return {far - b, far - a};
        case 4:
            return {far - a, far - b};
        case 5:
            return {a, far - b};
        case 6:
            return {b, far - a};
        case 7:
            return {b, a};
        default:
            return {0, 0};
    }
}

Point ViewToRecord(Point view, int code, int boardSize) {
    const int far = boardSize + 1;
    switch (code) {
        case 2:
            return {view.y, far - view.x};
        case 6:
            return {far - view.y, view.x};
        default:
            return RecordToView(view, code, boardSize);
    }
}

Point RecordToView(const GameState& game, Point record) {
    return RecordToView(record, game.orientation, game.boardSize);
}

Point ViewToRecord(const GameState& game, Point view) {
    return ViewToRecord(view, game.orientation, game.boardSize);
}

namespace {

Point stepTarget(RemapStep step, int x, int y, int boardSize) {
    const int far = boardSize + 1;
    switch (step) {
        case RemapStep::Right90:
            return {far - y, x};
        case RemapStep::Turn180:
            return {far - x, far - y};
        case RemapStep::Left90:
            return {y, far - x};
        case RemapStep::MirrorLeftRight:
            return {far - x, y};
        case RemapStep::MirrorTopBottom:
            return {x, far - y};
    }
    return {x, y};
}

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
    switch (command) {
        case OrientationCommand::Right90:
            RemapGrids(game, RemapStep::Right90);
            break;
        case OrientationCommand::Turn180:
            RemapGrids(game, RemapStep::Turn180);
            break;
        case OrientationCommand::Left90:
            RemapGrids(game, RemapStep::Left90);
            break;
        case OrientationCommand::MirrorLeftRight:
            RemapGrids(game, RemapStep::MirrorLeftRight);
            break;
        case OrientationCommand::MirrorTopBottom:
            RemapGrids(game, RemapStep::MirrorTopBottom);
            break;
        case OrientationCommand::Restore:
            switch (oldCode) {
                case 1:
                    RemapGrids(game, RemapStep::MirrorLeftRight);
                    break;
                case 2:
                    RemapGrids(game, RemapStep::Left90);
                    break;
                case 3:
                    RemapGrids(game, RemapStep::Right90);
                    RemapGrids(game, RemapStep::MirrorTopBottom);
                    break;
                case 4:
                    RemapGrids(game, RemapStep::Turn180);
                    break;
                case 5:
                    RemapGrids(game, RemapStep::MirrorTopBottom);
                    break;
                case 6:
                    RemapGrids(game, RemapStep::Right90);
                    break;
                case 7:
                    RemapGrids(game, RemapStep::Right90);
                    RemapGrids(game, RemapStep::MirrorLeftRight);
                    break;
                default:
                    break;
            }
            break;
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
    const int far = boardSize + 1;
    if (code < 0 || code > 7) {
        return "  ";
    }
    if (edge == Edge::Top || edge == Edge::Bottom) {
        switch (code) {
            case 0:
            case 5:
                return letterLabel(index, style);
            case 1:
            case 4:
                return letterLabel(far - index, style);
            case 2:
            case 3:
                return numberLabel(far - index, style);
            default:
                return numberLabel(index, style);
        }
    }
    switch (code) {
        case 0:
        case 1:
            return numberLabel(index, style);
        case 2:
        case 7:
            return letterLabel(index, style);
        case 3:
        case 6:
            return letterLabel(far - index, style);
        default:
            return numberLabel(far - index, style);
    }
}

}  // namespace kestrow
