// The settings file "Kestrow.ini": key=value lines without sections, read once at start-up and
// written atomically at shutdown, and the folders the program uses.
#include "ui/core/settings.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>
#include <variant>

#include "records/record_text.h"
#include "text/cp932.h"
#include "text/forms.h"
#include "text/key_values.h"

namespace kestrow {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSettingsFileName = "Kestrow.ini";
constexpr std::string_view kComment = "設定ファイルでございます。(^o^)";

// An integer key whose values outside [lowest, highest] keep the default.
struct BoundedInt {
    // A pointer to the Settings member the key reads and writes, so one rule serves every bounded
    // key.
    int Settings::*field;
    int lowest;
    int highest;
};

// Keys whose value follows a rule of its own.
enum class Special {
    Status,    // text; empty keeps the default
    Position,  // any number lands on one of the three positions
    Bars,      // BarN, BarNTop, BarNLeft for each toolbar
    N23,       // "True" or "False"
    History,   // MenuFile13 .. MenuFile28
};

// One key of the file and the field it holds: a number, a text, a flag written 1 or 0, or a rule
// of its own.
struct SettingsKey {
    std::string_view key;
    // The alternative held picks both the reading and the writing rule in ParseSettings and
    // FormatSettings.
    std::variant<int Settings::*, BoundedInt, std::string Settings::*, bool Settings::*, Special>
        field;
};

// Every key in the order the file is written; the reader and the writer both go by this list.
const std::array<SettingsKey, 25> kSettingsKeys{{
    {"Top", &Settings::top},
    {"Left", &Settings::left},
    {"Height", &Settings::height},
    {"Width", &Settings::width},
    {"MainColor", &Settings::mainColor},
    {"BlackColor", &Settings::blackColor},
    {"WhiteColor", &Settings::whiteColor},
    {"CharColor", &Settings::charColor},
    {"BGfile", &Settings::bgFile},
    {"DefRo", BoundedInt{&Settings::defRo, kMinBoardSize, kMaxBoardSize}},
    {"FirstDir", &Settings::firstDir},
    {"StoneWav", &Settings::stoneWav},
    {"Status", Special::Status},
    {"Position", Special::Position},
    {"Bar", Special::Bars},
    {"Panel2Width", &Settings::panel2Width},
    {"Panel3Width", &Settings::panel3Width},
    {"OpenMemo", &Settings::openMemo},
    {"Opt1", &Settings::opt1},
    {"Opt2", &Settings::opt2},
    {"テキスト碁盤",
     BoundedInt{&Settings::textBoardStyle, 1, static_cast<int>(kTextBoardStyleCaptions.size())}},
    {"MyName", &Settings::myName},
    {"MyID", &Settings::myId},
    {"N23", Special::N23},
    {"MenuFile", Special::History},
}};

// Joins the lambdas into one visitor for std::visit; each alternative of SettingsKey::field is
// matched by one of them.
template <typename... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
// Clang 14 does not deduce an aggregate's template arguments by itself.
template <typename... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

// "MenuFile13" for the newest history entry, "Bar2Top" for the second toolbar's top.
std::string NumberedKey(std::string_view key, int number, std::string_view part = {}) {
    // Example: NumberedKey("Bar", 2, "Top") gives "Bar" + "2" + "Top", that is "Bar2Top".
    return std::string(key) + std::to_string(number) + std::string(part);
}

// The toolbar count comes from barVisible's size; barTop and barLeft are indexed with the same i.
constexpr int kBars = std::tuple_size_v<decltype(Settings::barVisible)>;

// A flag is written 1 or 0; any other number reads as on.
bool ReadFlag(const KeyValues& values, std::string_view key, bool fallback) {
    // An absent key gives back the fallback as 1 or 0, so the flag keeps its value; a value of 2
    // reads as on.
    return values.integer(key, fallback ? 1 : 0) != 0;
}

void ReadSpecial(const KeyValues& values, std::string_view key, Special special, Settings& s) {
    switch (special) {
        case Special::Status:
            // Texts go through StoredText like every other text read from the file.
            if (std::string status = StoredText(values.text(key)); !status.empty()) {
                s.status = std::move(status);
            }
            return;
        case Special::Position:
            // The double modulo keeps negatives in range: -1 gives (-1 + 3) % 3 = 2, and 7 gives
            // 1.
            s.position = ((values.integer(key, s.position) % 3) + 3) % 3;
            return;
        case Special::Bars:
            for (int i = 0; i < kBars; ++i) {
                // Toolbar i + 1 reads BarN, BarNTop and BarNLeft; an absent key keeps the current
                // value.
                s.barVisible[i] = ReadFlag(values, NumberedKey(key, i + 1), s.barVisible[i]);
                s.barTop[i] = values.integer(NumberedKey(key, i + 1, "Top"), s.barTop[i]);
                s.barLeft[i] = values.integer(NumberedKey(key, i + 1, "Left"), s.barLeft[i]);
            }
            return;
        case Special::N23: {
            const std::string* n23 = values.find(key);
            // Only the exact text "True" turns N23 on; "true", "1" or an absent key all give
            // false, whatever the default was.
            s.n23 = n23 && *n23 == "True";
            return;
        }
        case Special::History:
            // Rebuilt from the oldest entry up, so gaps and repeats disappear.
            for (int i = kHistorySize - 1; i >= 0; --i) {
                // Entry i sits under key kFirstHistoryKey + i, and empty entries are skipped, so
                // an empty file leaves the history unchanged.
                if (const std::string path =
                        StoredText(values.text(NumberedKey(key, kFirstHistoryKey + i)));
                    !path.empty()) {
                    AddToHistory(s.history, path);
                }
            }
            return;
    }
}

// Writes through line(key, value), which ends each line.
template <typename Line>
void WriteSpecial(const Line& line, std::string_view key, Special special, const Settings& s) {
    switch (special) {
        case Special::Status:
            line(key, StoredText(s.status));
            return;
        case Special::Position:
            line(key, s.position);
            return;
        case Special::Bars:
            for (int i = 0; i < kBars; ++i) {
                // All visible flags are written first, then all tops, then all lefts; the reader
                // looks keys up by name, so this order does not matter when reading.
                line(NumberedKey(key, i + 1), s.barVisible[i] ? 1 : 0);
            }
            for (int i = 0; i < kBars; ++i) {
                line(NumberedKey(key, i + 1, "Top"), s.barTop[i]);
            }
            for (int i = 0; i < kBars; ++i) {
                line(NumberedKey(key, i + 1, "Left"), s.barLeft[i]);
            }
            return;
        case Special::N23:
            // Written as text, not as 1 or 0, to match what ReadSpecial accepts.
            line(key, s.n23 ? "True" : "False");
            return;
        case Special::History:
            for (int i = 0; i < kHistorySize; ++i) {
                // Empty history slots are still written, with empty values, which the reader
                // skips.
                line(NumberedKey(key, kFirstHistoryKey + i), StoredText(s.history[i]));
            }
            return;
    }
}

fs::path ExecutableFolder() {
    std::error_code error;
    // The Linux link to the running program; on error the empty path tells callers the folder is
    // unknown.
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : exe.parent_path();
}

std::string EnvText(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable gives the same empty text as one set to nothing.
    return value ? std::string(value) : std::string();
}

}  // namespace

Settings DefaultSettings(const fs::path& dataFolder) {
    Settings settings;
    // The default board picture and stone sound lie in the data folder, so they depend on where
    // DataFolder found it.
    settings.bgFile = StoredText((dataFolder / "Goban.jpg").string());
    settings.stoneWav = StoredText((dataFolder / "Stone1.Wav").string());
    return settings;
}

Settings ParseSettings(std::string_view text, const fs::path& dataFolder) {
    const KeyValues values(text);
    // Each key starts from its default and is replaced only when the file gives a usable value, so
    // an empty text yields DefaultSettings.
    Settings s = DefaultSettings(dataFolder);
    for (const SettingsKey& key : kSettingsKeys) {
        std::visit(
            Overloaded{
                [&](int Settings::*field) { s.*field = values.integer(key.key, s.*field); },
                [&](const BoundedInt& bounded) {
                    const int value = values.integer(key.key, s.*bounded.field);
                    // Example: a テキスト碁盤 value of 0 falls below the lowest style, 1, so the default
                    // stays.
                    if (value >= bounded.lowest && value <= bounded.highest) {
                        s.*bounded.field = value;
                    }
                },
                [&](std::string Settings::*field) {
                    s.*field = StoredText(values.text(key.key, s.*field));
                },
                [&](bool Settings::*field) { s.*field = ReadFlag(values, key.key, s.*field); },
                [&](Special special) { ReadSpecial(values, key.key, special, s); },
            },
            key.field);
    }
    return s;
}

std::string FormatSettings(const Settings& s) {
    std::ostringstream out;
    // The same line writer takes ints, texts and string literals and ends every line with CRLF.
    const auto line = [&out](std::string_view key, const auto& value) {
        out << key << '=' << value << "\r\n";
    };
    out << kComment << "\r\n";
    for (const SettingsKey& key : kSettingsKeys) {
        std::visit(Overloaded{
                       [&](int Settings::*field) { line(key.key, s.*field); },
                       [&](const BoundedInt& bounded) { line(key.key, s.*bounded.field); },
                       [&](std::string Settings::*field) { line(key.key, StoredText(s.*field)); },
                       [&](bool Settings::*field) { line(key.key, s.*field ? 1 : 0); },
                       [&](Special special) { WriteSpecial(line, key.key, special, s); },
                   },
                   key.field);
    }
    return out.str();
}

Settings loadSettings(const fs::path& file, const fs::path& dataFolder) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        // A missing or unreadable file gives the defaults, as an empty file would.
        return ParseSettings("", dataFolder);
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // Read as raw bytes, then decoded, so CP932 and UTF-8 files both load.
    return ParseSettings(DecodeExternalText(bytes.str()), dataFolder);
}

Settings loadSettings() {
    return loadSettings(SettingsFilePath(), DataFolder());
}

SaveResult saveSettings(const Settings& settings, const fs::path& file) {
    const std::string text = FormatSettings(settings);
    Cp932Encoding encoded = Utf8ToCp932(text);
    // A value CP932 cannot hold (a path with such a character) is kept by writing UTF-8, which
    // the reader recognises, rather than damaging it.
    const std::string bytes = encoded.ok() ? std::move(encoded.bytes) : text;
    std::error_code error;
    // A folder that cannot be created is not reported here; the write below fails instead and
    // returns the error.
    if (file.has_parent_path()) {
        fs::create_directories(file.parent_path(), error);
    }
    const RecordResult written = WriteFileAtomically(file, bytes);
    return {written.ok(), written.error};
}

SaveResult saveSettings(const Settings& settings) {
    return saveSettings(settings, SettingsFilePath());
}

void StoreWindowState(Settings& settings, WindowState state, int top, int left, int height,
                      int width) {
    switch (state) {
        // Only the normal state stores the geometry, so after a minimised or maximised session the
        // last normal position and size stay for the next start.
        case WindowState::Normal:
            settings.status = "Normal";
            settings.top = top;
            settings.left = left;
            settings.height = height;
            settings.width = width;
            break;
        case WindowState::Minimised:
            settings.status = "Minimam";
            break;
        case WindowState::Maximised:
            settings.status = "Maximam";
            break;
    }
}

bool StartsMaximised(const Settings& settings) {
    // Only "Maximam" starts maximised; "Minimam" or any other status starts in the normal state.
    return settings.status == "Maximam";
}

fs::path UserFolder() {
    // KESTROW_HOME, when set, wins over every other location.
    const std::string home = EnvText("KESTROW_HOME");
    if (!home.empty()) {
        return fs::path(home);
    }
    const fs::path exeFolder = ExecutableFolder();
    if (!exeFolder.empty()) {
        const fs::path ini = exeFolder / kSettingsFileName;
        // The program's folder is used only if the settings file already exists there and both it
        // and the folder are writable.
        if (::access(ini.c_str(), W_OK) == 0 && ::access(exeFolder.c_str(), W_OK) == 0) {
            return exeFolder;
        }
    }
    const std::string config = EnvText("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored, as the XDG base directory rules require, and the
    // search falls through to HOME.
    if (!config.empty() && fs::path(config).is_absolute()) {
        return fs::path(config) / "kestrow";
    }
    const std::string userHome = EnvText("HOME");
    // Without HOME the settings go under ".config/kestrow" in the current folder.
    return fs::path(userHome.empty() ? "." : userHome) / ".config" / "kestrow";
}

fs::path SettingsFilePath() {
    return UserFolder() / kSettingsFileName;
}

fs::path DataFolder() {
    const fs::path exeFolder = ExecutableFolder();
    std::error_code error;
    if (!exeFolder.empty()) {
        // An installed layout (bin next to share/kestrow) comes first; otherwise the build's data
        // folder, if one was compiled in, and finally the program's own folder, which may be
        // empty.
        const fs::path installed = exeFolder.parent_path() / "share" / "kestrow";
        if (fs::is_directory(installed, error)) {
            return installed;
        }
    }
#ifdef KESTROW_SOURCE_DATA_DIR
    return fs::path(KESTROW_SOURCE_DATA_DIR);
#else
    return exeFolder;
#endif
}

std::string ChooseBoardPicture(const Settings& settings, const BoardSettings& board) {
    std::error_code error;
    // The board's own picture wins over the general one; each counts only when it names an
    // existing regular file, and an empty result means no picture.
    if (!board.pictureFile.empty() && fs::is_regular_file(board.pictureFile, error)) {
        return board.pictureFile;
    }
    if (!settings.bgFile.empty() && fs::is_regular_file(settings.bgFile, error)) {
        return settings.bgFile;
    }
    return {};
}

BoardColours EffectiveBoardColours(const Settings& settings, const BoardSettings& board) {
    const auto pick = [](const std::string& own, int32_t general) {
        // An empty board colour uses the general one; otherwise the text goes through IntOrDefault
        // with the general colour as the default. The character colour always comes from the
        // settings.
        return own.empty() ? general : IntOrDefault(own, general);
    };
    return {pick(board.backgroundColour, settings.mainColor),
            pick(board.blackColour, settings.blackColor),
            pick(board.whiteColour, settings.whiteColor), settings.charColor};
}

StoneColours MakeStoneColours(int32_t black, int32_t white, bool blackMovesFirst) {
    StoneColours colours{kRedColour, 0, 0, 0};
    // The slots follow who moves first: with white first, white's colour goes in the first mover's
    // slot; the first element is kRedColour and the fourth stays 0.
    colours[kFirstMover] = blackMovesFirst ? black : white;
    colours[kSecondMover] = blackMovesFirst ? white : black;
    return colours;
}

}  // namespace kestrow
