#include "records/record_load.h"

#include <memory>

#include "engine/consistency.h"
#include "engine/handicap.h"
#include "engine/navigation.h"
#include "engine/orientation.h"
#include "engine/placement.h"
#include "engine/players.h"
#include "records/ig1.h"
#include "records/okame.h"
#include "records/sgf.h"

namespace kestrow {
namespace {

bool hasSetupStones(const GameState& game) {
    for (const auto& column : game.setupBoard) {
        for (const int32_t code : column) {
            if (code != kEmpty) {
                return true;
            }
        }
    }
    return false;
}

// The standard handicap stones, unless the record brought its own starting position.
void placeHandicapStones(GameState& game) {
    if (game.handicap < 2 || hasSetupStones(game)) {
        return;
    }
    for (int k = 1; k <= game.handicap; ++k) {
        const std::optional<Point> point = HandicapPoint(game.boardSize, game.handicap, k);
        if (!point) {
            continue;
        }
        const Point view = RecordToView(game, *point);
        if (game.onBoard(view.x, view.y)) {
            game.setupBoard[view.x][view.y] = kSecondMover;
        }
    }
}

// Plays the record's moves from the start to the end by the rules alone, so that no seated
// computer player answers them; a move that cannot be played stays in the list and is passed
// over alone, as the End key does. Returns the numbers of those moves.
std::vector<int> replayMoves(GameState& game) {
    int count = 0;
    while (count < kMaxMoves && game.moves[count + 1].x > 0 && game.moves[count + 1].y >= 0) {
        ++count;
    }
    game.currentMove = 0;
    game.lastMove = count;
    std::vector<int> refused = PlayOnByRules(game, count);
    UpdateMoveLabel(game);
    RefreshCaptureNotes(game);
    return refused;
}

RecordResult readInto(RecordFormat format, const RecordText& text, GameState& game,
                      std::vector<std::string>& comment) {
    switch (format) {
        case RecordFormat::Ig1:
            return ReadIg1(text, game, comment);
        case RecordFormat::Sgf:
            return ReadSgf(text, game);
        case RecordFormat::Okame:
            return ReadOkame(text, game);
    }
    return {"棋譜の形式が分かりません"};
}

}  // namespace

std::optional<RecordFormat> RecordFormatFromName(std::string_view name) {
    if (name == "IG1") {
        return RecordFormat::Ig1;
    }
    if (name == "SGF") {
        return RecordFormat::Sgf;
    }
    if (name == "傍目") {
        return RecordFormat::Okame;
    }
    return std::nullopt;
}

std::string_view RecordFormatName(RecordFormat format) {
    switch (format) {
        case RecordFormat::Ig1:
            return "IG1";
        case RecordFormat::Sgf:
            return "SGF";
        case RecordFormat::Okame:
            return "傍目";
    }
    return "";
}

std::string RecordExtension(std::string_view path) {
    const size_t slash = path.find_last_of('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    if (dot == std::string_view::npos) {
        return {};
    }
    std::string extension(name.substr(dot));
    for (char& c : extension) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return extension;
}

std::optional<RecordFormat> RecordFormatOfPath(std::string_view path) {
    const std::string extension = RecordExtension(path);
    if (extension == ".IG1") {
        return RecordFormat::Ig1;
    }
    if (extension == ".SGF") {
        return RecordFormat::Sgf;
    }
    return std::nullopt;
}

RecordResult LoadRecordText(GameState& game, const RecordText& text, RecordFormat format,
                            std::vector<std::string>& comment) {
    GameEvents quiet;
    auto fresh = std::make_unique<GameState>(game);
    fresh->events = &quiet;
    ResetGame(*fresh);
    std::vector<std::string> newComment = comment;
    if (RecordResult result = readInto(format, text, *fresh, newComment); !result.ok()) {
        return result;
    }
    placeHandicapStones(*fresh);
    fresh->blackMovesFirst = fresh->handicap < 2;
    fresh->board = fresh->setupBoard;
    const std::vector<int> refused = replayMoves(*fresh);

    fresh->events = game.events;
    game = std::move(*fresh);
    comment = std::move(newComment);
    game.events->moveLabelChanged(game.moveLabel);
    ReportPrisoners(game);
    game.events->captureNotesChanged(CaptureNotesText(game));
    game.events->repaintBoard();
    DebugCheckRecord(game);
    RecordResult result;
    result.notice = RefusedMovesNotice(refused);
    return result;
}

std::string RefusedMovesNotice(const std::vector<int>& refused) {
    if (refused.empty()) {
        return {};
    }
    constexpr size_t kNamed = 10;
    std::string numbers;
    for (size_t i = 0; i < refused.size() && i < kNamed; ++i) {
        numbers += (i == 0 ? "" : ", ") + std::to_string(refused[i]);
    }
    numbers += "手目";
    if (refused.size() > kNamed) {
        numbers += "ほか" + std::to_string(refused.size() - kNamed) + "手";
    }
    return "打てない手を飛ばしました（" + numbers + "）";
}

RecordResult OpenRecordFile(GameState& game, RecordText& text, std::vector<std::string>& comment,
                            const std::string& path, std::optional<RecordFormat> format) {
    RecordFile file = ReadRecordFile(path);
    if (!file.ok()) {
        return {file.error};
    }
    if (!format) {
        format = RecordFormatOfPath(path);
    }
    RecordResult loaded;
    if (format) {
        loaded = LoadRecordText(game, file.lines, *format, comment);
        if (!loaded.ok()) {
            return loaded;
        }
    }
    text = std::move(file.lines);
    CopyAnswerTable(game);
    return loaded;
}

RecordResult SaveRecordFile(const GameState& game, const std::vector<std::string>& comment,
                            const std::string& path, RecordText& text) {
    const std::optional<RecordFormat> format = RecordFormatOfPath(path);
    RecordText lines = !format                        ? text
                       : *format == RecordFormat::Ig1 ? WriteIg1(game, comment, true)
                                                      : WriteSgf(game);
    if (RecordResult result = WriteRecordFile(path, lines); !result.ok()) {
        return result;
    }
    text = std::move(lines);
    return {};
}

}  // namespace kestrow
