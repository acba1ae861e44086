// One GTP engine as a child process kept for the session: started on demand, asked one command
// at a time with a time limit, and started again after it died or misbehaved.
#pragma once

#include <QProcess>
#include <QStringList>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace kestrow {

// "PROGRAM ARGS; GTP COMMAND; GTP COMMAND": the engine's command line, then the GTP commands
// sent after every start (komi, rules, time settings).
struct EngineCommand {
    QString program;
    QStringList arguments;
    std::vector<std::string> setupCommands;
};

// Nothing when the text names no program.
std::optional<EngineCommand> ParseEngineCommand(const std::string& text);

// The text for messages and logs: the program and its arguments.
std::string DescribeEngine(const EngineCommand& command);

struct GtpReply {
    enum class Status { Ok, Failure, NotRunning, Died, TimedOut, Garbage };
    Status status = Status::NotRunning;
    std::string text;     // the reply after "=" or "?", or what went wrong
    std::string command;  // the command it answers
    bool ok() const { return status == Status::Ok; }
};

class GtpEngine {
  public:
    // log, when given, receives the GTP conversation.
    GtpEngine(EngineCommand command, std::ostream* log);
    ~GtpEngine();
    GtpEngine(const GtpEngine&) = delete;
    GtpEngine& operator=(const GtpEngine&) = delete;

    // Starts the engine unless it runs and sends the set-up commands; the message on failure.
    std::optional<std::string> ensureStarted(int timeoutMs);

    // One command and its reply. Anything but a reply or a failure stops the engine, so that
    // the next ensureStarted starts it afresh.
    GtpReply send(const std::string& command, int timeoutMs);

    // Several commands at once; the first reply that is not a success, else the last reply.
    // Each reply has its own time limit.
    GtpReply sendAll(const std::vector<std::string>& commands, int timeoutMs);

    bool running() const;
    void stop();

    // Counts the starts, so that a caller can tell a fresh engine from the one it talked to.
    int starts() const { return m_starts; }

  private:
    GtpReply readReply(int timeoutMs);
    std::optional<std::string> readReplyLine(int timeoutMs, GtpReply::Status& status);

    EngineCommand m_command;
    std::ostream* m_log;
    std::unique_ptr<QProcess> m_process;
    QByteArray m_pending;
    int m_starts = 0;
};

}  // namespace kestrow
