// kestrow-poke: the poke channel on the command line. It pokes its standard input to a service,
// serves a service and prints every poke it receives, or asks a service for an item's text; it
// stands in for the communication program in tests and bridges Kestrow to a user's own tools.
#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "link/poke_conversation.h"
#include "link/poke_server.h"
#include "link/poke_text.h"
#include "records/record_text.h"
#include "text/cp932.h"

namespace kestrow {
namespace {

// Exit code 0 is for success, 1 for a failed conversation or bad input, and 2 for a bad command
// line.
constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;
// How long send and request wait for the server's answer.
constexpr int kAnswerTimeoutMs = 5000;

// Printed after every usage error, and on its own for a lone --help or -h.
constexpr const char* kUsage =
    "使い方:\n"
    "  kestrow-poke send SERVICE [--topic T] [--item I] [--raw]\n"
    "      標準入力（UTF-8、改行は LF か CR LF）を CP932 の 1 回のポークとして送ります\n"
    "      （--raw はバイトをそのまま送ります）。\n"
    "  kestrow-poke serve SERVICE [--topic T] [--reply-file F] [--raw]\n"
    "      SERVICE を受け付け、届いたポークを 1 件ずつ表示します（--raw はバイトを\n"
    "      エスケープして表示します）。要求には F の内容で答えます。SIGTERM か SIGINT "
    "で終わります。\n"
    "  kestrow-poke request SERVICE [--topic T] [--item I] [--raw]\n"
    "      項目の内容を表示します。\n"
    "既定のトピックは DdeServerConv1、項目は DdeServerItem1 です。\n";

// topicGiven records whether --topic appeared at all. This lets serve tell an explicit topic from
// the default, even when the value given equals the default.
struct Options {
    std::string command;
    std::string service;
    std::string topic{kLinkTopic};
    std::string item{kLinkItem};
    std::optional<std::string> replyFile;
    bool raw = false;
    bool topicGiven = false;
};

// Prints the message and then the whole usage text. parseOptions ignores the returned code and
// returns nullopt instead.
int usageError(const std::string& message) {
    std::cerr << message << "\n" << kUsage;
    return kExitUsage;
}

int failure(const std::string& message) {
    std::cerr << "kestrow-poke: " << message << "\n";
    return kExitFailed;
}

std::string toUtf8(const QString& text) {
    return text.toUtf8().toStdString();
}

// Parses the command line; nullopt after printing the usage error.
std::optional<Options> parseOptions(const std::vector<std::string>& arguments) {
    Options options;
    std::vector<std::string> positional;
    // The map points at the fields of options, so one branch below stores either --topic or
    // --item.
    const std::map<std::string, std::string*> valued = {{"--topic", &options.topic},
                                                        {"--item", &options.item}};
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--raw") {
            options.raw = true;
        } else if (valued.count(argument) != 0 || argument == "--reply-file") {
            // An option given as the last word has no value and is a usage error.
            if (i + 1 >= arguments.size()) {
                usageError(argument + " には値が要ります。");
                return std::nullopt;
            }
            const std::string& value = arguments[++i];
            if (argument == "--reply-file") {
                options.replyFile = value;
            } else {
                *valued.at(argument) = value;
                // Only --topic sets topicGiven. A repeated option keeps its last value.
                options.topicGiven = options.topicGiven || argument == "--topic";
            }
        } else if (argument.rfind("--", 0) == 0) {
            usageError("知らないオプションです: " + argument);
            return std::nullopt;
        } else {
            positional.push_back(argument);
        }
    }
    // Exactly two positional words are required: the command and the service. For example, "send"
    // alone fails as a wrong count, and no words at all fails as a missing command.
    if (positional.size() != 2) {
        usageError(positional.empty() ? "コマンドがありません。" : "引数の数が違います。");
        return std::nullopt;
    }
    options.command = positional[0];
    options.service = positional[1];
    const bool known =
        options.command == "send" || options.command == "serve" || options.command == "request";
    if (!known) {
        usageError("知らないコマンドです: " + options.command);
        return std::nullopt;
    }
    // --reply-file is accepted by the loop for every command and is rejected here unless the
    // command is serve.
    if (options.replyFile && options.command != "serve") {
        usageError("--reply-file は serve だけのオプションです。");
        return std::nullopt;
    }
    return options;
}

// Bytes as one line: printable ASCII as it is, "\\", "\r", "\n", "\0" and "\xHH" for the rest.
std::string escaped(std::string_view bytes) {
    // Worked example: the bytes 'A', 0x1B, 0x82 become "A\x1B\x82". For 0x82, the high nibble 8
    // and the low nibble 2 index kHex. A tab comes out as "\x09".
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\0') {
            out += "\\0";
        } else if (byte >= 0x20 && byte < 0x7F) {
            out += c;
        } else {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        }
    }
    return out;
}

// Text as a poke's data (CP932, CR LF after every line, a final NUL), or its bytes as they are.
// nullopt after a message when the text is not UTF-8 or holds a character CP932 lacks.
std::optional<std::string> dataOfText(const std::string& text, bool raw) {
    // Raw data is returned untouched, with no UTF-8 or CP932 check. Only the caller's size check
    // applies to it.
    if (raw) {
        return text;
    }
    if (!IsValidUtf8(text)) {
        failure("入力が UTF-8 のテキストではありません（--raw でバイトのまま送れます）。");
        return std::nullopt;
    }
    // The encoding result is used only as a check. The data itself is built by PokeData from the
    // split lines.
    if (const Cp932Encoding encoding = Utf8ToCp932(text); !encoding.ok()) {
        failure("文字 " + encoding.unencodable + " は CP932 にないので送れません。");
        return std::nullopt;
    }
    return PokeData(SplitLines(text));
}

// What a poke or an answer prints: a head line, then its lines (or its escaped bytes).
void printData(const std::string& head, const QByteArray& data, bool raw) {
    // The head line carries a count: bytes in raw mode, lines otherwise. For example, raw data
    // "ab" prints "HEAD 2 bytes" and then "ab".
    const std::string_view bytes(data.constData(), static_cast<size_t>(data.size()));
    std::string out;
    if (raw) {
        out = head + " " + std::to_string(bytes.size()) + " bytes\n" + escaped(bytes) + "\n";
    } else {
        const std::vector<std::string> lines = PokeLines(bytes);
        out = head + " " + std::to_string(lines.size()) + " lines\n";
        for (const std::string& line : lines) {
            out += line + "\n";
        }
    }
    // The explicit flush makes each poke appear at once, even when stdout is a pipe.
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fflush(stdout);
}

int send(QCoreApplication& app, const Options& options) {
    // Reads standard input to end of file before any connection is tried.
    const std::string input{std::istreambuf_iterator<char>(std::cin),
                            std::istreambuf_iterator<char>()};
    const std::optional<std::string> data = dataOfText(input, options.raw);
    if (!data) {
        return kExitFailed;
    }
    // The limit depends on the item name, so the same data can fit under one item and not another.
    if (data->size() > MaxFrameData(options.item)) {
        return failure("ポークが大きすぎます（" + std::to_string(data->size()) + " バイト、" +
                       std::to_string(MaxFrameData(options.item)) + " バイトまで）。");
    }
    PokeConversation conversation;
    const QString item = QString::fromStdString(options.item);
    // This default message stays in place when the timeout ends the loop.
    std::string error = options.service + " から答えがありません。";
    // The poke is followed by a request: its answer tells that the server has taken the poke.
    QObject::connect(&conversation, &PokeConversation::opened, &app, [&] {
        conversation.poke(item, QByteArray(data->data(), static_cast<qsizetype>(data->size())));
        conversation.request(item);
    });
    QObject::connect(&conversation, &PokeConversation::answered, &app, [&] { app.exit(kExitOk); });
    QObject::connect(&conversation, &PokeConversation::failed, &app, [&](const QString& reason) {
        error = toUtf8(reason);
        app.exit(kExitFailed);
    });
    QObject::connect(&conversation, &PokeConversation::closed, &app, [&] {
        error = options.service + " が会話を閉じました。";
        app.exit(kExitFailed);
    });
    // A server that takes the conversation and never answers does not hold the sender for ever.
    QTimer::singleShot(kAnswerTimeoutMs, &app, [&] { app.exit(kExitFailed); });
    // The zero-delay timer defers open until app.exec is running, so every signal of the
    // conversation reaches the lambdas above inside the loop.
    QTimer::singleShot(0, &app, [&] {
        conversation.open(QString::fromStdString(options.service),
                          QString::fromStdString(options.topic));
    });
    // The first exit call decides the code; later events no longer matter. On any code other than
    // 0, failure prints the last message stored in error.
    const int code = app.exec();
    conversation.close();
    return code == kExitOk ? kExitOk : failure(error);
}

// The same event pattern as send, but with no poke: opened triggers a request for the item, and
// answered prints the data and exits with code 0.
int request(QCoreApplication& app, const Options& options) {
    PokeConversation conversation;
    std::string error = options.service + " から答えがありません。";
    QObject::connect(&conversation, &PokeConversation::opened, &app,
                     [&] { conversation.request(QString::fromStdString(options.item)); });
    QObject::connect(&conversation, &PokeConversation::answered, &app,
                     [&](const QString&, const QByteArray& data) {
                         if (options.raw) {
                             // In raw mode, the whole answer is printed as a single escaped line.
                             const std::string bytes = escaped(data.toStdString()) + "\n";
                             std::fwrite(bytes.data(), 1, bytes.size(), stdout);
                         } else {
                             for (const std::string& line : PokeLines(data.toStdString())) {
                                 std::cout << line << "\n";
                             }
                         }
                         std::cout.flush();
                         app.exit(kExitOk);
                     });
    QObject::connect(&conversation, &PokeConversation::failed, &app, [&](const QString& reason) {
        error = toUtf8(reason);
        app.exit(kExitFailed);
    });
    // A close before the answer keeps the default message in error.
    QObject::connect(&conversation, &PokeConversation::closed, &app,
                     [&] { app.exit(kExitFailed); });
    QTimer::singleShot(kAnswerTimeoutMs, &app, [&] { app.exit(kExitFailed); });
    QTimer::singleShot(0, &app, [&] {
        conversation.open(QString::fromStdString(options.service),
                          QString::fromStdString(options.topic));
    });
    const int code = app.exec();
    conversation.close();
    return code == kExitOk ? kExitOk : failure(error);
}

// SIGTERM and SIGINT end the event loop through a pipe, so that the server closes cleanly.
int g_signalPipe[2] = {-1, -1};

// Writes one byte to the pipe. The notifier in serve turns that byte into an ordinary exit of the
// event loop.
void onSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(g_signalPipe[1], &byte, 1);
}

int serve(QCoreApplication& app, const Options& options) {
    PokeServer server;
    if (options.replyFile) {
        // The reply file's lines are rejoined with "\n" and then encoded like standard input. They
        // always go through the CP932 path, even when --raw is given.
        const RecordFile file = ReadRecordFile(*options.replyFile);
        if (!file.ok()) {
            return failure(file.error);
        }
        std::string text;
        for (const std::string& line : file.lines) {
            text += line + "\n";
        }
        const std::optional<std::string> answer = dataOfText(text, false);
        if (!answer) {
            return kExitFailed;
        }
        // The fixed answer must fit the same frame limit as a poke under that item.
        if (answer->size() > MaxFrameData(options.item)) {
            return failure("--reply-file の内容が大きすぎます。");
        }
        server.setFixedAnswer(QByteArray(answer->data(), static_cast<qsizetype>(answer->size())));
    }
    // An empty QString is passed when --topic was not given, and an explicit topic is passed
    // otherwise.
    const QString topic = options.topicGiven ? QString::fromStdString(options.topic) : QString();
    if (!server.listen(QString::fromStdString(options.service), topic)) {
        return failure(toUtf8(server.errorText()));
    }
    if (pipe2(g_signalPipe, O_CLOEXEC) != 0) {
        return failure("シグナル用のパイプを作れません。");
    }
    QSocketNotifier notifier(g_signalPipe[0], QSocketNotifier::Read);
    // A signal ends serve with exit code 0.
    QObject::connect(&notifier, &QSocketNotifier::activated, &app, [&] { app.exit(kExitOk); });
    std::signal(SIGTERM, onSignal);
    std::signal(SIGINT, onSignal);

    const auto say = [](const std::string& line) {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fflush(stdout);
    };
    QObject::connect(&server, &PokeServer::conversationOpened, &app,
                     [&](const QString& opened) { say("== connect " + toUtf8(opened) + "\n"); });
    QObject::connect(&server, &PokeServer::conversationClosed, &app,
                     [&](const QString& closed) { say("== close " + toUtf8(closed) + "\n"); });
    QObject::connect(&server, &PokeServer::poked, &app,
                     [&](const QString& from, const QString& item, const QByteArray& data) {
                         printData("== poke " + toUtf8(from) + " " + toUtf8(item), data,
                                   options.raw);
                     });
    // This line is written only after listen succeeded, so its arrival on stdout shows that the
    // service is accepting.
    say("== serving " + options.service + "\n");
    const int code = app.exec();
    server.close();
    return code;
}

}  // namespace
}  // namespace kestrow

int main(int argc, char** argv) {
    // --help or -h is honoured only as the sole argument. Anywhere else, "-h" is an ordinary
    // positional word.
    std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h")) {
        std::cout << kestrow::kUsage;
        return kestrow::kExitOk;
    }
    const std::optional<kestrow::Options> options = kestrow::parseOptions(arguments);
    if (!options) {
        return kestrow::kExitUsage;
    }
    // Options are parsed before the application object exists, so a usage error exits 2 without
    // creating it.
    QCoreApplication app(argc, argv);
    if (options->command == "send") {
        return kestrow::send(app, *options);
    }
    if (options->command == "request") {
        return kestrow::request(app, *options);
    }
    // Only send, serve and request pass parseOptions, so any command reaching this line is serve.
    return kestrow::serve(app, *options);
}
