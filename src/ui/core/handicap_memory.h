// The handicap memory "対局置石.Dat": handicap and komi remembered per opponent, one line
// "name=handicap komi" each, kept as CP932 text in the user folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrow {

inline constexpr std::string_view kHandicapMemoryFileName = "対局置石.Dat";

struct RememberedHandicap {
    std::string handicap;  // the first character of the stored value
    std::string komi;      // up to four characters from the value's third character
};

class HandicapMemory {
  public:
    // Reads the file; a missing or unreadable file leaves the memory empty.
    void load(const std::filesystem::path& file);
    // Takes the memory from the bytes of such a file (CP932 or UTF-8, any line ends).
    void read(std::string_view bytes);
    // Writes the whole memory atomically as CP932 with CR LF line ends. On failure the old file
    // stays as it was and the message for the user is returned.
    std::optional<std::string> save(const std::filesystem::path& file) const;

    // The stored values for a name, compared without regard to letter case.
    std::optional<RememberedHandicap> lookup(std::string_view name) const;
    // Replaces the line of that name, or adds one.
    void remember(std::string_view name, std::string_view handicap, std::string_view komi);

    const std::vector<std::string>& lines() const { return m_lines; }

  private:
    std::optional<size_t> findLine(std::string_view name) const;
    std::vector<std::string> m_lines;  // UTF-8, without line ends
};

// The opponent whose handicap is remembered: White's name unless it contains the user's ID, then
// Black's name.
std::string handicapMemoryOpponent(std::string_view blackName, std::string_view whiteName,
                                   std::string_view myId);

// Lower-cases ASCII letters and full-width Latin letters, for comparing names.
std::string foldNameCase(std::string_view text);

}  // namespace kestrow
