// Any poke data received from a partner, carried out on a headless game: nothing crashes, hangs or
// indexes outside a table, and the game stays within its limits. Several pokes per input, split
// at the byte 0xFF, so that sequences (spectator chunks, moves) are reached.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_state.h"
#include "engine/players.h"
#include "link/game_link_host.h"
#include "link/poke_text.h"
#include "records/record_load.h"

namespace {

void check(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

// The window's parts of the host do nothing here; the spectator import loads the record.
class HeadlessHost : public kestrow::GameLinkHost {
  public:
    using GameLinkHost::GameLinkHost;
    void setMoveLabelAlert(bool) override {}
    void partnerRequestedOpen() override {}
    void setRealTimeRoom(bool) override {}
    void partnerResigned() override {}
    void showError(const std::string&) override {}

  protected:
    void importSpectatorRecord(const std::vector<std::string>& chunks) override {
        std::vector<std::string> comment;
        LoadRecordText(m_game, chunks, kestrow::RecordFormat::Okame, comment);
    }
};

void checkGame(const kestrow::GameState& game, const kestrow::PlayerPanel& players) {
    using namespace kestrow;
    check(game.boardSize >= kMinBoardSize && game.boardSize <= kMaxBoardSize);
    check(game.currentMove >= 0 && game.currentMove <= game.lastMove && game.lastMove <= kMaxMoves);
    check(game.capturesLogged() <= kMaxCaptures);
    check(game.handicap >= 0 && game.handicap <= 9);
    // Only the board's own points hold stones; row and column 0, and those past the size, stay
    // empty (on the largest board the last row and column of the grid are playing points).
    for (int x = 0; x < kGridSize; ++x) {
        for (int y = 0; y < kGridSize; ++y) {
            check(game.onBoard(x, y) || game.board[x][y] == kEmpty);
        }
    }
    check(players.names.size() == players.ids.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kestrow;
    GameState game;
    PlayerPanel players;
    HeadlessHost host(game, players);
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    while (true) {
        const size_t end = rest.find('\xFF');
        DispatchReceivedPoke(ReceivedPokeLines(rest.substr(0, end)), host);
        checkGame(game, players);
        if (end == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(end + 1);
    }
    return 0;
}
