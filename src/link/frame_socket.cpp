/*
 * Wraps a QLocalSocket in frames. send encodes and writes one frame. readFrames drains the
 * available bytes in 16 KiB pieces through the FrameDecoder and emits frameReceived for each
 * frame; a broken stream is aborted. m_ended makes disconnected fire once, whether the end comes
 * from the socket's own signal or from abort.
 */
#include "link/frame_socket.h"

#include <vector>

namespace kestrow {

FrameSocket::FrameSocket(QLocalSocket* socket, QObject* parent)
    : QObject(parent), m_socket(socket) {
    m_socket->setParent(this);
    // A peer that writes faster than frames are handled waits in its own buffers, not in ours.
    m_socket->setReadBufferSize(static_cast<qint64>(kFrameHeaderBytes + kMaxFrameBody));
    connect(m_socket, &QLocalSocket::readyRead, this, &FrameSocket::readFrames);
    connect(m_socket, &QLocalSocket::disconnected, this, [this] {
        if (!m_ended) {
            m_ended = true;
            emit disconnected();
        }
    });
}

bool FrameSocket::send(const Frame& frame) {
    if (m_socket->state() != QLocalSocket::ConnectedState) {
        return false;
    }
    const std::optional<std::string> bytes = EncodeFrame(frame);
    if (!bytes) {
        return false;
    }
    m_socket->write(bytes->data(), static_cast<qint64>(bytes->size()));
    return true;
}

void FrameSocket::closeConversation() {
    if (m_socket->state() == QLocalSocket::ConnectedState) {
        send({FrameKind::Close, {}, {}});
        // The flush pushes the Close frame out before the disconnect.
        m_socket->flush();
        m_socket->disconnectFromServer();
    }
}

void FrameSocket::abort() {
    m_socket->abort();
    // The m_ended check keeps disconnected from being emitted twice if the socket's disconnected
    // handler has already run.
    if (!m_ended) {
        m_ended = true;
        emit disconnected();
    }
}

void FrameSocket::readFrames() {
    std::vector<Frame> frames;
    char buffer[16 * 1024];
    // Reading stops once the connection has ended, for example after an abort or a slot that
    // closed it.
    while (!m_ended && m_socket->bytesAvailable() > 0) {
        const qint64 read = m_socket->read(buffer, sizeof buffer);
        if (read <= 0) {
            break;
        }
        frames.clear();
        const bool whole = m_decoder.feed({buffer, static_cast<size_t>(read)}, frames);
        for (const Frame& frame : frames) {
            // A slot connected to frameReceived may close or abort the socket; the rest of this
            // read's frames are then dropped.
            if (m_ended || m_socket->state() != QLocalSocket::ConnectedState) {
                break;
            }
            emit frameReceived(frame);
        }
        if (!whole) {
            abort();
        }
    }
}

}  // namespace kestrow
