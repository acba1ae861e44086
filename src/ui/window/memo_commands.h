// The main window's commands that end in the memo editor: the text board to the clipboard and the
// editor (menu, board pop-up, toolbar button), the two report messages, and reading a text board
// from the clipboard onto the board.
#pragma once

#include <QObject>
#include <string>
#include <vector>

#include "textboard/memo_request.h"

namespace kestrow {

class RecordFileCommands;
class TGoban;
class TMemoComp;

class MemoCommands : public QObject {
    Q_OBJECT
  public:
    // Connects the commands; the editor window is made at its first use. Owned by the window.
    MemoCommands(TGoban& window, RecordFileCommands& files);

    // The editor window, made when first needed rather than at start-up.
    TMemoComp& editor();

    // "ﾃｷｽﾄ碁盤をメモ帳＆ClipBoardに(&C)".
    void textBoardToEditor();
    // "公式戦報告書用メッセージ作成(&D)" and "囲碁道場報告用メッセージ作成".
    void matchReport();
    void dojoReport();
    // "ClipBoard碁盤を開く(&G)": the unsaved-changes question is asked only when the clipboard
    // holds a board.
    void openClipboardBoard();

  private:
    // Puts the lines on the clipboard and opens the editor on them.
    void openEditor(const std::vector<std::string>& lines, const MemoEditorRequest& request);

    TGoban& m_window;
    RecordFileCommands& m_files;
    TMemoComp* m_editor = nullptr;
};

}  // namespace kestrow
