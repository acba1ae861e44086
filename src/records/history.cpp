/*
 * Keeps the list of recent record files and the naming rules of the save-as command; no state is
 * shared, and each function works only on its arguments. AddToHistory moves a path to the front by
 * shifting the entries above it down one place. SaveAsOfferedName tries numbered names through the
 * exists callback it is given. SaveTypeOfTitle and WithSaveTypeExtension convert between file
 * extensions and save types through the kRecordFormats table.
 */
#include "records/history.h"

#include <algorithm>

#include "records/record_format.h"

namespace kestrow {
namespace {

// The extension of a save type; IG1's for a type the table does not know.
std::string_view saveTypeExtension(int type) {
    // Entries whose save type is 0 are skipped, so asking for type 0 always falls through to the
    // IG1 extension.
    for (const RecordFormatEntry& entry : kRecordFormats) {
        if (entry.saveType == type && entry.saveType != 0) {
            return entry.extension;
        }
    }
    return RecordFormatEntryOf(RecordFormat::Ig1).extension;
}

}  // namespace

void AddToHistory(HistoryList& history, const std::string& path) {
    if (path.empty()) {
        return;
    }
    // Paths are unique, so the first match from the end is the only one. If the path is at index
    // 3, entries 0..2 move to 1..3 and the path lands at 0. If it is missing, everything shifts
    // down and the entry at the last index is overwritten.
    int found = kHistorySize - 1;  // not found: the oldest entry falls off
    for (int i = kHistorySize - 1; i >= 0; --i) {
        if (history[i] == path) {
            found = i;
            break;
        }
    }
    for (int i = found; i > 0; --i) {
        history[i] = std::move(history[i - 1]);
    }
    history[0] = path;
}

std::string SaveAsOfferedName(const std::filesystem::path& folder, std::string_view blackName,
                              std::string_view whiteName,
                              const std::function<bool(const std::filesystem::path&)>& exists) {
    std::string base = std::string(blackName) + " vs " + std::string(whiteName);
    std::replace(base.begin(), base.end(), '/', '_');
    const std::string_view extension = RecordFormatEntryOf(RecordFormat::Ig1).extension;
    for (int i = 1; i <= 100; ++i) {
        // Padding to two digits: i=7 gives "07" and i=42 gives "042", whose last two characters
        // are "42". Because of the % 100, the hundredth try, i=100, gives "00".
        const std::string digits = "0" + std::to_string(i % 100);
        const std::string name = base + digits.substr(digits.size() - 2) + std::string(extension);
        if (!exists(folder / name)) {
            return name;
        }
    }
    return base + std::string(extension);
}

int SaveTypeOfTitle(std::string_view title, int lastType) {
    const std::optional<RecordFormat> format = RecordFormatOfPath(title);
    return format ? RecordFormatEntryOf(*format).saveType : lastType;
}

std::string WithSaveTypeExtension(std::string_view name, int type) {
    const std::string_view wanted = saveTypeExtension(type);
    const size_t slash = name.find_last_of('/');
    const size_t dot = name.find_last_of('.');
    // A dot counts only when it comes after the last slash, so "a.b/c" has no extension. The test
    // against the wanted extension is case-sensitive, so "x.ig1" is cut to "x" before the table's
    // extension is appended.
    const bool hasExtension =
        dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
    if (hasExtension && name.substr(dot) == wanted) {
        return std::string(name);
    }
    return std::string(hasExtension ? name.substr(0, dot) : name) + std::string(wanted);
}

}  // namespace kestrow
