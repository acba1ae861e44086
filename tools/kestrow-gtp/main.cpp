// kestrow-gtp (installed as "Game1"): the "Game" player of Kestrow, played by a GTP engine.
#include <fcntl.h>
#include <unistd.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <iostream>

#include "bridge.h"
#include "bridge_service.h"
#include "text/forms.h"
#include "ui/core/settings.h"

namespace {

// Exit code 1 (kExitFailed) is for a service or signal pipe that could not be set up. Exit code 2
// (kExitUsage) is for a bad command line, engine command, komi or timeout.
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

// SIGTERM and SIGINT end the event loop through a pipe, so that the engine is stopped cleanly.
int g_signalPipe[2] = {-1, -1};

// Runs as a signal handler, so it only writes one byte to the pipe's write end. The notifier on
// the read end then quits the event loop outside signal context. The byte's value carries no
// meaning; only its arrival does.
void onSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(g_signalPipe[1], &byte, 1);
}

// Prefixes the program name and hands back the code, so callers can write "return Fail(...)".
int Fail(const std::string& message, int code) {
    std::cerr << "Game1: " << message << std::endl;
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace kestrow;
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("Game1");

    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Kestrow の「Game」の対局者を GTP の思考エンジンが打ちます。\n"
        "思考エンジンは --engine、なければ利用者フォルダの Game1.ini の Engine= で指定します\n"
        "（「コマンド 引数; GTPコマンド; …」、既定は gnugo --mode gtp --level 10）。");
    parser.addHelpOption();
    const QCommandLineOption engineOption(
        "engine", "思考エンジンのコマンド。「;」の後に起動のたびに送る GTP コマンド。", "CMD");
    const QCommandLineOption komiOption("komi", "思考エンジンに伝えるコミ。", "KOMI");
    const QCommandLineOption timeoutOption("timeout", "一手の思考を待つ秒数（既定 120）。",
                                           "SECONDS", "120");
    const QCommandLineOption verboseOption("verbose", "GTP のやり取りを標準エラーに出します。");
    parser.addOptions({engineOption, komiOption, timeoutOption, verboseOption});
    // A parse failure, such as an unknown option or a missing value, ends with Qt's own error text
    // and exit code 2.
    if (!parser.parse(app.arguments())) {
        return Fail(parser.errorText().toStdString(), kExitUsage);
    }
    if (parser.isSet("help")) {
        std::cout << parser.helpText().toStdString();
        return 0;
    }

    // --engine wins over the settings file. The settings reader gets standard error for its own
    // messages.
    const std::string commandText = parser.isSet(engineOption)
                                        ? parser.value(engineOption).toStdString()
                                        : EngineCommandFromSettings(UserFolder(), std::cerr);
    // An empty optional here means no engine command could be formed from the text, and the run
    // ends with exit code 2.
    std::optional<EngineCommand> command = ParseEngineCommand(commandText);
    if (!command) {
        return Fail("思考エンジンのコマンドがありません", kExitUsage);
    }
    if (parser.isSet(komiOption)) {
        bool number = false;
        const QString komi = parser.value(komiOption);
        komi.toDouble(&number);
        if (!number) {
            return Fail("コミ '" + komi.toStdString() + "' は数ではありません", kExitUsage);
        }
        command->setupCommands.insert(command->setupCommands.begin(), "komi " + komi.toStdString());
    }
    BridgeTimeouts timeouts;
    // A value that is not a number becomes 0 and fails the range check below. The upper limit of
    // 86400 seconds is one day. For example, "--timeout 120" gives genmoveMs 120000.
    const int seconds = IntOrDefault(parser.value(timeoutOption).toStdString(), 0);
    if (seconds < 1 || seconds > 86400) {
        return Fail("--timeout には 1 から 86400 までの秒数を指定してください", kExitUsage);
    }
    timeouts.genmoveMs = seconds * 1000;

    // A null log means no GTP trace. The same pointer goes to both the engine and the service.
    std::ostream* log = parser.isSet(verboseOption) ? &std::cerr : nullptr;
    GtpEngine engine(*command, log);
    Bridge bridge(engine, timeouts, std::cerr);
    BridgeService service(bridge, std::cerr, log);
    // listen returns a message only when the service cannot be offered, and that ends the run with
    // exit code 1.
    if (const std::optional<std::string> refused = service.listen()) {
        return Fail(*refused, kExitFailed);
    }
    service.onKestrowGone([&app] { app.quit(); });

    // O_CLOEXEC keeps both pipe descriptors out of any program started with exec.
    if (pipe2(g_signalPipe, O_CLOEXEC) != 0) {
        return Fail("シグナル用のパイプを作れません", kExitFailed);
    }
    QSocketNotifier notifier(g_signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, &app, [&app] { app.quit(); });
    // The handlers are installed only after the pipe exists, so a handler never writes to
    // descriptor -1.
    std::signal(SIGTERM, onSignal);
    std::signal(SIGINT, onSignal);
    if (log) {
        *log << "-- serving GAME1 with " << DescribeEngine(*command) << std::endl;
    }
    // When exec returns, the locals are destroyed in reverse order: notifier, service, bridge,
    // engine, then app.
    return app.exec();
}
