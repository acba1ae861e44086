// The main menu of the main window: every menu and item with its caption, shortcut, check mark
// and help topic number, in the order the user sees them.
#pragma once

#include <QAction>
#include <QMenu>
#include <array>

class QMenuBar;

namespace kestrow {

constexpr int kHistoryMenuItems = 16;
// The help topic of "碁盤を画像で保存…", next after the topics of the link's items.
constexpr int kBoardPictureHelpTopic = 60;

struct MainMenus {
    // "ﾌｧｲﾙ(&F)"
    QMenu* file = nullptr;
    QAction* newGame = nullptr;
    QAction* open = nullptr;
    QAction* save = nullptr;
    QAction* saveAs = nullptr;
    QMenu* clipboardRecord = nullptr;
    QAction* clipboardIg1 = nullptr;
    QAction* clipboardSgf = nullptr;
    QAction* clipboardSpectator = nullptr;
    QAction* clipboardBoard = nullptr;
    QAction* logRecord = nullptr;
    QAction* print = nullptr;
    QAction* boardPicture = nullptr;  // "碁盤を画像で保存…"
    QAction* exit = nullptr;
    QAction* historySeparator = nullptr;
    std::array<QAction*, kHistoryMenuItems> history{};  // hidden until filled

    // "編集(&E)"
    QMenu* edit = nullptr;
    QAction* textBoard = nullptr;
    QAction* numbers = nullptr;
    QAction* officialReport = nullptr;
    QAction* dojoReport = nullptr;
    QAction* n23 = nullptr;

    // "表示(&D)"
    QMenu* view = nullptr;
    QMenu* toolBars = nullptr;
    QAction* barStandard = nullptr;
    QAction* barBoard = nullptr;
    QAction* barLink = nullptr;
    QMenu* rotate = nullptr;
    QAction* rotateRestore = nullptr;
    QAction* rotateRight = nullptr;
    QAction* rotate180 = nullptr;
    QAction* rotateLeft = nullptr;
    QAction* mirrorLeftRight = nullptr;
    QAction* mirrorTopBottom = nullptr;
    QAction* panelMove = nullptr;
    QAction* first = nullptr;
    QAction* last = nullptr;
    QAction* forwardOne = nullptr;
    QAction* backOne = nullptr;
    QAction* forwardTen = nullptr;
    QAction* backTen = nullptr;
    QAction* settings = nullptr;

    // "対局(&G)"
    QMenu* game = nullptr;
    QAction* count = nullptr;
    QAction* nigiri = nullptr;
    QAction* resign = nullptr;
    QMenu* rules = nullptr;
    QAction* keima = nullptr;

    // "通信(&T)", hidden: its commands are the communication toolbar's.
    QMenu* link = nullptr;
    QAction* pipopa = nullptr;
    QAction* rtButton = nullptr;
    QAction* rtGame = nullptr;
    QAction* sendGame = nullptr;
    QAction* spectate = nullptr;

    // "鑑賞(&L)"
    QMenu* replay = nullptr;
    QAction* autoReplay = nullptr;
    QAction* getSpectator = nullptr;   // hidden
    QAction* giveSpectator = nullptr;  // hidden

    // "ヘルプ"
    QMenu* help = nullptr;
    QAction* helpPage = nullptr;
};

// The help topic number of a menu item, 0 when it has none.
int HelpContext(const QAction* action);

// Fills the menu bar. Actions are owned by their menus.
MainMenus BuildMenus(QMenuBar& bar);

}  // namespace kestrow
