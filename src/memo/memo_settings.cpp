/*
 * Converts the memo editor's settings between MemoSettings and the key=value text of its ini file,
 * and loads and saves that file. ParseMemoSettings starts from the struct's defaults and overrides
 * only the keys whose values pass its checks. FormatMemoSettings writes every key back in a fixed
 * order. LoadMemoSettings and SaveMemoSettings wrap these with decoding and encoding, and
 * StoreMemoWindowState fills the window fields from the window's final state.
 */
#include "memo/memo_settings.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "text/cp932.h"
#include "text/key_values.h"

namespace kestrow {
namespace {

// Colours are 0x00BBGGRR; anything else (a system colour number) is no colour.
int32_t ReadColour(const KeyValues& values, std::string_view key, int32_t fallback) {
    const int value = values.integer(key, fallback);
    // Negative values and values above 0xFFFFFF, such as 0x1000000, keep the fallback.
    return value >= 0 && value <= 0xFFFFFF ? value : fallback;
}

}  // namespace

FontStyleFlags FontStyleOf(int value) {
    // Each decimal digit is one flag, and only the digit 1 sets it: 1101 gives bold, underline and
    // strike-out, while 2 gives nothing.
    return {value % 10 == 1, value / 10 % 10 == 1, value / 100 % 10 == 1, value / 1000 % 10 == 1};
}

int FontStyleValue(const FontStyleFlags& flags) {
    return (flags.bold ? 1 : 0) + (flags.italic ? 10 : 0) + (flags.underline ? 100 : 0) +
           (flags.strikeOut ? 1000 : 0);
}

MemoSettings ParseMemoSettings(std::string_view text) {
    const KeyValues values(text);
    MemoSettings s;
    s.top = values.integer("Top", s.top);
    s.left = values.integer("Left", s.left);
    s.width = values.integer("Width", s.width);
    s.height = values.integer("Height", s.height);
    // Any other status, including a missing one, keeps the default "wsNormal".
    if (const std::string status = values.text("Status");
        status == "wsNormal" || status == "wsMinimized" || status == "wsMaximized") {
        s.status = status;
    }
    if (const std::string font = values.text("FontName"); !font.empty()) {
        // A non-empty font name is cut to at most 255 CP932 bytes; an empty one keeps the default
        // font.
        s.fontName = CutToCp932Bytes(font, 255);
    }
    // A size of zero or below keeps the default size.
    if (const int size = values.integer("FontSize", s.fontSize); size > 0) {
        s.fontSize = size;
    }
    s.fontColor = ReadColour(values, "FontColor", s.fontColor);
    // The style is stored as read, with any digits; FormatMemoSettings normalises it when writing.
    s.fontStyle = values.integer("FontStyle", s.fontStyle);
    s.color = ReadColour(values, "Color", s.color);
    // A width below one character would put every character on a line of its own.
    if (const int width = values.integer("折返し", s.lineWidth); width > 0) {
        s.lineWidth = width;
    }
    s.defFolder = values.text("DefFolder");
    // FileName is taken unchecked; any number other than 1 means naming from the title.
    s.fileName = values.integer("FileName", s.fileName);
    return s;
}

std::string FormatMemoSettings(const MemoSettings& s) {
    std::ostringstream out;
    const auto line = [&out](std::string_view key, const auto& value) {
        out << key << '=' << value << "\r\n";
    };
    line("Top", s.top);
    line("Left", s.left);
    line("Width", s.width);
    line("Height", s.height);
    line("Status", s.status);
    line("FontName", s.fontName);
    line("FontSize", s.fontSize);
    line("FontColor", s.fontColor);
    // Passing the style through FontStyleOf and back writes only 0 and 1 digits: a stored 12 is
    // written as 10.
    line("FontStyle", FontStyleValue(FontStyleOf(s.fontStyle)));
    line("Color", s.color);
    line("折返し", s.lineWidth);
    line("DefFolder", s.defFolder);
    line("FileName", s.fileName);
    return out.str();
}

MemoSettings LoadMemoSettings(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return {};
    }
    std::ostringstream bytes;
    // The whole file is read, and DecodeExternalText then turns its bytes into text for parsing.
    bytes << in.rdbuf();
    return ParseMemoSettings(DecodeExternalText(bytes.str()));
}

RecordResult SaveMemoSettings(const MemoSettings& settings, const std::filesystem::path& file) {
    const std::string text = FormatMemoSettings(settings);
    Cp932Encoding encoded = Utf8ToCp932(text);
    std::error_code error;
    // A bare file name has no folder to create. A failure to create the folder is not reported at
    // this step.
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), error);
    }
    // The UTF-8 text is written as it is when some value cannot be encoded in CP932.
    return WriteFileAtomically(file, encoded.ok() ? encoded.bytes : text);
}

void StoreMemoWindowState(MemoSettings& settings, const MemoSettings& startUp,
                          MemoWindowState state, int top, int left, int width, int height) {
    switch (state) {
        case MemoWindowState::Normal:
            settings.status = "wsNormal";
            settings.top = top;
            settings.left = left;
            settings.width = width;
            settings.height = height;
            // Only a normal window stores the bounds passed in. The other states fall through to
            // copy the bounds read at start-up.
            return;
        case MemoWindowState::Minimized:
            settings.status = "wsMinimized";
            break;
        case MemoWindowState::Maximized:
            settings.status = "wsMaximized";
            break;
    }
    settings.top = startUp.top;
    settings.left = startUp.left;
    settings.width = startUp.width;
    settings.height = startUp.height;
}

}  // namespace kestrow
