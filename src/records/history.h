// The list of recently used record files and the naming rules of the save-as command: the
// offered name of a new record, the file type by extension and the extension of a chosen type.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "records/record_format.h"

namespace kestrow {

constexpr int kHistorySize = 16;

// Most recent first; an empty entry is a hidden menu item. No path stands in it twice.
using HistoryList = std::array<std::string, kHistorySize>;

// Puts the path at the top: an equal entry moves up from where it stood, otherwise every entry
// moves down one place and the oldest falls off. An empty path changes nothing.
void AddToHistory(HistoryList& history, const std::string& path);

// The save-as name offered for a record without a file: "<black> vs <white>NN.IG1" with the
// first NN of 01..99, 00 whose file does not exist in the folder. When all hundred exist, the
// plain name without a number is offered. A "/" in a player's name
// is written "_".
std::string SaveAsOfferedName(
    const std::filesystem::path& folder, std::string_view blackName, std::string_view whiteName,
    const std::function<bool(const std::filesystem::path&)>& exists =
        [](const std::filesystem::path& p) { return std::filesystem::exists(p); });

// The type preselected for a title: by its extension in any case, else the type last used.
int SaveTypeOfTitle(std::string_view title, int lastType);

// The chosen name with the extension of the chosen type: kept when its extension is exactly
// ".IG1" or ".SGF", otherwise its extension (if any) is replaced.
std::string WithSaveTypeExtension(std::string_view name, int type);

}  // namespace kestrow
