// The engine process: GTP replies are "=" or "?" and text, ended by an empty line; the process
// is read line by line and every wait has a deadline.
#include "gtp_engine.h"

#include <QDeadlineTimer>
#include <QStandardPaths>

namespace kestrow {

namespace {

// A reply line longer than this is not GTP.
constexpr qsizetype kMaxLineBytes = 64 * 1024;

// Returns an empty string for empty or all-whitespace text; for example, " C3 \r" becomes "C3".
std::string Trim(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Debian installs games outside the usual PATH of services.
QString FindProgram(const QString& program) {
    // A name containing a slash is used as a path as given, without checking that it exists.
    if (program.contains('/')) {
        return program;
    }
    QString found = QStandardPaths::findExecutable(program);
    if (found.isEmpty()) {
        // The fallback search looks only in these two folders.
        found = QStandardPaths::findExecutable(program, {"/usr/games", "/usr/local/games"});
    }
    return found;
}

}  // namespace

// The text is split on ';' before quoting is applied, so a semicolon inside quotes still splits
// it. The first part is split by QProcess::splitCommand into the program and its arguments; each
// later non-empty part becomes a set-up command. For example, "gnugo --mode gtp; komi 6.5;
// ;boardsize 19" gives program gnugo, arguments --mode and gtp, and set-up commands "komi 6.5" and
// "boardsize 19".
std::optional<EngineCommand> ParseEngineCommand(const std::string& text) {
    EngineCommand command;
    size_t start = 0;
    bool first = true;
    // Using <= lets a text ending in ';' produce one last empty part, which is skipped. An empty
    // first part returns nothing.
    while (start <= text.size()) {
        const size_t end = std::min(text.find(';', start), text.size());
        const std::string part = Trim(text.substr(start, end - start));
        if (first) {
            const QStringList words = QProcess::splitCommand(QString::fromStdString(part));
            if (words.isEmpty()) {
                return std::nullopt;
            }
            command.program = words.front();
            command.arguments = words.mid(1);
            first = false;
        } else if (!part.empty()) {
            command.setupCommands.push_back(part);
        }
        start = end + 1;
    }
    return command;
}

// The words are joined with plain spaces and no quoting, for messages only.
std::string DescribeEngine(const EngineCommand& command) {
    return (QStringList{command.program} + command.arguments).join(' ').toStdString();
}

GtpEngine::GtpEngine(EngineCommand command, std::ostream* log)
    : m_command(std::move(command)), m_log(log) {}

GtpEngine::~GtpEngine() {
    stop();
}

bool GtpEngine::running() const {
    return m_process && m_process->state() == QProcess::Running;
}

std::optional<std::string> GtpEngine::ensureStarted(int timeoutMs) {
    if (running()) {
        return std::nullopt;
    }
    // Clears what is left of a process that has exited, together with its unread output.
    stop();
    const QString program = FindProgram(m_command.program);
    if (program.isEmpty()) {
        return "思考エンジン " + m_command.program.toStdString() + " が見つかりません";
    }
    m_process = std::make_unique<QProcess>();
    // With a log, the engine's stderr is forwarded to this program's own stderr; without a log it
    // is discarded.
    m_process->setProcessChannelMode(m_log ? QProcess::ForwardedErrorChannel
                                           : QProcess::SeparateChannels);
    if (!m_log) {
        m_process->setStandardErrorFile(QProcess::nullDevice());
    }
    m_process->start(program, m_command.arguments);
    if (!m_process->waitForStarted(timeoutMs)) {
        const std::string reason = m_process->errorString().toStdString();
        stop();
        return "思考エンジン " + DescribeEngine(m_command) + " を起動できません (" + reason + ")";
    }
    // The start is counted before the set-up commands run, so a start whose set-up fails still
    // counts.
    ++m_starts;
    if (m_log) {
        *m_log << "-- started " << DescribeEngine(m_command) << std::endl;
    }
    for (const std::string& setup : m_command.setupCommands) {
        const GtpReply reply = send(setup, timeoutMs);
        if (reply.status == GtpReply::Status::Failure) {
            // Every start fails alike until the settings are mended.
            stop();
            return "思考エンジンが " + setup + " を受け付けません: " + reply.text;
        }
        // Any other failure has already stopped the engine inside sendAll, so only its message is
        // returned.
        if (!reply.ok()) {
            return reply.text;
        }
    }
    return std::nullopt;
}

void GtpEngine::stop() {
    if (!m_process) {
        return;
    }
    // The engine gets 300 ms to obey "quit" before it is killed.
    if (m_process->state() == QProcess::Running) {
        m_process->write("quit\n");
        if (!m_process->waitForFinished(300)) {
            m_process->kill();
            m_process->waitForFinished(1000);
        }
    }
    m_process.reset();
    // Clearing the buffer keeps an old process's bytes from being read as a new process's replies.
    m_pending.clear();
}

// Returns the next line in the buffer, dropping a trailing CR. More than 64 KiB without a newline
// is Garbage. Once the process has ended, its last output is drained once, and a final line
// without a newline counts as Died.
std::optional<std::string> GtpEngine::readReplyLine(int timeoutMs, GtpReply::Status& status) {
    QDeadlineTimer deadline(timeoutMs);
    while (true) {
        const qsizetype end = m_pending.indexOf('\n');
        if (end >= 0) {
            std::string line = m_pending.left(end).toStdString();
            m_pending.remove(0, end + 1);
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            return line;
        }
        if (m_pending.size() > kMaxLineBytes) {
            status = GtpReply::Status::Garbage;
            return std::nullopt;
        }
        if (m_process->state() != QProcess::Running) {
            m_pending += m_process->readAllStandardOutput();
            if (m_pending.indexOf('\n') >= 0) {
                continue;
            }
            status = GtpReply::Status::Died;
            return std::nullopt;
        }
        if (deadline.hasExpired()) {
            status = GtpReply::Status::TimedOut;
            return std::nullopt;
        }
        // The wait is clamped to at least 1 ms, so Qt's -1 (wait forever) is never passed.
        m_process->waitForReadyRead(
            static_cast<int>(std::max<qint64>(1, deadline.remainingTime())));
        m_pending += m_process->readAllStandardOutput();
    }
}

GtpReply GtpEngine::send(const std::string& command, int timeoutMs) {
    return sendAll({command}, timeoutMs);
}

// The commands go out together and the replies are read in order, so that a position of many
// stones costs one round trip rather than one per stone.
GtpReply GtpEngine::sendAll(const std::vector<std::string>& commands, int timeoutMs) {
    if (!running()) {
        return {GtpReply::Status::NotRunning, "思考エンジンが動いていません", {}};
    }
    QByteArray batch;
    for (const std::string& command : commands) {
        if (m_log) {
            *m_log << ">> " << command << std::endl;
        }
        batch += QByteArray::fromStdString(command + "\n");
    }
    // Clearing the buffer stops leftover bytes from earlier commands from being taken as replies
    // to this batch.
    m_pending.clear();
    m_process->write(batch);
    // The result is the first "?" reply if any, otherwise the last "=" reply. For replies "=",
    // "?", "=", the "?" is returned with its command. Every reply is still read, so none is left
    // in the buffer.
    GtpReply first{GtpReply::Status::Ok, {}, {}};
    for (const std::string& command : commands) {
        GtpReply reply = readReply(timeoutMs);
        reply.command = command;
        if (reply.status == GtpReply::Status::Ok || reply.status == GtpReply::Status::Failure) {
            if (first.ok()) {
                first = std::move(reply);
            }
            continue;
        }
        // Any other status stops the engine and returns at once, and stop drops the unread
        // replies. Seconds use integer division, so a 500 ms timeout is reported as 0.
        const std::string engine = DescribeEngine(m_command);
        switch (reply.status) {
            case GtpReply::Status::Died:
                reply.text = "思考エンジン " + engine + " が終了しました (" + command + ")";
                break;
            case GtpReply::Status::TimedOut:
                reply.text = "思考エンジン " + engine + " が " + std::to_string(timeoutMs / 1000) +
                             " 秒以内に応答しません (" + command + ")";
                break;
            default:
                reply.text = "思考エンジン " + engine +
                             " の応答が GTP ではありません: " + reply.text.substr(0, 80);
                reply.status = GtpReply::Status::Garbage;
                break;
        }
        stop();
        return reply;
    }
    return first;
}

GtpReply GtpEngine::readReply(int timeoutMs) {
    GtpReply reply;
    bool header = false;
    QDeadlineTimer deadline(timeoutMs);
    while (true) {
        GtpReply::Status status = GtpReply::Status::Ok;
        const std::optional<std::string> line =
            readReplyLine(static_cast<int>(std::max<qint64>(0, deadline.remainingTime())), status);
        if (!line) {
            reply.status = status;
            return reply;
        }
        if (m_log) {
            *m_log << "<< " << *line << std::endl;
        }
        if (!header) {
            // Blank lines before the header are skipped.
            if (Trim(*line).empty()) {
                continue;
            }
            const char mark = (*line)[0];
            if (mark != '=' && mark != '?') {
                reply.status = GtpReply::Status::Garbage;
                reply.text = *line;
                return reply;
            }
            header = true;
            reply.status = mark == '=' ? GtpReply::Status::Ok : GtpReply::Status::Failure;
            size_t text = 1;
            // Digits after the mark are the GTP command id and are dropped, so "=42 C3" gives the
            // text "C3".
            while (text < line->size() && std::isdigit(static_cast<unsigned char>((*line)[text]))) {
                ++text;
            }
            reply.text = Trim(line->substr(text));
            continue;
        }
        // A blank or whitespace-only line ends the reply; earlier lines are joined with newlines.
        if (Trim(*line).empty()) {
            return reply;
        }
        reply.text += "\n" + *line;
    }
}

}  // namespace kestrow
