/*
 * Serves one service on a local socket. listen checks the name and the folder, takes the
 * ServiceLock and probes the path, and it listens with user-only access only when the lock was won
 * and nobody answers. Each connection becomes a FrameSocket keyed in m_conversations; its first
 * frame must be Connect on the topic, which is answered with Accept. After that, pokes update the
 * shared item table, capped at kMaxItems names, and are reported; requests are answered from the
 * fixed answer or the table; a Close ends the conversation. The item table outlives close() and a
 * later listen.
 */
#include "link/poke_server.h"

#include <QLocalSocket>

#include "link/frame_socket.h"

namespace kestrow {
namespace {

QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string toUtf8(const QString& text) {
    return text.toUtf8().toStdString();
}

}  // namespace

PokeServer::PokeServer(QObject* parent) : QObject(parent) {
    connect(&m_server, &QLocalServer::newConnection, this, &PokeServer::acceptConnection);
}

PokeServer::~PokeServer() {
    close();
}

// Dropping the lock here means a failed listen holds nothing, and state() keeps whether another
// owner or an unusable folder or socket caused it.
bool PokeServer::refuse(State state, const QString& error) {
    m_state = state;
    m_error = error;
    m_lock.reset();
    return false;
}

bool PokeServer::listen(const QString& service, const QString& topic,
                        const std::filesystem::path& folderPath) {
    // A second listen first ends the conversations of the first.
    close();
    m_service = service;
    m_topic = topic;
    const std::string name = toUtf8(service);
    if (!IsValidServiceName(name)) {
        return refuse(State::Refused, QStringLiteral("サービス名 %1 は使えません。").arg(service));
    }
    const SocketFolder folder = PrepareSocketFolder(folderPath);
    if (!folder.ok()) {
        return refuse(State::Refused, fromUtf8(folder.error));
    }
    const QString path = QString::fromStdString(ServiceSocketPath(folder.path, name).string());
    const QString busy =
        QStringLiteral("%1 は別のプログラムが受け付けています（%2）。").arg(service, path);
    // The lock decides between two processes starting together; the connection test finds a
    // live server that holds no lock. Only then may a stale socket be removed.
    m_lock = ServiceLock::tryAcquire(folder.path, name);
    // When the lock is not won, the probe is skipped, so only the lock holder ever waits on the
    // connection test.
    if (!m_lock || liveServerAnswers(path)) {
        return refuse(State::OtherOwner, busy);
    }
    // Removes a socket file left by a process that is gone; QLocalServer::listen would otherwise
    // fail on the existing path.
    QLocalServer::removeServer(path);
    // UserAccessOption limits the socket to the same user.
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server.listen(path)) {
        return refuse(
            State::Refused,
            QStringLiteral("%1 を受け付けられません（%2）。").arg(path, m_server.errorString()));
    }
    m_state = State::Listening;
    m_error.clear();
    return true;
}

bool PokeServer::liveServerAnswers(const QString& path) const {
    // The probe blocks the caller for at most 1000 ms.
    QLocalSocket probe;
    probe.connectToServer(path);
    // A local socket connects at once or not at all; the wait only covers a busy listener.
    const bool answered = probe.waitForConnected(1000);
    probe.abort();
    return answered;
}

// Signals are cut before each Close frame, so close() raises no conversationClosed. OtherOwner and
// Refused are left as they are, so errorText() still explains them; stored items are kept.
void PokeServer::close() {
    for (auto it = m_conversations.begin(); it != m_conversations.end(); ++it) {
        FrameSocket* socket = it.key();
        socket->disconnect(this);
        socket->closeConversation();
        socket->deleteLater();
    }
    m_conversations.clear();
    if (m_server.isListening()) {
        m_server.close();
    }
    m_lock.reset();
    if (m_state == State::Listening) {
        m_state = State::Stopped;
    }
}

void PokeServer::acceptConnection() {
    // Every pending connection is taken in one call, since one newConnection signal may stand for
    // several.
    while (QLocalSocket* raw = m_server.nextPendingConnection()) {
        auto* socket = new FrameSocket(raw, this);
        m_conversations.insert(socket, Conversation{socket, {}, false});
        connect(socket, &FrameSocket::frameReceived, this,
                [this, socket](const Frame& frame) { handleFrame(socket, frame); });
        connect(socket, &FrameSocket::disconnected, this,
                [this, socket] { endConversation(socket); });
    }
}

void PokeServer::handleFrame(FrameSocket* socket, const Frame& frame) {
    // A frame for a socket already removed from the table is dropped.
    auto it = m_conversations.find(socket);
    if (it == m_conversations.end()) {
        return;
    }
    Conversation& conversation = it.value();
    if (!conversation.accepted) {
        // The first frame must open the conversation on our topic; anything else ends it.
        const QString topic = fromUtf8(frame.name);
        // An empty m_topic accepts any topic, and the conversation keeps the topic it named for
        // its later signals.
        if (frame.kind != FrameKind::Connect || (!m_topic.isEmpty() && topic != m_topic)) {
            socket->closeConversation();
            return;
        }
        conversation.accepted = true;
        conversation.topic = topic;
        socket->send({FrameKind::Accept, {}, {}});
        emit conversationOpened(topic);
        return;
    }
    const QString topic = conversation.topic;
    switch (frame.kind) {
        case FrameKind::Poke: {
            const QString item = fromUtf8(frame.name);
            const QByteArray data(frame.data.data(), static_cast<qsizetype>(frame.data.size()));
            // A peer naming ever new items would otherwise grow the table without end.
            if (m_items.contains(item) || m_items.size() < kMaxItems) {
                m_items[item] = data;
            }
            emit poked(topic, item, data);
            break;
        }
        case FrameKind::Request: {
            // An unknown item is answered with empty data, under the name that was requested.
            const QByteArray answer =
                m_fixedAnswer ? *m_fixedAnswer : m_items.value(fromUtf8(frame.name));
            socket->send({FrameKind::Answer, frame.name,
                          std::string(answer.constData(), static_cast<size_t>(answer.size()))});
            break;
        }
        case FrameKind::Close:
            socket->closeConversation();
            break;
        default:
            // Connect twice, or a frame only a server sends: the peer does not speak the channel.
            socket->abort();
            break;
    }
}

void PokeServer::endConversation(FrameSocket* socket) {
    const auto it = m_conversations.find(socket);
    if (it == m_conversations.end()) {
        return;
    }
    // Copied before erase, because the topic and the accepted flag are still needed after the
    // entry is gone.
    const Conversation conversation = it.value();
    m_conversations.erase(it);
    socket->deleteLater();
    if (conversation.accepted) {
        emit conversationClosed(conversation.topic);
    }
}

}  // namespace kestrow
