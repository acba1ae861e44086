#include "records/ig1.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/handicap.h"
#include "records/record_checks.h"
#include "text/cp932.h"
#include "text/forms.h"

namespace kestrow {
namespace {

constexpr int kMovesPerLine = 16;

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// The fifteen key lines of the comment section, in the order they are written and tested. A key
// names a text of the game or of its board settings; "回転:" and "碁盤:" carry numbers.
struct KeyField {
    std::string_view key;
    std::string GameState::*gameText = nullptr;
    std::string BoardSettings::*settingsText = nullptr;

    std::string* text(GameState& game) const {
        return gameText       ? &(game.*gameText)
               : settingsText ? &(game.settings.*settingsText)
                              : nullptr;
    }
    const std::string* text(const GameState& game) const {
        return gameText       ? &(game.*gameText)
               : settingsText ? &(game.settings.*settingsText)
                              : nullptr;
    }
};

const std::array<KeyField, 15>& keyFields() {
    static const std::array<KeyField, 15> fields = {{
        {"日時:", nullptr, &BoardSettings::recordDate},
        {"黒番:", &GameState::blackName},
        {"黒番ID:", &GameState::blackId},
        {"白番:", &GameState::whiteName},
        {"白番ID:", &GameState::whiteId},
        {"コミ:", &GameState::komiText},
        {"画像:", nullptr, &BoardSettings::pictureFile},
        {"背景色:", nullptr, &BoardSettings::backgroundColour},
        {"黒色:", nullptr, &BoardSettings::blackColour},
        {"白色:", nullptr, &BoardSettings::whiteColour},
        {"回転:"},
        {"送信1:", nullptr, &BoardSettings::sendTarget},
        {"送信2:", nullptr, &BoardSettings::sendId},
        {"送信3:", nullptr, &BoardSettings::sendRoom},
        {"碁盤:"},
    }};
    return fields;
}

constexpr std::string_view kMarkers[] = {"INT", "#H", "#F", "#C"};

// A line a reader would take for a section head or the size line.
bool beginsWithMarker(std::string_view line) {
    for (const std::string_view marker : kMarkers) {
        if (startsWith(line, marker)) {
            return true;
        }
    }
    return false;
}

// A marker standing as a word: followed by the end of the line, a blank or a control character.
bool beginsWithMarkerWord(std::string_view line) {
    for (const std::string_view marker : kMarkers) {
        if (startsWith(line, marker) && (line.size() == marker.size() ||
                                         static_cast<unsigned char>(line[marker.size()]) <= 0x20)) {
            return true;
        }
    }
    return false;
}

// The writer puts one blank before a header, footer or comment line that begins with a marker,
// so no reader takes it for a section head or the size line.
std::string escapeLine(const std::string& line) {
    return beginsWithMarker(line) ? " " + line : line;
}

// The reader takes that blank off again only where the writer can have put it: exactly one blank
// before a marker word. Lines from other writers ("  INT. title", " #F-line") keep their blanks.
std::string unescapeLine(const std::string& line) {
    const bool escaped =
        startsWith(line, " ") && beginsWithMarkerWord(std::string_view(line).substr(1));
    return escaped ? line.substr(1) : line;
}

void writeSection(RecordText& out, const char* head, const std::vector<std::string>& lines) {
    out.emplace_back(head);
    size_t written = 0;
    for (const std::string& line : lines) {
        if (line.empty()) {
            break;
        }
        out.push_back(escapeLine(line));
        ++written;
    }
    for (; written < 3; ++written) {
        out.emplace_back();
    }
}

std::string fieldValue(const GameState& game, const KeyField& field) {
    if (field.key == "回転:") {
        return std::to_string(game.orientation);
    }
    if (field.key == "碁盤:") {
        return std::to_string(game.settings.textBoardStyle);
    }
    return *field.text(game);
}

void writeMoves(RecordText& out, const GameState& game) {
    out.push_back("INT " + std::to_string(game.boardSize) + " " + std::to_string(game.handicap));
    out.emplace_back("MOV ");
    std::string line;
    int onLine = 0;
    for (int m = 1; m <= kMaxMoves; ++m) {
        const Point p = game.moves[m];
        if (p.x <= 0 || p.y < 0) {
            break;
        }
        const std::string row = "0" + std::to_string(p.y);
        line += " " + ColumnLetter(p.x, "Goban") + row.substr(row.size() - 2);
        if (++onLine == kMovesPerLine) {
            out.push_back(line);
            line.clear();
            onLine = 0;
        }
    }
    out.push_back(line + " -0");
}

// --- reading ---

bool isBlank(char32_t c) {
    return c <= 0x20;
}

std::u32string trimLeft(std::u32string s) {
    size_t i = 0;
    while (i < s.size() && isBlank(s[i])) {
        ++i;
    }
    return s.substr(i);
}

std::u32string trim(const std::u32string& s) {
    std::u32string t = trimLeft(s);
    while (!t.empty() && isBlank(t.back())) {
        t.pop_back();
    }
    return t;
}

std::string piece(const std::u32string& s, size_t pos, size_t count) {
    return pos < s.size() ? CodePointsToUtf8(std::u32string_view(s).substr(pos, count)) : "";
}

// The number rule of "回転:" and "碁盤:": digits with at most a leading "-" convert, anything
// else gives 0, and a lone "-" is a conversion error.
int keyNumber(std::string_view value) {
    if (value == "-") {
        throw ConversionError(value);
    }
    return IntOrDefault(value, 0);
}

class Ig1Reader {
  public:
    Ig1Reader(const RecordText& text, GameState& game, std::vector<std::string>& comment)
        : m_text(text), m_game(game), m_comment(comment) {}

    void read() {
        const size_t n = m_text.size();
        std::vector<size_t> headerHeads;
        std::vector<size_t> footerHeads;
        for (size_t i = 0; i < n; ++i) {
            const std::string& line = m_text[i];
            if (startsWith(line, "#H")) {
                headerHeads.push_back(i);
            } else if (startsWith(line, "#F")) {
                footerHeads.push_back(i);
            } else if (startsWith(line, "#C")) {
                // A "#C" line inside a comment section already read is an ordinary comment line.
                if (!m_commentRead || i >= m_commentEnd) {
                    readComment(i + 1);
                }
            } else if (startsWith(line, "INT")) {
                readSizeLine(line);
                m_sizeLine = i;
                m_hasSizeLine = true;
            }
        }
        readSections(headerHeads, {"#F", "#C", "INT"}, m_game.settings.headerLines);
        readSections(footerHeads, {"#C", "INT"}, m_game.settings.footerLines);
        if (m_hasSizeLine) {
            readMoves(m_sizeLine + 2);
        }
    }

  private:
    static bool endsSection(const std::string& line,
                            std::initializer_list<std::string_view> heads) {
        for (const std::string_view head : heads) {
            if (startsWith(line, head)) {
                return true;
            }
        }
        return false;
    }

    // Each section head stores the lines after it, up to the first line that begins with one of
    // `ends` (at most 256), as the list's first, second, ... line, over what an earlier section
    // stored. So line k of the list comes from the last section longer than k: the sections are
    // taken from the last one back, each filling only the lines no later one reached.
    void readSections(const std::vector<size_t>& heads,
                      std::initializer_list<std::string_view> ends,
                      std::vector<std::string>& lines) {
        if (heads.empty()) {
            return;
        }
        const size_t n = m_text.size();
        std::vector<size_t> nextEnd(n + 1, n);
        for (size_t j = n; j-- > heads.front();) {
            nextEnd[j] = endsSection(m_text[j], ends) ? j : nextEnd[j + 1];
        }
        const size_t most = static_cast<size_t>(kMaxRecordLines);
        size_t filled = 0;
        for (auto head = heads.rbegin(); head != heads.rend() && filled < most; ++head) {
            const size_t from = *head + 1;
            const size_t length = std::min(nextEnd[from] - from, most);
            if (lines.size() < length) {
                lines.resize(length);
            }
            for (size_t k = filled; k < length; ++k) {
                lines[k] = StoredText(unescapeLine(m_text[from + k]));
            }
            filled = std::max(filled, length);
        }
    }

    void readComment(size_t from) {
        size_t j = from;
        for (; j < m_text.size() && !startsWith(m_text[j], "INT"); ++j) {
            const std::string& line = m_text[j];
            if (readKey(StoredText(line))) {
                continue;
            }
            // The empty line the writer puts before the size line is not part of the comment.
            if (j + 1 < m_text.size() && startsWith(m_text[j + 1], "INT")) {
                continue;
            }
            m_comment.push_back(unescapeLine(line));
        }
        m_commentRead = true;
        m_commentEnd = j;
    }

    bool readKey(const std::string& line) {
        for (const KeyField& field : keyFields()) {
            if (!startsWith(line, field.key)) {
                continue;
            }
            const std::string value = line.substr(field.key.size());
            if (field.key == "回転:") {
                const int code = keyNumber(value);
                CheckOrientation(code);
                m_game.orientation = code;
            } else if (field.key == "碁盤:") {
                const int style = keyNumber(value);
                m_game.settings.textBoardStyle = (style >= 0 && style <= 4) ? style : 0;
            } else {
                *field.text(m_game) = value;
            }
            return true;
        }
        return false;
    }

    // "INT <size> <handicap>": the size is what stands between the fifth character and the last
    // two, the handicap the last character alone.
    void readSizeLine(const std::string& line) {
        const std::u32string s = Utf8ToCodePoints(line);
        const long long length = static_cast<long long>(s.size());
        const std::string sizeText =
            length - 6 > 0 ? piece(s, 4, static_cast<size_t>(length - 6)) : "";
        const int size = ParseIntStrict(sizeText);
        const int handicap = ParseIntStrict(piece(s, s.size() - 1, 1));
        CheckBoardSize(size);
        CheckHandicap(handicap);
        m_game.boardSize = size;
        m_game.handicap = handicap;
    }

    void readMoves(size_t from) {
        int m = 1;
        for (size_t j = from; j < m_text.size(); ++j) {
            const std::u32string line = Utf8ToCodePoints(m_text[j]);
            const std::u32string withMark = trimLeft(line);
            std::u32string s = withMark;
            if (!s.empty() && s[0] == U'$') {
                s.erase(0, 1);
            }
            int groups = static_cast<int>((trim(line).size() + 1) / 4);
            for (int k = 1; k <= groups; ++k) {
                const size_t at = static_cast<size_t>(4 * k - 4);
                if (piece(s, at, 2) == "-0") {
                    groups = k - 1;
                    break;
                }
                if (m > kMaxMoves) {
                    return;
                }
                const char32_t letter = at < s.size() ? s[at] : 0;
                const int x = ColumnFromLetter(static_cast<char>(letter < 0x80 ? letter : 0x7F));
                const int y = ParseIntStrict(piece(s, at + 1, 2));
                m_game.moves[m++] = {x, y};
            }
            if (groups >= 1 && piece(withMark, static_cast<size_t>(4 * groups), 2) == "-0") {
                return;
            }
        }
    }

    const RecordText& m_text;
    GameState& m_game;
    std::vector<std::string>& m_comment;
    bool m_hasSizeLine = false;
    size_t m_sizeLine = 0;
    bool m_commentRead = false;
    size_t m_commentEnd = 0;
};

}  // namespace

RecordText WriteIg1(const GameState& game, const std::vector<std::string>& comment, bool full) {
    RecordText out;
    if (full) {
        writeSection(out, "#H", game.settings.headerLines);
        writeSection(out, "#F", game.settings.footerLines);
        out.emplace_back("#C");
        for (const KeyField& field : keyFields()) {
            out.push_back(std::string(field.key) + fieldValue(game, field));
        }
        for (const std::string& line : comment) {
            out.push_back(escapeLine(line));
        }
        out.emplace_back();
    }
    writeMoves(out, game);
    return out;
}

bool Ig1HoldsStartingPosition(const GameState& game) {
    if (game.blackMovesFirst != (game.handicap < 2)) {
        return false;
    }
    Grid standard{};
    PlaceHandicapStones(standard, game, game.handicap);
    return standard == game.setupBoard;
}

RecordResult ReadIg1(const RecordText& text, GameState& game, std::vector<std::string>& comment) {
    try {
        Ig1Reader(text, game, comment).read();
    } catch (const std::exception& error) {
        return {error.what()};
    }
    return {};
}

}  // namespace kestrow
