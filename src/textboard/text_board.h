// Text boards (テキスト碁盤): the position written as lines of text in one of four styles, with
// caption, coordinates, header and footer lines, for pasting into forum posts and mail.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/game_state.h"
#include "textboard/memo_request.h"

namespace kestrow {

enum class TextBoardStyle { Plain = 1, Neat = 2, HalfWidth = 3, Proportional = 4 };

enum class RenderMode {
    Full,        // the text goes to the clipboard and the memo editor
    RenderOnly,  // only the lines, for the link
};

// The user's settings that shape a text board.
struct TextBoardOptions {
    int defaultStyle = 1;             // "デフォルトテキスト碁盤"
    bool headerRightOfBoard = false;  // "ヘッダ2行目以降を碁盤の右に入れる"
    bool boardMailTitle = false;      // "ボドメル碁用タイトルを入れる"
};

struct RenderedTextBoard {
    std::vector<std::string> lines;
    // Header line 0 when the board-mail title took it instead of a line, else empty.
    std::string title;
    // In Full mode: how to open the memo editor on the clipboard text.
    std::optional<MemoEditorRequest> editor;
};

// The style in use: the board's own when it names one of 1..4, else the default (1 when the
// default is out of range too).
TextBoardStyle EffectiveTextBoardStyle(const GameState& game, int defaultStyle);

// The text board of the position shown on the board, turned like the screen.
RenderedTextBoard RenderTextBoard(const GameState& game, const TextBoardOptions& options,
                                  RenderMode mode);

// Same, in a given style whatever the board and the settings say.
RenderedTextBoard RenderTextBoard(const GameState& game, TextBoardStyle style,
                                  const TextBoardOptions& options, RenderMode mode);

}  // namespace kestrow
