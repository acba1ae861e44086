// The main window's commands that open the memo editor, and reading a text board from the
// clipboard, on the offscreen platform with the questions answered by the test.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTimer>

#include "engine/session.h"
#include "memo/window/memo_window.h"
#include "message_boxes.h"
#include "scripted_dialogs.h"
#include "textboard/text_board.h"
#include "ui/window/file_commands.h"
#include "ui/window/main_window.h"
#include "ui/window/memo_commands.h"
#include "ui/window/side_panel.h"

namespace kestrow {
namespace {

QString Clipboard() {
    return QGuiApplication::clipboard()->text();
}

}  // namespace

// Drives the main window's memo commands through its menus and toolbar on a fresh document per
// test; questions the window asks are recorded in m_questions and answered with m_answer.
class MemoCommandsTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        m_document = std::make_unique<GameDocument>(DefaultSettings(DataFolder()));
        m_game = &m_document->game();
        m_window = std::make_unique<TGoban>(*m_document);
        test::ScriptQuestions(*m_window, m_questions, m_answer);
        m_memo = &m_window->memoCommands();
        // Cleared after scripting, so each test starts with no recorded question and Cancel as the
        // reply.
        m_questions.clear();
        m_answer = Answer::Cancel;
        // A 5-line board with stones at 3,3 and 4,2 gives the text board a short, known picture;
        // move 2 is the one at D-02.
        m_game->boardSize = 5;
        QVERIFY(MakeMove(*m_game, {3, 3}, 0, MoveSource::LocalUser).played());
        QVERIFY(MakeMove(*m_game, {4, 2}, 1, MoveSource::LocalUser).played());
    }
    void cleanup() {
        // Clears the memo's and the record's modified flags and hides the editor, then destroys
        // the window before the document it was built on.
        m_memo->editor().textArea()->document()->setModified(false);
        m_memo->editor().hide();
        m_window->setRecordModified(false);
        m_window.reset();
        m_document.reset();
    }

    void everyCommandOfTheseMenusIsLive() {
        const MainMenus& menus = m_window->menus();
        for (QAction* item : {menus.textBoard, menus.officialReport, menus.dojoReport,
                              menus.clipboardBoard, menus.n23}) {
            QVERIFY2(item->isEnabled(), qPrintable(item->text()));
        }
        QVERIFY(m_window->toolBars().textBoard->isEnabled());
    }

    // The header names move 2 at D-02. The stone of that move is drawn ◇ and the one at C-03 ●.
    // The same text goes to the clipboard and the editor, whose send panel is filled from the send
    // settings.
    void theTextBoardCommandFillsTheEditorsPanelAndText() {
        m_window->settings().textBoardStyle = 2;
        m_game->settings.sendTarget = "NIFMail";
        m_game->settings.sendId = "ＡＢＣ01234";
        m_game->settings.sendRoom = "ハンドル";
        m_window->menus().textBoard->trigger();
        TMemoComp& editor = m_memo->editor();
        QVERIFY(editor.isVisible());
        QCOMPARE(editor.windowModality(), Qt::ApplicationModal);
        const QString board = QStringLiteral(
            "白2手D-02まで　ハマ　黒0目　白0目\n"
            "　ＡＢＣＤＥ　\n"
            "01┌┬┬┬┐　\n"
            "02├┼┼◇┤　\n"
            "03├┼●┼┤　\n"
            "04├┼┼┼┤　\n"
            "05└┴┴┴┘　\n");
        QCOMPARE(Clipboard(), board);
        QCOMPARE(editor.textArea()->toPlainText(), board);
        QCOMPARE(editor.windowTitle(), QStringLiteral("ﾃｷｽﾄ碁盤"));
        QCOMPARE(editor.sendPanel()->destination->currentText(), QStringLiteral("NIFMail"));
        QCOMPARE(editor.sendPanel()->first->text(), QStringLiteral("ＡＢＣ01234"));
        QCOMPARE(editor.sendPanel()->second->text(), QStringLiteral("ハンドル"));
        QCOMPARE(editor.sendPanel()->title->text(), QString());
        QCOMPARE(editor.caretLabel()->text(), QStringLiteral("1行1桁"));
        editor.hide();

        // With the board-mail title the first header line is the editor's title instead.
        m_game->settings.headerLines = {"第%d手の局面"};
        // n23 turns the board-mail title on, and the %d of the header line is filled with the move
        // number 2. The toolbar button runs the same command as the menu item.
        m_window->menus().n23->trigger();
        m_window->toolBars().textBoard->click();
        QCOMPARE(editor.sendPanel()->title->text(), QStringLiteral("第2手の局面"));
        QVERIFY(editor.textArea()->toPlainText().startsWith(QStringLiteral("白2手")));
    }

    // The dojo report fills the send panel with a fixed forum target and opens with a heading
    // naming both players.
    void theReportsGoToTheForum() {
        m_game->blackName = "kuro";
        m_game->whiteName = "shiro";
        m_game->blackId = "K1";
        m_window->menus().dojoReport->trigger();
        TMemoComp& editor = m_memo->editor();
        QVERIFY(editor.isVisible());
        QCOMPARE(editor.sendPanel()->destination->currentText(), QStringLiteral("Forum"));
        QCOMPARE(editor.sendPanel()->first->text(), QStringLiteral("FIGOM"));
        QCOMPARE(editor.sendPanel()->second->text(), QStringLiteral("18"));
        QVERIFY(editor.textArea()->toPlainText().startsWith(
            QStringLiteral("●公式戦対局結果報告　・・・kuro 対 shiro\n")));
        editor.hide();

        // With n23 on, the official report's title begins with the black player's id, and its text
        // opens with a rule of 73 equals signs.
        m_window->menus().n23->trigger();
        m_window->menus().officialReport->trigger();
        QCOMPARE(editor.sendPanel()->title->text(), QStringLiteral("K1*0"));
        QVERIFY(editor.textArea()->toPlainText().startsWith(QString(73, QLatin1Char('='))));
    }

    // storeLayoutInSettings copies the toggle into the settings, and FormatSettings writes it as
    // N23 with True or False and CR LF.
    void theBoardMailTitleToggleIsKeptInTheSettings() {
        QVERIFY(!m_window->menus().n23->isChecked());
        m_window->menus().n23->trigger();
        QVERIFY(m_window->menus().n23->isChecked());
        m_window->storeLayoutInSettings();
        QVERIFY(FormatSettings(m_window->settings()).find("N23=True\r\n") != std::string::npos);
        m_window->menus().n23->trigger();
        m_window->storeLayoutInSettings();
        QVERIFY(FormatSettings(m_window->settings()).find("N23=False\r\n") != std::string::npos);
    }

    // Plain text on the clipboard shows one message box, read through BoxCloser. It asks no
    // unsaved-changes question though the record is modified, and leaves the game at move 2.
    void aClipboardWithoutABoardChangesNothingAndAsksNothing() {
        m_window->setRecordModified(true);
        QGuiApplication::clipboard()->setText(QStringLiteral("ただの文章です"));
        test::BoxCloser closer;
        m_window->menus().clipboardBoard->trigger();
        QVERIFY(m_questions.isEmpty());
        QCOMPARE(closer.texts.size(), 1);
        QVERIFY(closer.texts[0].startsWith(QStringLiteral("テキスト碁盤が見つかりません。")));
        QCOMPARE(m_game->lastMove, 2);
    }

    // The unsaved-changes question comes before any loading, and Cancel leaves the game as it was.
    // No discards the record and loads the clipboard board as a position with no moves. The old
    // 3,3 stone is gone, the caption is untitled and there is no modified mark.
    void aClipboardBoardAsksAboutUnsavedChangesFirst() {
        m_window->setRecordModified(true);
        m_window->document().setRecordPath("/records/old.IG1");
        QGuiApplication::clipboard()->setText(
            QStringLiteral("　ＡＢＣＤＥ　\n01┌┬┬┬┐　\n02├●┼┼┤　\n03├┼┼○┤　\n04├┼┼┼┤　\n"
                           "05└┴┴┴┘　\n"));
        m_answer = Answer::Cancel;
        m_window->menus().clipboardBoard->trigger();
        QCOMPARE(m_questions.size(), 1);
        QCOMPARE(m_game->lastMove, 2);

        m_answer = Answer::No;
        m_window->menus().clipboardBoard->trigger();
        QCOMPARE(m_game->lastMove, 0);
        QCOMPARE(m_game->board[2][2], 2);
        QCOMPARE(m_game->board[4][3], 1);
        QCOMPARE(m_game->board[3][3], 0);
        QCOMPARE(m_window->windowTitle(), untitledCaption);
        QVERIFY(!m_window->recordModified());
    }

  private:
    std::unique_ptr<GameDocument> m_document;
    // Points into m_document, so it is valid only between init and cleanup.
    GameState* m_game = nullptr;
    std::unique_ptr<TGoban> m_window;
    MemoCommands* m_memo = nullptr;
    QStringList m_questions;
    Answer m_answer = Answer::Cancel;
};

}  // namespace kestrow

QTEST_MAIN(kestrow::MemoCommandsTest)
#include "memo_commands_test.moc"
