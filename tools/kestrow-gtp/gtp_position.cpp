// GTP vertices, the set-up commands of a position (with its ko), genmove replies and the answer.
#include "gtp_position.h"

#include <algorithm>
#include <cctype>

#include "text/forms.h"

namespace kestrow {

namespace {

constexpr Point kNeighbours[4] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}};

Stone& At(StoneGrid& grid, Point p) {
    return grid[static_cast<size_t>(p.x)][static_cast<size_t>(p.y)];
}

Stone At(const StoneGrid& grid, Point p) {
    return grid[static_cast<size_t>(p.x)][static_cast<size_t>(p.y)];
}

bool OnBoard(Point p, int size) {
    return p.x >= 1 && p.x <= size && p.y >= 1 && p.y <= size;
}

Stone ColourOf(bool black) {
    return black ? Stone::Black : Stone::White;
}

Stone Opponent(Stone stone) {
    return stone == Stone::Black ? Stone::White : Stone::Black;
}

// The empty points next to the group standing at p.
std::vector<Point> LibertiesOf(const StoneGrid& grid, Point p, int size) {
    const Stone colour = At(grid, p);
    std::array<std::array<bool, kGridSize>, kGridSize> seen{};
    std::vector<Point> stack{p};
    std::vector<Point> liberties;
    seen[static_cast<size_t>(p.x)][static_cast<size_t>(p.y)] = true;
    while (!stack.empty()) {
        const Point here = stack.back();
        stack.pop_back();
        for (const Point step : kNeighbours) {
            const Point next{here.x + step.x, here.y + step.y};
            if (!OnBoard(next, size) ||
                seen[static_cast<size_t>(next.x)][static_cast<size_t>(next.y)]) {
                continue;
            }
            seen[static_cast<size_t>(next.x)][static_cast<size_t>(next.y)] = true;
            if (At(grid, next) == Stone::None) {
                liberties.push_back(next);
            } else if (At(grid, next) == colour) {
                stack.push_back(next);
            }
        }
    }
    return liberties;
}

bool HasNeighbourOf(const StoneGrid& grid, Point p, Stone colour, int size) {
    return std::any_of(std::begin(kNeighbours), std::end(kNeighbours), [&](Point step) {
        const Point next{p.x + step.x, p.y + step.y};
        return OnBoard(next, size) && At(grid, next) == colour;
    });
}

// The stone that took the ko: a lone opponent stone next to the ko point whose only liberty is
// that point, the marked last move first. Nothing when the shape is not a ko.
std::optional<Point> KoCapturer(const RecordPosition& position, Stone engine) {
    const Point ko = *position.koPoint;
    const Stone taker = Opponent(engine);
    if (HasNeighbourOf(position.stones, ko, engine, position.size) ||
        HasNeighbourOf(position.stones, ko, Stone::None, position.size)) {
        return std::nullopt;
    }
    std::vector<Point> candidates;
    if (position.lastMove) {
        candidates.push_back(*position.lastMove);
    }
    for (const Point step : kNeighbours) {
        candidates.push_back({ko.x + step.x, ko.y + step.y});
    }
    for (const Point candidate : candidates) {
        const bool adjacent = std::abs(candidate.x - ko.x) + std::abs(candidate.y - ko.y) == 1;
        if (!adjacent || !OnBoard(candidate, position.size) ||
            At(position.stones, candidate) != taker ||
            HasNeighbourOf(position.stones, candidate, taker, position.size)) {
            continue;
        }
        if (LibertiesOf(position.stones, candidate, position.size) == std::vector<Point>{ko}) {
            return candidate;
        }
    }
    return std::nullopt;
}

std::string PlayCommand(Stone colour, Point point, int size) {
    return std::string("play ") + (colour == Stone::Black ? "b " : "w ") + GtpVertex(point, size);
}

}  // namespace

std::string GtpVertex(Point record, int size) {
    return ColumnLetter(record.x, "Goban") + std::to_string(size + 1 - record.y);
}

std::optional<EngineMove> ReadGenmoveReply(std::string_view reply, int size) {
    std::string word;
    for (const char c : reply) {
        if (!std::isspace(static_cast<unsigned char>(c))) {
            word += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    if (word == "PASS") {
        return EngineMove{EngineMove::Kind::Pass, kPassPoint};
    }
    if (word == "RESIGN") {
        return EngineMove{EngineMove::Kind::Resign, kNoMove};
    }
    if (word.size() < 2 || word[0] < 'A' || word[0] > 'Z' || word[0] == 'I') {
        return std::nullopt;
    }
    const int column = ColumnFromLetter(word[0], "Goban");
    const int gtpRow = IntOrDefault(word.substr(1), 0);
    const Point point{column, size + 1 - gtpRow};
    if (!OnBoard(point, size) || gtpRow < 1) {
        return std::nullopt;
    }
    return EngineMove{EngineMove::Kind::Play, point};
}

std::vector<std::string> PositionCommands(const RecordPosition& position, bool engineBlack) {
    const int size = position.size;
    std::vector<std::string> commands{"boardsize " + std::to_string(size), "clear_board"};
    const Stone engine = ColourOf(engineBlack);
    const std::optional<Point> capturer =
        position.koPoint ? KoCapturer(position, engine) : std::nullopt;
    for (int y = 1; y <= size; ++y) {
        for (int x = 1; x <= size; ++x) {
            const Stone stone = At(position.stones, {x, y});
            if (stone != Stone::None && (!capturer || Point{x, y} != *capturer)) {
                commands.push_back(PlayCommand(stone, {x, y}, size));
            }
        }
    }
    if (capturer) {
        commands.push_back(PlayCommand(engine, *position.koPoint, size));
        commands.push_back(PlayCommand(Opponent(engine), *capturer, size));
    }
    return commands;
}

std::optional<std::string> FollowUpCommand(const RecordPosition& before, const RecordPosition& now,
                                           bool engineBlack) {
    const int size = now.size;
    if (before.size != size) {
        return std::nullopt;
    }
    const Stone opponent = Opponent(ColourOf(engineBlack));
    std::optional<Point> added;
    for (int x = 1; x <= size; ++x) {
        for (int y = 1; y <= size; ++y) {
            const Stone was = At(before.stones, {x, y});
            const Stone is = At(now.stones, {x, y});
            if (was == Stone::None && is == opponent && !added) {
                added = Point{x, y};
            }
        }
    }
    if (!added) {
        if (now.stones == before.stones) {
            return std::string(opponent == Stone::Black ? "play b" : "play w") + " pass";
        }
        return std::nullopt;
    }
    RecordPosition played = before;
    PlaceStone(played, !engineBlack, *added);
    if (played.stones != now.stones) {
        return std::nullopt;
    }
    return PlayCommand(opponent, *added, size);
}

std::string GenmoveCommand(bool engineBlack) {
    return engineBlack ? "genmove b" : "genmove w";
}

std::optional<std::string> IllegalityOf(const RecordPosition& position, bool engineBlack,
                                        Point move) {
    const int size = position.size;
    if (!OnBoard(move, size)) {
        return "盤外の点です";
    }
    if (At(position.stones, move) != Stone::None) {
        return "石のある点です";
    }
    if (position.koPoint && *position.koPoint == move) {
        return "コウを取り返す手です";
    }
    StoneGrid after = position.stones;
    const Stone own = ColourOf(engineBlack);
    At(after, move) = own;
    for (const Point step : kNeighbours) {
        const Point next{move.x + step.x, move.y + step.y};
        if (OnBoard(next, size) && At(after, next) == Opponent(own) &&
            LibertiesOf(after, next, size).empty()) {
            return std::nullopt;
        }
    }
    if (LibertiesOf(after, move, size).empty()) {
        return "自殺手です";
    }
    return std::nullopt;
}

void PlaceStone(RecordPosition& position, bool black, Point move) {
    const int size = position.size;
    const Stone own = ColourOf(black);
    At(position.stones, move) = own;
    for (const Point step : kNeighbours) {
        const Point next{move.x + step.x, move.y + step.y};
        if (!OnBoard(next, size) || At(position.stones, next) != Opponent(own) ||
            !LibertiesOf(position.stones, next, size).empty()) {
            continue;
        }
        std::vector<Point> group{next};
        At(position.stones, next) = Stone::None;
        while (!group.empty()) {
            const Point here = group.back();
            group.pop_back();
            for (const Point around : kNeighbours) {
                const Point stone{here.x + around.x, here.y + around.y};
                if (OnBoard(stone, size) && At(position.stones, stone) == Opponent(own)) {
                    At(position.stones, stone) = Stone::None;
                    group.push_back(stone);
                }
            }
        }
    }
}

std::vector<std::string> AnswerLines(const EngineMove& move, int moveNumber) {
    const std::string number = std::to_string(moveNumber);
    switch (move.kind) {
        case EngineMove::Kind::Resign:
            return {"投了", number};
        case EngineMove::Kind::Pass:
            return {ColumnLetter(kPassPoint.x, "Goban") + TwoDigits(kPassPoint.y), number};
        case EngineMove::Kind::Play:
            break;
    }
    return {ColumnLetter(move.point.x, "Goban") + TwoDigits(move.point.y), number};
}

}  // namespace kestrow
