/*
 * Finds the first game tree with findTreeStart, then walks the bytes once, keeping a stack of
 * Levels for the open parentheses so that only nodes on the main line are stored. readValue
 * collects each bracketed value, and treeGoesOn decides whether a "]" right after a two-byte lead
 * byte closes the value. FindSgfCharsetLabel works on the raw bytes before any set is known, so
 * its result can choose the charset given to ParseSgfMainLine.
 */
#include "records/sgf_tree.h"

#include <optional>

namespace kestrow {
namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

size_t skipSpace(std::string_view text, size_t pos) {
    while (pos < text.size() && isSpace(text[pos])) {
        ++pos;
    }
    return pos;
}

struct TreeStart {
    size_t pos = 0;             // just after the "("
    bool implicitNode = false;  // the tree's first node opens without ";"
};

// The first "(" followed by ";", or failing that the first "(" followed by a property name.
std::optional<TreeStart> findTreeStart(std::string_view text) {
    // Pass 0 searches the whole text for "(;" before pass 1 accepts a "(" followed by an
    // upper-case letter. In "see (B) (;GM[1]" the second "(" wins.
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t at = text.find('('); at != std::string_view::npos;
             at = text.find('(', at + 1)) {
            const size_t next = skipSpace(text, at + 1);
            // Only blanks remain after this "(", so no later "(" can exist and the pass ends.
            if (next >= text.size()) {
                break;
            }
            if (pass == 0 && text[next] == ';') {
                return TreeStart{at + 1, false};
            }
            if (pass == 1 && text[next] >= 'A' && text[next] <= 'Z') {
                return TreeStart{at + 1, true};
            }
        }
    }
    return std::nullopt;
}

bool isUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

// True when the tree goes on at pos, just after a "]": a further value, a node, a variation, the
// end of the tree or a property name followed by its value.
bool treeGoesOn(std::string_view text, size_t pos) {
    pos = skipSpace(text, pos);
    // At the end of the text the "]" counts as closing, so a lead byte just before a final "]"
    // gives a closed value instead of a cut-off error.
    if (pos >= text.size()) {
        return true;
    }
    const char c = text[pos];
    if (c == '[' || c == ';') {
        return true;
    }
    // A "(" counts only when a node follows, as it does when a variation opens.
    if (c == '(') {
        const size_t next = skipSpace(text, pos + 1);
        return next < text.size() && text[next] == ';';
    }
    // A ")" counts when it ends the text or is followed by another tree or by the close of an
    // enclosing one.
    if (c == ')') {
        const size_t next = skipSpace(text, pos + 1);
        return next >= text.size() || text[next] == '(' || text[next] == ')';
    }
    // A property name may mix in lower-case letters but needs at least one upper-case letter and
    // then a "[": "PB[" goes on, "abc[" does not.
    size_t end = pos;
    bool upper = false;
    while (end < text.size() && isLetter(text[end])) {
        upper = upper || isUpper(text[end]);
        ++end;
    }
    end = skipSpace(text, end);
    return upper && end < text.size() && text[end] == '[';
}

// Reads one value after its "["; pos ends after the closing "]". "\" keeps the next byte, and a
// "\" before a line end removes both. The second byte of a two-byte character is kept with it
// (see ParseSgfMainLine).
std::optional<std::string> readValue(std::string_view text, size_t& pos, Charset charset,
                                     SgfSecondBytes secondBytes) {
    std::string value;
    while (pos < text.size()) {
        const char c = text[pos++];
        // The second byte is taken with its lead byte even when it is "\", so that "\" escapes
        // nothing. A "]" second byte stays with its lead byte unless the mode is Guarded and the
        // tree goes on after it. In that case the "]" closes the value and the lead byte is kept
        // alone.
        if (StartsTwoByteCharacter(charset, static_cast<unsigned char>(c)) && pos < text.size()) {
            const char second = text[pos];
            if (second != ']' || secondBytes == SgfSecondBytes::Trusted ||
                !treeGoesOn(text, pos + 1)) {
                value += c;
                value += second;
                ++pos;
                continue;
            }
        }
        if (c == ']') {
            return value;
        }
        if (c != '\\') {
            value += c;
            continue;
        }
        // A "\" as the last byte leaves the value unclosed, so the caller reports an error.
        if (pos >= text.size()) {
            break;
        }
        const char escaped = text[pos++];
        // A "\" before CR LF, LF CR, CR or LF removes it as one line end. Only one such pair is
        // consumed.
        if (escaped == '\r' || escaped == '\n') {
            const char other = escaped == '\r' ? '\n' : '\r';
            if (pos < text.size() && text[pos] == other) {
                ++pos;
            }
            continue;
        }
        value += escaped;
    }
    return std::nullopt;
}

// hadVariation is set once a "(" opens inside this level. From then on, later ";" nodes at this
// level are not stored.
struct Level {
    bool onMainLine = false;
    bool hadVariation = false;
};

}  // namespace

// With repeated properties the first one wins.
const std::string* SgfNode::find(std::string_view id) const {
    for (const SgfProperty& property : properties) {
        if (property.id == id && !property.values.empty()) {
            return &property.values.front();
        }
    }
    return nullptr;
}

std::string FindSgfCharsetLabel(std::string_view bytes) {
    for (size_t at = bytes.find("CA"); at != std::string_view::npos;
         at = bytes.find("CA", at + 1)) {
        // An upper-case letter just before "CA" means a longer name such as "XCA", so that match
        // is skipped.
        if (at > 0 && isUpper(bytes[at - 1])) {
            continue;
        }
        const size_t open = skipSpace(bytes, at + 2);
        if (open >= bytes.size() || bytes[open] != '[') {
            continue;
        }
        const size_t close = bytes.find(']', open + 1);
        if (close == std::string_view::npos) {
            return {};
        }
        return std::string(bytes.substr(open + 1, close - open - 1));
    }
    return {};
}

SgfMainLine ParseSgfMainLine(std::string_view text, Charset charset, SgfSecondBytes secondBytes) {
    SgfMainLine result;
    const std::optional<TreeStart> start = findTreeStart(text);
    if (!start) {
        result.error = "SGFの棋譜が見つかりません（\"(;\" がありません）";
        return result;
    }
    // The outermost level is the main line.
    std::vector<Level> levels{{true, false}};
    SgfNode* node = nullptr;  // the main-line node being read, if any
    if (start->implicitNode) {
        node = &result.nodes.emplace_back();
    }
    size_t pos = start->pos;
    while (pos < text.size() && !levels.empty()) {
        const char c = text[pos];
        if (c == '(') {
            Level& parent = levels.back();
            // Only the first "(" of a main-line level continues the main line.
            const bool onMainLine = parent.onMainLine && !parent.hadVariation;
            parent.hadVariation = true;
            levels.push_back({onMainLine, false});
            node = nullptr;
            ++pos;
        } else if (c == ')') {
            // Popping the outermost level ends the loop, so anything after the first tree is
            // ignored.
            levels.pop_back();
            node = nullptr;
            ++pos;
        } else if (c == ';') {
            const Level& level = levels.back();
            // Off the main line node is null, so the properties are still parsed to move past them
            // but are then dropped.
            node =
                (level.onMainLine && !level.hadVariation) ? &result.nodes.emplace_back() : nullptr;
            ++pos;
        } else if (isLetter(c)) {
            // Lower-case letters are dropped from the name: "GaMe" reads as "GM".
            std::string id;
            while (pos < text.size() && isLetter(text[pos])) {
                if (text[pos] >= 'A' && text[pos] <= 'Z') {
                    id += text[pos];
                }
                ++pos;
            }
            SgfProperty property{id, {}};
            for (size_t next = skipSpace(text, pos); next < text.size() && text[next] == '[';
                 next = skipSpace(text, pos)) {
                pos = next + 1;
                std::optional<std::string> value = readValue(text, pos, charset, secondBytes);
                if (!value) {
                    result.error = "SGFの値が \"]\" で閉じられていません";
                    return result;
                }
                property.values.push_back(std::move(*value));
            }
            // A name with no value, or one made only of lower-case letters, is consumed but not
            // stored.
            if (node != nullptr && !id.empty() && !property.values.empty()) {
                node->properties.push_back(std::move(property));
            }
        } else {
            // Blanks and stray bytes between properties are skipped one at a time.
            ++pos;
        }
    }
    return result;
}

}  // namespace kestrow
