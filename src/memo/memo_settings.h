// The memo editor's own settings and their file "MemoComp.Ini": window bounds and state, font,
// colours, the re-flow line width, the last folder and the naming mode of new files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "memo/reflow.h"
#include "records/record_text.h"

namespace kestrow {

constexpr const char* kMemoSettingsFileName = "MemoComp.Ini";
// The editor's font as the settings name it; the windows map it to the serif CJK face.
constexpr const char* kMemoDefaultFontName = "ＭＳ 明朝";

// How new files are named: from today's date, or from the title field.
constexpr int kNameFromDate = 1;
constexpr int kNameFromTitle = 2;

struct MemoSettings {
    int top = 145;
    int left = 246;
    int width = 544;
    int height = 395;
    std::string status = "wsNormal";  // "wsNormal", "wsMinimized" or "wsMaximized"
    std::string fontName = kMemoDefaultFontName;
    int fontSize = 10;             // points; 13 pixels on a 96-dpi screen
    int32_t fontColor = 0x000000;  // 0x00BBGGRR
    int fontStyle = 0;             // digit flags: 1 bold, 10 italic, 100 underline, 1000 strike
    int32_t color = 0xFFFFFF;      // text area background, 0x00BBGGRR
    int lineWidth = kDefaultLineWidth;  // "折返し"
    std::string defFolder;
    int fileName = kNameFromDate;  // 1 from the date; any other number from the title

    bool namesFromDate() const { return fileName == kNameFromDate; }
    friend bool operator==(const MemoSettings&, const MemoSettings&) = default;
};

// The font styles of a "FontStyle" value (a digit 1 turns a style on) and back.
struct FontStyleFlags {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    friend bool operator==(const FontStyleFlags&, const FontStyleFlags&) = default;
};
FontStyleFlags FontStyleOf(int value);
int FontStyleValue(const FontStyleFlags& flags);

// Settings from the file's text (UTF-8, any line ends); a missing key or a value that is not a
// number (or no colour, or no font size) keeps its default.
MemoSettings ParseMemoSettings(std::string_view text);
// The file's text: one key=value line per key in the fixed order, CR LF line ends.
std::string FormatMemoSettings(const MemoSettings& settings);

// Reads the file; a missing or unreadable file gives the defaults.
MemoSettings LoadMemoSettings(const std::filesystem::path& file);
// Writes the file atomically (CP932, or UTF-8 when a value holds a character CP932 cannot hold).
RecordResult SaveMemoSettings(const MemoSettings& settings, const std::filesystem::path& file);

// The window's state and bounds when it closes: a minimised or maximised window keeps the bounds
// read at start-up.
enum class MemoWindowState { Normal, Minimized, Maximized };
void StoreMemoWindowState(MemoSettings& settings, const MemoSettings& startUp,
                          MemoWindowState state, int top, int left, int width, int height);

}  // namespace kestrow
