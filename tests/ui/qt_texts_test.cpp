// Qt's own texts in Japanese: the buttons of a message box and of a file dialog, once the
// program's set-up has run, whatever the locale of the environment (the tests run under C.UTF-8).
#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include "ui/board/fonts.h"
#include "ui/board/qt_texts.h"

namespace kestrow {

// Each private slot runs as a test case under QTEST_MAIN. initTestCase runs once before them, so
// every check below sees Qt's texts after the program's set-up.
class QtTextsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { SetUpApplicationLook(); }

    void messageBoxButtonsAreJapanese() {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Kestrow"),
                        QStringLiteral("棋譜が変更されています。\n保存しますか？"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // Only the start of each button text is compared, so anything Qt adds after the word does
        // not fail the check.
        QVERIFY(box.button(QMessageBox::Yes)->text().startsWith(QStringLiteral("はい")));
        QVERIFY(box.button(QMessageBox::No)->text().startsWith(QStringLiteral("いいえ")));
        QVERIFY(box.button(QMessageBox::Cancel)->text().startsWith(QStringLiteral("キャンセル")));
    }

    void fileDialogIsJapanese() {
        QFileDialog dialog(nullptr, QStringLiteral("開く"));
        // Without this option a platform dialog could be used instead, and findChild would then
        // find no QDialogButtonBox to read.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        const auto* buttons = dialog.findChild<QDialogButtonBox*>();
        QVERIFY(buttons != nullptr);
        // A missing Open button gives an empty text. The QVERIFY2 below then fails and prints that
        // empty text instead of the test crashing.
        const QString open = buttons->button(QDialogButtonBox::Open) != nullptr
                                 ? buttons->button(QDialogButtonBox::Open)->text()
                                 : QString();
        const QString cancel = buttons->button(QDialogButtonBox::Cancel)->text();
        QVERIFY2(cancel.startsWith(QStringLiteral("キャンセル")), qPrintable(cancel));
        QVERIFY2(open.startsWith(QStringLiteral("開く")), qPrintable(open));
    }

    // Two calls in a row must both succeed and leave the application with exactly one QTranslator
    // child, so repeating the installation adds no second catalogue.
    void installingTwiceKeepsOneCatalogue() {
        QVERIFY(InstallQtJapaneseTexts());
        QVERIFY(InstallQtJapaneseTexts());
        QCOMPARE(qApp->findChildren<QTranslator*>().size(), qsizetype{1});
    }
};

}  // namespace kestrow

QTEST_MAIN(kestrow::QtTextsTest)
#include "qt_texts_test.moc"
