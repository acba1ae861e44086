// Turning a record's text into the game (LoadRecordText), and opening and saving record files by
// their extension.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_state.h"
#include "records/record_format.h"
#include "records/record_text.h"

namespace kestrow {

// Reads the text into a fresh game and replays its moves by the rules alone (PlayMove);
// `game` and `comment` are replaced only when the whole record reads: the game by the loaded one,
// the comment by itself followed by the record's comment lines (IG1). On an error neither changes.
// No computer player answers the replayed moves, whoever is seated. The game ends on its last
// move; moves that cannot be played are passed over and named in the result's notice. The screen
// hears of the new game through the game's events once it is in place.
RecordResult LoadRecordText(GameState& game, const RecordText& text, RecordFormat format,
                            std::vector<std::string>& comment);

// LoadRecordText for the bytes of a file: SGF is read from its bytes, each value decoded in the
// set its CA[] names; the other formats from their text (DecodeExternalText).
RecordResult LoadRecordBytes(GameState& game, std::string_view bytes, RecordFormat format,
                             std::vector<std::string>& comment);

// The one line telling the user which moves of a record could not be played and were passed over
// ("打てない手を飛ばしました（293, 295手目）"); empty when there were none.
std::string RefusedMovesNotice(const std::vector<int>& refused);

// Opens a record file: its lines become `text`; an IG1 or SGF file (by extension, or `format`
// when given) is loaded into the game and the answer table is copied from its moves. A file of
// another extension leaves the game as it is. On an error nothing changes.
RecordResult OpenRecordFile(GameState& game, RecordText& text, std::vector<std::string>& comment,
                            const std::string& path,
                            std::optional<RecordFormat> format = std::nullopt);

// The form a record is saved in: its lines (the IG1 or SGF form, or `text` itself for another
// extension) and their bytes, CP932 when CP932 can hold every character, otherwise UTF-8 (an SGF
// file then says CA[UTF-8]; the program reads both back).
struct RecordFileForm {
    RecordText lines;
    std::string bytes;
    bool utf8 = false;
    std::string unencodable;  // with utf8, the first character CP932 cannot hold
};
RecordFileForm RecordFileFormOf(const GameState& game, const std::vector<std::string>& comment,
                                std::optional<RecordFormat> format, const RecordText& text);

// Saves the record to the file: ".IG1" writes the full IG1 form, ".SGF" the SGF form, any other
// extension `text` unchanged. A record CP932 cannot hold is saved as UTF-8: SGF always, the others
// only with `utf8Allowed` (the user was asked), otherwise nothing is written and the error names
// the character. `text` becomes what was written; on an error the old file and `text` stay as
// they were.
RecordResult SaveRecordFile(const GameState& game, const std::vector<std::string>& comment,
                            const std::string& path, RecordText& text, bool utf8Allowed = false);

}  // namespace kestrow
