#include "memo/reflow.h"

#include <algorithm>
#include <array>
#include <optional>

#include "text/cp932.h"
#include "text/forms.h"

namespace kestrow {
namespace {

// Text boards have at most this many rows.
constexpr int kMaxBoardRows = 25;

constexpr std::array<std::string_view, 39> kKinsoku = {
    "、", "。", "？", "！", "､",  "｡",  "?",  "!",  ",",  "ぁ", "ぃ", "ぅ", "ぇ",
    "ぉ", "ゃ", "ゅ", "ょ", "っ", "ー", "ｧ",  "ｨ",  "ｩ",  "ｪ",  "ｫ",  "ｬ",  "ｭ",
    "ｮ",  "ｯ",  "ｰ",  "ァ", "ィ", "ゥ", "ェ", "ォ", "ャ", "ュ", "ョ", "ッ", "ー"};

// The longest head of a line at most `width` bytes wide, at least one character, never cutting
// a character: its UTF-8 length.
size_t HeadLength(std::string_view line, int width) {
    size_t offset = 0;
    int used = 0;
    while (offset < line.size()) {
        const MemoChar c = CharAt(line, offset);
        if (used + c.width > width && offset > 0) {
            break;
        }
        offset += c.length;
        used += c.width;
    }
    return offset;
}

// A line in two pieces, each of whole characters.
struct LinePieces {
    std::string_view first;
    std::string_view second;

    size_t size() const { return first.size() + second.size(); }
    MemoChar charAt(size_t offset) const {
        return offset < first.size() ? CharAt(first, offset)
                                     : CharAt(second, offset - first.size());
    }
    std::string_view charText(size_t offset, size_t length) const {
        return offset < first.size() ? first.substr(offset, length)
                                     : second.substr(offset - first.size(), length);
    }
    std::string prefix(size_t length) const {
        std::string text(first.substr(0, length));
        if (length > first.size()) {
            text += second.substr(0, length - first.size());
        }
        return text;
    }
    bool startsWith(std::string_view text) const { return prefix(text.size()) == text; }

    // The head a cut at `width` bytes leaves on the line (at least one character, never part of
    // one), with a kinsoku character after it taken in; the whole line when it fits.
    size_t headLength(int width) const {
        size_t offset = 0;
        int used = 0;
        while (offset < size()) {
            const MemoChar c = charAt(offset);
            if (used + c.width > width && offset > 0) {
                const MemoChar after = charAt(offset);
                if (IsKinsoku(charText(offset, after.length))) {
                    offset += after.length;
                }
                break;
            }
            offset += c.length;
            used += c.width;
        }
        return offset;
    }
};

// The first two CP932 bytes of every line joined, with each double-byte or half-width katakana
// byte written as a byte no label holds, so that only the labels' ASCII can match; at most 255.
std::string JoinedLineStarts(const MemoLines& lines) {
    constexpr size_t kMaxBytes = 255;
    std::string joined;
    for (const std::string& line : lines) {
        size_t offset = 0;
        int used = 0;
        while (offset < line.size() && used < 2) {
            const MemoChar c = CharAt(line, offset);
            if (c.length == 1) {
                joined += line[offset];
            } else {
                joined.append(static_cast<size_t>(std::min(c.width, 2 - used)), '\x80');
            }
            offset += c.length;
            used += c.width;
        }
        if (joined.size() >= kMaxBytes) {
            joined.resize(kMaxBytes);
            break;
        }
    }
    return joined;
}

// The row labels of a text board: space-padded and zero-padded numbers, letters ("I" skipped)
// each followed by a space.
std::string SpacePadded(int row) {
    return RightAligned(row, 2);
}
std::string ZeroPadded(int row) {
    return TwoDigits(row);
}
std::string Lettered(int row) {
    return std::string(1, static_cast<char>('A' + row - 1 + (row >= 9 ? 1 : 0))) + " ";
}

}  // namespace

bool IsKinsoku(std::string_view character) {
    return std::find(kKinsoku.begin(), kKinsoku.end(), character) != kKinsoku.end();
}

MemoLines ReflowText(const MemoLines& lines, int width) {
    MemoLines result;
    result.reserve(lines.size());
    for (const std::string& line : lines) {
        size_t start = 0;
        size_t offset = 0;
        int used = 0;
        while (offset < line.size()) {
            const MemoChar c = CharAt(line, offset);
            offset += c.length;
            used += c.width;
            if (used > width && offset < line.size()) {
                result.push_back(line.substr(start, offset - start));
                start = offset;
                used = 0;
            }
        }
        result.push_back(line.substr(start));
    }
    return result;
}

TextBoardRows DetectTextBoardRows(const MemoLines& lines) {
    const std::string joined = JoinedLineStarts(lines);
    using Label = std::string (*)(int);
    constexpr Label kLabels[] = {SpacePadded, ZeroPadded, Lettered};
    TextBoardRows found;
    for (int k = 1; k <= kMaxBoardRows; ++k) {
        bool matched = false;
        for (const Label label : kLabels) {
            std::string ascending;
            std::string descending;
            for (int row = 1; row <= k; ++row) {
                ascending += label(row);
                descending += label(k + 1 - row);
            }
            if (joined.find(ascending) != std::string::npos) {
                found = {k, label(k)};
                matched = true;
            } else if (joined.find(descending) != std::string::npos) {
                found = {k, label(1)};
                matched = true;
            }
            if (matched) {
                break;
            }
        }
    }
    return found;
}

MemoLines ReflowBesideBoard(const MemoLines& lines, int width) {
    const TextBoardRows board = DetectTextBoardRows(lines);
    const int boardPartBytes = 2 * board.rows + 4;
    // Without a board nothing is beside one: every rest goes to the start of the next line.
    bool insideBoard = board.rows > 0;
    bool restBesideBoard = false;

    // The line in hand is `lead` followed by `pending` from `pendingAt`: a line of the text, or
    // the rest of the line before placed after the board part of the next one. Rests are consumed
    // from the front of the buffer, so a long rest moving down many lines is copied only once.
    MemoLines result;
    result.reserve(lines.size());
    std::string pending;
    size_t pendingAt = 0;
    size_t next = 0;
    while (true) {
        std::string lead;
        if (pendingAt == pending.size()) {
            if (next == lines.size()) {
                break;
            }
            pending = lines[next++];
            pendingAt = 0;
        } else if (next < lines.size() && !lines[next].empty()) {
            const std::string& below = lines[next++];
            const size_t at = restBesideBoard ? HeadLength(below, boardPartBytes) : 0;
            lead = below.substr(0, at);
            pending.append(below, at);
        }
        const LinePieces line{lead, std::string_view(pending).substr(pendingAt)};

        if (insideBoard && line.startsWith(board.lastRowLabel)) {
            insideBoard = false;
        }
        const size_t head = line.headLength(width);
        result.push_back(line.prefix(head));
        if (head <= lead.size()) {
            pending = lead.substr(head) + pending.substr(pendingAt);
            pendingAt = 0;
        } else {
            pendingAt += head - lead.size();
        }
        restBesideBoard = insideBoard;
        if (pendingAt > 4096 && pendingAt > pending.size() / 2) {
            pending.erase(0, pendingAt);
            pendingAt = 0;
        }
    }
    return result;
}

}  // namespace kestrow
