// A client conversation of the poke channel (a DDE client conversation on Windows): opens a
// service's socket on a topic, starting the service's program when nobody answers, pokes items
// and requests their text. Nothing waits: every outcome arrives as a signal.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <filesystem>
#include <vector>

#include "link/frame.h"
#include "link/socket_folder.h"

namespace kestrow {

class FrameSocket;

class PokeConversation : public QObject {
    Q_OBJECT
  public:
    enum class State { Closed, Connecting, Open };

    // How long the connection is tried again after the program was started.
    static constexpr int kStartWaitMs = 2000;
    static constexpr int kRetryIntervalMs = 50;

    explicit PokeConversation(QObject* parent = nullptr);
    ~PokeConversation() override;

    // Opens a conversation with `service` on `topic`. When nobody serves it and `program` is not
    // empty, the program is started from PATH (detached) and the connection tried again for up to
    // kStartWaitMs. Returns at once; opened() or failed() follows. An open conversation is kept.
    void open(const QString& service, const QString& topic, const QString& program = {},
              const std::filesystem::path& folder = SocketFolderPath());
    // Ends the conversation (a Close frame to the server); pokes still queued are dropped.
    void close();

    State state() const { return m_state; }
    bool isOpen() const { return m_state == State::Open; }
    QString service() const { return m_service; }

    // Pokes data to an item. While connecting the poke waits and goes out once connected; while
    // closed, or when the data is too large for a frame, it is dropped and false returned.
    bool poke(const QString& item, const QByteArray& data);
    // Asks for an item's text; answered() follows. False when it cannot be sent.
    bool request(const QString& item);

  signals:
    // The server took the conversation.
    void opened();
    // The conversation could not be opened; the reason is for the user.
    void failed(const QString& reason);
    // An open conversation ended: the server closed it or the connection broke.
    void closed();
    void answered(const QString& item, const QByteArray& data);

  private:
    void tryConnect();
    void connectionFailed();
    void connected();
    void handleFrame(const Frame& frame);
    void ended();
    void dropSocket();
    void fail(const QString& reason);

    State m_state = State::Closed;
    QString m_service;
    QString m_topic;
    QString m_program;
    QString m_path;
    bool m_programStarted = false;
    bool m_accepted = false;
    QElapsedTimer m_sinceStart;
    QTimer m_retry;
    FrameSocket* m_socket = nullptr;
    std::vector<Frame> m_queued;
};

}  // namespace kestrow
