// The record formats: each one's file extension and save-dialog file type in one table, and
// finding a format by a file's extension.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrow {

enum class RecordFormat { Ig1, Sgf, Okame };

// The save dialog's file types.
constexpr int kSaveTypeIg1 = 1;
constexpr int kSaveTypeSgf = 2;

struct RecordFormatEntry {
    RecordFormat format;
    std::string_view extension;  // upper case; empty for a format kept in no file of its own
    int saveType;                // 0 for a format the save dialog does not offer
};

inline constexpr RecordFormatEntry kRecordFormats[] = {
    {RecordFormat::Ig1, ".IG1", kSaveTypeIg1},
    {RecordFormat::Sgf, ".SGF", kSaveTypeSgf},
    {RecordFormat::Okame, "", 0},
};

const RecordFormatEntry& RecordFormatEntryOf(RecordFormat format);

// The extension of a path's file name, from its last "." on, with ASCII a-z turned into A-Z
// (".IG1"); empty when the file name has no ".".
std::string RecordExtension(std::string_view path);

// IG1 for ".IG1", SGF for ".SGF" in any case; nullopt for any other extension.
std::optional<RecordFormat> RecordFormatOfPath(std::string_view path);

}  // namespace kestrow
