#include "records/sgf.h"

#include <algorithm>

#include "engine/handicap.h"
#include "engine/orientation.h"
#include "records/sgf_game.h"
#include "records/sgf_tree.h"
#include "text/cp932.h"
#include "text/forms.h"

namespace kestrow {
namespace {

std::string escapeValue(std::string_view value) {
    std::string out;
    for (const char c : value) {
        if (c == ']' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    return out;
}

// Setup stones of one colour in record coordinates: the standard handicap points first, in their
// order, then the others column by column.
std::vector<Point> setupStones(const GameState& game, int code, bool handicapFirst) {
    const int n = game.boardSize;
    std::vector<Point> stones;
    const auto holds = [&](Point record) {
        const Point view = RecordToView(game, record);
        return game.onBoard(view.x, view.y) && game.setupBoard[view.x][view.y] == code;
    };
    if (handicapFirst) {
        for (int k = 1; k <= game.handicap; ++k) {
            const std::optional<Point> p = HandicapPoint(n, game.handicap, k);
            if (p && holds(*p) && std::find(stones.begin(), stones.end(), *p) == stones.end()) {
                stones.push_back(*p);
            }
        }
    }
    for (int x = 1; x <= n; ++x) {
        for (int y = 1; y <= n; ++y) {
            const Point p{x, y};
            if (holds(p) && std::find(stones.begin(), stones.end(), p) == stones.end()) {
                stones.push_back(p);
            }
        }
    }
    return stones;
}

std::string pointList(const std::vector<Point>& stones, int boardSize) {
    std::string out;
    for (const Point p : stones) {
        out += "[" + SgfPoint(p, boardSize) + "]";
    }
    return out;
}

// The lines of the bytes, without their line ends (CR LF, CR or LF).
std::vector<std::string_view> byteLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' || bytes[i] == '\n') {
            lines.push_back(bytes.substr(start, i - start));
            if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
                ++i;
            }
            start = i + 1;
        }
    }
    if (start < bytes.size()) {
        lines.push_back(bytes.substr(start));
    }
    while (!lines.empty() && lines.back().empty()) {
        lines.pop_back();
    }
    return lines;
}

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

bool isLowerLetter(char c) {
    return c >= 'a' && c <= 'z';
}

// The property name followed by values of two lower-case letters each ("AB[dd][pp]"), at pos;
// pos moves past them. False when the text there is not that.
bool skipPointList(std::string_view line, size_t& pos, std::string_view id) {
    if (!startsWith(line.substr(pos), id)) {
        return false;
    }
    size_t at = pos + id.size();
    int values = 0;
    while (at + 4 <= line.size() && line[at] == '[' && isLowerLetter(line[at + 1]) &&
           isLowerLetter(line[at + 2]) && line[at + 3] == ']') {
        at += 4;
        ++values;
    }
    if (values == 0) {
        return false;
    }
    pos = at;
    return true;
}

// The optional line of the older writer after SZ and KM: "HA[n]", then "AB" and "AW" with their
// points, each part only when it has something to say.
bool isOldSetupLine(std::string_view line) {
    size_t pos = 0;
    if (startsWith(line, "HA[")) {
        const size_t close = line.find(']');
        if (close == std::string_view::npos ||
            !IsIntegerText(std::string(line.substr(3, close - 3)))) {
            return false;
        }
        pos = close + 1;
    }
    skipPointList(line, pos, "AB");
    skipPointList(line, pos, "AW");
    return pos == line.size() && !line.empty();
}

bool isOldMoveLine(std::string_view line) {
    return line.size() == 6 && line[0] == ';' && (line[1] == 'B' || line[1] == 'W') &&
           line[2] == '[' && isLowerLetter(line[3]) && isLowerLetter(line[4]) && line[5] == ']';
}

// The layout of the program's older writer, whose points are turned half a turn: "(;", then
// EV, PW, PB and "SZ[..]KM[..]" one to a line, an optional handicap and setup line, one move to a
// line and ";)" at the end, and nothing else. Files of the present writer begin with GM, FF, CA
// and AP on the first line, so they never look like this.
bool isOldLayout(std::string_view bytes) {
    const std::vector<std::string_view> lines = byteLines(bytes);
    if (lines.size() < 6 || lines[0] != "(;" || lines.back() != ";)") {
        return false;
    }
    const auto property = [](std::string_view line, std::string_view head) {
        return startsWith(line, head) && line.size() > head.size() && line.back() == ']';
    };
    if (!property(lines[1], "EV[") || !property(lines[2], "PW[") || !property(lines[3], "PB[") ||
        !property(lines[4], "SZ[") || lines[4].find("]KM[") == std::string_view::npos) {
        return false;
    }
    size_t i = 5;
    if (i + 1 < lines.size() && isOldSetupLine(lines[i])) {
        ++i;
    }
    for (; i + 1 < lines.size(); ++i) {
        if (!isOldMoveLine(lines[i])) {
            return false;
        }
    }
    return true;
}

// A file of the present writer: its first line is "(;GM[1]FF[4]CA[..]AP[Kestrow:..]".
bool isOwnFile(std::string_view bytes) {
    const std::string_view firstLine = bytes.substr(0, bytes.find_first_of("\r\n"));
    return startsWith(firstLine, "(;GM[1]FF[4]CA[") &&
           firstLine.find("]AP[Kestrow:") != std::string_view::npos;
}

// The bytes to parse and the set their values are in: a byte-order mark decides; otherwise CA[],
// or the guess when CA[] is missing or names a set the program does not know. Only the program's
// own files, whose CA[] is known to be right, have their second bytes trusted.
struct SgfSource {
    std::string bytes;
    Charset charset = Charset::Utf8;
    SgfSecondBytes secondBytes = SgfSecondBytes::Guarded;
};

SgfSource sourceOf(std::string_view bytes) {
    static constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
    const bool utf16 = startsWith(bytes, "\xFF\xFE") || startsWith(bytes, "\xFE\xFF");
    if (utf16) {
        return {DecodeExternalText(bytes), Charset::Utf8};
    }
    if (startsWith(bytes, kUtf8Mark)) {
        return {std::string(bytes.substr(kUtf8Mark.size())), Charset::Utf8};
    }
    const std::optional<Charset> labelled = CharsetFromName(FindSgfCharsetLabel(bytes));
    if (!labelled) {
        return {std::string(bytes), GuessCharset(bytes)};
    }
    return {std::string(bytes), *labelled,
            isOwnFile(bytes) ? SgfSecondBytes::Trusted : SgfSecondBytes::Guarded};
}

RecordResult readSgfSource(const SgfSource& source, GameState& game) {
    const SgfMainLine tree = ParseSgfMainLine(source.bytes, source.charset, source.secondBytes);
    if (!tree.error.empty()) {
        return {tree.error};
    }
    if (tree.nodes.empty()) {
        return {"SGFの棋譜に節がありません"};
    }
    const SgfPointEncoding encoding =
        isOldLayout(source.bytes) ? SgfPointEncoding::HalfTurn : SgfPointEncoding::Standard;
    try {
        ReadSgfGame(tree.nodes, source.charset, encoding, game);
    } catch (const std::exception& error) {
        return {error.what()};
    }
    return {};
}

// The letter of a colour in move and setup properties: "B" as in B[] and AB[], or "W".
std::string colourLetter(Colour colour) {
    return colour == Colour::Black ? "B" : "W";
}

}  // namespace

std::string SgfPoint(Point p, int boardSize) {
    if (p.x < 1 || p.x > boardSize || p.y < 1 || p.y > boardSize) {
        return {};
    }
    return {static_cast<char>('a' + p.x - 1), static_cast<char>('a' + p.y - 1)};
}

RecordText WriteSgf(const GameState& game, Charset charset) {
    RecordText out;
    const int n = game.boardSize;
    const std::string event =
        game.settings.headerLines.empty() ? "" : game.settings.headerLines.front();
    out.push_back("(;GM[1]FF[4]CA[" + std::string(CharsetLabel(charset)) + "]AP[" +
                  std::string(kSgfApplication) + "]");
    out.push_back("EV[" + escapeValue(event) + "]");
    out.push_back("PW[" + escapeValue(game.whiteName) + "]");
    out.push_back("PB[" + escapeValue(game.blackName) + "]");
    out.push_back("SZ[" + std::to_string(n) + "]KM[" + escapeValue(game.komiText) + "]");
    std::string setup;
    if (game.handicap > 0) {
        setup += "HA[" + std::to_string(game.handicap) + "]";
    }
    // The handicap stones are black, so only black lists them first.
    for (const Colour colour : {Colour::Black, Colour::White}) {
        const std::vector<Point> stones =
            setupStones(game, StoneCode(game, colour), colour == Colour::Black);
        if (!stones.empty()) {
            setup += "A" + colourLetter(colour) + pointList(stones, n);
        }
    }
    if (!setup.empty()) {
        out.push_back(setup);
    }
    for (int m = 1; m <= kMaxMoves; ++m) {
        const Point p = game.moves[m];
        if (p.x <= 0 || p.y < 0) {
            break;
        }
        out.push_back(";" + colourLetter(ColourOfMove(game, m)) + "[" + SgfPoint(p, n) + "]");
    }
    out.emplace_back(")");
    return out;
}

RecordResult ReadSgfBytes(std::string_view bytes, GameState& game) {
    return readSgfSource(sourceOf(bytes), game);
}

RecordResult ReadSgf(const RecordText& text, GameState& game) {
    SgfSource source;
    for (const std::string& line : text) {
        source.bytes += line;
        source.bytes += '\n';
    }
    return readSgfSource(source, game);
}

RecordText SgfFileLines(std::string_view bytes) {
    const SgfSource source = sourceOf(bytes);
    return SplitLines(DecodeCharsetLenient(source.bytes, source.charset));
}

}  // namespace kestrow
