// What a text command hands to the memo editor (caller, addressing, title, caption) and the
// clipboard form of its lines; the windows only carry these out.
#pragma once

#include <string>
#include <vector>

namespace kestrow {

// The arguments of opening the memo editor on the clipboard text.
struct MemoEditorRequest {
    std::string callerTag;
    std::string destination;
    std::string firstField;
    std::string secondField;
    std::string thirdField;
    std::string title;
    std::string caption;
    friend bool operator==(const MemoEditorRequest&, const MemoEditorRequest&) = default;
};

// The caller tag of every request from the main window.
inline constexpr const char* kMainWindowCallerTag = "ケストロウ";
// The caption of the editor window opened on a text board or a report.
inline constexpr const char* kTextBoardEditorCaption = "ﾃｷｽﾄ碁盤";

// Lines as clipboard text: every line ended by LF, the platform's line end.
std::string ClipboardText(const std::vector<std::string>& lines);

}  // namespace kestrow
