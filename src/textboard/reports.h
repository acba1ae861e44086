// The report messages of the edit menu: the official match report and the Go dojo report, each a
// short form about the current game followed by its moves in IG1 form, addressed to the forum.
#pragma once

#include <string>
#include <vector>

#include "engine/game_state.h"
#include "textboard/memo_request.h"

namespace kestrow {

// What the window knows besides the game: now, and two of its switches.
struct ReportContext {
    std::string date;  // today in the user's short date form
    int hour = 0;
    int minute = 0;
    int second = 0;
    bool blackToggleDown = false;  // the "黒番" button is pressed
    bool boardMailTitle = false;   // "ボドメル碁用タイトルを入れる" is ticked
};

struct ComposedReport {
    std::vector<std::string> lines;  // the whole report: the form, then the moves
    MemoEditorRequest editor;        // addressed to the forum, with the title line as title
};

// The handicap counted with the komi: handicap - (komi truncated) div 10; a komi that is no
// number counts as 0.
int ReportHandicapValue(const GameState& game);

// "公式戦報告書用メッセージ作成(&D)".
ComposedReport ComposeMatchReport(const GameState& game, const ReportContext& context);

// "囲碁道場報告用メッセージ作成".
ComposedReport ComposeDojoReport(const GameState& game, const ReportContext& context);

}  // namespace kestrow
