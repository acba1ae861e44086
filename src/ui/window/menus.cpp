#include "ui/window/menus.h"

#include <QMenuBar>

namespace kestrow {
namespace {

const char* const kHelpProperty = "helpContext";

QAction* item(QMenu* menu, const QString& caption, const QKeySequence& shortcut = {}, int help = 0,
              bool checkable = false) {
    QAction* action = menu->addAction(caption);
    action->setShortcut(shortcut);
    action->setCheckable(checkable);
    action->setProperty(kHelpProperty, help);
    return action;
}

QMenu* menu(QMenuBar& bar, const QString& caption) {
    QMenu* m = bar.addMenu(caption);
    m->setSeparatorsCollapsible(false);
    return m;
}

QMenu* subMenu(QMenu* parent, const QString& caption, int help = 0) {
    QMenu* m = parent->addMenu(caption);
    m->menuAction()->setProperty(kHelpProperty, help);
    return m;
}

}  // namespace

int HelpContext(const QAction* action) {
    return action == nullptr ? 0 : action->property(kHelpProperty).toInt();
}

MainMenus BuildMenus(QMenuBar& bar) {
    MainMenus m;
    m.file = menu(bar, QStringLiteral("ﾌｧｲﾙ(&F)"));
    m.newGame = item(m.file, QStringLiteral("新規対局(&N)"), QKeySequence(Qt::CTRL | Qt::Key_N), 7);
    m.open = item(m.file, QStringLiteral("開く(&O)"), QKeySequence(Qt::CTRL | Qt::Key_O), 8);
    m.save = item(m.file, QStringLiteral("保存(&S)"), QKeySequence(Qt::CTRL | Qt::Key_S), 9);
    m.saveAs = item(m.file, QStringLiteral("名前を変えて保存(&A)"), {}, 10);
    m.file->addSeparator();
    m.clipboardRecord = subMenu(m.file, QStringLiteral("ClipBoard棋譜を開く(&K)"), 11);
    m.clipboardIg1 = item(m.clipboardRecord, QStringLiteral("IG1ﾌｧｲﾙ(&I)"), {}, 11);
    m.clipboardSgf = item(m.clipboardRecord, QStringLiteral("SGFﾌｧｲﾙ(&S)"), {}, 11);
    m.clipboardSpectator = item(m.clipboardRecord, QStringLiteral("傍目(&O)"), {}, 11);
    m.clipboardBoard = item(m.file, QStringLiteral("ClipBoard碁盤を開く(&G)"), {}, 12);
    m.logRecord = item(m.file, QStringLiteral("ログ棋譜を開く(&L)"), {}, 13);
    m.file->addSeparator();
    m.print = item(m.file, QStringLiteral("印刷(&P)"), QKeySequence(Qt::CTRL | Qt::Key_P), 14);
    m.boardPicture = item(m.file, QStringLiteral("碁盤を画像で保存…"), {}, kBoardPictureHelpTopic);
    m.file->addSeparator();
    m.exit = item(m.file, QStringLiteral("終了(&X)"), {}, 15);
    m.historySeparator = m.file->addSeparator();
    m.historySeparator->setVisible(false);
    for (int i = 0; i < kHistoryMenuItems; ++i) {
        m.history[i] = item(m.file, QString(), {}, 16);
        m.history[i]->setObjectName(QStringLiteral("MenuFile%1").arg(13 + i));
        m.history[i]->setVisible(false);
    }

    m.edit = menu(bar, QStringLiteral("編集(&E)"));
    m.textBoard = item(m.edit, QStringLiteral("ﾃｷｽﾄ碁盤をメモ帳＆ClipBoardに(&C)"),
                       QKeySequence(Qt::CTRL | Qt::Key_C), 17);
    m.numbers = item(m.edit, QStringLiteral("碁石に数字を入れる(&N)"),
                     QKeySequence(Qt::CTRL | Qt::Key_B), 19, true);
    m.officialReport = item(m.edit, QStringLiteral("公式戦報告書用メッセージ作成(&D)"), {}, 20);
    m.dojoReport = item(m.edit, QStringLiteral("囲碁道場報告用メッセージ作成"));
    m.n23 = item(m.edit, QStringLiteral("ボドメル碁用タイトルを入れる"), {}, 21, true);
    m.n23->setObjectName(QStringLiteral("N23"));

    m.view = menu(bar, QStringLiteral("表示(&D)"));
    m.toolBars = subMenu(m.view, QStringLiteral("ツールバー"), 53);
    m.barStandard = item(m.toolBars, QStringLiteral("標準"), {}, 53, true);
    m.barBoard = item(m.toolBars, QStringLiteral("碁盤"), {}, 53, true);
    m.barLink = item(m.toolBars, QStringLiteral("通信"), {}, 53, true);
    m.rotate = subMenu(m.view, QStringLiteral("回転(&R)"), 23);
    m.rotateRestore =
        item(m.rotate, QStringLiteral("元に戻す"), QKeySequence(Qt::CTRL | Qt::Key_Home), 23);
    m.rotateRight =
        item(m.rotate, QStringLiteral("右90度"), QKeySequence(Qt::CTRL | Qt::Key_Right), 23);
    m.rotate180 = item(m.rotate, QStringLiteral("180度"), {}, 23);
    m.rotateLeft =
        item(m.rotate, QStringLiteral("左90度"), QKeySequence(Qt::CTRL | Qt::Key_Left), 23);
    m.mirrorLeftRight =
        item(m.rotate, QStringLiteral("左右対象"), QKeySequence(Qt::CTRL | Qt::Key_Up), 23);
    m.mirrorTopBottom =
        item(m.rotate, QStringLiteral("上下対象"), QKeySequence(Qt::CTRL | Qt::Key_Down), 23);
    m.panelMove = item(m.view, QStringLiteral("パネル移動"), QKeySequence(Qt::Key_F4));
    m.first = item(m.view, QStringLiteral("初手に戻す"), QKeySequence(Qt::Key_Home));
    m.last = item(m.view, QStringLiteral("最終手に進める"), QKeySequence(Qt::Key_End));
    // The keys of these four are read by the keyboard handler of the board, so that they work only
    // while the move display has the focus; the captions name them.
    m.forwardOne = item(m.view, QStringLiteral("一手進む (Shift+Right)"));
    m.backOne = item(m.view, QStringLiteral("一手戻す (Shift+Left)"));
    m.forwardTen = item(m.view, QStringLiteral("10手進む (Shift+Up)"));
    m.backTen = item(m.view, QStringLiteral("10手戻す (Shift+Down)"));
    m.settings = item(m.view, QStringLiteral("設定(&I)"), {}, 30);

    m.game = menu(bar, QStringLiteral("対局(&G)"));
    m.count = item(m.game, QStringLiteral("計算"), QKeySequence(Qt::Key_F2), 24, true);
    m.nigiri = item(m.game, QStringLiteral("にぎり"), QKeySequence(Qt::Key_F3), 25);
    m.resign = item(m.game, QStringLiteral("投了"), QKeySequence(Qt::Key_F5), 26);
    m.rules = subMenu(m.game, QStringLiteral("ルール(&R)"), 22);
    m.keima = item(m.rules, QStringLiteral("ケイマ碁(&K)"), {}, 22, true);

    m.link = menu(bar, QStringLiteral("通信(&T)"));
    m.pipopa = item(m.link, QStringLiteral("ぴぽぱ"), QKeySequence(Qt::Key_F6), 54, true);
    m.rtButton = item(m.link, QStringLiteral("RTボタン"), QKeySequence(Qt::Key_F7), 55, true);
    m.rtGame = item(m.link, QStringLiteral("ＲＴ碁を打つ"), QKeySequence(Qt::Key_F8), 56, true);
    m.sendGame =
        item(m.link, QStringLiteral("ＳＥＮＤ碁を打つ"), QKeySequence(Qt::Key_F9), 57, true);
    m.spectate = item(m.link, QStringLiteral("オカメする"), QKeySequence(Qt::Key_F10), 58, true);
    m.link->menuAction()->setVisible(false);

    m.replay = menu(bar, QStringLiteral("鑑賞(&L)"));
    m.autoReplay = item(m.replay, QStringLiteral("自動鑑賞(&A)"),
                        QKeySequence(Qt::CTRL | Qt::Key_A), 27, true);
    m.getSpectator = item(m.replay, QStringLiteral("傍目をもらう(&G)"), {}, 28);
    m.getSpectator->setVisible(false);
    m.giveSpectator = item(m.replay, QStringLiteral("傍目をあげる(&S)"), {}, 29);
    m.giveSpectator->setVisible(false);

    m.help = menu(bar, QStringLiteral("ヘルプ"));
    m.helpPage = item(m.help, QStringLiteral("ケストロウ"));
    return m;
}

}  // namespace kestrow
