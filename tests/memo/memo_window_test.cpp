// The memo editor window on the offscreen platform: opening on the clipboard, the box commands
// and re-flows through their shortcuts with undo, the file commands and their questions, the
// settings file and sending, with every dialog answered by the test.
#include <QApplication>
#include <QClipboard>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>

#include "memo/window/memo_window.h"
#include "text/cp932.h"

namespace kestrow {
namespace {

// Reads the file as raw bytes, with no text-mode line-end translation, so the tests can compare
// exact CP932 bytes and CRLF line ends; a file that cannot be opened gives an empty string.
std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

QString Clipboard() {
    return QGuiApplication::clipboard()->text();
}

// The request the main window's text board command sends; the tests read the destination "NIFMail"
// and the first field "ＡＢＣ01234" back out of the send panel, and the two empty strings leave those
// fields blank.
MemoEditorRequest BoardRequest() {
    return {kMainWindowCallerTag,   "NIFMail", "ＡＢＣ01234", "ハンドル", "", "",
            kTextBoardEditorCaption};
}

}  // namespace

// Each test gets a fresh temporary home folder and a fresh TMemoComp whose questions, messages,
// file dialogs and date are replaced by lambdas that record what was asked and answer from the
// test's own queues.
class MemoWindowTest : public QObject {
    Q_OBJECT
  private slots:
    // Runs before every test: m_saveAs is reset so the save dialog reports a cancel until a test
    // names a path, and m_answers is emptied so any question is answered Cancel.
    void init() {
        m_home = std::make_unique<QTemporaryDir>();
        QVERIFY(m_home->isValid());
        makeWindow();
        m_saveAs.reset();
        m_answers.clear();
    }
    // The window is destroyed before the temporary home it was built on.
    void cleanup() {
        m_window.reset();
        m_home.reset();
    }

    // The board request opens the editor application-modal, with the clipboard text as its
    // unmodified content and the caller's fields in the send panel.
    void opensOnTheClipboardWithTheBoardsAddress() {
        QGuiApplication::clipboard()->setText(QStringLiteral("01┌┬┐　\n02├┼┤　\n"));
        m_window->OpenMemoEditor(BoardRequest());
        QVERIFY(m_window->isVisible());
        QCOMPARE(m_window->windowModality(), Qt::ApplicationModal);
        QCOMPARE(m_window->windowTitle(), QStringLiteral("ﾃｷｽﾄ碁盤"));
        QCOMPARE(m_window->textArea()->toPlainText(), QStringLiteral("01┌┬┐　\n02├┼┤　\n"));
        QVERIFY(!m_window->textArea()->document()->isModified());
        SendPanel* panel = m_window->sendPanel();
        QCOMPARE(panel->destination->currentText(), QStringLiteral("NIFMail"));
        QCOMPARE(panel->first->text(), QStringLiteral("ＡＢＣ01234"));
        QCOMPARE(panel->firstLabel->text(), QStringLiteral("送り先のＩＤ"));
        QCOMPARE(panel->secondLabel->text(), QStringLiteral("あなたのハンドル名"));
        QVERIFY(panel->third->isHidden());
        QCOMPARE(m_window->caretLabel()->text(), QStringLiteral("1行1桁"));
        QCOMPARE(m_window->callerTag(), std::string(kMainWindowCallerTag));

        // Typing a destination name lays the panel out again: "InetMail" hides the second field
        // and relabels the first, and "Forum" shows the third.
        panel->destination->setEditText(QStringLiteral("InetMail"));
        QVERIFY(panel->second->isHidden());
        QCOMPARE(panel->firstLabel->text(), QStringLiteral("送り先のADDRESS"));
        panel->destination->setEditText(QStringLiteral("Forum"));
        QVERIFY(!panel->third->isHidden());
        QCOMPARE(panel->thirdLabel->text(), QStringLiteral("レス№"));
    }

    // CRLF and a lone CR both become the editor's '\n'; the final line end leaves an empty fourth
    // block, hence the count of 4.
    void clipboardLineEndsBecomeTheEditorsOwn() {
        openOn(QStringLiteral("a\r\nb\rc\n"));
        QCOMPARE(m_window->textArea()->toPlainText(), QStringLiteral("a\nb\nc\n"));
        QCOMPARE(m_window->textArea()->document()->blockCount(), 4);
    }

    void statusBarCountsBytes() {
        openOn(QStringLiteral("abc\nあいう"));
        moveCaret(6);
        QCOMPARE(m_window->caretLabel()->text(), QStringLiteral("2行5桁"));
    }

    void boxCommandsThroughTheirShortcutsUndoAsOneEdit() {
        const QString text = QStringLiteral("abcdef\nあいうえ\nab");
        openOn(text);
        MemoTextArea* area = m_window->textArea();
        select(1, 9);  // from b to the end of い
        key(Qt::Key_E, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(Clipboard(), QStringLiteral("bcd\nい\n"));
        key(Qt::Key_T, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(Clipboard(), QStringLiteral(">bcd\n>い\n"));
        key(Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(Clipboard(), QStringLiteral("bcdef\nいうえ\n"));
        key(Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(Clipboard(), QStringLiteral(">bcdef\n>いうえ\n"));
        QCOMPARE(area->toPlainText(), text);

        // Ctrl+Alt+W cuts the box and leaves it on the clipboard; one Ctrl+Z undoes the whole cut.
        select(1, 9);
        key(Qt::Key_W, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(area->toPlainText(), QStringLiteral("aef\nあうえ\nab"));
        QCOMPARE(Clipboard(), QStringLiteral("bcd\nい\n"));
        key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(area->toPlainText(), text);

        // Ctrl+W cuts from the start column to each line's end.
        select(1, 9);
        key(Qt::Key_W, Qt::ControlModifier);
        QCOMPARE(area->toPlainText(), QStringLiteral("a\nあ\nab"));
        key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(area->toPlainText(), text);

        // Ctrl+R pastes the clipboard lines as a column at byte column 2, one per line: "W" lands
        // on the short line "ab", a fourth line "V" is added, and the caret stays at 2.
        QGuiApplication::clipboard()->setText(QStringLiteral("XY\nZ\nW\nV\n"));
        moveCaret(2);
        key(Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(area->toPlainText(), QStringLiteral("abXYcdef\nあZいうえ\nabW\nV"));
        QCOMPARE(area->textCursor().position(), 2);
        key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(area->toPlainText(), text);
        moveCaret(6);
        key(Qt::Key_R, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(area->toPlainText(), QStringLiteral("abcdef>XY\nあいう>Zえ\nab    >W\n>V"));
        QVERIFY(area->document()->isModified());
    }

    // Ctrl+F re-flows at the default width 74, breaking after the 75th 'a' because that is the
    // character that passes the width.
    void reflowsThroughTheirShortcuts() {
        const QString longLine(80, QLatin1Char('a'));
        openOn(longLine + QStringLiteral("\nshort"));
        key(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(m_window->textArea()->toPlainText(),
                 QString(75, QLatin1Char('a')) + '\n' + QString(5, QLatin1Char('a')) + "\nshort");
        key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m_window->textArea()->toPlainText(), longLine + QStringLiteral("\nshort"));

        openOn(QStringLiteral("01┌┬┐　") + QString(40, QChar(u'碁')) +
               QStringLiteral("\n02├┼┤　\n03└┴┘　"));
        key(Qt::Key_G, Qt::ControlModifier);
        const QStringList lines = m_window->textArea()->toPlainText().split('\n');
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], QStringLiteral("01┌┬┐　") + QString(32, QChar(u'碁')));
        QCOMPARE(lines[1], QStringLiteral("02├┼┤　") + QString(8, QChar(u'碁')));
    }

    // The panel shows the current width, 74. A non-number such as "abc" leaves the width
    // unchanged, while "4" is taken and hides the panel. At width 4 the 12 x's break after every
    // fifth character: 5, 5 and 2.
    void theLineWidthPanelSetsTheReflowWidth() {
        openOn(QString(12, QLatin1Char('x')));
        m_window->menus().lineWidth->trigger();
        QVERIFY(m_window->lineWidthPanel()->isVisible());
        QCOMPARE(m_window->lineWidthPanel()->number->text(), QStringLiteral("74"));
        m_window->lineWidthPanel()->number->setText(QStringLiteral("abc"));
        m_window->lineWidthPanel()->ok->click();
        QCOMPARE(m_window->memoSettings().lineWidth, 74);
        m_window->menus().lineWidth->trigger();
        m_window->lineWidthPanel()->number->setText(QStringLiteral("4"));
        m_window->lineWidthPanel()->ok->click();
        QVERIFY(m_window->lineWidthPanel()->isHidden());
        m_window->reflow(false);
        QCOMPARE(m_window->textArea()->toPlainText(), QStringLiteral("xxxxx\nxxxxx\nxx"));
    }

    // The date is fixed at 2026-12-12 and "26121201.TXT" already exists, so the proposed name
    // takes the next number, 02. The typed "memo.txt" is saved with ".TXT", and its text is
    // written in CP932 with a final CRLF.
    void saveAsProposesTheDateNameAndForcesTxt() {
        setDefFolder();
        std::ofstream(home() / "26121201.TXT") << "x";
        openOn(QStringLiteral("碁"));
        m_saveAs = folder() + QStringLiteral("/memo.txt");
        QVERIFY(m_window->saveAs());
        QCOMPARE(m_proposed, QStringLiteral("26121202.TXT"));
        QCOMPARE(m_proposedFolder, folder());
        QCOMPARE(m_window->windowTitle(), folder() + QStringLiteral("/memo.TXT"));
        QCOMPARE(FileBytes(home() / "memo.TXT"), Utf8ToCp932("碁\r\n").bytes);
        QVERIFY(m_window->saved());

        // The overwrite question: Cancel writes nothing and keeps the caption.
        m_window->textArea()->setPlainText(QStringLiteral("new"));
        // Saving again as an existing name asks first, and this time the dialog is offered the
        // current file's full path.
        m_answers = {QMessageBox::Cancel};
        QVERIFY(!m_window->saveAs());
        QCOMPARE(m_questions.last(),
                 QStringLiteral("同名のファイルがあります。\r\n上書き保存しますか？"));
        QCOMPARE(m_proposed, folder() + QStringLiteral("/memo.TXT"));
        QCOMPARE(FileBytes(home() / "memo.TXT"), Utf8ToCp932("碁\r\n").bytes);
        QVERIFY(!m_window->saved());
        m_answers = {QMessageBox::Yes};
        QVERIFY(m_window->save());  // the caption names the file: no dialog, no question
        QCOMPARE(FileBytes(home() / "memo.TXT"), "new\r\n");
    }

    // A close asks only when the text is modified. Cancel keeps the window; No closes without a
    // save dialog; Yes opens the save dialog, and the typed name "closing" gains ".TXT". type()
    // puts the caret at 0, which is why the file holds "ytext".
    void closeAsksWithThreeAnswers() {
        setDefFolder();
        openOn(QStringLiteral("text"));
        type(QStringLiteral("x"));
        m_answers = {QMessageBox::Cancel};
        QVERIFY(!m_window->close());
        QVERIFY(m_window->isVisible());
        QCOMPARE(m_questions.last(), QStringLiteral("文書が変更されています。\r\n保存しますか？"));

        m_answers = {QMessageBox::No};
        QVERIFY(m_window->close());
        QVERIFY(!m_window->isVisible());
        QCOMPARE(m_saveDialogs, 0);

        openOn(QStringLiteral("text"));
        type(QStringLiteral("y"));
        m_answers = {QMessageBox::Yes};
        m_saveAs = folder() + QStringLiteral("/closing");
        QVERIFY(m_window->close());
        QCOMPARE(m_saveDialogs, 1);
        QCOMPARE(FileBytes(home() / "closing.TXT"), "ytext\r\n");

        // Yes with the save dialog cancelled keeps the window and the text.
        openOn(QStringLiteral("text"));
        type(QStringLiteral("z"));
        m_answers = {QMessageBox::Yes};
        m_saveAs.reset();
        QVERIFY(!m_window->close());
        QVERIFY(m_window->isVisible());
        QCOMPARE(m_window->textArea()->toPlainText(), QStringLiteral("ztext"));

        // Unchanged text closes without a question.
        openOn(QStringLiteral("text"));
        // Counting the questions before the close shows that no question is added for unchanged
        // text.
        const int asked = static_cast<int>(m_questions.size());
        QVERIFY(m_window->close());
        QCOMPARE(static_cast<int>(m_questions.size()), asked);
    }

    // openFile asks about the modified text before showing its dialog. Cancel leaves the text
    // untouched and shows no dialog. No opens the file, decoded from CP932 with CRLF turned into
    // '\n', puts its path in the caption and leaves the document unmodified.
    void openingAFileAsksAboutUnsavedTextFirst() {
        openOn(QStringLiteral("typed"));
        std::ofstream(home() / "other.txt", std::ios::binary) << Utf8ToCp932("別の文書\r\n").bytes;
        int dialogs = 0;
        m_window->openFileDialog = [&](const QString&) -> std::optional<QString> {
            ++dialogs;
            return folder() + QStringLiteral("/other.txt");
        };
        type(QStringLiteral("x"));
        m_answers = {QMessageBox::Cancel};
        m_window->openFile();
        QCOMPARE(dialogs, 0);
        QCOMPARE(m_window->textArea()->toPlainText(), QStringLiteral("xtyped"));
        m_answers = {QMessageBox::No};
        m_window->openFile();
        QCOMPARE(m_window->textArea()->toPlainText(),
                 QStringLiteral("別の文書\r\n").trimmed() + '\n');
        QCOMPARE(m_window->windowTitle(), folder() + QStringLiteral("/other.txt"));
        QVERIFY(!m_window->textArea()->document()->isModified());
    }

    // A maximised window, once closed, writes Status=wsMaximized into MemoComp.Ini with CRLF line
    // ends. The four bounds at the very start of the file are the numbers shown here, not the
    // maximised geometry.
    void aMaximisedWindowWritesItsStateWithTheStartBounds() {
        openOn(QStringLiteral("x"));
        m_window->showMaximized();
        QVERIFY(m_window->close());
        const std::string ini = FileBytes(home() / "MemoComp.Ini");
        QVERIFY2(ini.find("Status=wsMaximized\r\n") != std::string::npos, ini.c_str());
        QVERIFY(ini.find("Top=145\r\nLeft=246\r\nWidth=544\r\nHeight=395\r\n") == 0);
        // The next window starts from what was written.
        TMemoComp next(home());
        QCOMPARE(next.memoSettings().status, std::string("wsMaximized"));
    }

    // SendMessage saves first, and a cancelled save dialog writes no Send.Dat and keeps the window
    // open. Once the save succeeds the window closes and a record is queued. The second send, made
    // after reopening, queues an empty title, and its first field is queued in ASCII. Each record
    // ends in 0x7F and CRLF.
    void sendSavesAndQueuesAndACancelledSaveSendsNothing() {
        setDefFolder();
        openOn(QStringLiteral("対局の感想"));
        m_window->sendPanel()->title->setText(QStringLiteral("報告"));
        m_saveAs.reset();
        m_window->SendMessage();
        QVERIFY(m_window->isVisible());
        QVERIFY(!std::filesystem::exists(home() / "Send.Dat"));

        m_saveAs = folder() + QStringLiteral("/first.txt");
        m_window->SendMessage();
        QVERIFY(!m_window->isVisible());
        QCOMPARE(FileBytes(home() / "first.TXT"), Utf8ToCp932("対局の感想\r\n").bytes);

        openOn(QStringLiteral("second"));
        m_saveAs = folder() + QStringLiteral("/second");
        m_window->SendMessage();
        const std::string first = (home() / "first.TXT").string();
        const std::string second = (home() / "second.TXT").string();
        QCOMPARE(FileBytes(home() / "Send.Dat"), Utf8ToCp932("NIFMail\x7F"
                                                             "ABC01234\x7F"
                                                             "ハンドル\x7F"
                                                             "\x7F"
                                                             "報告\x7F" +
                                                             first +
                                                             "\x7F\r\nNIFMail\x7F"
                                                             "ABC01234\x7F"
                                                             "ハンドル\x7F"
                                                             "\x7F"
                                                             "\x7F" +
                                                             second + "\x7F\r\n")
                                                     .bytes);
    }

    // A folder named Send.Dat makes the queue write fail. The user gets one message naming
    // Send.Dat and the window stays open, yet the memo file has already been saved.
    void aFailedQueueWriteTellsTheUserAndKeepsTheWindow() {
        std::filesystem::create_directories(home() / "Send.Dat");  // cannot be a file
        setDefFolder();
        openOn(QStringLiteral("x"));
        m_saveAs = folder() + QStringLiteral("/kept");
        m_window->SendMessage();
        QVERIFY(m_window->isVisible());
        QCOMPARE(m_errors.size(), 1);
        QVERIFY(m_errors[0].contains(QStringLiteral("Send.Dat")));
        QCOMPARE(FileBytes(home() / "kept.TXT"), "x\r\n");
    }

  private:
    // Rebuilds the window and its hooks. question records the text and takes the next queued
    // answer, or Cancel when none is left; information messages go into m_errors too.
    // saveFileDialog records what it was offered and returns m_saveAs, where nullopt means
    // cancelled.
    void makeWindow() {
        m_window = std::make_unique<TMemoComp>(home());
        m_questions.clear();
        m_errors.clear();
        m_saveDialogs = 0;
        m_window->question = [this](const QString& text, QMessageBox::StandardButtons) {
            m_questions << text;
            return m_answers.isEmpty() ? QMessageBox::Cancel : m_answers.takeFirst();
        };
        m_window->showError = [this](const QString& text) { m_errors << text; };
        m_window->showInformation = [this](const QString& text) { m_errors << text; };
        m_window->saveFileDialog = [this](const QString& folder,
                                          const QString& name) -> std::optional<QString> {
            ++m_saveDialogs;
            m_proposed = name;
            m_proposedFolder = folder;
            return m_saveAs;
        };
        m_window->today = [] { return QDate(2026, 12, 12); };
    }

    // Both views name the same temporary folder: home() as a filesystem path, folder() as a
    // QString.
    std::filesystem::path home() const { return m_home->path().toStdString(); }
    QString folder() const { return m_home->path(); }

    // Opens the editor on the text the same way the board command does, then waits for it to
    // become active so that key clicks reach the text area.
    void openOn(const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        m_window->OpenMemoEditor(BoardRequest());
        QApplication::setActiveWindow(m_window.get());
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        m_window->textArea()->setFocus();
    }
    // The window is rebuilt because a new window on this home reads the settings file, as the
    // maximised test shows.
    void setDefFolder() {
        // The folder the dialogs start in comes from the settings file.
        std::ofstream(home() / "MemoComp.Ini") << "DefFolder=" << home().string() << "\r\n";
        makeWindow();
    }
    void moveCaret(int position) {
        QTextCursor cursor = m_window->textArea()->textCursor();
        cursor.setPosition(position);
        m_window->textArea()->setTextCursor(cursor);
    }
    void select(int from, int to) {
        QTextCursor cursor = m_window->textArea()->textCursor();
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        m_window->textArea()->setTextCursor(cursor);
    }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(m_window->textArea(), key, modifiers);
    }
    // The caret goes to 0 first, so typed text lands before the existing text, as in "xtyped".
    void type(const QString& text) {
        moveCaret(0);
        QTest::keyClicks(m_window->textArea(), text);
    }

    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<TMemoComp> m_window;
    // Answers to questions, taken in order.
    QList<QMessageBox::StandardButton> m_answers;
    QStringList m_questions;
    QStringList m_errors;
    // The path the save dialog returns; nullopt acts as a cancelled dialog.
    std::optional<QString> m_saveAs;
    QString m_proposed;
    QString m_proposedFolder;
    // How many times the save dialog was shown.
    int m_saveDialogs = 0;
};

}  // namespace kestrow

// QTEST_MAIN creates the application and runs each private slot as a test, with init and cleanup
// around it.
QTEST_MAIN(kestrow::MemoWindowTest)
#include "memo_window_test.moc"
