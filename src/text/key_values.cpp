/*
 * Parses key=value text into an ordered list of pairs and answers lookups by a linear scan with
 * ASCII case-insensitive key comparison. The integer and text lookups add their fallback rules on
 * top of find.
 */
#include "text/key_values.h"

#include "text/forms.h"

namespace kestrow {
namespace {

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool SameKey(std::string_view a, std::string_view b) {
    // Only ASCII letters are folded; other bytes, including those of UTF-8 characters, must match
    // exactly.
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (lowerAscii(a[i]) != lowerAscii(b[i])) {
            return false;
        }
    }
    return true;
}

KeyValues::KeyValues(std::string_view text) {
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view line = text.substr(pos, end - pos);
        // Keys and values are not trimmed, and the value keeps any later '=': "a = b=c" gives key
        // "a " and value " b=c". Lines without '=' are dropped.
        if (const size_t equals = line.find('='); equals != std::string_view::npos) {
            m_entries.emplace_back(line.substr(0, equals), line.substr(equals + 1));
        }
        pos = end + 1;
        // A CR LF pair ends one line; a lone CR or LF each ends one.
        if (end < text.size() && text[end] == '\r' && pos < text.size() && text[pos] == '\n') {
            ++pos;
        }
    }
}

const std::string* KeyValues::find(std::string_view key) const {
    for (const auto& [k, v] : m_entries) {
        // With repeated keys, the first line wins.
        if (SameKey(k, key)) {
            return &v;
        }
    }
    return nullptr;
}

int KeyValues::integer(std::string_view key, int fallback) const {
    const std::string* value = find(key);
    return value ? IntOrDefault(*value, fallback) : fallback;
}

std::string KeyValues::text(std::string_view key, std::string_view fallback) const {
    const std::string* value = find(key);
    return value ? *value : std::string(fallback);
}

}  // namespace kestrow
