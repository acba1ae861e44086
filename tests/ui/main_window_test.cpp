// The main window as the user meets it: the menu table and the hints, start-up from the settings
// file, the three side-panel positions with the panel's thickness, the toolbar marks, shutdown
// with its refusals and the settings it writes.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "message_boxes.h"
#include "scripted_dialogs.h"
#include "text/cp932.h"
#include "ui/board/board_widget.h"
#include "ui/board/fonts.h"
#include "ui/window/main_window.h"

namespace kestrow {

// One row of the menu table: the caption, its shortcut, and whether the item shows.
struct MenuRow {
    // A separator is compared as the caption "-", so a whole menu reads as a list of strings.
    QString caption;  // "-" for a separator
    QString shortcut;
    // Defaults to shown, so the table rows below only spell out the flag for hidden items.
    bool visible = true;
};

}  // namespace kestrow

// Registers MenuRow with the meta-type system, which QTest needs for a QList<MenuRow> data column.
// The macro must stand at global scope, outside the namespace.
Q_DECLARE_METATYPE(kestrow::MenuRow)

namespace kestrow {
namespace {

// Every file path is resolved inside the directory named by KESTROW_HOME, the same place the
// window reads and writes its settings.
QString homeFile(const QString& name) {
    return QDir(QString::fromLocal8Bit(qgetenv("KESTROW_HOME"))).filePath(name);
}

// mkpath creates the home folder if needed, and Truncate drops anything left from earlier. The
// bytes go in as given, so each test spells out its own CRLF line ends. A failed open returns from
// this helper only.
void writeSettings(const QByteArray& text) {
    QDir().mkpath(QFileInfo(homeFile(QStringLiteral("Kestrow.ini"))).absolutePath());
    QFile file(homeFile(QStringLiteral("Kestrow.ini")));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

// Returns an empty string when no file exists. Because init removes the file, an empty result
// means the window wrote no settings. The bytes go through DecodeExternalText so the Japanese
// lines can be compared as QString.
QString readSettings() {
    QFile file(homeFile(QStringLiteral("Kestrow.ini")));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray bytes = file.readAll();
    return QString::fromStdString(DecodeExternalText(std::string_view(bytes.data(), bytes.size())));
}

// Actions whose object name starts with MenuFile are skipped, so the sixteen history places do not
// shift the File menu rows. Shortcuts use PortableText, so they read as "Ctrl+N" on every
// platform.
QList<MenuRow> rowsOf(const QMenu* menu) {
    QList<MenuRow> rows;
    for (const QAction* action : menu->actions()) {
        if (action->objectName().startsWith(QStringLiteral("MenuFile"))) {
            continue;  // the history, checked on its own
        }
        rows.append({action->isSeparator() ? QStringLiteral("-") : action->text(),
                     action->shortcut().toString(QKeySequence::PortableText), action->isVisible()});
    }
    return rows;
}

}  // namespace

// init runs before every slot and removes the settings file, so each test starts from an empty
// settings file unless it writes its own.
class MainWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { InstallFontSubstitutions(); }
    void init() { QFile::remove(homeFile(QStringLiteral("Kestrow.ini"))); }

    void captionAndMenuBar() {
        GameDocument document(loadSettings());
        TGoban window(document);
        QCOMPARE(window.windowTitle(), QStringLiteral("Kestrow Ver1.54"));
        QCOMPARE(untitledCaption, QStringLiteral("Kestrow Ver1.54"));
        QStringList titles;
        // Hidden menus get a " (hidden)" suffix, so one comparison checks both the order and the
        // visibility: the 通信 menu is present but hidden.
        for (const QAction* menu : window.menuBar()->actions()) {
            titles << menu->text() + (menu->isVisible() ? QString() : QStringLiteral(" (hidden)"));
        }
        QCOMPARE(titles, (QStringList{"ﾌｧｲﾙ(&F)", "編集(&E)", "表示(&D)", "対局(&G)",
                                      "通信(&T) (hidden)", "鑑賞(&L)", "ヘルプ"}));
    }

    // menuIndex is the menu's position on the menu bar. An empty submenu means the menu itself;
    // otherwise it names the caption of a submenu inside it.
    void menuTable_data() {
        QTest::addColumn<int>("menuIndex");
        QTest::addColumn<QString>("submenu");
        QTest::addColumn<QList<MenuRow>>("expected");
        // The File menu ends in a hidden separator: the history separator, which appears only once
        // a history entry shows.
        QTest::newRow("ﾌｧｲﾙ(&F)") << 0 << QString()
                                  << QList<MenuRow>{{"新規対局(&N)", "Ctrl+N"},
                                                    {"開く(&O)", "Ctrl+O"},
                                                    {"保存(&S)", "Ctrl+S"},
                                                    {"名前を変えて保存(&A)", ""},
                                                    {"-", ""},
                                                    {"ClipBoard棋譜を開く(&K)", ""},
                                                    {"ClipBoard碁盤を開く(&G)", ""},
                                                    {"ログ棋譜を開く(&L)", ""},
                                                    {"-", ""},
                                                    {"印刷(&P)", "Ctrl+P"},
                                                    {"碁盤を画像で保存…", ""},
                                                    {"-", ""},
                                                    {"終了(&X)", ""},
                                                    {"-", "", false}};
        QTest::newRow("ClipBoard棋譜を開く(&K)")
            << 0 << QStringLiteral("ClipBoard棋譜を開く(&K)")
            << QList<MenuRow>{{"IG1ﾌｧｲﾙ(&I)", ""}, {"SGFﾌｧｲﾙ(&S)", ""}, {"傍目(&O)", ""}};
        QTest::newRow("編集(&E)") << 1 << QString()
                                  << QList<MenuRow>{{"ﾃｷｽﾄ碁盤をメモ帳＆ClipBoardに(&C)", "Ctrl+C"},
                                                    {"碁石に数字を入れる(&N)", "Ctrl+B"},
                                                    {"公式戦報告書用メッセージ作成(&D)", ""},
                                                    {"囲碁道場報告用メッセージ作成", ""},
                                                    {"ボドメル碁用タイトルを入れる", ""}};
        // The Shift+arrow keys appear only in the captions, with an empty shortcut column; the
        // move display handles those keys itself.
        QTest::newRow("表示(&D)") << 2 << QString()
                                  << QList<MenuRow>{{"ツールバー", ""},
                                                    {"回転(&R)", ""},
                                                    {"パネル移動", "F4"},
                                                    {"初手に戻す", "Home"},
                                                    {"最終手に進める", "End"},
                                                    {"一手進む (Shift+Right)", ""},
                                                    {"一手戻す (Shift+Left)", ""},
                                                    {"10手進む (Shift+Up)", ""},
                                                    {"10手戻す (Shift+Down)", ""},
                                                    {"設定(&I)", ""}};
        QTest::newRow("ツールバー") << 2 << QStringLiteral("ツールバー")
                                    << QList<MenuRow>{{"標準", ""}, {"碁盤", ""}, {"通信", ""}};
        QTest::newRow("回転(&R)") << 2 << QStringLiteral("回転(&R)")
                                  << QList<MenuRow>{{"元に戻す", "Ctrl+Home"},
                                                    {"右90度", "Ctrl+Right"},
                                                    {"180度", ""},
                                                    {"左90度", "Ctrl+Left"},
                                                    {"左右対象", "Ctrl+Up"},
                                                    {"上下対象", "Ctrl+Down"}};
        QTest::newRow("対局(&G)") << 3 << QString()
                                  << QList<MenuRow>{{"計算", "F2"},
                                                    {"にぎり", "F3"},
                                                    {"投了", "F5"},
                                                    {"ルール(&R)", ""}};
        QTest::newRow("ルール(&R)")
            << 3 << QStringLiteral("ルール(&R)") << QList<MenuRow>{{"ケイマ碁(&K)", ""}};
        QTest::newRow("通信(&T)") << 4 << QString()
                                  << QList<MenuRow>{{"ぴぽぱ", "F6"},
                                                    {"RTボタン", "F7"},
                                                    {"ＲＴ碁を打つ", "F8"},
                                                    {"ＳＥＮＤ碁を打つ", "F9"},
                                                    {"オカメする", "F10"}};
        // Two viewing items exist but stay hidden.
        QTest::newRow("鑑賞(&L)") << 5 << QString()
                                  << QList<MenuRow>{{"自動鑑賞(&A)", "Ctrl+A"},
                                                    {"傍目をもらう(&G)", "", false},
                                                    {"傍目をあげる(&S)", "", false}};
        QTest::newRow("ヘルプ") << 6 << QString() << QList<MenuRow>{{"ケストロウ", ""}};
    }

    // The submenu search compares exact captions; if two matched, the last one would win. QVERIFY2
    // prints the caption it failed to find.
    void menuTable() {
        QFETCH(int, menuIndex);
        QFETCH(QString, submenu);
        QFETCH(QList<MenuRow>, expected);
        GameDocument document(loadSettings());
        TGoban window(document);
        const QMenu* menu = window.menuBar()->actions().at(menuIndex)->menu();
        QVERIFY(menu != nullptr);
        if (!submenu.isEmpty()) {
            const QMenu* parent = menu;
            menu = nullptr;
            for (const QAction* action : parent->actions()) {
                if (action->text() == submenu) {
                    menu = action->menu();
                }
            }
            QVERIFY2(menu != nullptr, qPrintable(submenu));
        }
        const QList<MenuRow> actual = rowsOf(menu);
        // Sizes are checked first so the loop below cannot index past either list. Comparing field
        // by field reports the first mismatching caption, shortcut or flag.
        QCOMPARE(actual.size(), expected.size());
        for (int i = 0; i < actual.size(); ++i) {
            QCOMPARE(actual[i].caption, expected[i].caption);
            QCOMPARE(actual[i].shortcut, expected[i].shortcut);
            QCOMPARE(actual[i].visible, expected[i].visible);
        }
    }

    void historyItemsAreSixteenHiddenPlaces() {
        GameDocument document(loadSettings());
        TGoban window(document);
        const auto& history = window.menus().history;
        QCOMPARE(static_cast<int>(history.size()), 16);
        for (int i = 0; i < 16; ++i) {
            // The places are named MenuFile13 to MenuFile28 (13 + i for i from 0 to 15); rowsOf
            // relies on that prefix to skip them.
            QCOMPARE(history[i]->objectName(), QStringLiteral("MenuFile%1").arg(13 + i));
            QVERIFY(!history[i]->isVisible());
        }
        // The separator above them shows once a file is in the history.
        QVERIFY(!window.menus().historySeparator->isVisible());
        // The separator follows the items' visibility: showing item 0 shows it, and hiding item 0
        // again hides it.
        history[0]->setText(QStringLiteral("/tmp/a.ig1"));
        history[0]->setVisible(true);
        QVERIFY(window.menus().historySeparator->isVisible());
        history[0]->setVisible(false);
        QVERIFY(!window.menus().historySeparator->isVisible());
    }

    void hints() {
        GameDocument document(loadSettings());
        TGoban window(document);
        const ToolBars& bars = window.toolBars();
        const InfoPanel* info = window.sidePanel()->info();
        const std::pair<const QWidget*, QString> table[] = {
            {info, "パネルをダブルクリックすると\nパネルが下→左→右と移動します。"},
            {bars.first, "初手に戻します。"},
            {bars.stepOne, "左クリックで１手進み、右クリックで１手戻ります。"},
            {bars.stepTen, "左クリックで10手進み、右クリックで10手戻ります。"},
            {bars.last, "最終手まで進めます。"},
            {bars.revert, "保存時の状態に戻します。"},
            {bars.pass, "１手パスします。"},
            {bars.count,
             "地の計算をします。\n石を左クリックで取り除き、\n右クリックで元に戻します。"},
            {bars.placement, "自由に石を置く事が出来ます。"},
            {info->replayStart, "自動鑑賞をスタート・ストップします。"},
            {info->speed, "左寄りで速く右寄りで遅くなります。"},
            {info->resultBox,
             "[計算]を押すとここに盤面の勝敗が表示されます。\nコミがある場合はこれにコミの計算を加"
             "えてください。\nなお、欠け目、セキの中の地も計算してしまうので注意してください。"},
            {bars.connect, "ぴぽぱを呼び出します。\nもう一度押すとぴぽぱとの対話が切断されます。"},
            {bars.correct,
             "ＲＴに入っているのに/SENDにならないとき、\nＲＴに入ってないのに/"
             "SENDになってしまう時に押してください。"},
            {bars.realTime, "ＲＴ碁をするときに押してください。"},
            {bars.sendGame, "ＳＥＮＤ碁をするときに押してください。"},
            {bars.spectate, "傍目をするときに押してください。"},
            {bars.nigiri, "にぎった石の数を\nランダムに表示します。"},
            {bars.resign, "投了する時に押します。"},
            {info->black.colour, "ＲＴ碁、ＳＤ碁で自分の持ち番の方を押してください。"},
            {info->white.colour, "ＲＴ碁、ＳＤ碁で自分の持ち番の方を押してください。"},
            {info->black.players, "まね碁くんとAuto機能が入ってます。"},
            {info->white.players, "Auto機能が入ってます。"},
            {bars.newGame, "新規対局"},
            {bars.open, "ファイルを開く"},
            {bars.save, "ファイルに保存"},
            {bars.print, "印刷"},
            {bars.textBoard, "テキスト碁盤"},
            {info->boardSize, "3路から25路まで可能です。\n偶数盤で打つことも出来ます。"},
            {info->komi, "コミはここに直接入れることも出来ます。"},
            {info->blackClock, "持ち時間はＲＴ碁、ＳＤ碁の時にしか動きません。"},
            {info->whiteClock, "持ち時間はＲＴ碁、ＳＤ碁の時にしか動きません。"},
            {window.board(), "盤外を右クリックするとテキスト碁盤が出ます。"},
            {bars.standard, "方向(矢印)キーと改行キーで石を打つことも出来ます。"},
        };
        // Each widget's tooltip must match its hint exactly, line breaks included.
        for (const auto& [widget, hint] : table) {
            QCOMPARE(widget->toolTip(), hint);
        }
        // After counting the result box explains its clicks instead of the logo.
        info->resultBox->setResult(QStringLiteral("盤面持碁"));
        QCOMPARE(info->resultBox->toolTip(),
                 QStringLiteral("クリックするとコミ入りの勝敗と\n盤面の勝敗とが交互に出ます。"));
    }

    void startsWithTheDefaultsOfAnEmptySettingsFile() {
        GameDocument document(loadSettings());
        GameState& game = document.game();
        TGoban window(document);
        window.showAsStored();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // With no settings the window opens at (286, 104) with size 704x543. Panel position 0 puts
        // the side panel second in a horizontal splitter, on the right.
        QCOMPARE(window.pos(), QPoint(286, 104));
        QCOMPARE(window.size(), QSize(704, 543));
        QCOMPARE(window.panelPosition(), 0);
        QCOMPARE(window.splitter()->indexOf(window.sidePanel()), 1);
        QCOMPARE(window.splitter()->orientation(), Qt::Horizontal);
        // QTRY_COMPARE waits, because the splitter settles its sizes only after the window is
        // shown.
        QTRY_COMPARE(window.sidePanel()->width(), 224);
        QCOMPARE(window.sidePanel()->infoLength(), 323);
        const InfoPanel* info = window.sidePanel()->info();
        QCOMPARE(info->boardSize->text(), QStringLiteral("19路"));
        QCOMPARE(info->handicap->text(), QStringLiteral("0"));
        QCOMPARE(info->komi->text(), QStringLiteral("6.5"));
        QCOMPARE(info->blackClock->text(), QStringLiteral("30:00"));
        QCOMPARE(info->whiteClock->text(), QStringLiteral("30:00"));
        QCOMPARE(window.moveLabel()->text(), QStringLiteral("0手まで"));
        QVERIFY(info->resultBox->showsLogo());
        QVERIFY(!window.sidePanel()->notes()->comment->isVisible());
        QCOMPARE(game.boardSize, 19);
        // Without a BGfile line the shipped Goban.jpg is the board picture.
        QVERIFY(!window.board()->look().picture.isNull());
        QVERIFY(window.menus().barStandard->isChecked());
        QVERIFY(window.menus().barBoard->isChecked());
        QVERIFY(window.menus().barLink->isChecked());
        // Focus reaches the move display only after show events are processed, hence the wait.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(window.moveLabel()));
    }

    void positionOneAloneStartsWithThePanelAtTheBottom() {
        // Position=1 is the only line, so every other value keeps its default.
        writeSettings("Position=1\r\n");
        GameDocument document(loadSettings());
        TGoban window(document);
        window.showAsStored();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.panelPosition(), 1);
        QCOMPARE(window.splitter()->orientation(), Qt::Vertical);
        QCOMPARE(window.splitter()->indexOf(window.sidePanel()), 1);
        // The panel keeps its 224-pixel thickness, now as a height. The inner splitter turns
        // horizontal, and the result box moves to (300, 15), against (15, 15) in the side layout.
        QTRY_COMPARE(window.sidePanel()->height(), 224);
        QCOMPARE(window.sidePanel()->innerSplitter()->orientation(), Qt::Horizontal);
        QCOMPARE(window.sidePanel()->info()->resultBox->pos(), QPoint(300, 15));
        QCOMPARE(window.size(), QSize(704, 543));
    }

    void otherSettingsAtStartUp() {
        writeSettings(
            "Top=-20\r\nLeft=+20\r\nDefRo=13\r\nOpenMemo=1\r\nBar3=0\r\nN23=True\r\nBGfile=\r\n"
            "Opt1=yes\r\n");
        GameDocument document(loadSettings());
        GameState& game = document.game();
        TGoban window(document);
        window.showAsStored();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.pos(), QPoint(286, -20));  // "+20" is no number: the default left
        QCOMPARE(game.boardSize, 13);
        QCOMPARE(window.sidePanel()->info()->boardSize->text(), QStringLiteral("13路"));
        QVERIFY(window.sidePanel()->notes()->comment->isVisible());
        QVERIFY(window.toolBars().link->isHidden());
        QVERIFY(!window.menus().barLink->isChecked());
        QVERIFY(window.menus().n23->isChecked());
        // An empty BGfile value means no board picture, unlike a missing line, which loads the
        // default picture.
        QVERIFY(window.board()->look().picture.isNull());  // an empty BGfile: no picture
        QVERIFY(!window.board()->look().opt1);             // "yes" is no number: off
    }

    void absurdBoundsStillGiveAWindowOnTheDesktop() {
        // Values at the int limits, a negative width and a position out of range must still give a
        // usable window.
        writeSettings(
            "Width=2147483647\r\nHeight=2147483647\r\nTop=-2147483648\r\nLeft=2147483647\r\n"
            "Panel2Width=2147483647\r\nPanel3Width=-5\r\nBar1Top=2147483647\r\n"
            "Bar2Top=-2147483648\r\nDefRo=999\r\nPosition=7\r\n");
        GameDocument document(loadSettings());
        GameState& game = document.game();
        TGoban window(document);
        window.showAsStored();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect desktop = window.screen()->availableVirtualGeometry();
        QVERIFY(window.width() <= desktop.width());
        QVERIFY(window.height() <= desktop.height());
        // The window must fit the available desktop and overlap it, so it can be seen and reached.
        QVERIFY(window.frameGeometry().intersects(desktop));
        // 7 counted round over the three positions is 7 mod 3 = 1. A DefRo of 999 falls back to 19
        // lines.
        QCOMPARE(window.panelPosition(), 1);  // counted round: 7 is 1
        QCOMPARE(game.boardSize, 19);
        // A non-null grab shows that the window still paints at these bounds.
        QVERIFY(!window.grab().isNull());
    }

    void statusMaximamStartsMaximisedAndKeepsTheBoundsRead() {
        // Only the exact spelling "Maximam" starts the window maximised.
        writeSettings("Top=50\r\nLeft=60\r\nHeight=400\r\nWidth=500\r\nStatus=Maximam\r\n");
        {
            GameDocument document(loadSettings());
            TGoban window(document);
            window.showAsStored();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QTRY_VERIFY(window.isMaximized());
            QVERIFY(window.close());
        }
        // The written bounds are the 50/60/400/500 that were read, not the maximised geometry.
        const QString written = readSettings();
        for (const char* line : {"Top=50\r\n", "Left=60\r\n", "Height=400\r\n", "Width=500\r\n",
                                 "Status=Maximam\r\n"}) {
            QVERIFY2(written.contains(QString::fromUtf8(line)), line);
        }
    }

    // The lower-case "maximam" row shows that the match is case-sensitive; no other spelling
    // maximises.
    void otherStatusesStartAtTheStoredBounds_data() {
        QTest::addColumn<QByteArray>("status");
        QTest::newRow("wsNomal") << QByteArray("wsNomal");
        QTest::newRow("Normal") << QByteArray("Normal");
        QTest::newRow("Minimam") << QByteArray("Minimam");
        QTest::newRow("maximam") << QByteArray("maximam");
    }
    void otherStatusesStartAtTheStoredBounds() {
        QFETCH(QByteArray, status);
        writeSettings("Top=50\r\nLeft=60\r\nHeight=400\r\nWidth=500\r\nStatus=" + status + "\r\n");
        GameDocument document(loadSettings());
        TGoban window(document);
        window.showAsStored();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!window.isMaximized());
        // Width and Height set the window's geometry size; Left gives x and Top gives y.
        QCOMPARE(window.geometry().size(), QSize(500, 400));
        QCOMPARE(window.pos(), QPoint(60, 50));
    }

    void threePanelMovesGiveBackTheLayoutAndKeepTheThickness() {
        GameDocument document(loadSettings());
        TGoban window(document);
        window.showAsStored();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(window.panelThickness(), 224);
        const QRect boardAtStart = window.board()->geometry();
        const QRect panelAtStart = window.sidePanel()->geometry();
        struct Expected {
            int position;
            Qt::Orientation orientation;
            int sideIndex;
        };
        // Each panel move goes on to the next position: 1 puts the panel second in a vertical
        // splitter (bottom), 2 puts it first in a horizontal one (left), and 0 puts it second
        // again (right).
        const Expected steps[] = {
            {1, Qt::Vertical, 1}, {2, Qt::Horizontal, 0}, {0, Qt::Horizontal, 1}};
        for (const Expected& step : steps) {
            window.menus().panelMove->trigger();
            QCOMPARE(window.panelPosition(), step.position);
            QCOMPARE(window.splitter()->orientation(), step.orientation);
            QCOMPARE(window.splitter()->indexOf(window.sidePanel()), step.sideIndex);
            QTRY_COMPARE(window.panelThickness(), 224);
        }
        // After the full round, the board and panel come back to their exact starting rectangles,
        // and the info panel is again 323 pixels long with the result box at (15, 15).
        QTRY_COMPARE(window.board()->geometry(), boardAtStart);
        QCOMPARE(window.sidePanel()->geometry(), panelAtStart);
        QCOMPARE(window.sidePanel()->infoLength(), 323);
        QCOMPARE(window.sidePanel()->info()->height(), 323);
        QCOMPARE(window.sidePanel()->info()->resultBox->pos(), QPoint(15, 15));
    }

    void doubleClickOnTheInformationPanelMovesIt() {
        GameDocument document(loadSettings());
        TGoban window(document);
        window.showAsStored();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A single double click inside the info panel moves it one place, from 0 to 1, and
        // rearranges its rows for the bottom layout.
        QTest::mouseDClick(window.sidePanel()->info(), Qt::LeftButton, {}, QPoint(200, 300));
        QCOMPARE(window.panelPosition(), 1);
        QCOMPARE(window.sidePanel()->info()->black.row->pos(), QPoint(5, 25));
        QCOMPARE(window.sidePanel()->info()->komi->pos(), QPoint(240, 65));
    }

    void theSidePanelKeepsTwoPixels() {
        GameDocument document(loadSettings());
        TGoban window(document);
        window.showAsStored();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Asking the splitter for a zero-width panel still leaves 2 pixels.
        window.splitter()->setSizes({window.splitter()->width(), 0});
        QCOMPARE(window.sidePanel()->width(), 2);
        // A 100x100 resize is held at the 400x300 minimum.
        window.resize(100, 100);
        QCOMPARE(window.size(), QSize(400, 300));
    }

    void toolbarMarksShowAndHideTheirToolbars() {
        GameDocument document(loadSettings());
        TGoban window(document);
        window.showAsStored();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const std::pair<QAction*, QToolBar*> pairs[] = {
            {window.menus().barStandard, window.toolBars().standard},
            {window.menus().barBoard, window.toolBars().board},
            {window.menus().barLink, window.toolBars().link}};
        // Each mark is triggered twice: once to hide its toolbar and uncheck, once to show and
        // check again.
        for (const auto& [item, bar] : pairs) {
            item->trigger();
            QVERIFY(!item->isChecked());
            QVERIFY(bar->isHidden());
            item->trigger();
            QVERIFY(item->isChecked());
            QVERIFY(!bar->isHidden());
        }
        // The link toolbar is left off before closing, so the written settings show Bar3=0 next to
        // Bar1=1.
        window.menus().barLink->trigger();
        QVERIFY(window.close());
        QVERIFY(readSettings().contains(QStringLiteral("Bar3=0\r\n")));
        QVERIFY(readSettings().contains(QStringLiteral("Bar1=1\r\n")));
    }

    void closingWhileConnectedIsRefused() {
        GameDocument document(loadSettings());
        TGoban window(document);
        window.showAsStored();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The connect button is enabled and checked by hand to put the window in the connected
        // state without a connection.
        window.toolBars().connect->setEnabled(true);
        window.toolBars().connect->setChecked(true);
        QString said;
        // AnswerNextBox answers the next message box with Ok and stores its text for the check
        // below.
        test::AnswerNextBox(QMessageBox::Ok,
                            [&said](const QMessageBox& box) { said = box.text(); });
        QVERIFY(!window.close());
        QCOMPARE(said, QStringLiteral("ぴぽぱボタンを消してから\n終了してください。"));
        QVERIFY(window.isVisible());
        // The refused close writes no settings file.
        QVERIFY(readSettings().isEmpty());
    }

    void closingAChangedRecordAsks() {
        QTemporaryDir folder;
        GameDocument document(loadSettings());
        TGoban window(document);
        window.showAsStored();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString saved = folder.filePath(QStringLiteral("closing.IG1"));
        int saveDialogs = 0;
        // The scripted save dialog counts its calls and always chooses the temporary path, so no
        // real dialog opens.
        auto dialogs = std::make_unique<test::ScriptedFileDialogs>();
        dialogs->save = [&](const QString&, const QString&, const QString&, int) {
            ++saveDialogs;
            return std::optional<SaveChoice>(SaveChoice{saved.toStdString(), 1});
        };
        window.fileCommands().setFileDialogs(std::move(dialogs));
        window.setRecordModified(true);
        QString said;
        // Cancel refuses the close without any save dialog. The later Yes runs the save dialog
        // exactly once, writes the record and lets the close go on.
        test::AnswerNextBox(QMessageBox::Cancel,
                            [&said](const QMessageBox& box) { said = box.text(); });
        QVERIFY(!window.close());
        QCOMPARE(said, QStringLiteral("棋譜が変更されています。\n保存しますか？"));
        QCOMPARE(saveDialogs, 0);
        QVERIFY(!QFile::exists(saved));
        test::AnswerNextBox(QMessageBox::Yes);
        QVERIFY(window.close());
        QCOMPARE(saveDialogs, 1);
        QVERIFY(QFile::exists(saved));
        // The settings written on close begin with the file's fixed first line.
        QVERIFY(readSettings().startsWith(QStringLiteral("設定ファイルでございます。(^o^)")));
    }

    // Several records handed over at once, dropped on the window or named by a file manager
    // ("kestrow %F"): whole paths each, of which the first opens.
    void severalRecordsOpenTheFirst_data() {
        QTest::addColumn<bool>("dropped");
        QTest::newRow("dropped") << true;
        QTest::newRow("from a file manager") << false;
    }
    void severalRecordsOpenTheFirst() {
        QFETCH(bool, dropped);
        QTemporaryDir folder;
        // The first path contains a blank, so a path split at blanks would fail to open.
        const QString first = folder.filePath(QStringLiteral("a b.sgf"));
        const QString second = folder.filePath(QStringLiteral("c.sgf"));
        writeRecord(first, "(;GM[1]SZ[9];B[cc])");
        writeRecord(second, "(;GM[1]SZ[13];B[cc];W[dd])");
        GameDocument document(loadSettings());
        GameState& game = document.game();
        TGoban window(document);
        if (dropped) {
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(first), QUrl::fromLocalFile(second)});
            QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            // QWidget::event is protected, but QObject::event is public, so the cast lets the test
            // deliver the drop straight to the window.
            static_cast<QObject&>(window).event(&drop);
        } else {
            window.openCommandLine({first, second});
        }
        // The title becomes the first path, and the 9-line board with one move shows that the
        // first record opened, not the 13-line second one.
        QTRY_COMPARE(window.windowTitle(), first);
        QCOMPARE(game.boardSize, 9);
        QCOMPARE(game.lastMove, 1);
    }

    void commandLineHalvesAreJoinedWithOneBlank() {
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("my games")));
        const QString path = folder.filePath(QStringLiteral("my games/棋譜.sgf"));
        writeRecord(path, "(;GM[1]SZ[9];B[cc])");
        GameDocument document(loadSettings());
        GameState& game = document.game();
        TGoban window(document);
        // The two arguments are joined with one blank into ".../my games/棋譜.sgf", the path of the
        // record written above.
        window.openCommandLine(
            {folder.filePath(QStringLiteral("my")), QStringLiteral("games/棋譜.sgf")});
        QCOMPARE(window.windowTitle(), path);
        QCOMPARE(game.lastMove, 1);
        // An empty argument list opens nothing and leaves the current record and title as they
        // were.
        window.openCommandLine({});
        QCOMPARE(window.windowTitle(), path);
    }

  private:
    // The record text is written as raw bytes. A failed open returns from this helper only, and
    // the test's own checks then fail on the missing record.
    static void writeRecord(const QString& path, const QByteArray& text) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
};

}  // namespace kestrow

QTEST_MAIN(kestrow::MainWindowTest)
#include "main_window_test.moc"
