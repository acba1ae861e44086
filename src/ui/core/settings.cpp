// The settings file "Kestrow.ini": key=value lines without sections, read once at start-up and
// written atomically at shutdown, and the folders the program uses.
#include "ui/core/settings.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "records/record_text.h"
#include "text/cp932.h"
#include "text/forms.h"

namespace kestrow {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSettingsFileName = "Kestrow.ini";
constexpr std::string_view kComment = "設定ファイルでございます。(^o^)";

// The lines of the file as (key, value), in file order.
using Entries = std::vector<std::pair<std::string, std::string>>;

bool SameKey(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        char ca = a[i];
        char cb = b[i];
        if (ca >= 'A' && ca <= 'Z') {
            ca = static_cast<char>(ca - 'A' + 'a');
        }
        if (cb >= 'A' && cb <= 'Z') {
            cb = static_cast<char>(cb - 'A' + 'a');
        }
        if (ca != cb) {
            return false;
        }
    }
    return true;
}

Entries SplitEntries(std::string_view text) {
    Entries entries;
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view line = text.substr(pos, end - pos);
        const size_t equals = line.find('=');
        if (equals != std::string_view::npos) {
            entries.emplace_back(std::string(line.substr(0, equals)),
                                 std::string(line.substr(equals + 1)));
        }
        if (end == text.size()) {
            break;
        }
        // CR LF, CR and LF each end one line.
        pos = end + 1;
        if (text[end] == '\r' && pos < text.size() && text[pos] == '\n') {
            ++pos;
        }
    }
    return entries;
}

// The value of the first line with this key, if any.
const std::string* Find(const Entries& entries, std::string_view key) {
    for (const auto& [k, v] : entries) {
        if (SameKey(k, key)) {
            return &v;
        }
    }
    return nullptr;
}

int ReadInt(const Entries& entries, std::string_view key, int fallback) {
    const std::string* value = Find(entries, key);
    return value ? IntOrDefault(*value, fallback) : fallback;
}

bool ReadFlag(const Entries& entries, std::string_view key, bool fallback) {
    return ReadInt(entries, key, fallback ? 1 : 0) != 0;
}

std::string ReadText(const Entries& entries, std::string_view key, std::string fallback) {
    const std::string* value = Find(entries, key);
    return StoredText(value ? *value : fallback);
}

std::string HistoryKey(int index) {
    return "MenuFile" + std::to_string(kFirstHistoryKey + index);
}

fs::path ExecutableFolder() {
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : exe.parent_path();
}

std::string EnvText(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

}  // namespace

Settings DefaultSettings(const fs::path& dataFolder) {
    Settings settings;
    settings.bgFile = StoredText((dataFolder / "Goban.jpg").string());
    settings.stoneWav = StoredText((dataFolder / "Stone1.Wav").string());
    return settings;
}

Settings ParseSettings(std::string_view text, const fs::path& dataFolder) {
    const Entries entries = SplitEntries(text);
    Settings s = DefaultSettings(dataFolder);
    s.top = ReadInt(entries, "Top", s.top);
    s.left = ReadInt(entries, "Left", s.left);
    s.height = ReadInt(entries, "Height", s.height);
    s.width = ReadInt(entries, "Width", s.width);
    s.mainColor = ReadInt(entries, "MainColor", s.mainColor);
    s.blackColor = ReadInt(entries, "BlackColor", s.blackColor);
    s.whiteColor = ReadInt(entries, "WhiteColor", s.whiteColor);
    s.charColor = ReadInt(entries, "CharColor", s.charColor);
    s.bgFile = ReadText(entries, "BGfile", s.bgFile);
    // A default size that is not a board size falls back to 19.
    s.defRo = ReadInt(entries, "DefRo", s.defRo);
    if (s.defRo < kMinBoardSize || s.defRo > kMaxBoardSize) {
        s.defRo = 19;
    }
    s.firstDir = ReadText(entries, "FirstDir", s.firstDir);
    s.stoneWav = ReadText(entries, "StoneWav", s.stoneWav);
    s.status = ReadText(entries, "Status", s.status);
    if (s.status.empty()) {
        s.status = "wsNomal";
    }
    // Any position number lands on one of the three positions, as the panel move counts round.
    s.position = ((ReadInt(entries, "Position", s.position) % 3) + 3) % 3;
    for (int i = 0; i < 3; ++i) {
        const std::string bar = "Bar" + std::to_string(i + 1);
        s.barVisible[i] = ReadFlag(entries, bar, s.barVisible[i]);
        s.barTop[i] = ReadInt(entries, bar + "Top", s.barTop[i]);
        s.barLeft[i] = ReadInt(entries, bar + "Left", s.barLeft[i]);
    }
    s.panel2Width = ReadInt(entries, "Panel2Width", s.panel2Width);
    s.panel3Width = ReadInt(entries, "Panel3Width", s.panel3Width);
    s.openMemo = ReadFlag(entries, "OpenMemo", s.openMemo);
    s.opt1 = ReadFlag(entries, "Opt1", s.opt1);
    s.opt2 = ReadFlag(entries, "Opt2", s.opt2);
    s.textBoardStyle = ReadInt(entries, "テキスト碁盤", s.textBoardStyle);
    if (s.textBoardStyle < 1 || s.textBoardStyle > 4) {
        s.textBoardStyle = 1;
    }
    s.myName = ReadText(entries, "MyName", s.myName);
    s.myId = ReadText(entries, "MyID", s.myId);
    const std::string* n23 = Find(entries, "N23");
    s.n23 = n23 && *n23 == "True";
    // The history is rebuilt from the oldest entry up, so gaps and repeats disappear.
    for (int i = kHistorySize - 1; i >= 0; --i) {
        const std::string path = ReadText(entries, HistoryKey(i), "");
        if (!path.empty()) {
            AddToHistory(s.history, path);
        }
    }
    return s;
}

std::string FormatSettings(const Settings& s) {
    std::ostringstream out;
    const auto line = [&out](std::string_view key, const auto& value) {
        out << key << '=' << value << "\r\n";
    };
    const auto text = [&line](std::string_view key, const std::string& value) {
        line(key, StoredText(value));
    };
    out << kComment << "\r\n";
    line("Top", s.top);
    line("Left", s.left);
    line("Height", s.height);
    line("Width", s.width);
    line("MainColor", s.mainColor);
    line("BlackColor", s.blackColor);
    line("WhiteColor", s.whiteColor);
    line("CharColor", s.charColor);
    text("BGfile", s.bgFile);
    line("DefRo", s.defRo);
    text("FirstDir", s.firstDir);
    text("StoneWav", s.stoneWav);
    text("Status", s.status);
    line("Position", s.position);
    for (int i = 0; i < 3; ++i) {
        line("Bar" + std::to_string(i + 1), s.barVisible[i] ? 1 : 0);
    }
    for (int i = 0; i < 3; ++i) {
        line("Bar" + std::to_string(i + 1) + "Top", s.barTop[i]);
    }
    for (int i = 0; i < 3; ++i) {
        line("Bar" + std::to_string(i + 1) + "Left", s.barLeft[i]);
    }
    line("Panel2Width", s.panel2Width);
    line("Panel3Width", s.panel3Width);
    line("OpenMemo", s.openMemo ? 1 : 0);
    line("Opt1", s.opt1 ? 1 : 0);
    line("Opt2", s.opt2 ? 1 : 0);
    line("テキスト碁盤", s.textBoardStyle);
    text("MyName", s.myName);
    text("MyID", s.myId);
    line("N23", s.n23 ? "True" : "False");
    for (int i = 0; i < kHistorySize; ++i) {
        text(HistoryKey(i), s.history[i]);
    }
    return out.str();
}

Settings loadSettings(const fs::path& file, const fs::path& dataFolder) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return ParseSettings("", dataFolder);
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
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
    return settings.status == "Maximam";
}

fs::path UserFolder() {
    const std::string home = EnvText("KESTROW_HOME");
    if (!home.empty()) {
        return fs::path(home);
    }
    const fs::path exeFolder = ExecutableFolder();
    if (!exeFolder.empty()) {
        const fs::path ini = exeFolder / kSettingsFileName;
        if (::access(ini.c_str(), W_OK) == 0 && ::access(exeFolder.c_str(), W_OK) == 0) {
            return exeFolder;
        }
    }
    const std::string config = EnvText("XDG_CONFIG_HOME");
    if (!config.empty() && fs::path(config).is_absolute()) {
        return fs::path(config) / "kestrow";
    }
    const std::string userHome = EnvText("HOME");
    return fs::path(userHome.empty() ? "." : userHome) / ".config" / "kestrow";
}

fs::path SettingsFilePath() {
    return UserFolder() / kSettingsFileName;
}

fs::path DataFolder() {
    const fs::path exeFolder = ExecutableFolder();
    std::error_code error;
    if (!exeFolder.empty()) {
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
        return own.empty() ? general : IntOrDefault(own, general);
    };
    return {pick(board.backgroundColour, settings.mainColor),
            pick(board.blackColour, settings.blackColor),
            pick(board.whiteColour, settings.whiteColor), settings.charColor};
}

StoneColours MakeStoneColours(int32_t black, int32_t white, bool blackMovesFirst) {
    StoneColours colours{kRedColour, 0, 0, 0};
    colours[kFirstMover] = blackMovesFirst ? black : white;
    colours[kSecondMover] = blackMovesFirst ? white : black;
    return colours;
}

}  // namespace kestrow
