// The memo editor's menus: the main menu with its shortcuts, and the text area's pop-up menu,
// which repeats the edit items (and alone gives the quoted box paste a shortcut).
#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace kestrow {

struct MemoMenus {
    QAction* open = nullptr;
    QAction* save = nullptr;
    QAction* saveAs = nullptr;
    QAction* exit = nullptr;

    QAction* undo = nullptr;
    QAction* cut = nullptr;
    QAction* copy = nullptr;
    QAction* paste = nullptr;
    QAction* boxCut = nullptr;              // variant 0
    QAction* boxCutRight = nullptr;         // variant 1
    QAction* boxCopy = nullptr;             // variant 0
    QAction* boxCopyRight = nullptr;        // variant 1
    QAction* quotedBoxCopy = nullptr;       // variant 2
    QAction* quotedBoxCopyRight = nullptr;  // variant 5
    QAction* boxPaste = nullptr;
    QAction* quotedBoxPaste = nullptr;       // no shortcut in the main menu
    QAction* popupQuotedBoxPaste = nullptr;  // Ctrl+Alt+R, in the pop-up menu
    QAction* reflow = nullptr;
    QAction* reflowBoard = nullptr;
    QAction* selectAll = nullptr;

    QAction* font = nullptr;
    QAction* colour = nullptr;
    QAction* wordWrap = nullptr;
    QAction* lineWidth = nullptr;
    QAction* naming = nullptr;

    QAction* send = nullptr;
    QAction* help = nullptr;

    QMenu* popup = nullptr;
};

// Builds the menu bar's menus and the pop-up menu (owned by `popupParent`).
MemoMenus BuildMemoMenus(QMenuBar& bar, QWidget* popupParent);

}  // namespace kestrow
