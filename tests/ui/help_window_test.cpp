// The help window: the shipped page opened at a topic's anchor, back and forward, links out to the
// web browser; every help topic of the main window's menus has its anchor on the page, and F1
// opens the help at the topic of the chosen menu item or of the window.
#include <QDesktopServices>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>

#include "ui/dialogs/help_window.h"
#include "ui/dialogs/new_game_dialog.h"
#include "ui/window/main_window.h"
#include "ui/window/menus.h"
#include "ui/window/new_game_commands.h"

namespace kestrow {
namespace {

// Every anchor name of the document, as the browser can scroll to them.
QSet<QString> AnchorNames(const QTextDocument& document) {
    // Every block, and every fragment within it, is walked to collect the anchor names from its
    // character format.
    QSet<QString> names;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            for (const QString& name : fragment.fragment().charFormat().anchorNames()) {
                names.insert(name);
            }
        }
    }
    return names;
}

// The help topics of every item of the menu bar, sub-menus included, with their captions.
void CollectTopics(const QList<QAction*>& actions, QMap<int, QString>& topics) {
    for (QAction* action : actions) {
        if (const int topic = HelpContext(action); topic > 0) {
            topics.insert(topic, action->text());
        }
        if (action->menu() != nullptr) {
            CollectTopics(action->menu()->actions(), topics);
        }
    }
}

// The text of the first line the browser shows.
QString TopLine(QTextBrowser* browser) {
    // The point (8, 8) is in viewport coordinates near the top-left, so the block there is the
    // first line in view after any scrolling.
    return browser->cursorForPosition(QPoint(8, 8)).block().text();
}

}  // namespace

class HelpWindowTest : public QObject {
    Q_OBJECT

  public slots:
    // setUrlHandler calls this method by name, so it must be a slot.
    void takeUrl(const QUrl& url) { m_opened.append(url); }

  private:
    QList<QUrl> m_opened;

  private slots:
    void everyTopicOfTheMenusHasItsAnchor() {
        GameDocument document(Settings{});
        TGoban window(document);
        QMap<int, QString> topics;
        CollectTopics(window.menuBar()->actions(), topics);
        // Requiring more than 20 topics guards against a walk that collected none, which would
        // make the anchor loop pass vacuously.
        QVERIFY(topics.size() > 20);
        // Topic 46 is the one F1 opens for the main window itself. It belongs to no menu item, so
        // it is added by hand.
        topics.insert(46, QStringLiteral("(the main window)"));

        HelpWindow help;
        // Topic 0 only loads the page, so its document can be searched for anchors.
        help.showTopic(0);
        const QSet<QString> anchors = AnchorNames(*help.browser()->document());
        for (auto topic = topics.cbegin(); topic != topics.cend(); ++topic) {
            QVERIFY2(
                anchors.contains(QString::number(topic.key())),
                qPrintable(
                    QStringLiteral("no anchor %1 for %2").arg(topic.key()).arg(topic.value())));
        }
    }

    void opensAtTheTopicsAnchor_data() {
        QTest::addColumn<int>("topic");
        QTest::addColumn<QString>("heading");
        QTest::newRow("printing") << 14 << QStringLiteral("印刷");
        QTest::newRow("rotation") << 23 << QStringLiteral("回転");
        QTest::newRow("settings") << 30 << QStringLiteral("設定");
    }

    void opensAtTheTopicsAnchor() {
        QFETCH(int, topic);
        QFETCH(QString, heading);
        HelpWindow help;
        // At 600×400 the page is longer than the view, so opening at an anchor must scroll it,
        // which the scroll bar check relies on.
        help.resize(600, 400);
        help.showTopic(topic);
        QVERIFY(help.isVisible());
        QCOMPARE(help.browser()->source().fragment(), QString::number(topic));
        QVERIFY(help.browser()->verticalScrollBar()->value() > 0);
        QVERIFY2(TopLine(help.browser()).startsWith(heading), qPrintable(TopLine(help.browser())));
    }

    void backAndForwardRetraceTheTopics() {
        HelpWindow help;
        help.resize(600, 400);
        help.showTopic(14);
        // The history starts with the first topic, so back becomes possible only after a second
        // topic is shown.
        QVERIFY(!help.backButton()->isEnabled());
        help.showTopic(23);
        QVERIFY(help.backButton()->isEnabled());
        help.backButton()->click();
        QCOMPARE(help.browser()->source().fragment(), QStringLiteral("14"));
        QVERIFY(help.forwardButton()->isEnabled());
        help.forwardButton()->click();
        QCOMPARE(help.browser()->source().fragment(), QStringLiteral("23"));
        QVERIFY(!help.forwardButton()->isEnabled());
    }

    void linksOutGoToTheWebBrowser() {
        // While registered, an https link goes to takeUrl instead of a web browser. It is
        // unregistered right away so that later tests are unaffected.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "takeUrl");
        HelpWindow help;
        help.showTopic(8);
        const QUrl page = help.browser()->source();
        const QUrl outside(QStringLiteral("https://www.red-bean.com/sgf/"));
        emit help.browser()->anchorClicked(outside);
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(m_opened, QList<QUrl>{outside});
        // The outside link leaves the page where it was.
        QCOMPARE(help.browser()->source(), page);

        // A fragment-only link stays on the page and moves to anchor 24.
        emit help.browser()->anchorClicked(QUrl(QStringLiteral("#24")));
        QCOMPARE(help.browser()->source().fragment(), QStringLiteral("24"));
    }

    void thePageIsBuiltIn() {
        // The ":/" path reads from the compiled-in Qt resources, not from a file beside the
        // program.
        QFile builtIn(QStringLiteral(":/help/KestrowHelp.html"));
        QVERIFY(builtIn.open(QIODevice::ReadOnly));
        QVERIFY(builtIn.readAll().contains("id=\"46\""));
    }

    void f1OpensTheHelpOfTheWindowAndOfTheChosenItem() {
        GameDocument document(Settings{});
        TGoban window(document);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // F1 with no menu open gives the window's own topic, 46.
        QTest::keyClick(window.moveLabel(), Qt::Key_F1);
        QVERIFY(window.helpWindow() != nullptr);
        QVERIFY(window.helpWindow()->isVisible());
        QCOMPARE(window.helpWindow()->browser()->source().fragment(), QStringLiteral("46"));

        QMenu* file = window.menus().file;
        file->popup(window.mapToGlobal(QPoint(0, 0)));
        QVERIFY(QTest::qWaitForWindowExposed(file));
        // With the exit item active in the open menu, F1 shows its topic 15 and closes the menu
        // without running the item.
        file->setActiveAction(window.menus().exit);
        QTest::keyClick(file, Qt::Key_F1);
        QCOMPARE(window.helpWindow()->browser()->source().fragment(), QStringLiteral("15"));
        QVERIFY(!file->isVisible());
        QVERIFY(window.isVisible());  // F1 on "終了(&X)" explains it and does not run it
    }

    // F1 in a modal dialog opens its topic in a help window that the dialog does not block.
    void f1InADialogOpensItsTopic() {
        GameDocument document(Settings{});
        TGoban window(document);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        TShinkiForm& dialog = window.newGameCommands().newGameDialog();
        bool checked = false;
        // Triggering the new game command opens the dialog modally, so this timer on the dialog
        // runs inside its event loop. Cancel then closes it, letting trigger return.
        QTimer::singleShot(100, &dialog, [&] {
            // F1 goes to the dialog's focused widget when there is one, otherwise to the dialog
            // itself.
            QTest::keyClick(dialog.focusWidget() != nullptr ? dialog.focusWidget() : &dialog,
                            Qt::Key_F1);
            HelpWindow* help = window.helpWindow();
            checked = help != nullptr && help->isVisible() &&
                      help->browser()->source().fragment() == QStringLiteral("64") &&
                      help->parentWidget() == &dialog;
            dialog.cancelButton->click();
        });
        window.menus().newGame->trigger();
        QVERIFY(checked);

        // Once the dialog is gone, F1 on the window shows topic 46 again with the help window
        // parented back to the main window.
        QTest::keyClick(window.moveLabel(), Qt::Key_F1);
        QCOMPARE(window.helpWindow()->browser()->source().fragment(), QStringLiteral("46"));
        QCOMPARE(window.helpWindow()->parentWidget(), &window);
    }
};

}  // namespace kestrow

QTEST_MAIN(kestrow::HelpWindowTest)
#include "help_window_test.moc"
