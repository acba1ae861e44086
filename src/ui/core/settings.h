// The user's preferences and their file "Kestrow.ini": defaults, reading, atomic writing, and the
// folders the program reads its data from and writes its files to.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/game_state.h"
#include "records/history.h"

namespace kestrow {

constexpr int kFirstHistoryKey = 13;  // "MenuFile13" .. "MenuFile28" hold the history

// Colours are 0x00BBGGRR values, kept as integers outside the windows.
constexpr int32_t kDefaultMainColour = 0x80FFFF;
constexpr int32_t kDefaultBlackColour = 0x000000;
constexpr int32_t kDefaultWhiteColour = 0xFFFFFF;
constexpr int32_t kDefaultCharColour = 0x000000;
constexpr int32_t kRedColour = 0x0000FF;

// The captions of the text-board styles, in the order of their numbers 1..4.
inline constexpr std::array<const char*, 4> kTextBoardStyleCaptions = {
    "普通のテキスト碁盤", "綺麗なテキスト碁盤", "半角文字のみのテキスト碁盤",
    "ﾌﾟﾛﾎﾟｰｼｮﾅﾙﾌｫﾝﾄ用ﾃｷｽﾄ碁盤"};

struct Settings {
    // Main window bounds: what was read at start-up until the window reports its normal bounds.
    int top = 104;
    int left = 286;
    int height = 543;
    int width = 704;
    int32_t mainColor = kDefaultMainColour;
    int32_t blackColor = kDefaultBlackColour;
    int32_t whiteColor = kDefaultWhiteColour;
    int32_t charColor = kDefaultCharColour;
    std::string bgFile;              // board picture; empty = none
    int defRo = 19;                  // default board size, 3..25
    std::string firstDir;            // where record file dialogs start
    std::string stoneWav;            // stone sound; empty = none
    std::string status = "wsNomal";  // "Normal", "Minimam" or "Maximam" once written
    int position = 0;                // SidePanelPosition: 0 right, 1 bottom, 2 left
    std::array<bool, 3> barVisible{true, true, true};  // standard, board, communication toolbar
    std::array<int, 3> barTop{2, 2, 2};
    std::array<int, 3> barLeft{11, 30, 50};
    int panel2Width = 224;  // side panel thickness
    int panel3Width = 323;  // information panel length
    bool openMemo = false;
    bool opt1 = false;       // "前に打った石が消えてしまう"
    bool opt2 = false;       // "ヘッダ2行目以降を碁盤の右に入れる"
    int textBoardStyle = 1;  // "テキスト碁盤", 1..4
    std::string myName;
    std::string myId;
    bool n23 = false;  // "ボドメル碁用タイトルを入れる"
    HistoryList history;

    friend bool operator==(const Settings&, const Settings&) = default;
};

// Settings with every default, the board picture and the stone sound taken from the data folder.
Settings DefaultSettings(const std::filesystem::path& dataFolder);

// Settings from the text of a settings file (UTF-8, any line ends); keys missing or not valid
// take their defaults.
Settings ParseSettings(std::string_view text, const std::filesystem::path& dataFolder);

// The text of the settings file in the order it is written, UTF-8 with CR LF line ends.
std::string FormatSettings(const Settings& settings);

// Reads the file; a missing or unreadable file gives the defaults.
Settings loadSettings(const std::filesystem::path& file, const std::filesystem::path& dataFolder);
// Reads "Kestrow.ini" of the user folder with the program's data folder.
Settings loadSettings();

// Writes the file atomically in CP932 (UTF-8 when a value holds a character CP932 cannot hold,
// so no path is ever damaged); on failure the old file stays and the result names the reason.
struct SaveResult {
    bool ok = true;
    std::string error;  // Japanese text for a message box
};
SaveResult saveSettings(const Settings& settings, const std::filesystem::path& file);
SaveResult saveSettings(const Settings& settings);  // to SettingsFilePath()

// Window bounds and "Status" at shutdown: the current bounds are taken only in the normal state;
// a minimised or maximised window keeps the bounds read at start-up.
enum class WindowState { Normal, Minimised, Maximised };
void StoreWindowState(Settings& settings, WindowState state, int top, int left, int height,
                      int width);
// The window starts maximised only for "Status" exactly "Maximam".
bool StartsMaximised(const Settings& settings);

// Where the program's own files are written: $KESTROW_HOME; else the executable's folder when it
// holds a writable "Kestrow.ini"; else $XDG_CONFIG_HOME/kestrow or ~/.config/kestrow.
std::filesystem::path UserFolder();
std::filesystem::path SettingsFilePath();
// Where shipped data is read: share/kestrow beside the installed program, else data/ of the
// source tree the program was built from.
std::filesystem::path DataFolder();

// The board picture to show: the per-board picture if set and present, else "BGfile" if present,
// else empty (none).
std::string ChooseBoardPicture(const Settings& settings, const BoardSettings& board);

// Effective colours of the current board: per-board values where set, else the settings.
struct BoardColours {
    int32_t background = kDefaultMainColour;
    int32_t black = kDefaultBlackColour;
    int32_t white = kDefaultWhiteColour;
    int32_t text = kDefaultCharColour;
};
BoardColours EffectiveBoardColours(const Settings& settings, const BoardSettings& board);

// Colour table indexed by stone code: 0 red marker, 1 and 2 the two stone codes (code 2 is the
// first mover), 3 black.
using StoneColours = std::array<int32_t, 4>;
StoneColours MakeStoneColours(int32_t black, int32_t white, bool blackMovesFirst);

}  // namespace kestrow
