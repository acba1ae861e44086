/*
 * Converts between UTF-8 text and the CP932 bytes of pokes. The outgoing side encodes each line,
 * marks characters CP932 cannot hold, ends lines with CR LF and the data with one NUL; the
 * incoming side cuts at the NUL and decodes leniently. It also builds the move message for the
 * partner and the lines handed to the outside engine.
 */
#include "link/poke_text.h"

#include <algorithm>

#include "records/record_text.h"
#include "text/cp932.h"

namespace kestrow {

std::string LinkBytes(std::string_view utf8) {
    std::string bytes;
    // Each round encodes the whole rest; on failure the part before the bad character is encoded,
    // "?" added, and the character skipped. Example: "aXb" with X not encodable gives "a", "?",
    // then "b" in the next round. When the character cannot be found, at least one byte is skipped
    // so the loop still ends.
    while (!utf8.empty()) {
        const Cp932Encoding encoding = Utf8ToCp932(utf8);
        if (encoding.ok()) {
            bytes += encoding.bytes;
            break;
        }
        // Utf8ToCp932 names the first character it could not hold; everything before it can.
        const size_t at = utf8.find(encoding.unencodable);
        const size_t before = at == std::string_view::npos ? 0 : at;
        bytes += Utf8ToCp932(utf8.substr(0, before)).bytes;
        bytes += '?';
        utf8.remove_prefix(before + std::max<size_t>(encoding.unencodable.size(), 1));
    }
    return bytes;
}

std::string PokeData(const std::vector<std::string>& lines) {
    std::string data;
    for (const std::string& line : lines) {
        data += LinkBytes(line);
        data += "\r\n";
    }
    // The receiving side, PokeLines, stops at the first NUL, so everything after it is ignored.
    data += '\0';
    return data;
}

std::string SendToLinkData(std::string_view word, std::string_view value) {
    return PokeData({std::string(kOwnService), std::string(word), std::string(value)});
}

std::vector<std::string> PokeLines(std::string_view data) {
    // With no NUL, find returns npos and the whole data is kept.
    data = data.substr(0, data.find('\0'));
    return SplitLines(Cp932ToUtf8Lenient(data));
}

std::vector<std::string> ReceivedPokeLines(std::string_view data) {
    std::vector<std::string> lines = PokeLines(data);
    // Only the first two lines are cut, and a poke of one line cuts only that one.
    for (size_t i = 0; i < lines.size() && i < 2; ++i) {
        lines[i] = StoredText(lines[i]);
    }
    return lines;
}

std::string InitialServerItemData() {
    return "RTIn\r\n0\r\n";
}

std::string MoveMessageText(const GameState& game, int move, const std::string& message,
                            const std::string& clock) {
    // The move is clamped to 0..kMaxMoves before it indexes game.moves, while the colour and the
    // number in the text use the move as given.
    const Point record = game.moves[std::clamp(move, 0, kMaxMoves)];
    return game.yourName + "さん、" + message + "次の手は" +
           std::string(ColourName(ColourOfMove(game, move))) + std::to_string(move) + ":" +
           ColumnLetter(record.x, "Goban") + "-" + std::to_string(record.y) + "です。(" + clock +
           "-)";
}

std::vector<std::string> HandToEngineLines(const GameState& game, int move,
                                           const std::string& koText,
                                           const TextBoardOptions& options) {
    std::vector<std::string> lines{std::to_string(move), koText, std::to_string(game.boardSize),
                                   std::string(ColourName(game.externalColour))};
    const std::vector<std::string> board =
        RenderTextBoard(game, options, RenderMode::RenderOnly).lines;
    lines.insert(lines.end(), board.begin(), board.end());
    return lines;
}

}  // namespace kestrow
