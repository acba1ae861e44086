// The poke channel with real sockets and real processes: PokeServer and PokeConversation in this
// process, kestrow-poke as the other side.
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>

#include "link/frame.h"
#include "link/poke_conversation.h"
#include "link/poke_server.h"
#include "link/poke_text.h"
#include "link/socket_folder.h"

namespace kestrow {

// m_runtime stands in for XDG_RUNTIME_DIR for the whole run. folder() is the socket folder that
// listen creates under it, which is why its permissions can be checked after listen.
class ChannelTest : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir m_runtime;

    std::filesystem::path folder() const {
        return std::filesystem::path(m_runtime.path().toStdString()) / "kestrow-dde";
    }

    // kestrow-poke with the arguments; standard input written and closed.
    static QByteArray runPoke(const QStringList& arguments, const QByteArray& input = {},
                              int* exitCode = nullptr, QByteArray* errors = nullptr) {
        QProcess process;
        // KESTROW_POKE_PATH comes from the build and names the tool under test.
        process.start(QStringLiteral(KESTROW_POKE_PATH), arguments);
        process.write(input);
        process.closeWriteChannel();
        // The server under test lives in this process: keep its events running meanwhile.
        QElapsedTimer timer;
        timer.start();
        // A plain blocking wait would stall the in-process server, which could then never accept
        // the tool's connection. So events run in 20 ms slices between short waits, up to 10 s in
        // all.
        while (process.state() != QProcess::NotRunning && timer.elapsed() < 10000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            process.waitForFinished(10);
        }
        if (exitCode != nullptr) {
            *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        }
        if (errors != nullptr) {
            *errors = process.readAllStandardError();
        }
        return process.readAllStandardOutput();
    }

    // `kestrow-poke serve` started and ready.
    static void startServe(QProcess& process, const QStringList& arguments) {
        process.start(QStringLiteral(KESTROW_POKE_PATH), QStringList{"serve"} + arguments);
        // serve prints a first line starting "== serving" once it listens; tests connect only
        // after that.
        QVERIFY(process.waitForReadyRead(5000));
        QVERIFY(process.readLine().startsWith("== serving"));
    }

    // Output of `kestrow-poke serve` until it holds `count` lines after what was read before.
    static QList<QByteArray> readLines(QProcess& process, int count) {
        QList<QByteArray> lines;
        QElapsedTimer timer;
        timer.start();
        // Stops after 5 s even if fewer lines came, so callers use value(), which yields an empty
        // array for a missing index.
        while (lines.size() < count && timer.elapsed() < 5000) {
            if (!process.canReadLine()) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
                process.waitForReadyRead(20);
                continue;
            }
            // chopped(1) drops the trailing newline.
            lines.append(process.readLine().chopped(1));
        }
        return lines;
    }

    static void stopServe(QProcess& process) {
        process.terminate();
        QVERIFY(process.waitForFinished(5000));
        // terminate sends SIGTERM, and serve must still end normally with code 0.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
    }

    // A raw client that connects to the service's socket, writes bytes and reports whether the
    // server cut it off.
    bool serverCutsOff(const QString& service, const QByteArray& bytes) {
        QLocalSocket socket;
        socket.connectToServer(QString::fromStdString((folder() / service.toStdString()).string()));
        if (!socket.waitForConnected(2000)) {
            return false;
        }
        socket.write(bytes);
        socket.flush();
        QElapsedTimer timer;
        timer.start();
        while (socket.state() == QLocalSocket::ConnectedState && timer.elapsed() < 3000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            if (socket.state() == QLocalSocket::ConnectedState) {
                socket.waitForDisconnected(10);
            }
        }
        return socket.state() == QLocalSocket::UnconnectedState;
    }

  private slots:
    void initTestCase() {
        QVERIFY(m_runtime.isValid());
        // Owner-only access, as a real runtime directory has, so the socket folder made inside it
        // is not refused.
        QVERIFY(QFile::setPermissions(m_runtime.path(), QFileDevice::ReadOwner |
                                                            QFileDevice::WriteOwner |
                                                            QFileDevice::ExeOwner));
        // Set once, so every server, conversation and child process in later tests uses the
        // temporary folder.
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toUtf8());
    }

    void sendDeliversOnePokeInCp932WithCrLf() {
        PokeServer server;
        QVERIFY2(server.listen("Kestrow", QString::fromUtf8(kLinkTopic)),
                 qPrintable(server.errorText()));
        // The socket folder made by listen must be readable, writable and searchable by its owner
        // alone.
        QCOMPARE(std::filesystem::status(folder()).permissions() & std::filesystem::perms::all,
                 std::filesystem::perms::owner_all);
        QSignalSpy pokes(&server, &PokeServer::poked);
        int code = -1;
        // Input mixes LF and CR LF. The delivered poke has every line end as CR LF plus a final
        // zero byte: 6 + 4 + 3 + 3 + 7 + 1 = 24 bytes. The length is given explicitly because the
        // zero would otherwise end the literal.
        runPoke({"send", "Kestrow"}, "Data\n16\r\n4\n1\n29:40\n", &code);
        QCOMPARE(code, 0);
        // kestrow-poke ends only after the server has taken the poke.
        QCOMPARE(pokes.count(), 1);
        QCOMPARE(pokes[0][0].toString(), QString::fromUtf8(kLinkTopic));
        QCOMPARE(pokes[0][1].toString(), QString::fromUtf8(kLinkItem));
        QCOMPARE(pokes[0][2].toByteArray(), QByteArray("Data\r\n16\r\n4\r\n1\r\n29:40\r\n\0", 24));

        runPoke({"send", "Kestrow"}, "投了\n\n", &code);
        QCOMPARE(pokes.count(), 2);
        // The non-ASCII text is re-encoded. Its 4 bytes are followed by two CR LF pairs and the
        // zero byte, making 9.
        QCOMPARE(pokes[1][2].toByteArray(), QByteArray("\x93\x8A\x97\xB9\r\n\r\n\0", 9));

        // --raw passes the bytes, zero included, unchanged with no added zero, and the server
        // keeps them as the item's data.
        runPoke({"send", "Kestrow", "--raw"}, QByteArray("\xFF\x00\x01", 3), &code);
        QCOMPARE(pokes[2][2].toByteArray(), QByteArray("\xFF\x00\x01", 3));
        QCOMPARE(server.itemData(QString::fromUtf8(kLinkItem)), QByteArray("\xFF\x00\x01", 3));
    }

    void requestPrintsTheItemText() {
        PokeServer server;
        QVERIFY(server.listen("Kestrow"));
        server.setItemData(QString::fromUtf8(kLinkItem),
                           QByteArray::fromStdString(InitialServerItemData()));
        // request turns the stored CR LF lines back into LF lines without the zero. The second
        // round trip shows non-ASCII text coming back as the same UTF-8.
        QCOMPARE(runPoke({"request", "Kestrow"}), QByteArray("RTIn\n0\n"));
        runPoke({"send", "Kestrow"}, "Who\nGCA01234 山田\n");
        QCOMPARE(QString::fromUtf8(runPoke({"request", "Kestrow"})),
                 QStringLiteral("Who\nGCA01234 山田\n"));
    }

    void sendFailsWhenNobodyServes() {
        int code = -1;
        QByteArray errors;
        // Exit 1 with the service named when nobody serves it. Exit 2 for an unknown option. Exit
        // 1 with a message mentioning UTF-8 when the input is not valid UTF-8.
        runPoke({"send", "NOBODY"}, "Open\n\n", &code, &errors);
        QCOMPARE(code, 1);
        QVERIFY(errors.contains("NOBODY"));
        runPoke({"send", "NOBODY", "--bad"}, {}, &code);
        QCOMPARE(code, 2);
        runPoke({"send", "Kestrow"}, "\xFF\n", &code, &errors);
        QCOMPARE(code, 1);
        QVERIFY(errors.contains("UTF-8"));
    }

    void serveShowsTheExactBytesOfAConversation() {
        QProcess serve;
        // With --raw, serve prints each poke escaped. "Kestrow\r\nOpen\r\n\r\n\0" is 7 + 2 + 4 + 2
        // + 2 + 1 = 18 bytes and the RT poke 17, matching the lines checked below.
        startServe(serve, {"PIPOPA", "--raw"});
        PokeConversation conversation;
        QSignalSpy opened(&conversation, &PokeConversation::opened);
        conversation.open("PIPOPA", QString::fromUtf8(kLinkTopic));
        // Pokes made while the conversation is being opened go out once it is.
        QVERIFY(conversation.poke(QString::fromUtf8(kLinkItem),
                                  QByteArray::fromStdString(SendToLinkData("Open", ""))));
        QVERIFY(opened.wait(5000));
        conversation.poke(QString::fromUtf8(kLinkItem),
                          QByteArray::fromStdString(SendToLinkData("RT", "1")));
        const QList<QByteArray> lines = readLines(serve, 5);
        QCOMPARE(lines.value(0), QByteArray("== connect DdeServerConv1"));
        QCOMPARE(lines.value(1), QByteArray("== poke DdeServerConv1 DdeServerItem1 18 bytes"));
        QCOMPARE(lines.value(2), QByteArray("Kestrow\\r\\nOpen\\r\\n\\r\\n\\0"));
        QCOMPARE(lines.value(3), QByteArray("== poke DdeServerConv1 DdeServerItem1 17 bytes"));
        QCOMPARE(lines.value(4), QByteArray("Kestrow\\r\\nRT\\r\\n1\\r\\n\\0"));
        conversation.close();
        QCOMPARE(readLines(serve, 1).value(0), QByteArray("== close DdeServerConv1"));
        stopServe(serve);
    }

    void serveAnswersRequestsFromTheReplyFile() {
        QTemporaryDir dir;
        const QString reply = dir.filePath("reply.txt");
        QFile file(reply);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("RTIn\n1\n");
        file.close();
        QProcess serve;
        startServe(serve, {"GAME1", "--reply-file", reply});
        // request --raw prints the reply file's lines with CR LF and the zero shown escaped, then
        // a newline.
        QCOMPARE(runPoke({"request", "GAME1", "--raw"}), QByteArray("RTIn\\r\\n1\\r\\n\\0\n"));
        stopServe(serve);
    }

    void partnerClosingIsReported() {
        QProcess serve;
        startServe(serve, {"PIPOPA"});
        PokeConversation conversation;
        QSignalSpy opened(&conversation, &PokeConversation::opened);
        QSignalSpy closed(&conversation, &PokeConversation::closed);
        conversation.open("PIPOPA", QString::fromUtf8(kLinkTopic));
        QVERIFY(opened.wait(5000));
        // Ending serve closes the socket; the conversation then reports closed, and later pokes
        // return false.
        stopServe(serve);
        QVERIFY(closed.wait(5000));
        QVERIFY(!conversation.isOpen());
        QVERIFY(!conversation.poke("DdeServerItem1", "x"));
    }

    void serverTellsOfConversationsOpenedAndClosed() {
        PokeServer server;
        QVERIFY(server.listen("Kestrow", QString::fromUtf8(kLinkTopic)));
        QSignalSpy opened(&server, &PokeServer::conversationOpened);
        QSignalSpy closed(&server, &PokeServer::conversationClosed);
        PokeConversation conversation;
        conversation.open("Kestrow", QString::fromUtf8(kLinkTopic));
        QVERIFY(opened.wait(5000));
        conversation.close();
        QVERIFY(closed.wait(5000));
        // After the client closes, the server has no conversations left.
        QCOMPARE(server.conversationCount(), 0);
    }

    void aPeerNamingEverNewItemsIsHeardButNotStored() {
        PokeServer server;
        QVERIFY(server.listen("Kestrow", QString::fromUtf8(kLinkTopic)));
        server.setItemData(QString::fromUtf8(kLinkItem), "RTIn\r\n0\r\n");
        QSignalSpy opened(&server, &PokeServer::conversationOpened);
        QSignalSpy pokes(&server, &PokeServer::poked);
        PokeConversation conversation;
        conversation.open("Kestrow", QString::fromUtf8(kLinkTopic));
        QVERIFY(opened.wait(5000));
        // Thirty-six names more than the server keeps. Every poke still raises poked, but only the
        // early items are stored: item0 holds "0", and the last one reads back empty.
        const int count = static_cast<int>(PokeServer::kMaxItems) + 36;
        for (int i = 0; i < count; ++i) {
            QVERIFY(conversation.poke(QStringLiteral("item%1").arg(i), QByteArray::number(i)));
        }
        QTRY_COMPARE_WITH_TIMEOUT(pokes.count(), count, 5000);
        QCOMPARE(server.itemData(QStringLiteral("item0")), QByteArray("0"));
        QCOMPARE(server.itemData(QStringLiteral("item%1").arg(count - 1)), QByteArray());
        // The items already kept still take new texts.
        QVERIFY(conversation.poke(QString::fromUtf8(kLinkItem), "Open\r\n"));
        QTRY_COMPARE_WITH_TIMEOUT(server.itemData(QString::fromUtf8(kLinkItem)),
                                  QByteArray("Open\r\n"), 5000);
    }

    void wrongTopicIsRefused() {
        PokeServer server;
        QVERIFY(server.listen("Kestrow", QString::fromUtf8(kLinkTopic)));
        PokeConversation conversation;
        QSignalSpy failed(&conversation, &PokeConversation::failed);
        QSignalSpy opened(&server, &PokeServer::conversationOpened);
        // A wrong topic fails on the client side, and the server never reports a conversation.
        conversation.open("Kestrow", "OtherTopic");
        QVERIFY(failed.wait(5000));
        QCOMPARE(opened.count(), 0);
    }

    void sendGivesUpOnAServerThatNeverAnswers() {
        // A bare QLocalServer that accepts but never answers, so send must give up on its own,
        // well under the 10 s runPoke limit, with its error message.
        const SocketFolder socketFolder = PrepareSocketFolder(folder());
        QVERIFY(socketFolder.ok());
        QLocalServer silent;
        QVERIFY(silent.listen(
            QString::fromStdString(ServiceSocketPath(socketFolder.path, "SILENT").string())));
        int code = -1;
        QByteArray errors;
        QElapsedTimer timer;
        timer.start();
        runPoke({"send", "SILENT"}, "Open\n\n", &code, &errors);
        QCOMPARE(code, 1);
        QVERIFY(timer.elapsed() < 9000);
        QVERIFY(
            QString::fromUtf8(errors).contains(QStringLiteral("SILENT から答えがありません。")));
    }

    void garbageAndHugeLengthsAreCutOffAndServingGoesOn() {
        PokeServer server;
        QVERIFY(server.listen("Kestrow"));
        QSignalSpy pokes(&server, &PokeServer::poked);
        // Each of these is sent on a fresh connection. The server must drop the client whether the
        // bytes end early or 100000 more follow.
        const QByteArray oneGigabyte("\x40\x00\x00\x00", 4);
        QVERIFY(serverCutsOff("Kestrow", oneGigabyte));
        QVERIFY(serverCutsOff("Kestrow", oneGigabyte + QByteArray(100000, 'x')));
        QVERIFY(serverCutsOff("Kestrow", "Kestrow\r\nOpen\r\n\r\n"));
        QByteArray noise(4096, '\0');
        for (int i = 0; i < noise.size(); ++i) {
            // Fixed, repeatable bytes that are not a valid frame.
            noise[i] = static_cast<char>((i * 7919) % 251);
        }
        QVERIFY(serverCutsOff("Kestrow", noise));
        // A poke before the conversation is opened is refused as well.
        const std::string poke = *EncodeFrame({FrameKind::Poke, "DdeServerItem1", "x"});
        QVERIFY(serverCutsOff("Kestrow", QByteArray::fromStdString(poke)));
        QCOMPARE(pokes.count(), 0);
        QCOMPARE(server.conversationCount(), 0);

        int code = -1;
        runPoke({"send", "Kestrow"}, "RTIn\n1\n", &code);
        QCOMPARE(code, 0);
        QCOMPARE(pokes.count(), 1);
    }

    void secondServerNeverTakesTheSocket() {
        PokeServer first;
        QVERIFY(first.listen("Kestrow"));
        PokeServer second;
        // While the first server lives, a second listen on the same name fails with OtherOwner,
        // `kestrow-poke serve` exits 1, and the first keeps receiving pokes.
        QVERIFY(!second.listen("Kestrow"));
        QCOMPARE(second.state(), PokeServer::State::OtherOwner);
        QVERIFY(second.errorText().contains("Kestrow"));

        int code = -1;
        QByteArray errors;
        runPoke({"serve", "Kestrow"}, {}, &code, &errors);
        QCOMPARE(code, 1);

        QSignalSpy pokes(&first, &PokeServer::poked);
        runPoke({"send", "Kestrow"}, "NifID\nGCA01234\n", &code);
        QCOMPARE(code, 0);
        QCOMPARE(pokes.count(), 1);
    }

    void staleSocketIsReplaced() {
        QVERIFY(std::filesystem::create_directories(folder()) ||
                std::filesystem::is_directory(folder()));
        const std::string path = (folder() / "Stale").string();
        // A socket file bound and closed with nobody listening; listen must replace it rather than
        // fail. snprintf cuts the path to the size of sun_path.
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
        QCOMPARE(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        close(fd);
        QVERIFY(std::filesystem::exists(path));

        PokeServer server;
        QVERIFY2(server.listen("Stale"), qPrintable(server.errorText()));
        int code = -1;
        runPoke({"send", "Stale"}, "Open\n\n", &code);
        QCOMPARE(code, 0);
    }

    void folderOpenToOthersIsNotUsed() {
        QTemporaryDir dir;
        const std::filesystem::path open = std::filesystem::path(dir.path().toStdString()) / "dde";
        // mkdir's mode is reduced by the umask, so chmod sets 0777 exactly.
        QCOMPARE(mkdir(open.c_str(), 0700), 0);
        QCOMPARE(chmod(open.c_str(), 0777), 0);
        PokeServer server;
        // Listening is refused with State::Refused and a message, and nothing is created in the
        // folder.
        QVERIFY(!server.listen("Kestrow", {}, open));
        QCOMPARE(server.state(), PokeServer::State::Refused);
        QVERIFY(server.errorText().contains(QStringLiteral("他のユーザーにも開かれている")));
        QVERIFY(std::filesystem::is_empty(open));

        PokeConversation conversation;
        QSignalSpy failed(&conversation, &PokeConversation::failed);
        conversation.open("Kestrow", QString::fromUtf8(kLinkTopic), {}, open);
        // The conversation fails at once, inside open, so no wait is needed before counting.
        QCOMPARE(failed.count(), 1);
    }

    void missingProgramIsStartedFromPath() {
        QTemporaryDir bin;
        const QString script = bin.filePath("PiPoPa");
        const QString output = bin.filePath("out");
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Like a real program, it takes a moment before it serves. Its standard channels are
        // its own, so that it holds none of the test's.
        file.write(QByteArray("#!/bin/sh\necho $$ > '") + bin.filePath("pid").toUtf8() +
                   "'\nsleep 0.3\nexec '" + KESTROW_POKE_PATH + "' serve PIPOPA --raw > '" +
                   output.toUtf8() + "' 2>&1 < /dev/null\n");
        file.close();
        QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        const QByteArray oldPath = qgetenv("PATH");
        qputenv("PATH", bin.path().toUtf8() + ":" + oldPath);
        // The program started for the conversation keeps running; it is ended by its own id.
        const auto endStarted = qScopeGuard([&] {
            QFile pid(bin.filePath("pid"));
            if (pid.open(QIODevice::ReadOnly)) {
                ::kill(static_cast<pid_t>(pid.readAll().trimmed().toInt()), SIGTERM);
            }
        });

        PokeConversation conversation;
        QSignalSpy opened(&conversation, &PokeConversation::opened);
        QElapsedTimer timer;
        timer.start();
        // Service and program names differ. open returns at once (checked against 500 ms), the
        // poke is queued, and opened fires only once the program serves.
        conversation.open("PIPOPA", QString::fromUtf8(kLinkTopic), "PiPoPa");
        QVERIFY(timer.elapsed() < 500);  // nothing waits
        conversation.poke(QString::fromUtf8(kLinkItem),
                          QByteArray::fromStdString(SendToLinkData("Open", "")));
        QVERIFY(opened.wait(5000));
        qputenv("PATH", oldPath);
        const auto served = [&] {
            QFile out(output);
            return out.open(QIODevice::ReadOnly) &&
                   out.readAll().contains("Kestrow\\r\\nOpen\\r\\n\\r\\n\\0");
        };
        // QTRY_VERIFY polls until the output file holds the escaped poke.
        QTRY_VERIFY(served());
        conversation.close();
    }

    void programThatDoesNotServeFailsWithinTwoSeconds() {
        QTemporaryDir bin;
        QFile file(bin.filePath("Game1"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A program that exits without serving: failed must come after kStartWaitMs but within a
        // second more.
        file.write("#!/bin/sh\nexit 0\n");
        file.close();
        QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        const QByteArray oldPath = qgetenv("PATH");
        qputenv("PATH", bin.path().toUtf8() + ":" + oldPath);
        PokeConversation conversation;
        QSignalSpy failed(&conversation, &PokeConversation::failed);
        QElapsedTimer timer;
        timer.start();
        conversation.open("GAME1", QString::fromUtf8(kLinkTopic), "Game1");
        QVERIFY(failed.wait(5000));
        qputenv("PATH", oldPath);
        QVERIFY(timer.elapsed() >= PokeConversation::kStartWaitMs);
        QVERIFY(timer.elapsed() < PokeConversation::kStartWaitMs + 1000);

        PokeConversation unknown;
        QSignalSpy unknownFailed(&unknown, &PokeConversation::failed);
        unknown.open("GAME1", QString::fromUtf8(kLinkTopic), "NoSuchProgramAnywhere");
        // For a program that cannot be started, failed may already have fired inside open, so the
        // count is checked before waiting. The message names the program.
        QVERIFY(unknownFailed.count() == 1 || unknownFailed.wait(1000));
        QVERIFY(unknownFailed[0][0].toString().contains("NoSuchProgramAnywhere"));
    }
};

}  // namespace kestrow

// A guiless main gives the core event loop that processEvents and the signal spies rely on.
QTEST_GUILESS_MAIN(kestrow::ChannelTest)
#include "channel_test.moc"
