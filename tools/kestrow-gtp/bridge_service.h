// The bridge on the poke channel: serves "GAME1", answers each hand-off with a poke to Kestrow's
// own service, and ends when Kestrow ends the conversation it answered on.
#pragma once

#include <QByteArray>
#include <functional>
#include <optional>
#include <ostream>

#include "bridge.h"
#include "link/poke_conversation.h"
#include "link/poke_server.h"

namespace kestrow {

class BridgeService {
  public:
    // log, when given, receives the timing of every answer.
    BridgeService(Bridge& bridge, std::ostream& errors, std::ostream* log);

    // Starts serving; the reason for the user when it cannot.
    std::optional<std::string> listen();

    // Called once Kestrow is gone, to end the program.
    void onKestrowGone(std::function<void()> gone) { m_gone = std::move(gone); }

  private:
    void received(const QByteArray& data);
    void answerPending();

    Bridge& m_bridge;
    std::ostream& m_errors;
    std::ostream* m_log;
    PokeServer m_server;
    PokeConversation m_kestrow;
    // The newest hand-off not answered yet: an older one waiting behind it is stale.
    std::optional<QByteArray> m_pending;
    bool m_answering = false;
    std::function<void()> m_gone;
};

}  // namespace kestrow
