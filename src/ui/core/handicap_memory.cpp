// Reading, looking up and atomically writing the per-opponent handicap memory.
#include "ui/core/handicap_memory.h"

#include "records/record_text.h"
#include "text/cp932.h"

namespace kestrow {

namespace {

// Returns the text before the first '='. A line without '=' gives an empty key, and findLine skips
// such lines anyway.
std::string_view keyOf(std::string_view line) {
    const size_t eq = line.find('=');
    return eq == std::string_view::npos ? std::string_view{} : line.substr(0, eq);
}

}  // namespace

std::string foldNameCase(std::string_view text) {
    std::u32string codePoints = Utf8ToCodePoints(text);
    for (char32_t& cp : codePoints) {
        // Only ASCII A-Z and full-width Ａ-Ｚ are folded. Full-width capitals lie 0x20 below their
        // small forms, as ASCII ones do, so "ＡＢ" and "ａｂ" compare equal.
        if (cp >= U'A' && cp <= U'Z') {
            cp += 0x20;
        } else if (cp >= U'Ａ' && cp <= U'Ｚ') {
            cp += 0x20;
        }
    }
    return CodePointsToUtf8(codePoints);
}

void HandicapMemory::load(const std::filesystem::path& file) {
    RecordFile read = ReadRecordFile(file);
    // A failed read empties the memory rather than keeping lines from an earlier load.
    m_lines = read.ok() ? std::move(read.lines) : std::vector<std::string>{};
}

void HandicapMemory::read(std::string_view bytes) {
    m_lines = SplitLines(DecodeExternalText(std::string(bytes)));
}

std::optional<std::string> HandicapMemory::save(const std::filesystem::path& file) const {
    std::string text;
    for (const std::string& line : m_lines) {
        // Every line ends in CR LF, including the last one.
        text += line + "\r\n";
    }
    const Cp932Encoding encoded = Utf8ToCp932(text);
    if (!encoded.ok()) {
        // The message names the first character CP932 cannot hold, and nothing is written.
        return "「" + encoded.unencodable + "」はShift-JISで保存できない文字です。\r\n" +
               CannotCreateMessage(file.string());
    }
    if (const RecordResult result = WriteFileAtomically(file, encoded.bytes); !result.ok()) {
        return result.error;
    }
    return std::nullopt;
}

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

void HandicapMemory::remember(std::string_view name, std::string_view handicap,
                              std::string_view komi) {
    // The name is stored as given, not folded, so a replaced line takes the spelling of the latest
    // call.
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

}  // namespace kestrow
