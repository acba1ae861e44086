// A service of the poke channel (what a DDE server is on Windows): listens on its socket in the
// user's socket folder, takes conversations on its topic, stores and reports pokes, answers
// requests. It never takes the socket of a live server of the same name.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QLocalServer>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

#include "link/frame.h"
#include "link/socket_folder.h"

namespace kestrow {

class FrameSocket;

class PokeServer : public QObject {
    Q_OBJECT
  public:
    enum class State {
        Stopped,     // not asked to listen yet, or closed
        Listening,   // serving
        OtherOwner,  // another process serves this service already
        Refused,     // the socket folder or the socket cannot be used; errorText() says why
    };

    explicit PokeServer(QObject* parent = nullptr);
    ~PokeServer() override;

    // Serves `service` in the socket folder; conversations must name `topic` (any topic when
    // empty). True when listening; otherwise state() and errorText() tell why.
    bool listen(const QString& service, const QString& topic = {},
                const std::filesystem::path& folder = SocketFolderPath());
    // Ends every conversation and stops listening.
    void close();

    State state() const { return m_state; }
    QString errorText() const { return m_error; }
    QString service() const { return m_service; }
    int conversationCount() const { return static_cast<int>(m_conversations.size()); }

    // The most item names the server keeps texts for; pokes to further names are still reported.
    static constexpr qsizetype kMaxItems = 64;

    // An item's text, answered to requests; a poke to the item replaces it.
    void setItemData(const QString& item, const QByteArray& data) { m_items[item] = data; }
    QByteArray itemData(const QString& item) const { return m_items.value(item); }
    // Requests for any item are answered with this text instead of the item's own.
    void setFixedAnswer(const QByteArray& data) { m_fixedAnswer = data; }

  signals:
    void conversationOpened(const QString& topic);
    void conversationClosed(const QString& topic);
    void poked(const QString& topic, const QString& item, const QByteArray& data);

  private:
    struct Conversation {
        FrameSocket* socket = nullptr;
        QString topic;
        bool accepted = false;
    };

    bool refuse(State state, const QString& error);
    bool liveServerAnswers(const QString& path) const;
    void acceptConnection();
    void handleFrame(FrameSocket* socket, const Frame& frame);
    void endConversation(FrameSocket* socket);

    QLocalServer m_server;
    std::optional<ServiceLock> m_lock;
    State m_state = State::Stopped;
    QString m_error;
    QString m_service;
    QString m_topic;
    QHash<QString, QByteArray> m_items;
    std::optional<QByteArray> m_fixedAnswer;
    QHash<FrameSocket*, Conversation> m_conversations;
};

}  // namespace kestrow
