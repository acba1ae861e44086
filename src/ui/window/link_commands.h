// The main window's link with the communication program and the outside engine: the
// communication toolbar and the hidden menu "通信(&T)", Kestrow's own server and the commands it
// receives, the pokes it sends, and the clipboard and spectator record commands.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "engine/game_events.h"
#include "link/game_link_host.h"
#include "link/link_buttons.h"
#include "link/poke_conversation.h"
#include "link/poke_server.h"
#include "records/record_load.h"

class QToolButton;
class QAction;

namespace kestrow {

class TGoban;

class LinkCommands : public QObject,
                     private LinkControls,
                     private GameLinkHost,
                     private LinkHandOff {
    Q_OBJECT
  public:
    // Starts Kestrow's server and connects the commands to the window. The server's socket
    // folder is the user's unless another is given (tests).
    explicit LinkCommands(TGoban& window,
                          const std::filesystem::path& socketFolder = SocketFolderPath());
    ~LinkCommands() override;

    const LinkButtons& buttons() const { return m_buttons; }
    const PokeServer& server() const { return m_server; }
    const PokeConversation& partner() const { return m_partner; }

    // "IG1ﾌｧｲﾙ(&I)", "SGFﾌｧｲﾙ(&S)" and "傍目(&O)" of "ClipBoard棋譜を開く(&K)".
    void importClipboard(RecordFormat format);
    // "傍目をもらう(&G)", "ログ棋譜を開く(&L)" and "傍目をあげる(&S)".
    void getSpectatorRecord();
    void openLogRecord();
    void giveSpectatorRecord();

    // A poke's data as the server received it, carried out.
    void receivePoke(const QByteArray& data);
    // The local user's move m goes to the partner (the move message under "Data").
    void sendMoveMessage(int move);
    // HandToEngine(m, koText): the position goes to the outside engine.
    void handToEngine(int move, const QString& koText);

    // LinkHandOff: the session's played moves reach the link here.
    void sendMoveToPartner(int move) override { sendMoveMessage(move); }
    void handToExternalPlayer(int move, const std::string& koPoint) override;

  private:
    // LinkControls
    void sendToLink(const std::string& word, const std::string& value) override;
    bool openPartnerConversation() override;
    void closePartnerConversation() override;
    void linkStateChanged() override;
    void linkedGameStarted() override;
    void linkedGameEnded() override;
    void spectatingStarted() override;
    void arrangeMyYour() override;
    void applyMessageBoxRule() override;

    // LinkHost and GameLinkHost
    void setMoveLabelAlert(bool red) override;
    void partnerRequestedOpen() override;
    void setRealTimeRoom(bool present) override;
    void partnerResigned() override;
    void showError(const std::string& text) override;
    void importSpectatorRecord(const std::vector<std::string>& chunks) override;
    void playersChanged() override;
    void setClockText(const std::string& colour, const std::string& text) override;
    void closeEngineConversation() override;
    void setupChanged() override;

    void startServer(const std::filesystem::path& socketFolder);
    void connectButtons();
    void connectCommands();
    // The first steps of getting a spectator record or a log record, up to the pokes.
    bool startSpectatorExchange(const std::optional<std::string>& clipboard);
    // The clipboard's text, or nothing when it holds none.
    static std::optional<std::string> clipboardText();

    TGoban& m_window;
    LinkButtons m_buttons;
    PokeServer m_server;
    PokeConversation m_partner;  // client conversation 1, "PIPOPA"
    PokeConversation m_engine;   // client conversation 2, "GAME1"
    std::vector<std::pair<QToolButton*, QAction*>> m_buttonViews;
};

}  // namespace kestrow
