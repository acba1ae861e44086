#include "records/record_load.h"

#include <memory>

#include "engine/handicap.h"
#include "engine/navigation.h"
#include "engine/orientation.h"
#include "engine/placement.h"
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

// Plays the record's moves from the start; a refused move stays in the list, and the moves
// after it are kept there without being placed.
void replayMoves(GameState& game) {
    const bool mimicBlack = game.mimicBlack;
    const bool autoBlack = game.autoBlack;
    const bool autoWhite = game.autoWhite;
    const bool externalPlayer = game.externalPlayer;
    game.mimicBlack = game.autoBlack = game.autoWhite = game.externalPlayer = false;
    for (int i = 0; i < kMaxMoves; ++i) {
        const Point record = game.moves[i + 1];
        if (record.x <= 0 || record.y < 0) {
            break;
        }
        PlayMove(game, RecordToView(game, record), i, false);
    }
    game.mimicBlack = mimicBlack;
    game.autoBlack = autoBlack;
    game.autoWhite = autoWhite;
    game.externalPlayer = externalPlayer;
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
    fresh->soundOn = false;
    std::vector<std::string> newComment = comment;
    if (RecordResult result = readInto(format, text, *fresh, newComment); !result.ok()) {
        return result;
    }
    placeHandicapStones(*fresh);
    fresh->blackMovesFirst = fresh->handicap < 2;
    fresh->board = fresh->setupBoard;
    replayMoves(*fresh);
    RefreshCaptureNotes(*fresh);
    fresh->soundOn = true;

    fresh->events = game.events;
    game = std::move(*fresh);
    comment = std::move(newComment);
    game.events->moveLabelChanged(game.moveLabel);
    ReportPrisoners(game);
    game.events->captureNotesChanged(CaptureNotesText(game));
    game.events->repaintBoard();
    return {};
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
    if (format) {
        if (RecordResult result = LoadRecordText(game, file.lines, *format, comment);
            !result.ok()) {
            return result;
        }
    }
    text = std::move(file.lines);
    for (int i = 0; i < kAnswerTableSize; ++i) {
        game.answerTable[i] = game.moves[i];
    }
    return {};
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
