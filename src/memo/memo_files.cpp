/*
 * Builds the names the editor proposes and forces on saved files, and converts message files
 * between bytes and the editor's UTF-8 text. ProposedSaveName takes the caption, or a new name
 * from DateFileName or TitleFileName. The caller's `exists` callback, such as a wrapper of
 * FileExistsIgnoringCase, decides which date counters are taken. ForceTxtExtension then normalises
 * whatever name the user chose.
 */
#include "memo/memo_files.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "records/record_text.h"

#include "text/cp932.h"
#include "text/forms.h"
#include "text/key_values.h"
#include "textboard/memo_request.h"

namespace kestrow {

bool CaptionNamesFile(std::string_view caption) {
    return !caption.empty() && caption != kTextBoardEditorCaption;
}

std::string DateFileName(const CalendarDate& date,
                         const std::function<bool(const std::string& name)>& exists) {
    const std::string stem =
        TwoDigits(date.year % 100) + TwoDigits(date.month) + TwoDigits(date.day);
    std::string counter;
    for (int n = 1; n <= 100; ++n) {
        counter = TwoDigits(n % 100);
        // The lookup asks for ".txt" while the returned name ends in ".TXT", so the callback has
        // to match names without regard to case.
        if (!exists(stem + counter + ".txt")) {
            break;
        }
    }
    return stem + counter + ".TXT";
}

std::string TitleFileName(std::string_view title) {
    std::string name = std::string(title) + ".Txt";
    for (char& c : name) {
        // Only these nine characters are replaced. An empty title gives ".Txt".
        if (std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos) {
            c = ' ';
        }
    }
    return name;
}

std::string ProposedSaveName(std::string_view caption, int namingMode, std::string_view title,
                             const CalendarDate& today,
                             const std::function<bool(const std::string& name)>& exists) {
    if (CaptionNamesFile(caption)) {
        return std::string(caption);
    }
    return namingMode == 1 ? DateFileName(today, exists) : TitleFileName(title);
}

std::string ForceTxtExtension(std::string_view path) {
    // Only a dot in the last path component counts as an extension: "a.b/c" gives "a.b/c.TXT".
    const size_t nameStart = path.rfind('/') == std::string_view::npos ? 0 : path.rfind('/') + 1;
    const size_t dot = path.rfind('.');
    if (dot != std::string_view::npos && dot >= nameStart) {
        // The comparison is case-sensitive, so "x.txt" becomes "x.TXT" while "x.TXT" comes back
        // unchanged.
        if (path.substr(dot) == ".TXT") {
            return std::string(path);
        }
        path = path.substr(0, dot);
    }
    return std::string(path) + ".TXT";
}

bool FileExistsIgnoringCase(const std::filesystem::path& folder, std::string_view name) {
    std::error_code error;
    // An error opening or stepping through the folder ends the scan, and false is returned.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        if (SameKey(it->path().filename().string(), name)) {
            return true;
        }
    }
    return false;
}

MessageFileText ReadMessageFile(const std::filesystem::path& path) {
    constexpr std::uintmax_t kMaxBytes = 16 * 1024 * 1024;
    std::error_code error;
    // A folder, a missing path or a status error all give the cannot-open message.
    if (!std::filesystem::is_regular_file(path, error)) {
        return {{}, CannotOpenMessage(path.string())};
    }
    if (std::filesystem::file_size(path, error) > kMaxBytes) {
        return {{}, "ファイル " + path.string() + " は大きすぎて開けません"};
    }
    std::ifstream in(path, std::ios::binary);
    std::string bytes;
    if (in) {
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // A stream that failed to open or went bad gives the cannot-open message rather than a partial
    // text.
    if (!in || in.bad()) {
        return {{}, CannotOpenMessage(path.string())};
    }
    return {DecodeExternalText(bytes), {}};
}

MessageFileBytes EncodeMessageFile(const MemoLines& lines) {
    std::string text;
    for (const std::string& line : lines) {
        // The last line is followed by CR LF too, so {"a", ""} becomes "a\r\n\r\n".
        text += line;
        text += "\r\n";
    }
    Cp932Encoding encoded = Utf8ToCp932(text);
    if (encoded.ok()) {
        return {std::move(encoded.bytes), {}};
    }
    // When any character lacks a CP932 form, the whole file is written as UTF-8 with the same CR
    // LF line ends.
    return {std::move(text), std::move(encoded.unencodable)};
}

}  // namespace kestrow
