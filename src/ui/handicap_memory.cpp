// Reading, looking up and atomically writing the per-opponent handicap memory.
#include "ui/handicap_memory.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>

#include "text/cp932.h"

namespace kestrow {

namespace {

// Splits on CR, LF or CRLF, keeping empty lines between breaks: "a\r\n\r\nb" gives "a", "", "b". A
// final fragment with no line break is kept only if it is not empty, so text ending in a break
// gets no empty last line.
std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            // A CR directly followed by LF is one break; without skipping the LF, every CRLF file
            // would gain an empty line after each real one.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            line += c;
        }
    }
    if (!line.empty()) {
        lines.push_back(line);
    }
    return lines;
}

// The key is everything before the first '='; a line with no '=' gives an empty key.
std::string_view keyOf(std::string_view line) {
    const size_t eq = line.find('=');
    return eq == std::string_view::npos ? std::string_view{} : line.substr(0, eq);
}

std::string cannotCreate(const std::filesystem::path& file) {
    return "ファイル " + file.string() + " を作成できません";
}

// A single write may take fewer bytes than asked, so the loop goes on from where it stopped. A
// signal interruption (EINTR) is retried, and any other error returns false.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Writes bytes through a temporary file in the same folder renamed over the target; the old file
// is untouched when anything fails. Returns the message for the user, or nullopt on success.
std::optional<std::string> writeFileAtomically(const std::filesystem::path& file,
                                               std::string_view bytes);

}  // namespace

// Only ASCII A–Z and fullwidth Ａ–Ｚ are lowered. Both sets sit 0x20 below their lower-case forms
// (U+FF21 Ａ to U+FF41 ａ), so one addition serves both. Every other character, including accented
// and other scripts, stays as it is.
std::string foldNameCase(std::string_view text) {
    std::u32string codePoints = Utf8ToCodePoints(text);
    for (char32_t& cp : codePoints) {
        if (cp >= U'A' && cp <= U'Z') {
            cp += 0x20;
        } else if (cp >= U'Ａ' && cp <= U'Ｚ') {
            cp += 0x20;
        }
    }
    return CodePointsToUtf8(codePoints);
}

// Clearing first means a missing or unreadable file leaves an empty memory rather than the
// previous contents.
void HandicapMemory::load(const std::filesystem::path& file) {
    m_lines.clear();
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return;
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    m_lines = splitLines(DecodeExternalText(bytes));
}

// Each line is ended with CRLF and the whole text is encoded to CP932. A character that cannot be
// encoded stops the save before the file is touched, and the user is told which character it was.
std::optional<std::string> HandicapMemory::save(const std::filesystem::path& file) const {
    std::string text;
    for (const std::string& line : m_lines) {
        text += line + "\r\n";
    }
    const Cp932Encoding encoded = Utf8ToCp932(text);
    if (!encoded.ok()) {
        return "「" + encoded.unencodable + "」はShift-JISで保存できない文字です。\r\n" +
               cannotCreate(file);
    }
    return writeFileAtomically(file, encoded.bytes);
}

// Keys are compared after case folding, and the first matching line wins. Lines without '=' are
// skipped; otherwise their empty key would match an empty name.
std::optional<size_t> HandicapMemory::findLine(std::string_view name) const {
    const std::string wanted = foldNameCase(name);
    for (size_t i = 0; i < m_lines.size(); ++i) {
        if (m_lines[i].find('=') != std::string::npos &&
            foldNameCase(keyOf(m_lines[i])) == wanted) {
            return i;
        }
    }
    return std::nullopt;
}

// The value after '=' is sliced by code points: the handicap is the first one, and komi is up to
// four starting at the third. For example "Taro=2 6.5" gives handicap "2" and komi "6.5". A value
// of two code points or fewer leaves komi at its default.
std::optional<RememberedHandicap> HandicapMemory::lookup(std::string_view name) const {
    const std::optional<size_t> index = findLine(name);
    if (!index) {
        return std::nullopt;
    }
    const std::string& line = m_lines[*index];
    const std::u32string value =
        Utf8ToCodePoints(std::string_view(line).substr(line.find('=') + 1));
    RememberedHandicap found;
    found.handicap = CodePointsToUtf8(std::u32string_view(value).substr(0, 1));
    if (value.size() > 2) {
        found.komi = CodePointsToUtf8(std::u32string_view(value).substr(2, 4));
    }
    return found;
}

// An existing line for the name (matched case-insensitively) is replaced in place, keeping the
// file's order; otherwise the line is appended. lookup reads this layout back correctly only when
// the handicap is one code point.
void HandicapMemory::remember(std::string_view name, std::string_view handicap,
                              std::string_view komi) {
    std::string line = std::string(name) + "=" + std::string(handicap) + " " + std::string(komi);
    if (const std::optional<size_t> index = findLine(name)) {
        m_lines[*index] = std::move(line);
    } else {
        m_lines.push_back(std::move(line));
    }
}

std::string handicapMemoryOpponent(std::string_view blackName, std::string_view whiteName,
                                   std::string_view myId) {
    // An empty ID is contained in no name.
    if (!myId.empty() && whiteName.find(myId) != std::string_view::npos) {
        return std::string(blackName);
    }
    return std::string(whiteName);
}

namespace {

// The temporary name starts with a dot and carries a random suffix in the target's own folder, so
// the rename stays within one file system. O_EXCL makes an existing file of that name a failure,
// which is not retried.
std::optional<std::string> writeFileAtomically(const std::filesystem::path& file,
                                               std::string_view bytes) {
    std::random_device random;
    const std::filesystem::path temp =
        file.parent_path() /
        ("." + file.filename().string() + "." + std::to_string(random() % 1000000u) + ".tmp");
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        return cannotCreate(file);
    }
    // fsync before rename ensures the new contents are on disk before they replace the old file.
    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    // rename swaps the target in one step; on any failure the temporary file is deleted and the
    // old file remains.
    if (!written || !closed || std::rename(temp.c_str(), file.c_str()) != 0) {
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        return cannotCreate(file);
    }
    return std::nullopt;
}

}  // namespace

}  // namespace kestrow
