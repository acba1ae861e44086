// Reading any bytes as an SGF record never crashes, and a record that loads reads back the same
// from what the writer makes of it.
#include "record_fuzz_common.h"
#include "records/sgf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kestrow;
    static GameState game;
    if (!fuzz::LoadBytes(data, size, RecordFormat::Sgf, game)) {
        return 0;
    }
    GameState back;
    std::vector<std::string> comment;
    const RecordFileForm form = RecordFileFormOf(game, comment, RecordFormat::Sgf, {});
    fuzz::Check(LoadRecordBytes(back, form.bytes, RecordFormat::Sgf, comment).ok());
    fuzz::Check(fuzz::MovesOf(back) == fuzz::MovesOf(game));
    fuzz::Check(back.boardSize == game.boardSize && back.handicap == game.handicap);
    fuzz::Check(back.setupBoard == game.setupBoard);
    fuzz::Check(back.blackName == game.blackName && back.whiteName == game.whiteName);
    return 0;
}
