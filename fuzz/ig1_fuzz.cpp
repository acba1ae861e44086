// Reading any bytes as an IG1 record never crashes, and a record that loads reads back the same
// from what the writer makes of it.
#include "record_fuzz_common.h"
#include "records/ig1.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kestrow;
    static GameState game;
    if (!fuzz::LoadBytes(data, size, RecordFormat::Ig1, game)) {
        return 0;
    }
    std::vector<std::string> comment;
    const RecordText written = WriteIg1(game, {}, true);
    GameState back;
    std::vector<std::string> commentBack;
    fuzz::Check(LoadRecordText(back, written, RecordFormat::Ig1, commentBack).ok());
    fuzz::Check(fuzz::MovesOf(back) == fuzz::MovesOf(game));
    fuzz::Check(back.boardSize == game.boardSize && back.handicap == game.handicap);
    fuzz::Check(back.blackName == game.blackName && back.komiText == game.komiText);
    return 0;
}
