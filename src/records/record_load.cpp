#include "records/record_load.h"

#include <memory>

#include "engine/consistency.h"
#include "engine/handicap.h"
#include "engine/navigation.h"
#include "engine/placement.h"
#include "engine/players.h"
#include "records/ig1.h"
#include "records/okame.h"
#include "records/sgf.h"
#include "text/cp932.h"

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
    if (!hasSetupStones(game)) {
        PlaceHandicapStones(game.setupBoard, game, game.handicap);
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

// Reads a record into a fresh, reset copy of the game with `read`, sets up the board, replays the
// moves and only then puts the copy in the game's place.
template <typename Reader>
RecordResult loadRecord(GameState& game, std::vector<std::string>& comment, const Reader& read) {
    GameEvents quiet;
    auto fresh = std::make_unique<GameState>(game);
    fresh->events = &quiet;
    ResetGame(*fresh);
    fresh->blackMovesFirst = true;
    std::vector<std::string> newComment = comment;
    if (RecordResult result = read(*fresh, newComment); !result.ok()) {
        return result;
    }
    placeHandicapStones(*fresh);
    // A reader may have found White moving first; a handicap game always has it so.
    fresh->blackMovesFirst = fresh->blackMovesFirst && fresh->handicap < 2;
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

}  // namespace

RecordResult LoadRecordText(GameState& game, const RecordText& text, RecordFormat format,
                            std::vector<std::string>& comment) {
    return loadRecord(game, comment, [&](GameState& fresh, std::vector<std::string>& newComment) {
        return readInto(format, text, fresh, newComment);
    });
}

RecordResult LoadRecordBytes(GameState& game, std::string_view bytes, RecordFormat format,
                             std::vector<std::string>& comment) {
    if (format != RecordFormat::Sgf) {
        return LoadRecordText(game, SplitLines(DecodeExternalText(bytes)), format, comment);
    }
    // SGF is read from its bytes, each value in the set its CA[] names.
    return loadRecord(game, comment, [&](GameState& fresh, std::vector<std::string>&) {
        return ReadSgfBytes(bytes, fresh);
    });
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
        loaded = LoadRecordBytes(game, file.bytes, *format, comment);
        if (!loaded.ok()) {
            return loaded;
        }
        if (*format == RecordFormat::Sgf) {
            file.lines = SgfFileLines(file.bytes);
        }
    }
    text = std::move(file.lines);
    CopyAnswerTable(game);
    return loaded;
}

RecordFileForm RecordFileFormOf(const GameState& game, const std::vector<std::string>& comment,
                                std::optional<RecordFormat> format, const RecordText& text) {
    const auto linesIn = [&](Charset charset) {
        if (!format || *format == RecordFormat::Okame) {
            return text;
        }
        return *format == RecordFormat::Ig1 ? WriteIg1(game, comment, true)
                                            : WriteSgf(game, charset);
    };
    RecordFileForm form;
    form.lines = linesIn(Charset::Cp932);
    const EncodedRecord cp932 = EncodeRecordText(form.lines);
    if (cp932.error.empty()) {
        form.bytes = cp932.bytes;
        return form;
    }
    form.utf8 = true;
    form.unencodable = cp932.unencodable;
    form.lines = linesIn(Charset::Utf8);
    for (const std::string& line : form.lines) {
        form.bytes += line + "\r\n";
    }
    return form;
}

RecordResult SaveRecordFile(const GameState& game, const std::vector<std::string>& comment,
                            const std::string& path, RecordText& text, bool utf8Allowed) {
    const std::optional<RecordFormat> format = RecordFormatOfPath(path);
    RecordFileForm form = RecordFileFormOf(game, comment, format, text);
    if (form.utf8 && format != RecordFormat::Sgf && !utf8Allowed) {
        return {Cp932CannotHoldMessage(form.unencodable)};
    }
    if (RecordResult result = WriteFileAtomically(path, form.bytes); !result.ok()) {
        return result;
    }
    text = std::move(form.lines);
    return {};
}

}  // namespace kestrow
