#include "records/sgf_game.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/orientation.h"
#include "records/record_checks.h"
#include "text/cp932.h"
#include "text/forms.h"

namespace kestrow {
namespace {

constexpr int kDefaultSize = 19;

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

bool isMove(const SgfProperty& property) {
    return (property.id == "B" || property.id == "W") && !property.values.empty();
}

class SgfGameReader {
  public:
    SgfGameReader(GameState& game, Charset charset, SgfPointEncoding encoding)
        : m_game(game), m_charset(charset), m_encoding(encoding) {}

    void read(const std::vector<SgfNode>& nodes) {
        size_t firstMove = nodes.size();
        for (size_t i = 0; i < nodes.size() && firstMove == nodes.size(); ++i) {
            for (const SgfProperty& property : nodes[i].properties) {
                if (isMove(property)) {
                    firstMove = i;
                    m_firstColour = property.id;
                    break;
                }
            }
        }
        // Game information and setup come from the nodes up to the first move.
        const size_t head = std::min(firstMove + 1, nodes.size());
        readInformation(nodes, head);
        // White moves first in a handicap game, and in any game whose first move is White's.
        m_game.blackMovesFirst = m_game.handicap < 2 && m_firstColour != "W";
        for (size_t i = 0; i < head; ++i) {
            readSetup(nodes[i]);
        }
        readMoves(nodes, firstMove);
    }

  private:
    // A value of the file as UTF-8.
    std::string decoded(const std::string& value) const {
        if (std::optional<std::string> text = DecodeCharset(value, m_charset)) {
            return *text;
        }
        if (IsValidUtf8(value)) {
            return value;
        }
        return DecodeCharsetLenient(value, m_charset);
    }

    // SimpleText: line ends and tabs read as blanks; cut to 255 bytes.
    std::string simpleText(const std::string* value) const {
        if (value == nullptr) {
            return {};
        }
        std::string text = decoded(*value);
        std::replace_if(
            text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n' || c == '\t'; },
            ' ');
        return StoredText(text);
    }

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
        for (const SgfProperty& property : node.properties) {
            int code = -1;
            if (property.id == "AB") {
                code = BlackCode(m_game);
            } else if (property.id == "AW") {
                code = WhiteCode(m_game);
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

    // Moves take turns from the first player on; when a colour plays twice in a row, the other
    // colour's pass that the file left out is put between the two.
    void readMoves(const std::vector<SgfNode>& nodes, size_t firstMove) {
        int m = 1;
        for (size_t i = firstMove; i < nodes.size(); ++i) {
            for (const SgfProperty& property : nodes[i].properties) {
                if (!isMove(property)) {
                    continue;
                }
                const bool black = property.id == "B";
                if (m <= kMaxMoves && (ColourOfMove(m_game, m) == Colour::Black) != black) {
                    m_game.moves[m++] = kPassPoint;
                }
                if (m > kMaxMoves) {
                    return;
                }
                m_game.moves[m++] = movePoint(property.values.front());
            }
        }
    }

    // The record coordinate of a point letter: 1..N on the board, anything else off it.
    int coordinate(char letter) const {
        const int offset = static_cast<unsigned char>(letter) - 'a';
        return m_encoding == SgfPointEncoding::Standard ? offset + 1 : m_game.boardSize - offset;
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
        const int x1 = coordinate(value[0]);
        const int y1 = coordinate(value[1]);
        const int x2 = coordinate(corner[0]);
        const int y2 = coordinate(corner[1]);
        for (int x = std::max(1, std::min(x1, x2)); x <= std::min(n, std::max(x1, x2)); ++x) {
            for (int y = std::max(1, std::min(y1, y2)); y <= std::min(n, std::max(y1, y2)); ++y) {
                const Point view = RecordToView(m_game, {x, y});
                if (m_game.onBoard(view.x, view.y)) {
                    m_game.setupBoard[view.x][view.y] = code;
                }
            }
        }
    }

    // An empty value, "tt" and any point off the board are passes.
    Point movePoint(const std::string& value) const {
        if (value.size() < 2) {
            return kPassPoint;
        }
        const Point p{coordinate(value[0]), coordinate(value[1])};
        return m_game.onBoard(p.x, p.y) ? p : kPassPoint;
    }

    GameState& m_game;
    Charset m_charset;
    SgfPointEncoding m_encoding;
    std::string m_firstColour;
};

}  // namespace

void ReadSgfGame(const std::vector<SgfNode>& nodes, Charset charset, SgfPointEncoding encoding,
                 GameState& game) {
    SgfGameReader(game, charset, encoding).read(nodes);
}

}  // namespace kestrow
