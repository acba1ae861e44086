// kestrow-gtp as its own process on the poke channel: this test stands in for Kestrow, with its
// own server "Kestrow" and the hand-offs poked to "GAME1" as the window sends them.
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <random>

#include "engine/orientation.h"
#include "engine/session.h"
#include "gtp_test_util.h"
#include "link/poke_conversation.h"
#include "link/poke_server.h"
#include "link/poke_text.h"
#include "link/received_commands.h"

namespace kestrow {

namespace {

// The explicit length means the view needs no terminating zero.
QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Copies exactly size() bytes, so any zero bytes in the data are kept.
QByteArray Bytes(const std::string& data) {
    return QByteArray(data.data(), static_cast<qsizetype>(data.size()));
}

// The window's side of the engine's answers, without the window: the received poke goes through
// the same dispatcher and the move through the same play function.
class GameHost : public LinkHost {
  public:
    explicit GameHost(GameState& game) : m_game(game) {}
    void setMoveLabelAlert(bool) override {}
    void partnerRequestedOpen() override {}
    void replaceMembers(const std::vector<LinkMember>&) override {}
    void setRealTimeRoom(bool) override {}
    void addMember(const LinkMember&) override {}
    void setMyId(const std::string&) override {}
    void startSpectatorRecord() override {}
    void addSpectatorChunk(const std::string&) override {}
    void loadSpectatorRecord() override {}
    // Only resignation, engine moves and errors are recorded; every other callback is ignored.
    void partnerResigned() override { resigned = true; }
    void setLogHandicap(int) override {}
    void partnerMove(Point, int, const std::string&) override {}
    // The answer goes through the same play function as in the window, and `played` reports
    // whether the rules accepted it; callers reset it before each dispatch.
    void engineMove(Point record, int moveBefore) override {
        played = PlayReceivedMove(m_game, record, moveBefore);
    }
    void showError(const std::string& text) override { error = text; }

    bool played = false;
    bool resigned = false;
    std::string error;

  private:
    // A reference, so the game has to outlive the host.
    GameState& m_game;
};

// The ko point is written as the column letter of koX followed by koY, and is empty unless the ko
// was made by the current move.
std::string KoText(const GameState& game) {
    return game.koMove == game.currentMove
               ? ColumnLetter(game.koX, "Goban") + std::to_string(game.koY)
               : "";
}

}  // namespace

class GtpProgramTest : public QObject {
    Q_OBJECT

  private:
    // A fresh folder, passed as KESTROW_HOME to every bridge these tests start.
    QTemporaryDir m_home;
    // Listens under the own service name; each answer the bridge pokes back arrives through its
    // poked signal.
    PokeServer m_kestrow;
    QProcess m_bridge;

    // The environment is a copy of the system one plus KESTROW_HOME; a QVERIFY failure here
    // returns only from this helper, though the test is still marked failed.
    void startBridge(const QStringList& arguments) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("KESTROW_HOME", m_home.path());
        m_bridge.setProcessEnvironment(environment);
        m_bridge.start(KESTROW_GTP_PATH, arguments);
        QVERIFY(m_bridge.waitForStarted(5000));
    }

    // The engine command and its script are passed as one argument after --engine.
    QStringList scripted(const QString& script) const {
        return {"--engine", QString(KESTROW_SCRIPTED_ENGINE) + " --script " + script};
    }

    // One hand-off as the window makes it: conversation 2 opened, the text poked; the answer's
    // poke to "Kestrow" returned (empty after 30 s without one). `thenAlso` is poked right after.
    QByteArray handOff(const GameState& game, QElapsedTimer* sinceHandOff = nullptr,
                       const GameState* thenAlso = nullptr) {
        PokeConversation toEngine;
        // The spy exists before the poke, so even an answer that arrives at once is caught.
        QSignalSpy answers(&m_kestrow, &PokeServer::poked);
        QElapsedTimer timer;
        timer.start();
        // The bridge may still be starting: Kestrow would start it and wait up to two seconds.
        while (!toEngine.isOpen() && timer.elapsed() < 5000) {
            toEngine.open(Q(kEngineService), Q(kLinkTopic));
            const bool settled = QTest::qWaitFor(
                [&] { return toEngine.state() != PokeConversation::State::Connecting; }, 5000);
            if (settled && !toEngine.isOpen()) {
                QTest::qWait(20);
            }
        }
        // An empty result makes the caller's comparison fail rather than hang.
        if (!toEngine.isOpen()) {
            return {};
        }
        const std::string data =
            PokeData(HandToEngineLines(game, game.currentMove, KoText(game), {}));
        // The timer restarts just before the poke, so the measured time runs from the hand-off to
        // the answer.
        if (sinceHandOff) {
            sinceHandOff->start();
        }
        toEngine.poke(Q(kLinkItem), Bytes(data));
        // Poked immediately, so the newer position arrives while the engine is still working on
        // the first.
        if (thenAlso) {
            toEngine.poke(
                Q(kLinkItem),
                Bytes(PokeData(HandToEngineLines(*thenAlso, thenAlso->currentMove, "", {}))));
        }
        // wait() is false on a timeout; the isEmpty check still accepts an answer that the spy
        // caught before the wait began.
        if (!answers.wait(30000) && answers.isEmpty()) {
            return {};
        }
        toEngine.close();
        // The data bytes are argument 2 of the first poked signal.
        return answers.front().at(2).toByteArray();
    }

    static std::vector<std::string> LinesOf(const QByteArray& data) {
        return ReceivedPokeLines(std::string_view(data.data(), static_cast<size_t>(data.size())));
    }

  private slots:
    // Each test function gets its own listening server; cleanup closes it and terminates any
    // bridge still running, waiting up to 3 s.
    void init() {
        QVERIFY(m_home.isValid());
        QVERIFY2(m_kestrow.listen(Q(kOwnService), Q(kLinkTopic)),
                 qPrintable(m_kestrow.errorText()));
    }

    void cleanup() {
        m_kestrow.close();
        if (m_bridge.state() != QProcess::NotRunning) {
            m_bridge.terminate();
            m_bridge.waitForFinished(3000);
        }
    }

    void answersInATurnedViewAndEndsWithKestrow() {
        startBridge(scripted("pass"));
        GameState game;
        game.boardSize = 9;
        game.externalPlayer = true;
        game.externalColour = Colour::White;
        ApplyOrientationCommand(game, OrientationCommand::MirrorLeftRight);
        GameHost host(game);
        // Black's record point {1, 1} is mapped into the mirrored view and played as move 1 from
        // move 0.
        MakeMove(game, RecordToView(game, {1, 1}), 0, MoveSource::LocalUser);
        const std::vector<std::string> pass = LinesOf(handOff(game));
        // The script's pass comes back as "A00", together with "1", the number of the move it
        // answers.
        QCOMPARE(pass, (std::vector<std::string>{"A00", "1"}));
        DispatchReceivedPoke(pass, host);
        QVERIFY(host.played);
        // The pass is stored as move 2.
        QCOMPARE(game.moves[2], kPassPoint);
        MakeMove(game, RecordToView(game, {4, 4}), 2, MoveSource::LocalUser);
        // The script has run out: the scripted engine's first empty point from the top left of
        // the record, which the mirrored view shows at the top right.
        QCOMPARE(LinesOf(handOff(game)), (std::vector<std::string>{"B01", "3"}));
        // Closing the server the bridge answers to must make the bridge exit by itself with code 0
        // within 5 s.
        m_kestrow.close();
        QVERIFY(m_bridge.waitForFinished(5000));
        QCOMPARE(m_bridge.exitCode(), 0);
    }

    // The user went on while the engine thought: only the newer position is answered.
    void aNewerHandOffReplacesTheOneTheEngineThinksAbout() {
        // With the "sleep" script the engine is still busy with the first position, one move, when
        // the newer one of three moves arrives.
        startBridge(scripted("sleep"));
        GameState first;
        first.boardSize = 9;
        first.externalColour = Colour::White;
        MakeMove(first, {3, 3}, 0, MoveSource::LocalUser);
        GameState newer = first;
        MakeMove(newer, {5, 5}, 1, MoveSource::LocalUser);
        MakeMove(newer, {4, 4}, 2, MoveSource::LocalUser);
        // The single answer carries "3", the newer position's move number.
        QCOMPARE(LinesOf(handOff(first, nullptr, &newer)), (std::vector<std::string>{"A01", "3"}));
        QSignalSpy more(&m_kestrow, &PokeServer::poked);
        // No second poke within 500 ms shows that the first hand-off got no answer of its own.
        QVERIFY(!more.wait(500));
    }

    void aSecondBridgeLeavesTheFirstServing() {
        // With an empty script the engine plays its first empty point, A01 on this 5x5 board.
        startBridge(scripted(""));
        GameState game;
        game.boardSize = 5;
        game.externalColour = Colour::White;
        MakeMove(game, {3, 3}, 0, MoveSource::LocalUser);
        QCOMPARE(LinesOf(handOff(game)), (std::vector<std::string>{"A01", "1"}));
        QProcess second;
        second.start(KESTROW_GTP_PATH, scripted(""));
        QVERIFY(second.waitForFinished(5000));
        // The second bridge must exit with code 1 and name GAME1 on its error stream, while the
        // first goes on answering.
        QCOMPARE(second.exitCode(), 1);
        QVERIFY(second.readAllStandardError().contains("GAME1"));
        QCOMPARE(LinesOf(handOff(game)), (std::vector<std::string>{"A01", "1"}));
    }

    void aWholeGameAgainstGnuGo() {
        QString gnugo = QStandardPaths::findExecutable("gnugo");
        if (gnugo.isEmpty()) {
            gnugo = QStandardPaths::findExecutable("gnugo", {"/usr/games"});
        }
        if (gnugo.isEmpty()) {
            QSKIP("GNU Go is not installed (apt-get install gnugo)");
        }
        // --verbose makes the bridge log each answer with the engine's genmove time, which is read
        // back after the game.
        startBridge({"--engine", gnugo + " --mode gtp --level 1", "--verbose"});
        GameState game;
        game.boardSize = 9;
        game.externalPlayer = true;
        game.externalColour = Colour::White;
        // A right turn followed by a top-bottom mirror gives a view that differs from the record
        // in both axes.
        ApplyOrientationCommand(game, OrientationCommand::Right90);
        ApplyOrientationCommand(game, OrientationCommand::MirrorTopBottom);
        GameHost host(game);
        std::mt19937 random(11);
        std::vector<double> handOffToPlayedMs;
        while (game.currentMove < 300 && !(test::Passed(game, game.currentMove) &&
                                           test::Passed(game, game.currentMove - 1))) {
            test::PlayRandomMove(game, random);
            QElapsedTimer sinceHandOff;
            const std::vector<std::string> lines = LinesOf(handOff(game, &sinceHandOff));
            QVERIFY2(!lines.empty(), "no answer");
            // Reset before each dispatch, so a true left over from the previous move cannot pass
            // this one.
            host.played = false;
            DispatchReceivedPoke(lines, host);
            // nsecsElapsed over 1e6 keeps fractions of a millisecond.
            handOffToPlayedMs.push_back(static_cast<double>(sinceHandOff.nsecsElapsed()) / 1e6);
            QVERIFY2(!host.resigned, "GNU Go resigned");
            QVERIFY2(host.played, ("move refused: " + lines[0]).c_str());
        }
        QVERIFY(test::Passed(game, game.currentMove) && test::Passed(game, game.currentMove - 1));
        // The bridge's log names the engine's own genmove time of every answer.
        std::vector<double> overheadMs;
        for (const QByteArray& line : m_bridge.readAllStandardError().split('\n')) {
            const qsizetype at = line.indexOf(", genmove ");
            if (line.startsWith("-- answered") && at >= 0 &&
                overheadMs.size() < handOffToPlayedMs.size()) {
                // Skipping the 10 characters of ", genmove " leaves the time as the first word; ",
                // genmove 12.5 ms" gives 12.5.
                const double genmove = line.mid(at + 10).split(' ').front().toDouble();
                // Log lines are matched to the timings in order, and the size check stops extra
                // log lines from running past the timings.
                overheadMs.push_back(handOffToPlayedMs[overheadMs.size()] - genmove);
            }
        }
        QCOMPARE(overheadMs.size(), handOffToPlayedMs.size());
        // Once sorted, index size/2 is the median (index 20 of 41 answers) and back() is the
        // slowest.
        std::sort(overheadMs.begin(), overheadMs.end());
        qInfo(
            "%zu answers from GNU Go; hand-off to the answer played, less genmove: median %.2f "
            "ms, slowest %.2f ms",
            overheadMs.size(), overheadMs[overheadMs.size() / 2], overheadMs.back());
        // The bridge's memory is read from /proc; where that file cannot be opened, for instance
        // outside Linux, nothing is printed.
        QFile status(QString("/proc/%1/status").arg(m_bridge.processId()));
        if (status.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : status.readAll().split('\n')) {
                if (line.startsWith("VmHWM") || line.startsWith("VmRSS")) {
                    qInfo("kestrow-gtp %s", line.simplified().constData());
                }
            }
        }
    }
};

}  // namespace kestrow

// Runs the tests with a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(kestrow::GtpProgramTest)
#include "gtp_program_test.moc"
