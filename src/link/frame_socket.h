// One end of a poke-channel connection: a local socket that sends frames and reports each frame
// it receives; a peer that breaks the frame format is cut off.
#pragma once

#include <QLocalSocket>
#include <QObject>

#include "link/frame.h"

namespace kestrow {

class FrameSocket : public QObject {
    Q_OBJECT
  public:
    // Takes over the socket (made a child of this object).
    explicit FrameSocket(QLocalSocket* socket, QObject* parent = nullptr);

    QLocalSocket* socket() const { return m_socket; }
    // Writes the frame; false (and nothing written) when it cannot be encoded or the socket is
    // not connected.
    bool send(const Frame& frame);
    // Sends Close, writes out what is pending and disconnects.
    void closeConversation();
    // Disconnects at once, without a Close frame.
    void abort();

  signals:
    void frameReceived(const kestrow::Frame& frame);
    // The connection ended: the peer closed it, it failed, or the peer broke the format.
    void disconnected();

  private:
    void readFrames();

    QLocalSocket* m_socket;
    FrameDecoder m_decoder;
    bool m_ended = false;
};

}  // namespace kestrow
