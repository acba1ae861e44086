/*
 * Builds the menu bar from tables. Each table becomes a top-level menu, and fillMenu turns its
 * entries into actions, separators and one-level submenus, storing each one through a member
 * pointer into the returned MainMenus. Each action carries a help-topic number as a dynamic
 * property, which HelpContext reads back. Hidden history items follow the file menu, and after
 * building, the link menu and the two spectator items are hidden.
 */
#include "ui/window/menus.h"

#include <QMenuBar>
#include <vector>

namespace kestrow {
namespace {

// Name of the dynamic property written by this file's builders and read by HelpContext.
const char* const kHelpProperty = "helpContext";

// One line of a menu table: an item, a separator, or the start or end of a submenu.
struct MenuEntry {
    enum class Kind { Item, Separator, SubMenu, EndSubMenu };
    Kind kind = Kind::Item;
    const char* caption = "";  // UTF-8
    // Where an Item's action is stored in MainMenus; only item and checkItem set it.
    QAction* MainMenus::*action = nullptr;
    // Where a SubMenu's menu is stored; only subMenu sets it.
    QMenu* MainMenus::*subMenu = nullptr;
    QKeySequence shortcut;
    // Help topic. 0 means none, since the F1 handling acts only on topics above 0.
    int help = 0;
    bool checkable = false;
};

// A plain item; its shortcut and help default to none and 0.
MenuEntry item(const char* caption, QAction* MainMenus::*action, QKeySequence shortcut = {},
               int help = 0) {
    return {MenuEntry::Kind::Item, caption, action, nullptr, std::move(shortcut), help, false};
}

MenuEntry checkItem(const char* caption, QAction* MainMenus::*action, QKeySequence shortcut,
                    int help) {
    return {MenuEntry::Kind::Item, caption, action, nullptr, std::move(shortcut), help, true};
}

MenuEntry separator() {
    MenuEntry entry;
    entry.kind = MenuEntry::Kind::Separator;
    return entry;
}

MenuEntry subMenu(const char* caption, QMenu* MainMenus::*menu, int help) {
    return {MenuEntry::Kind::SubMenu, caption, nullptr, menu, {}, help, false};
}

MenuEntry endSubMenu() {
    MenuEntry entry;
    entry.kind = MenuEntry::Kind::EndSubMenu;
    return entry;
}

// A menu of the menu bar with its entries, in the order the user sees them.
struct MenuTable {
    const char* caption;
    QMenu* MainMenus::*menu;
    std::vector<MenuEntry> entries;
};

// Qt::CTRL is the platform's control modifier, which is Command on macOS.
QKeySequence ctrl(Qt::Key key) {
    return QKeySequence(Qt::CTRL | key);
}

// The history items follow the file menu's table, hidden until filled.
void addHistory(MainMenus& m) {
    // The separator and items start hidden. The items get empty captions, help topic 16 and object
    // names from MenuFile13 up, e.g. the third is MenuFile15.
    m.historySeparator = m.file->addSeparator();
    m.historySeparator->setVisible(false);
    for (int i = 0; i < kHistoryMenuItems; ++i) {
        m.history[i] = m.file->addAction(QString());
        m.history[i]->setProperty(kHelpProperty, 16);
        m.history[i]->setObjectName(QStringLiteral("MenuFile%1").arg(13 + i));
        m.history[i]->setVisible(false);
    }
}

// Entries between SubMenu and EndSubMenu go into that submenu, e.g. the file table's three
// clipboard items land under clipboardRecord. A new submenu is always added to top, so submenus
// never nest.
void fillMenu(MainMenus& m, QMenu* top, const std::vector<MenuEntry>& entries) {
    QMenu* current = top;
    for (const MenuEntry& entry : entries) {
        switch (entry.kind) {
            case MenuEntry::Kind::Item: {
                QAction* action = current->addAction(QString::fromUtf8(entry.caption));
                action->setShortcut(entry.shortcut);
                action->setCheckable(entry.checkable);
                action->setProperty(kHelpProperty, entry.help);
                // Stores the action through the entry's member pointer, e.g. &M::newGame fills
                // m.newGame.
                m.*entry.action = action;
                break;
            }
            case MenuEntry::Kind::Separator:
                current->addSeparator();
                break;
            case MenuEntry::Kind::SubMenu:
                current = top->addMenu(QString::fromUtf8(entry.caption));
                current->menuAction()->setProperty(kHelpProperty, entry.help);
                m.*entry.subMenu = current;
                break;
            case MenuEntry::Kind::EndSubMenu:
                current = top;
                break;
        }
    }
}

// The menu bar's menus with their items, in the order the user sees them.
std::vector<MenuTable> menuTables() {
    using M = MainMenus;
    // Tables are listed in menu-bar order; BuildMenus matches the file table's member to add the
    // history after it.
    return {
        {"ﾌｧｲﾙ(&F)",
         &M::file,
         {item("新規対局(&N)", &M::newGame, ctrl(Qt::Key_N), 7),
          item("開く(&O)", &M::open, ctrl(Qt::Key_O), 8),
          item("保存(&S)", &M::save, ctrl(Qt::Key_S), 9),
          item("名前を変えて保存(&A)", &M::saveAs, {}, 10), separator(),
          subMenu("ClipBoard棋譜を開く(&K)", &M::clipboardRecord, 11),
          item("IG1ﾌｧｲﾙ(&I)", &M::clipboardIg1, {}, 11),
          item("SGFﾌｧｲﾙ(&S)", &M::clipboardSgf, {}, 11),
          item("傍目(&O)", &M::clipboardSpectator, {}, 11), endSubMenu(),
          item("ClipBoard碁盤を開く(&G)", &M::clipboardBoard, {}, 12),
          item("ログ棋譜を開く(&L)", &M::logRecord, {}, 13), separator(),
          item("印刷(&P)", &M::print, ctrl(Qt::Key_P), 14),
          item("碁盤を画像で保存…", &M::boardPicture, {}, kBoardPictureHelpTopic), separator(),
          item("終了(&X)", &M::exit, {}, 15)}},
        {"編集(&E)",
         &M::edit,
         {item("ﾃｷｽﾄ碁盤をメモ帳＆ClipBoardに(&C)", &M::textBoard, ctrl(Qt::Key_C), 17),
          checkItem("碁石に数字を入れる(&N)", &M::numbers, ctrl(Qt::Key_B), 19),
          item("公式戦報告書用メッセージ作成(&D)", &M::officialReport, {}, 20),
          item("囲碁道場報告用メッセージ作成", &M::dojoReport),
          checkItem("ボドメル碁用タイトルを入れる", &M::n23, {}, 21)}},
        {"表示(&D)",
         &M::view,
         {subMenu("ツールバー", &M::toolBars, 53), checkItem("標準", &M::barStandard, {}, 53),
          checkItem("碁盤", &M::barBoard, {}, 53), checkItem("通信", &M::barLink, {}, 53),
          endSubMenu(), subMenu("回転(&R)", &M::rotate, 23),
          item("元に戻す", &M::rotateRestore, ctrl(Qt::Key_Home), 23),
          item("右90度", &M::rotateRight, ctrl(Qt::Key_Right), 23),
          item("180度", &M::rotate180, {}, 23),
          item("左90度", &M::rotateLeft, ctrl(Qt::Key_Left), 23),
          item("左右対象", &M::mirrorLeftRight, ctrl(Qt::Key_Up), 23),
          item("上下対象", &M::mirrorTopBottom, ctrl(Qt::Key_Down), 23), endSubMenu(),
          item("パネル移動", &M::panelMove, QKeySequence(Qt::Key_F4)),
          item("初手に戻す", &M::first, QKeySequence(Qt::Key_Home)),
          item("最終手に進める", &M::last, QKeySequence(Qt::Key_End)),
          // The keys of these four are read by the keyboard handler of the board, so that they
          // work only while the move display has the focus; the captions name them.
          item("一手進む (Shift+Right)", &M::forwardOne),
          item("一手戻す (Shift+Left)", &M::backOne), item("10手進む (Shift+Up)", &M::forwardTen),
          item("10手戻す (Shift+Down)", &M::backTen), item("設定(&I)", &M::settings, {}, 30)}},
        {"対局(&G)",
         &M::game,
         {checkItem("計算", &M::count, QKeySequence(Qt::Key_F2), 24),
          item("にぎり", &M::nigiri, QKeySequence(Qt::Key_F3), 25),
          item("投了", &M::resign, QKeySequence(Qt::Key_F5), 26),
          subMenu("ルール(&R)", &M::rules, 22), checkItem("ケイマ碁(&K)", &M::keima, {}, 22),
          endSubMenu()}},
        // Hidden: its commands are the communication toolbar's.
        {"通信(&T)",
         &M::link,
         {checkItem("ぴぽぱ", &M::pipopa, QKeySequence(Qt::Key_F6), 54),
          checkItem("RTボタン", &M::rtButton, QKeySequence(Qt::Key_F7), 55),
          checkItem("ＲＴ碁を打つ", &M::rtGame, QKeySequence(Qt::Key_F8), 56),
          checkItem("ＳＥＮＤ碁を打つ", &M::sendGame, QKeySequence(Qt::Key_F9), 57),
          checkItem("オカメする", &M::spectate, QKeySequence(Qt::Key_F10), 58)}},
        {"鑑賞(&L)",
         &M::replay,
         {checkItem("自動鑑賞(&A)", &M::autoReplay, ctrl(Qt::Key_A), 27),
          item("傍目をもらう(&G)", &M::getSpectator, {}, 28),
          item("傍目をあげる(&S)", &M::giveSpectator, {}, 29)}},
        {"ヘルプ", &M::help, {item("ケストロウ", &M::helpPage)}},
    };
}

}  // namespace

int HelpContext(const QAction* action) {
    // A null action, or one without the property, gives 0, since an invalid QVariant converts to
    // 0.
    return action == nullptr ? 0 : action->property(kHelpProperty).toInt();
}

MainMenus BuildMenus(QMenuBar& bar) {
    using M = MainMenus;
    MainMenus m;
    for (const MenuTable& table : menuTables()) {
        QMenu* top = bar.addMenu(QString::fromUtf8(table.caption));
        // Keeps separators even when adjacent or at a menu's edge, where Qt would otherwise
        // collapse them.
        top->setSeparatorsCollapsible(false);
        m.*table.menu = top;
        fillMenu(m, top, table.entries);
        // The history goes right after the file table, below the exit item.
        if (table.menu == &M::file) {
            addHistory(m);
        }
    }
    m.n23->setObjectName(QStringLiteral("N23"));
    // The link menu is hidden, but its actions stay in MainMenus for the communication toolbar's
    // shortcuts.
    m.link->menuAction()->setVisible(false);
    m.getSpectator->setVisible(false);
    m.giveSpectator->setVisible(false);
    return m;
}

}  // namespace kestrow
