// The main window's link (offscreen) against real processes: `kestrow-poke serve PIPOPA` stands
// in for the communication program and shows the exact bytes Kestrow pokes; `kestrow-poke send
// Kestrow` pokes the window's own server.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "engine/orientation.h"
#include "engine/play_input.h"
#include "engine/session.h"
#include "link/poke_conversation.h"
#include "link/poke_text.h"
#include "message_boxes.h"
#include "ui/board/qt_convert.h"
#include "ui/window/file_commands.h"
#include "ui/window/link_commands.h"
#include "ui/window/main_window.h"
#include "ui/window/side_panel.h"

namespace kestrow {
namespace {

// Runs a process to its end while the window keeps handling its events.
int runToEnd(QProcess& process) {
    // Polls in 10 ms slices so the window's event loop can serve the child's pokes meanwhile, and
    // gives up after 10 seconds.
    QElapsedTimer timer;
    timer.start();
    while (process.state() != QProcess::NotRunning && timer.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        process.waitForFinished(5);
    }
    // A crash is reported as -1, so it can never pass as exit code 0.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

}  // namespace

class LinkWindowTest : public QObject {
    Q_OBJECT

  private:
    // The window is built on this document and must be destroyed before it.
    std::unique_ptr<GameDocument> m_document;
    // Points into m_document and is valid only between init and cleanup.
    GameState* m_game = nullptr;
    std::unique_ptr<TGoban> m_window;
    LinkCommands* m_link = nullptr;
    // The serve process that receives the window's outgoing pokes and prints them escaped.
    std::unique_ptr<QProcess> m_pipopa;
    // Created last in init and reset first in cleanup; its texts hold the text of each message box
    // shown, which the tests read.
    std::unique_ptr<test::BoxCloser> m_boxes;

    const ToolBars& bars() const { return m_window->toolBars(); }
    InfoPanel* info() const { return m_window->sidePanel()->info(); }

    // `kestrow-poke send Kestrow` with the lines; ends after the window's server has taken them.
    void pokeWindow(const QStringList& lines) {
        // The tool reads lines from its standard input until the write channel closes, then pokes
        // the window's server with them.
        QProcess send;
        send.start(QStringLiteral(KESTROW_POKE_PATH), {"send", "Kestrow"});
        // Lines are joined with LF, which the received-poke split accepts as a line end.
        send.write((lines.join('\n') + '\n').toUtf8());
        send.closeWriteChannel();
        // Requiring exit code 0 means the poke was taken before the test checks its effect.
        QCOMPARE(runToEnd(send), 0);
    }

    // The next `count` pokes the communication program received, as escaped bytes.
    QList<QByteArray> pipopaPokes(int count) {
        // Stops at count pokes or after 5 seconds, so a missing poke shows up as a short list.
        QList<QByteArray> pokes;
        QElapsedTimer timer;
        timer.start();
        while (pokes.size() < count && timer.elapsed() < 5000) {
            if (!m_pipopa->canReadLine()) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
                m_pipopa->waitForReadyRead(10);
                continue;
            }
            const QByteArray line = m_pipopa->readLine().chopped(1);
            // A header line starting with "== poke" is followed by one line with the poke's
            // escaped bytes; other output lines are skipped.
            if (line.startsWith("== poke")) {
                // The data line may arrive just after its header, so the wait runs on the same
                // 5-second budget.
                while (!m_pipopa->canReadLine() && timer.elapsed() < 5000) {
                    m_pipopa->waitForReadyRead(10);
                }
                pokes << m_pipopa->readLine().chopped(1);
            }
        }
        return pokes;
    }

    // What the poke of SendToLink(word, value) prints in `kestrow-poke serve --raw`.
    static QByteArray escapedPoke(const QString& word, const QString& value) {
        QByteArray out;
        // Rebuilds the exact bytes the window pokes and escapes them as the serve tool prints
        // them.
        for (const char c : SendToLinkData(s(word), s(value))) {
            const auto byte = static_cast<unsigned char>(c);
            if (c == '\r') {
                out += "\\r";
            } else if (c == '\n') {
                out += "\\n";
            } else if (c == '\0') {
                out += "\\0";
            } else if (byte >= 0x20 && byte < 0x7F) {
                out += c;
            } else {
                // Other bytes print as \x and uppercase hex without padding, so 0x8D prints as
                // \x8D.
                out += "\\x" + QByteArray::number(byte, 16).toUpper();
            }
        }
        return out;
    }

    void connectToPipopa() {
        // A first press must poke Open and nothing else.
        bars().connect->click();
        QVERIFY(bars().connect->isChecked());
        QCOMPARE(pipopaPokes(1), QList<QByteArray>{escapedPoke("Open", "")});
    }

  private slots:
    // The tool's path is compiled into the test, so a missing binary stops the run before any
    // slot.
    void initTestCase() { QVERIFY(QFile::exists(QStringLiteral(KESTROW_POKE_PATH))); }

    void init() {
        // A fixed name and id let the tests tell this player from the partner.
        Settings settings = DefaultSettings(DataFolder());
        settings.myName = "me";
        settings.myId = "ME01";
        m_document = std::make_unique<GameDocument>(settings);
        m_game = &m_document->game();
        m_window = std::make_unique<TGoban>(*m_document);
        m_link = &m_window->linkCommands();
        // Listening means this window took the server name, which secondWindowNeverTakesTheServer
        // relies on.
        QCOMPARE(m_link->server().state(), PokeServer::State::Listening);
        m_pipopa = std::make_unique<QProcess>();
        m_pipopa->start(QStringLiteral(KESTROW_POKE_PATH), {"serve", "PIPOPA", "--raw"});
        QVERIFY(m_pipopa->waitForReadyRead(5000));
        QVERIFY(m_pipopa->readLine().startsWith("== serving"));
        m_boxes = std::make_unique<test::BoxCloser>();
    }

    void cleanup() {
        m_boxes.reset();
        if (bars().connect->isChecked()) {
            bars().connect->click();
        }
        m_pipopa->terminate();
        QVERIFY(m_pipopa->waitForFinished(5000));
        // The window goes before the document it was built on.
        m_window.reset();
        m_document.reset();
    }

    void connectButtonSendsOpenAndReleaseSendsNothing() {
        connectToPipopa();
        QVERIFY(m_window->menus().pipopa->isChecked());
        bars().connect->click();
        QVERIFY(!bars().connect->isChecked());
        QVERIFY(!m_link->partner().isOpen());
        // The window may close again now that the link is off.
        bars().connect->click();
        // The next poke seen is this second Open, so the release sent nothing.
        QCOMPARE(pipopaPokes(1), QList<QByteArray>{escapedPoke("Open", "")});
    }

    void receivedOpenPressesConnectWithoutSendingOpen() {
        // The communication program keeps its conversation with Kestrow open, as PiPoPa does.
        PokeConversation partner;
        // The spy exists before open, so the opened signal cannot be missed.
        QSignalSpy opened(&partner, &PokeConversation::opened);
        partner.open("Kestrow", QString::fromUtf8(kLinkTopic));
        QVERIFY(opened.wait(5000));
        // Eight bytes, with no trailing NUL.
        partner.poke(QString::fromUtf8(kLinkItem), QByteArray("Open\r\n\r\n", 8));
        QTRY_VERIFY(bars().connect->isChecked());
        QVERIFY(m_window->menus().pipopa->isChecked());
        QVERIFY(m_link->buttons().flags().linkOn);
        // The room button; RTIn=1 being the first poke shows Connect was pressed without sending
        // Open.
        bars().correct->click();
        QCOMPARE(pipopaPokes(1), QList<QByteArray>{escapedPoke("RTIn", "1")});
        // The partner closing its conversation releases the button and every mode.
        partner.close();
        // QTRY_VERIFY keeps processing events, since the close arrives asynchronously.
        QTRY_VERIFY(!bars().connect->isChecked());
        QVERIFY(!m_link->buttons().flags().linkOn);
        QVERIFY(!bars().correct->isChecked());
    }

    void sendGameWhileRealTimeSendsTheThreeModeWords() {
        connectToPipopa();
        // A real-time game announces the three mode words, then the names, which go out empty
        // because none are set.
        bars().realTime->click();
        QCOMPARE(pipopaPokes(3), (QList<QByteArray>{escapedPoke("RT", "1"), escapedPoke("SD", "0"),
                                                    escapedPoke("Okame", "0")}));
        QCOMPARE(pipopaPokes(3),
                 (QList<QByteArray>{escapedPoke("MyName", ""), escapedPoke("YourName", ""),
                                    escapedPoke("YourID", "")}));
        // Choosing send-game from the menu swaps the modes in both the tool bar and the menu.
        m_window->menus().sendGame->trigger();  // F9
        QVERIFY(bars().sendGame->isChecked());
        QVERIFY(!bars().realTime->isChecked());
        QVERIFY(!m_window->menus().rtGame->isChecked());
        QCOMPARE(pipopaPokes(3), (QList<QByteArray>{escapedPoke("RT", "0"), escapedPoke("SD", "1"),
                                                    escapedPoke("Okame", "0")}));
        // In send-game mode the result box takes a message.
        QVERIFY(info()->resultBox->messageEditable());
        info()->resultBox->messageEdit()->setText("よろしく");
        // KESTROW_LINK_SHOTS names a folder for a picture of the window in this state.
        if (const QString shots = qEnvironmentVariable("KESTROW_LINK_SHOTS"); !shots.isEmpty()) {
            m_window->resize(1000, 700);
            m_window->show();
            QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
            m_window->grab().save(shots + "/send_game.png");
        }
    }

    void localMoveInRealTimeGameSendsTheMoveMessage() {
        connectToPipopa();
        // With this player as black, the window picks black as the local colour and takes the
        // white name as the partner's.
        m_game->blackName = "me";
        m_game->blackId = "ME01";
        m_game->whiteName = "abc";
        m_game->whiteId = "ABC01";
        bars().realTime->click();
        // Drains the three mode words and three name words the press sends.
        pipopaPokes(6);
        QVERIFY(m_game->localColour == Colour::Black);
        QCOMPARE(m_game->yourName, std::string("abc"));
        info()->blackClock->setText("30:00");
        info()->resultBox->messageEdit()->setText("よろしく");
        // The message carries the partner's name, the greeting, the colour, move number and point,
        // and this clock.
        QVERIFY(PlayLocalMove(*m_game, RecordToView(*m_game, {16, 16})));
        QCOMPARE(pipopaPokes(1), QList<QByteArray>{escapedPoke(
                                     "Data", "abcさん、よろしく次の手は黒1:Q-16です。(30:00-)")});
        // The partner's move is not sent back.
        pokeWindow({"Data", "4", "4", "2", "29:10"});
        // The partner's move becomes move 2, and white's clock shows its time.
        QCOMPARE(m_game->currentMove, 2);
        QCOMPARE(info()->whiteClock->text(), QStringLiteral("29:10"));
    }

    void whoAllFillsTheChoosers() {
        // Both players go to the black and white choosers in order, and their ids to the player
        // list.
        pokeWindow({"WhoAll", "GCA01234 山田", "XYZ99999 Bob"});
        QCOMPARE(info()->black.players->count(), 2);
        QCOMPARE(info()->black.players->itemText(0), QStringLiteral("山田"));
        QCOMPARE(info()->white.players->itemText(1), QStringLiteral("Bob"));
        QCOMPARE(m_window->players().ids, (std::vector<std::string>{"GCA01234", "XYZ99999"}));
    }

    void dataPlaysThePartnersMoveAndSetsTheClock() {
        pokeWindow({"Data", "16", "4", "1", "29:40"});
        QCOMPARE(m_game->currentMove, 1);
        QCOMPARE(m_game->moves[1], (Point{16, 4}));
        QCOMPARE(info()->blackClock->text(), QStringLiteral("29:40"));
        // The move label reads the colour, number and point of the last move.
        QCOMPARE(m_window->moveLabel()->text(), QStringLiteral("黒1手：Q4まで"));
        // Out of the board or past move 4000: refused, nothing changes.
        pokeWindow({"Data", "30", "4", "2", "29:00"});
        pokeWindow({"Data", "4", "4", "4001", "29:00"});
        QCOMPARE(m_game->lastMove, 1);
    }

    void spectatorChunksLoadTheRecord() {
        pokeWindow({"OkameStart", "@$#190PD+"});
        pokeWindow({"Okame", "@$#DP"});
        QCOMPARE(m_game->lastMove, 0);
        pokeWindow({"Okame", "@$#QQ-"});
        QCOMPARE(m_game->lastMove, 3);
        QCOMPARE(m_game->moves[3], (Point{17, 17}));
        // Loading a spectator record leaves the caption untitled and the record unmodified.
        QCOMPARE(m_window->windowTitle(), untitledCaption);
        QVERIFY(!m_window->recordModified());
    }

    void engineAnswerIsPlayedAsTheNextMove() {
        // Ten local moves along row 1, so the engine answer must become move 11.
        for (int n = 1; n <= 10; ++n) {
            QVERIFY(MakeMove(*m_game, RecordToView(*m_game, {n, 1}), n - 1, MoveSource::Other)
                        .played());
        }
        pokeWindow({"Q04", "10"});
        QCOMPARE(m_game->currentMove, 11);
        QCOMPARE(m_game->moves[11], (Point{16, 4}));
        // The word's second and third characters are read as a number, like the 04 of Q04; Hello
        // yields el, which is refused with a message box.
        pokeWindow({"Hello", "1"});
        QCOMPARE(m_boxes->texts.value(0), QStringLiteral("'el' は整数ではありません"));
    }

    // `kestrow-poke serve GAME1 --raw`, serving.
    static std::unique_ptr<QProcess> startEngine() {
        auto engine = std::make_unique<QProcess>();
        engine->start(QStringLiteral(KESTROW_POKE_PATH), {"serve", "GAME1", "--raw"});
        // Returns nullptr when the serve tool does not announce itself within 5 seconds; callers
        // check it with QVERIFY.
        if (!engine->waitForReadyRead(5000) || !engine->readLine().startsWith("== serving")) {
            return nullptr;
        }
        return engine;
    }

    // The hand-off the engine received, as `serve --raw` prints it.
    static QByteArray handOffTo(QProcess& engine) {
        QByteArray handOff;
        QElapsedTimer timer;
        timer.start();
        // First gathers output until it contains a line ending in bytes, then reads on until there
        // are at least three lines, all within one 5-second budget.
        while (!handOff.contains("bytes\n") && timer.elapsed() < 5000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            engine.waitForReadyRead(10);
            handOff += engine.readAll();
        }
        while (handOff.count('\n') < 3 && timer.elapsed() < 5000) {
            engine.waitForReadyRead(10);
            handOff += engine.readAll();
        }
        return handOff;
    }

    void engineTurnHandsThePositionToGame1() {
        const std::unique_ptr<QProcess> engine = startEngine();
        QVERIFY(engine);
        // The engine plays white, so the local black move triggers the hand-off.
        m_game->externalPlayer = true;
        m_game->externalColour = Colour::White;
        QVERIFY(PlayLocalMove(*m_game, RecordToView(*m_game, {4, 16})));
        const QByteArray handOff = handOffTo(*engine);
        // m, the ko point, the size and the engine's colour, then the text board.
        QVERIFY2(handOff.contains("\n1\\r\\n\\r\\n19\\r\\n\\x94\\x92\\r\\n"), handOff.constData());
        // The engine's answer closes its conversation and is played as the next move.
        pokeWindow({"Q04", "1"});
        // The answer is played right after the local move, as move 2.
        QCOMPARE(m_game->currentMove, 2);
        engine->terminate();
        QVERIFY(engine->waitForFinished(5000));
        // The engine's output shows its conversation was closed.
        QVERIFY(engine->readAll().contains("== close"));
    }

    // The board-mail title tick takes the header's first line out of the text board at once,
    // in the hand-off as in the text board command.
    void handOffFollowsTheBoardMailTitleTick() {
        const std::unique_ptr<QProcess> engine = startEngine();
        QVERIFY(engine);
        m_game->settings.headerLines = {"Kisei"};
        // The tick is set from the menu before the move, so the hand-off already follows it.
        m_window->menus().n23->trigger();
        QVERIFY(m_window->menus().n23->isChecked());
        m_game->externalPlayer = true;
        m_game->externalColour = Colour::White;
        QVERIFY(PlayLocalMove(*m_game, RecordToView(*m_game, {4, 16})));
        const QByteArray handOff = handOffTo(*engine);
        // The hand-off still carries the size line but not the header text.
        QVERIFY2(handOff.contains("19\\r\\n"), handOff.constData());
        QVERIFY2(!handOff.contains("Kisei"), handOff.constData());
        engine->terminate();
        QVERIFY(engine->waitForFinished(5000));
    }

    void givingA250MoveRecordSendsThreeChunks() {
        connectToPipopa();
        // Fills 19 points per row: move 1 is {1,1}, move 20 is {1,2}, move 250 is {3,14}.
        for (int m = 1; m <= 250; ++m) {
            m_game->moves[m] = {1 + (m - 1) % 19, 1 + (m - 1) / 19};
        }
        // lastMove is set by hand because the moves were written straight into the array.
        m_game->lastMove = 250;
        m_window->menus().giveSpectator->trigger();
        const QList<QByteArray> pokes = pipopaPokes(3);
        QCOMPARE(pokes.size(), 3);
        // Only the start of the first chunk and the ends of the first and last are pinned.
        QVERIFY(pokes[0].startsWith("Kestrow\\r\\nOkameAgeru\\r\\n@$#190AA"));
        QVERIFY(pokes[0].endsWith("+\\r\\n\\0"));
        QVERIFY(pokes[1].startsWith("Kestrow\\r\\nOkameAgeru\\r\\n@$#"));
        QVERIFY(pokes[2].endsWith("-\\r\\n\\0"));
    }

    void clipboardImportReadsSgfAndKeepsTheComment() {
        m_window->sidePanel()->notes()->comment->setPlainText("kept");
        // A size-9 SGF with two moves.
        QGuiApplication::clipboard()->setText("(;GM[1]SZ[9];B[cc];W[gg])");
        m_window->menus().clipboardSgf->trigger();
        QCOMPARE(m_game->boardSize, 9);
        QCOMPARE(m_game->lastMove, 2);
        QCOMPARE(m_window->windowTitle(), untitledCaption);
        // The comment box text typed before the import stays at its start.
        QVERIFY(m_window->sidePanel()->notes()->comment->toPlainText().startsWith("kept"));
        QGuiApplication::clipboard()->setText("not a record");
        m_window->menus().clipboardSpectator->trigger();  // nothing to read: no moves
        // The spectator import replaces the two-move record even though it finds no moves.
        QCOMPARE(m_game->lastMove, 0);
    }

    void secondWindowNeverTakesTheServer() {
        // A second program: a document and a window of its own.
        GameDocument otherDocument(DefaultSettings(DataFolder()));
        // Built while the first window still holds the server.
        TGoban second(otherDocument);
        const LinkCommands* link = &second.linkCommands();
        QCOMPARE(link->server().state(), PokeServer::State::OtherOwner);
        // Connecting is refused, and a message box names the other program.
        second.toolBars().connect->click();
        QVERIFY(!second.toolBars().connect->isChecked());
        QVERIFY(m_boxes->texts.value(0).contains(QStringLiteral("別のプログラム")));
        // The first window's server still answers; NifID sets this player's id.
        pokeWindow({"NifID", "GCA01234"});
        QCOMPARE(m_game->myId, std::string("GCA01234"));
    }
};

}  // namespace kestrow

// Builds main with an application object, which the widgets need, and runs every private slot.
QTEST_MAIN(kestrow::LinkWindowTest)
#include "link_window_test.moc"
