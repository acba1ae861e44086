/*
 * Formats are looked up in the kRecordFormats table, either by enum value or by a path's
 * upper-cased extension; the Okame row's empty extension never matches, so only IG1 and SGF are
 * recognised by file name.
 */
#include "records/record_format.h"

namespace kestrow {

const RecordFormatEntry& RecordFormatEntryOf(RecordFormat format) {
    for (const RecordFormatEntry& entry : kRecordFormats) {
        if (entry.format == format) {
            return entry;
        }
    }
    // Reached only for a value with no table row; the first row, IG1, is returned then.
    return kRecordFormats[0];
}

std::string RecordExtension(std::string_view path) {
    const size_t slash = path.find_last_of('/');
    // Only the final path component is searched, so a dot in a folder name such as "a.b/game"
    // yields no extension.
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    if (dot == std::string_view::npos) {
        return {};
    }
    std::string extension(name.substr(dot));
    for (char& c : extension) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return extension;
}

std::optional<RecordFormat> RecordFormatOfPath(std::string_view path) {
    const std::string extension = RecordExtension(path);
    for (const RecordFormatEntry& entry : kRecordFormats) {
        if (!entry.extension.empty() && entry.extension == extension) {
            return entry.format;
        }
    }
    return std::nullopt;
}

}  // namespace kestrow
