// The record's text as a list of lines (UTF-8 inside) and its files: reading any record file into
// lines, and writing lines as CP932 with CR LF without ever leaving a half-written file behind.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kestrow {

// The lines of a record, without their line ends.
using RecordText = std::vector<std::string>;

// The outcome of a record operation: empty on success, else the user's message (one line).
// A successful load may carry a notice for the user (one line), such as the moves it passed over.
struct RecordResult {
    RecordResult() = default;
    RecordResult(std::string message) : error(std::move(message)) {}  // NOLINT: a failure

    std::string error;
    std::string notice;
    bool ok() const { return error.empty(); }
};

// Files larger than this are refused rather than read into memory.
constexpr std::uintmax_t kMaxRecordFileBytes = 16 * 1024 * 1024;

// Splits text into lines: CR LF, a lone CR and a lone LF each end a line; a line end at the very
// end adds no empty line.
RecordText SplitLines(std::string_view text);

struct RecordFile {
    std::string bytes;  // the file as it is
    RecordText lines;   // its text (DecodeExternalText)
    std::string error;  // "ファイル %s は開けません" and the like; empty on success
    bool ok() const { return error.empty(); }
};

// Reads a record file into lines.
RecordFile ReadRecordFile(const std::filesystem::path& path);

// The lines as CP932 bytes, each followed by CR LF. On a character CP932 cannot hold, `error`
// names it, `unencodable` is that character and `bytes` is empty.
struct EncodedRecord {
    std::string bytes;
    std::string error;
    std::string unencodable;
};
EncodedRecord EncodeRecordText(const RecordText& lines);

// Writes bytes to a file through a temporary file in the same folder renamed over it, so the old
// file stays whole when anything fails ("ファイル %s を作成できません").
RecordResult WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Writes the lines as CP932 with CR LF, atomically; nothing is written when a character cannot be
// encoded.
RecordResult WriteRecordFile(const std::filesystem::path& path, const RecordText& lines);

// The messages of the file operations.
std::string Cp932CannotHoldMessage(const std::string& character);
std::string CannotOpenMessage(const std::string& path);
std::string CannotCreateMessage(const std::string& path);

}  // namespace kestrow
