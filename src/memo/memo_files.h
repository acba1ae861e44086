// The editor's files: the names proposed by "名前を変えて保存(&A)", the ".TXT" extension every
// saved message gets, and the bytes of a message file.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "memo/memo_lines.h"

namespace kestrow {

// True when the window caption names the document's file: it is neither empty nor the caption
// of a text board or report, which has no file yet.
bool CaptionNamesFile(std::string_view caption);

struct CalendarDate {
    int year = 2000;
    int month = 1;
    int day = 1;
};

// A new name from the date: yymmdd, the first two-digit counter 01, 02, ... for which
// `exists("yymmddNN.txt")` is false, and ".TXT"; "00" stands for 100, the last one tried.
std::string DateFileName(const CalendarDate& date,
                         const std::function<bool(const std::string& name)>& exists);

// A new name from the title: the title and ".Txt", with each of \ / : * ? " < > | made a space.
std::string TitleFileName(std::string_view title);

// The name a save dialog proposes: the caption when it names a file, else a new name by the mode
// (1 from the date, any other from the title).
std::string ProposedSaveName(std::string_view caption, int namingMode, std::string_view title,
                             const CalendarDate& today,
                             const std::function<bool(const std::string& name)>& exists);

// The chosen name with the extension ".TXT": kept when it is exactly that, otherwise replacing
// the name's extension or appended when it has none.
std::string ForceTxtExtension(std::string_view path);

// True when the folder holds a file of this name in any case of letters (a name once saved as
// "X.TXT" is there for "X.txt" too).
bool FileExistsIgnoringCase(const std::filesystem::path& folder, std::string_view name);

// A text file opened in the editor: its text (CP932, or UTF-8 when it is valid UTF-8), or the
// user's message when it cannot be read or is too large for an editor.
struct MessageFileText {
    std::string text;
    std::string error;
    bool ok() const { return error.empty(); }
};
MessageFileText ReadMessageFile(const std::filesystem::path& path);

// A message file's bytes: CP932 with CR LF after every line; UTF-8 when a character has no CP932
// form, which `unencodable` then names for telling the user.
struct MessageFileBytes {
    std::string bytes;
    std::string unencodable;
};
MessageFileBytes EncodeMessageFile(const MemoLines& lines);

}  // namespace kestrow
