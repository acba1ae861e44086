// Reading any bytes as a spectator record never crashes, and a record that loads reads back from
// the chunks the writer sends.
#include "record_fuzz_common.h"
#include "records/okame.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kestrow;
    static GameState game;
    if (!fuzz::LoadBytes(data, size, RecordFormat::Okame, game)) {
        return 0;
    }
    GameState back;
    std::vector<std::string> comment;
    fuzz::Check(LoadRecordText(back, WriteOkameChunks(game), RecordFormat::Okame, comment).ok());
    fuzz::Check(back.boardSize == game.boardSize && back.handicap == game.handicap);
    return 0;
}
