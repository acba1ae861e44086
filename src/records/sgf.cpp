#include "records/sgf.h"

#include <algorithm>

#include "engine/handicap.h"
#include "engine/orientation.h"
#include "records/record_checks.h"
#include "records/sgf_tree.h"
#include "text/cp932.h"
#include "text/forms.h"

namespace kestrow {
namespace {

constexpr int kDefaultSize = 19;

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

// --- reading ---

// SimpleText: line ends and tabs read as blanks; cut to 255 bytes.
std::string simpleText(const std::string* value) {
    if (value == nullptr) {
        return {};
    }
    std::string text = *value;
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n' || c == '\t'; }, ' ');
    return CutToCp932Bytes(text, kMaxTextBytes);
}

// The number rule of SZ and HA: digits with at most a leading "-", else the default; a lone "-"
// is a conversion error.
int numberOrDefault(const std::string* value, int fallback) {
    if (value == nullptr) {
        return fallback;
    }
    if (*value == "-") {
        throw ConversionError(*value);
    }
    return IntOrDefault(*value, fallback);
}

// SZ: a number, or "N:N" for a square board written as columns and rows.
int boardSizeOf(const std::string* value) {
    if (value != nullptr) {
        const size_t colon = value->find(':');
        if (colon != std::string::npos) {
            const std::string columns = value->substr(0, colon);
            const std::string rows = value->substr(colon + 1);
            if (IsIntegerText(columns) && IsIntegerText(rows) && columns != rows) {
                throw RecordFormatError("縦横の違う碁盤（SZ[" + *value + "]）は扱えません");
            }
            if (IsIntegerText(columns) && columns == rows) {
                return IntOrDefault(columns, kDefaultSize);
            }
        }
    }
    return numberOrDefault(value, kDefaultSize);
}

int coordinate(char letter, int boardSize) {
    return boardSize - (static_cast<unsigned char>(letter) - 'a');
}

class SgfInterpreter {
  public:
    explicit SgfInterpreter(GameState& game) : m_game(game) {}

    void read(const std::vector<SgfNode>& nodes) {
        size_t firstMove = nodes.size();
        for (size_t i = 0; i < nodes.size(); ++i) {
            if (nodes[i].find("B") != nullptr || nodes[i].find("W") != nullptr) {
                firstMove = i;
                break;
            }
        }
        // Game information and setup come from the nodes up to the first move.
        const size_t head = std::min(firstMove + 1, nodes.size());
        readInformation(nodes, head);
        for (size_t i = 0; i < head; ++i) {
            readSetup(nodes[i]);
        }
        int m = 1;
        for (size_t i = firstMove; i < nodes.size(); ++i) {
            for (const SgfProperty& property : nodes[i].properties) {
                if (property.id != "B" && property.id != "W") {
                    continue;
                }
                if (m > kMaxMoves) {
                    return;
                }
                m_game.moves[m++] = movePoint(property.values.front());
            }
        }
    }

  private:
    static const std::string* first(const std::vector<SgfNode>& nodes, size_t count,
                                    std::string_view id) {
        for (size_t i = 0; i < count; ++i) {
            if (const std::string* value = nodes[i].find(id)) {
                return value;
            }
        }
        return nullptr;
    }

    void readInformation(const std::vector<SgfNode>& nodes, size_t count) {
        if (const std::string* event = first(nodes, count, "EV")) {
            m_game.settings.headerLines = {simpleText(event)};
        }
        m_game.blackName = simpleText(first(nodes, count, "PB"));
        m_game.whiteName = simpleText(first(nodes, count, "PW"));
        const int size = boardSizeOf(first(nodes, count, "SZ"));
        CheckBoardSize(size);
        m_game.boardSize = size;
        if (const std::string* komi = first(nodes, count, "KM")) {
            m_game.komiText = simpleText(komi);
        }
        const int handicap = numberOrDefault(first(nodes, count, "HA"), 0);
        CheckHandicap(handicap);
        m_game.handicap = handicap;
    }

    void readSetup(const SgfNode& node) {
        // Codes by colour for the handicap just read: black moves first below two stones.
        const int black = m_game.handicap < 2 ? kFirstMover : kSecondMover;
        for (const SgfProperty& property : node.properties) {
            int code = -1;
            if (property.id == "AB") {
                code = black;
            } else if (property.id == "AW") {
                code = 3 - black;
            } else if (property.id == "AE") {
                code = kEmpty;
            }
            if (code < 0) {
                continue;
            }
            for (const std::string& value : property.values) {
                placeRange(value, code);
            }
        }
    }

    // A point "dp" or a rectangle "aa:cc" of setup stones; points off the board are skipped.
    void placeRange(const std::string& value, int code) {
        if (value.size() < 2) {
            return;
        }
        std::string corner = value.substr(0, 2);
        if (value.size() >= 5 && value[2] == ':') {
            corner = value.substr(3, 2);
        }
        const int n = m_game.boardSize;
        const int x1 = coordinate(value[0], n);
        const int y1 = coordinate(value[1], n);
        const int x2 = coordinate(corner[0], n);
        const int y2 = coordinate(corner[1], n);
        for (int x = std::max(1, std::min(x1, x2)); x <= std::min(n, std::max(x1, x2)); ++x) {
            for (int y = std::max(1, std::min(y1, y2)); y <= std::min(n, std::max(y1, y2)); ++y) {
                const Point view = RecordToView(m_game, {x, y});
                if (m_game.onBoard(view.x, view.y)) {
                    m_game.setupBoard[view.x][view.y] = code;
                }
            }
        }
    }

    Point movePoint(const std::string& value) const {
        if (value.size() < 2) {
            return kPassPoint;
        }
        const Point p{coordinate(value[0], m_game.boardSize),
                      coordinate(value[1], m_game.boardSize)};
        return m_game.onBoard(p.x, p.y) ? p : kPassPoint;
    }

    GameState& m_game;
};

}  // namespace

std::string SgfPoint(Point p, int boardSize) {
    const bool onBoard = p.x >= 1 && p.x <= boardSize && p.y >= 1 && p.y <= boardSize;
    const char pass = static_cast<char>('a' + boardSize);
    if (!onBoard) {
        return {pass, pass};
    }
    return {static_cast<char>('a' + boardSize - p.x), static_cast<char>('a' + boardSize - p.y)};
}

RecordText WriteSgf(const GameState& game) {
    RecordText out;
    const int n = game.boardSize;
    const std::string event =
        game.settings.headerLines.empty() ? "" : game.settings.headerLines.front();
    out.emplace_back("(;");
    out.push_back("EV[" + escapeValue(event) + "]");
    out.push_back("PW[" + escapeValue(game.whiteName) + "]");
    out.push_back("PB[" + escapeValue(game.blackName) + "]");
    out.push_back("SZ[" + std::to_string(n) + "]KM[" + escapeValue(game.komiText) + "]");
    std::string setup;
    if (game.handicap > 0) {
        setup += "HA[" + std::to_string(game.handicap) + "]";
    }
    const std::vector<Point> black = setupStones(game, BlackCode(game), true);
    const std::vector<Point> white = setupStones(game, WhiteCode(game), false);
    if (!black.empty()) {
        setup += "AB" + pointList(black, n);
    }
    if (!white.empty()) {
        setup += "AW" + pointList(white, n);
    }
    if (!setup.empty()) {
        out.push_back(setup);
    }
    for (int m = 1; m <= kMaxMoves; ++m) {
        const Point p = game.moves[m];
        if (p.x <= 0 || p.y < 0) {
            break;
        }
        const char* colour = ColourOfMove(game, m) == Colour::Black ? ";B[" : ";W[";
        out.push_back(colour + SgfPoint(p, n) + "]");
    }
    out.emplace_back(";)");
    return out;
}

RecordResult ReadSgf(const RecordText& text, GameState& game) {
    std::string joined;
    for (const std::string& line : text) {
        joined += line;
        joined += '\n';
    }
    const SgfMainLine tree = ParseSgfMainLine(joined);
    if (!tree.error.empty()) {
        return {tree.error};
    }
    if (tree.nodes.empty()) {
        return {"SGFの棋譜に節がありません"};
    }
    try {
        SgfInterpreter(game).read(tree.nodes);
    } catch (const std::exception& error) {
        return {error.what()};
    }
    return {};
}

}  // namespace kestrow
