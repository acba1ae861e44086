// TShinkiForm on the offscreen platform: its controls follow the form's rules, and OK writes the
// handicap memory.
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "test_support.h"
#include "ui/dialogs/new_game_dialog.h"

using namespace kestrow;

class NewGameDialogTest : public QObject {
    Q_OBJECT
  private slots:
    // Runs before every test slot, so each test starts from a fresh form holding only the user's
    // name and ID, and with no handicap memory file on disk.
    void init() {
        m_form = NewGameForm();
        m_form.myName = "me";
        m_form.myId = "ME01";
        QVERIFY(m_dir.isValid());
        m_file = (m_dir.path() + "/対局置石.Dat").toStdString();
        // The confirmed-dialog test writes this file, so it is removed here; otherwise
        // cancelWritesNothing would find it and fail. remove returns false without throwing when
        // the file is absent.
        std::filesystem::remove(m_file);
    }

    void opensWithTheInitialValues() {
        PlayerPanel players;
        // The form must be opened before attach, because the dialog takes its initial state from
        // the form. All three flags are false here, which is why the time and kind boxes are
        // hidden.
        m_form.open(m_file, players, false, false, false);
        TShinkiForm dialog;
        dialog.attach(m_form);
        QCOMPARE(dialog.windowTitle(), QString("新規対局"));
        QCOMPARE(dialog.size(), QSize(324, 173));
        QCOMPARE(dialog.blackButton->text(), QString("私黒番"));
        QVERIFY(dialog.blackButton->isChecked());
        QCOMPARE(dialog.whiteButton->text(), QString("　白番"));
        QCOMPARE(dialog.blackPlayer->currentText(), QString("me"));
        QCOMPARE(dialog.blackId->text(), QString("ME01"));
        // The list holds the two built-in entries, with "まね碁くん" first, as in NewGameFormTest's
        // check of the form's player names.
        QCOMPARE(dialog.blackPlayer->count(), 2);
        QCOMPARE(dialog.blackPlayer->itemText(0), QString("まね碁くん"));
        QCOMPARE(dialog.sizeBox->currentText(), QString("19路"));
        QCOMPARE(dialog.sizeBox->count(), 13);
        QCOMPARE(dialog.handicapBox->currentText(), QString("0"));
        QCOMPARE(dialog.handicapBox->count(), 10);
        QCOMPARE(dialog.komiBox->currentText(), QString("6.5"));
        QCOMPARE(dialog.komiBox->count(), 13);
        QCOMPARE(dialog.timeBox->currentText(), QString("30分"));
        QVERIFY(dialog.timeBox->isHidden());
        QVERIFY(dialog.kindBox->isHidden());
        // The red style sheet marks the user's pressed colour button, and only that button gets
        // it.
        QVERIFY(dialog.blackButton->styleSheet().contains("red"));
        QVERIFY(!dialog.whiteButton->styleSheet().contains("red"));
    }

    void colourButtonsSwapAndRelease() {
        PlayerPanel players;
        m_form.open(m_file, players, false, false, false);
        TShinkiForm dialog;
        dialog.attach(m_form);
        // Clicking the other button moves the user from black to white, so black is released and
        // its caption loses the "私" mark.
        dialog.whiteButton->click();
        QVERIFY(!dialog.blackButton->isChecked());
        QCOMPARE(dialog.whiteButton->text(), QString("私白番"));
        QCOMPARE(dialog.blackButton->text(), QString("　黒番"));
        QCOMPARE(dialog.whitePlayer->currentText(), QString("me"));
        QVERIFY(dialog.whiteButton->styleSheet().contains("red"));
        // A second click releases white, which clears both the white name and its ID instead of
        // restoring the old values.
        dialog.whiteButton->click();
        QCOMPARE(dialog.whiteButton->text(), QString("　白番"));
        QCOMPARE(dialog.whitePlayer->currentText(), QString(""));
        QCOMPARE(dialog.whiteId->text(), QString(""));
    }

    void sizeLimitsTheHandicap() {
        PlayerPanel players;
        m_form.open(m_file, players, false, false, false);
        TShinkiForm dialog;
        dialog.attach(m_form);
        // Choosing 7 stones runs the dialog's handicap handler, and that handler sets the komi to
        // 0.
        dialog.handicapBox->setCurrentText("7");
        QCOMPARE(dialog.komiBox->currentText(), QString("0"));
        dialog.sizeBox->setCurrentIndex(dialog.sizeBox->findText("9路"));
        // setCurrentIndex does not emit activated, because Qt emits that signal only on user
        // interaction. The test therefore emits it by hand so that the size handler runs.
        emit dialog.sizeBox->activated(dialog.sizeBox->currentIndex());
        // On 9 lines the list is 0, 2, 3, 4 and 5, so the chosen 7 drops to 5, the largest entry
        // left.
        QCOMPARE(dialog.handicapBox->currentText(), QString("5"));
        QCOMPARE(dialog.handicapBox->count(), 5);
        dialog.sizeBox->lineEdit()->setText("5");
        // editingFinished stands in for the user leaving the editable size box. The bare "5" is
        // rewritten to "5路", and the list shrinks to the single entry "0".
        emit dialog.sizeBox->lineEdit()->editingFinished();
        QCOMPARE(dialog.sizeBox->currentText(), QString("5路"));
        QCOMPARE(dialog.handicapBox->currentText(), QString("0"));
        QCOMPARE(dialog.handicapBox->count(), 1);
        dialog.sizeBox->lineEdit()->setText("abc");
        // Text that is not a number falls back to "19路".
        emit dialog.sizeBox->lineEdit()->editingFinished();
        QCOMPARE(dialog.sizeBox->currentText(), QString("19路"));
    }

    void knownOpponentAndConfirmedDialog() {
        HandicapMemory memory;
        memory.remember("abc", "3", "0.5");
        // The test relies on save returning false when the write succeeds.
        QVERIFY(!memory.save(m_file));
        PlayerPanel players;
        AddPlayerName(players, "abc", "AB77");
        m_form.open(m_file, players, false, false, false);
        TShinkiForm dialog;
        // execute runs a modal loop. The zero-delay timer queues this lambda until that loop is
        // running, so the lambda can drive the dialog and end it by clicking OK.
        QTimer::singleShot(0, &dialog, [&dialog] {
            dialog.whitePlayer->setCurrentIndex(dialog.whitePlayer->findText("abc"));
            QCOMPARE(dialog.handicapBox->currentText(), QString("3"));
            QCOMPARE(dialog.komiBox->currentText(), QString("0.5"));
            QCOMPARE(dialog.whiteId->text(), QString("AB77"));
            // The handicap is changed after the memory filled in 3. With 2 stones the komi becomes
            // 0, so the saved line is "abc=2 0".
            dialog.handicapBox->setCurrentText("2");
            QTest::mouseClick(dialog.okButton, Qt::LeftButton);
        });
        QVERIFY(dialog.execute(m_form));
        QCOMPARE(m_form.whiteName, std::string("abc"));
        QCOMPARE(m_form.handicapText, std::string("2"));
        // The stored line is name, "=", handicap, a space and komi, ending in CRLF.
        QCOMPARE(QString::fromStdString(test::ReadFileBytes(m_file)), QString("abc=2 0\r\n"));
    }

    void cancelWritesNothing() {
        PlayerPanel players;
        m_form.open(m_file, players, false, false, false);
        TShinkiForm dialog;
        QTimer::singleShot(0, &dialog, [&dialog] { dialog.cancelButton->click(); });
        // Cancel ends the loop with a false result, and the missing file shows that nothing was
        // written.
        QVERIFY(!dialog.execute(m_form));
        QVERIFY(!std::filesystem::exists(m_file));
    }

  private:
    // One directory serves every slot of the test object and is deleted when the object is
    // destroyed; init removes the file inside it between slots.
    QTemporaryDir m_dir;
    std::string m_file;
    NewGameForm m_form;
};

QTEST_MAIN(NewGameDialogTest)
#include "new_game_dialog_test.moc"
