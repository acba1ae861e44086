/*
 * Drives one client conversation as a small state machine of Closed, Connecting and Open. open
 * checks the service name and prepares the socket folder, then tryConnect builds a fresh socket
 * for each attempt. A refused attempt starts the program once and retries every kRetryIntervalMs
 * until kStartWaitMs have passed since the start. Once connected, a Connect frame naming the topic
 * goes out first, then the queued pokes and requests in their order, and the server's Accept
 * raises opened(). A lost open connection ends in closed() or failed(), depending on whether
 * Accept came, while fail and close stop the retries and drop the socket and the queue.
 */
#include "link/poke_conversation.h"

#include <QLocalSocket>
#include <QProcess>

#include "link/frame_socket.h"

namespace kestrow {
namespace {

std::string toUtf8(const QString& text) {
    return text.toUtf8().toStdString();
}

}  // namespace

// The timer is single-shot, and only connectionFailed starts it again, so retrying stops as soon
// as an attempt connects or the wait runs out.
PokeConversation::PokeConversation(QObject* parent) : QObject(parent) {
    m_retry.setSingleShot(true);
    m_retry.setInterval(kRetryIntervalMs);
    connect(&m_retry, &QTimer::timeout, this, &PokeConversation::tryConnect);
}

// Signals are cut before the socket is closed, so the close cannot reach ended() on an object that
// is being destroyed.
PokeConversation::~PokeConversation() {
    if (m_socket != nullptr) {
        m_socket->disconnect(this);
        m_socket->closeConversation();
    }
}

void PokeConversation::open(const QString& service, const QString& topic, const QString& program,
                            const std::filesystem::path& folderPath) {
    // A conversation that is connecting or open is kept as it is, and the new service, topic and
    // program are ignored.
    if (m_state != State::Closed) {
        return;
    }
    m_service = service;
    m_topic = topic;
    m_program = program;
    // These are reset for each open, so an open after a close may start the program again and must
    // see Accept again.
    m_programStarted = false;
    m_accepted = false;
    m_queued.clear();
    const std::string name = toUtf8(service);
    if (!IsValidServiceName(name)) {
        fail(QStringLiteral("サービス名 %1 は使えません。").arg(service));
        return;
    }
    const SocketFolder folder = PrepareSocketFolder(folderPath);
    if (!folder.ok()) {
        fail(QString::fromStdString(folder.error));
        return;
    }
    m_path = QString::fromStdString(ServiceSocketPath(folder.path, name).string());
    m_state = State::Connecting;
    tryConnect();
}

void PokeConversation::tryConnect() {
    // The previous attempt's socket is aborted with its signals cut, so its late error cannot
    // start a second retry.
    dropSocket();
    auto* raw = new QLocalSocket;
    m_socket = new FrameSocket(raw, this);
    connect(raw, &QLocalSocket::connected, this, &PokeConversation::connected);
    connect(raw, &QLocalSocket::errorOccurred, this, [this] {
        // Only an error on a socket that never opened counts as a failed attempt; errors after
        // connecting are left to disconnected and ended().
        if (m_state == State::Connecting && !m_socket->socket()->isOpen()) {
            connectionFailed();
        }
    });
    connect(m_socket, &FrameSocket::frameReceived, this, &PokeConversation::handleFrame);
    connect(m_socket, &FrameSocket::disconnected, this, &PokeConversation::ended);
    raw->connectToServer(m_path);
}

void PokeConversation::connectionFailed() {
    // The program is started at most once per open. Example: the first failure starts it and the
    // clock; failures after 50 ms, 100 ms and so on retry until 2000 ms have passed, then fail.
    // With no program, the first failure fails at once.
    if (!m_programStarted && !m_program.isEmpty()) {
        m_programStarted = true;
        if (!QProcess::startDetached(m_program, {})) {
            fail(
                QStringLiteral("%1 に接続できず、%2 を起動できません。").arg(m_service, m_program));
            return;
        }
        m_sinceStart.start();
    }
    if (m_programStarted && m_sinceStart.elapsed() < kStartWaitMs) {
        m_retry.start();
        return;
    }
    fail(QStringLiteral("%1 に接続できません。").arg(m_service));
}

// The state turns Open before Accept arrives, and the Connect frame is sent ahead of the queue
// because the server ends a conversation whose first frame is anything else.
void PokeConversation::connected() {
    m_state = State::Open;
    m_socket->send({FrameKind::Connect, toUtf8(m_topic), {}});
    for (const Frame& frame : m_queued) {
        m_socket->send(frame);
    }
    m_queued.clear();
}

void PokeConversation::handleFrame(const Frame& frame) {
    switch (frame.kind) {
        case FrameKind::Accept:
            // A repeated Accept is ignored, so opened() is raised once per conversation.
            if (!m_accepted) {
                m_accepted = true;
                emit opened();
            }
            break;
        case FrameKind::Answer:
            emit answered(QString::fromStdString(frame.name),
                          QByteArray(frame.data.data(), static_cast<qsizetype>(frame.data.size())));
            break;
        case FrameKind::Close:
            // Closing our side makes the socket report disconnected, and ended() then tidies up.
            m_socket->closeConversation();
            break;
        default:
            // Frames only a client sends: the server does not speak the channel.
            m_socket->abort();
            break;
    }
}

void PokeConversation::ended() {
    if (m_state != State::Open) {
        return;  // a failed attempt; its error decides what follows
    }
    // Taken before the reset, because it decides between closed() and failed().
    const bool wasAccepted = m_accepted;
    m_state = State::Closed;
    m_accepted = false;
    m_queued.clear();
    if (m_socket != nullptr) {
        m_socket->deleteLater();
        m_socket = nullptr;
    }
    if (wasAccepted) {
        emit closed();
    } else {
        emit failed(QStringLiteral("%1 は会話を受け付けませんでした。").arg(m_service));
    }
}

// abort sends no Close frame, unlike close(), which ends the conversation politely.
void PokeConversation::dropSocket() {
    if (m_socket != nullptr) {
        m_socket->disconnect(this);
        m_socket->socket()->disconnect(this);
        m_socket->abort();
        m_socket->deleteLater();
        m_socket = nullptr;
    }
}

// It leaves the conversation Closed with nothing queued, so open() may be called again, for
// example from a failed() handler.
void PokeConversation::fail(const QString& reason) {
    m_retry.stop();
    dropSocket();
    m_queued.clear();
    m_state = State::Closed;
    emit failed(reason);
}

// Signals are cut before the Close frame goes out, so ending the conversation ourselves raises
// neither closed() nor failed().
void PokeConversation::close() {
    m_retry.stop();
    m_queued.clear();
    if (m_socket != nullptr) {
        m_socket->disconnect(this);
        m_socket->socket()->disconnect(this);
        m_socket->closeConversation();
        m_socket->deleteLater();
        m_socket = nullptr;
    }
    m_state = State::Closed;
    m_accepted = false;
}

bool PokeConversation::poke(const QString& item, const QByteArray& data) {
    const std::string name = toUtf8(item);
    // The item name must fit in 0xFFFF UTF-8 bytes and the data in MaxFrameData for that name.
    // While connecting, true only means the poke was queued.
    if (m_state == State::Closed || name.size() > 0xFFFF ||
        static_cast<size_t>(data.size()) > MaxFrameData(name)) {
        return false;
    }
    Frame frame{FrameKind::Poke, name, data.toStdString()};
    if (m_state == State::Connecting) {
        m_queued.push_back(std::move(frame));
        return true;
    }
    return m_socket->send(frame);
}

// Unlike poke, a request has no size check; while Closed it returns false, and while Connecting it
// is queued.
bool PokeConversation::request(const QString& item) {
    const Frame frame{FrameKind::Request, toUtf8(item), {}};
    if (m_state == State::Connecting) {
        m_queued.push_back(frame);
        return true;
    }
    return m_state == State::Open && m_socket->send(frame);
}

}  // namespace kestrow
