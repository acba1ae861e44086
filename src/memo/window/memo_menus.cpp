/*
 * Builds the memo editor's menu bar and the text area's pop-up menu, keeping each created action
 * in a MemoMenus for the window to connect. The pop-up adds the same QAction objects as the main
 * menu, so a trigger, enabled state or shortcut applies in both places. The only action it creates
 * for itself is the pop-up quoted box paste.
 */
#include "memo/window/memo_menus.h"

namespace kestrow {
namespace {

// Adds a captioned action to `menu`; the default empty QKeySequence leaves it without a shortcut.
QAction* item(QMenu* menu, const QString& caption, const QKeySequence& shortcut = {}) {
    QAction* action = menu->addAction(caption);
    action->setShortcut(shortcut);
    return action;
}

// Modifier and key are combined into one int, the form QKeySequence takes.
QKeySequence ctrl(Qt::Key key) {
    return QKeySequence(Qt::CTRL | key);
}

QKeySequence ctrlAlt(Qt::Key key) {
    return QKeySequence(Qt::CTRL | Qt::ALT | key);
}

}  // namespace

MemoMenus BuildMemoMenus(QMenuBar& bar, QWidget* popupParent) {
    MemoMenus m;
    QMenu* file = bar.addMenu(QStringLiteral("ﾌｧｲﾙ(&F)"));
    m.open = item(file, QStringLiteral("開く(&O)"), ctrl(Qt::Key_O));
    m.save = item(file, QStringLiteral("ﾌｧｲﾙの上書き保存(&S)"), ctrl(Qt::Key_S));
    m.saveAs = item(file, QStringLiteral("名前を変えて保存(&A)"));
    file->addSeparator();
    m.exit = item(file, QStringLiteral("終了(&X)"));

    QMenu* edit = bar.addMenu(QStringLiteral("編集(&E)"));
    m.undo = item(edit, QStringLiteral("元に戻す(&U)"), ctrl(Qt::Key_Z));
    edit->addSeparator();
    m.cut = item(edit, QStringLiteral("切り取り(&T)"), ctrl(Qt::Key_X));
    m.copy = item(edit, QStringLiteral("コピー(&C)"), ctrl(Qt::Key_C));
    m.paste = item(edit, QStringLiteral("貼りつけ(&P)"), ctrl(Qt::Key_V));
    edit->addSeparator();
    QMenu* boxCut = edit->addMenu(QStringLiteral("箱型切り取り"));
    // Each box cut and copy pair puts the plain item on Ctrl+Alt plus a letter and its right-side
    // item on Ctrl plus the same letter (W, E, T).
    m.boxCut = item(boxCut, QStringLiteral("箱型切り取り"), ctrlAlt(Qt::Key_W));
    m.boxCutRight = item(boxCut, QStringLiteral("箱型切り取り(右側全部)"), ctrl(Qt::Key_W));
    QMenu* boxCopy = edit->addMenu(QStringLiteral("箱型コピー"));
    m.boxCopy = item(boxCopy, QStringLiteral("箱型コピー"), ctrlAlt(Qt::Key_E));
    m.boxCopyRight = item(boxCopy, QStringLiteral("箱型コピー(右側全部)"), ctrl(Qt::Key_E));
    m.quotedBoxCopy = item(boxCopy, QStringLiteral(">付け箱型コピー"), ctrlAlt(Qt::Key_T));
    m.quotedBoxCopyRight =
        item(boxCopy, QStringLiteral(">付け箱型コピー(右側全部)"), ctrl(Qt::Key_T));
    QMenu* boxPaste = edit->addMenu(QStringLiteral("箱型貼り付け"));
    m.boxPaste = item(boxPaste, QStringLiteral("箱型貼り付け"), ctrl(Qt::Key_R));
    // The main-menu quoted box paste gets no shortcut. Ctrl+Alt+R belongs to the pop-up's own
    // action built below, so the two never claim the same key.
    m.quotedBoxPaste = item(boxPaste, QStringLiteral("箱型貼り付け(>付き)"));
    edit->addSeparator();
    // Here Ctrl+F runs the plain re-flow and Ctrl+G the board re-flow.
    m.reflow = item(edit, QStringLiteral("文書整形(&B)"), ctrl(Qt::Key_F));
    m.reflowBoard = item(edit, QStringLiteral("文書整形碁盤用(&G)"), ctrl(Qt::Key_G));
    edit->addSeparator();
    m.selectAll = item(edit, QStringLiteral("すべて選択(&A)"), ctrl(Qt::Key_A));

    QMenu* format = bar.addMenu(QStringLiteral("書式(&I)"));
    m.font = item(format, QStringLiteral("フォント(&F)"));
    m.colour = item(format, QStringLiteral("画面色"));
    // Checkable, so the action itself carries whether wrapping is on.
    m.wordWrap = item(format, QStringLiteral("右端で折り返す(&R)"), ctrl(Qt::Key_D));
    m.wordWrap->setCheckable(true);
    m.lineWidth = item(format, QStringLiteral("一行の文字数"));
    m.naming = item(format, QStringLiteral("設定"));

    QMenu* send = bar.addMenu(QStringLiteral("送信(&S)"));
    m.send = item(send, QStringLiteral("送信(&S)"));

    QMenu* help = bar.addMenu(QStringLiteral("ヘルプ(&H)"));
    m.help = item(help, QStringLiteral("メモ帳ヘルプ"));

    // The pop-up repeats the edit items; its quoted box paste alone has a shortcut, live while
    // the text area has the focus.
    m.popup = new QMenu(popupParent);
    m.popup->addAction(m.undo);
    m.popup->addSeparator();
    // Adding an existing QAction to a second menu does not copy it: one action, one shortcut,
    // shown in both menus.
    m.popup->addActions({m.cut, m.copy, m.paste});
    m.popup->addSeparator();
    // The submenus are new QMenu objects under the pop-up holding the same actions, so their
    // titles are given again here.
    QMenu* popupCut = m.popup->addMenu(QStringLiteral("箱型切り取り"));
    popupCut->addActions({m.boxCut, m.boxCutRight});
    QMenu* popupCopy = m.popup->addMenu(QStringLiteral("箱型コピー"));
    popupCopy->addActions({m.boxCopy, m.boxCopyRight, m.quotedBoxCopy, m.quotedBoxCopyRight});
    QMenu* popupPaste = m.popup->addMenu(QStringLiteral("箱型貼り付け"));
    popupPaste->addAction(m.boxPaste);
    // item() puts this new action into popupPaste. A menu's shortcuts work only while it is open,
    // so the action is also added to popupParent below.
    m.popupQuotedBoxPaste =
        item(popupPaste, QStringLiteral("箱型貼り付け(>付き)"), ctrlAlt(Qt::Key_R));
    // WidgetWithChildrenShortcut makes Ctrl+Alt+R fire only while popupParent or one of its
    // children has the focus. popupParent must not be null, as it is dereferenced next.
    m.popupQuotedBoxPaste->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    popupParent->addAction(m.popupQuotedBoxPaste);
    m.popup->addSeparator();
    m.popup->addActions({m.reflow, m.reflowBoard});
    m.popup->addSeparator();
    m.popup->addAction(m.selectAll);
    // MemoMenus holds only pointers, each owned by a Qt parent: the bar, a menu or popupParent.
    return m;
}

}  // namespace kestrow
