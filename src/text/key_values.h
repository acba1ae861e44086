// Files of key=value lines without sections, such as the settings files: their entries in file
// order, and the value of a key found without regard to the case of ASCII letters.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kestrow {

class KeyValues {
  public:
    // Every line holding "=" (CR LF, CR and LF end lines); the key is what precedes the first "=".
    explicit KeyValues(std::string_view text);

    // The value of the first line with this key, or nullptr.
    const std::string* find(std::string_view key) const;
    // The value read by the integer rule (IntOrDefault), or fallback when missing.
    int integer(std::string_view key, int fallback) const;
    // The value, or fallback when missing.
    std::string text(std::string_view key, std::string_view fallback = {}) const;

  private:
    std::vector<std::pair<std::string, std::string>> m_entries;
};

// True when the keys are equal, ignoring the case of ASCII letters.
bool SameKey(std::string_view a, std::string_view b);

}  // namespace kestrow
