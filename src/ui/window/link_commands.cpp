// LinkCommands: the link's buttons, server and conversations, answered by the main window's
// toolbar, menus, side panel, clipboard and message boxes.
#include "ui/window/link_commands.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QToolButton>

#include "engine/players.h"
#include "link/poke_text.h"
#include "records/okame.h"
#include "ui/board/board_widget.h"
#include "ui/board/qt_convert.h"
#include "ui/window/file_commands.h"
#include "ui/window/main_window.h"
#include "ui/window/replay_clock_commands.h"
#include "ui/window/side_panel.h"

namespace kestrow {
namespace {

// Built once from the link's string views; every listen, open and poke below uses this same topic
// and item.
const QString kTopic = QString::fromUtf8(kLinkTopic.data(), kLinkTopic.size());
const QString kItem = QString::fromUtf8(kLinkItem.data(), kLinkItem.size());

// A string_view need not end in a null byte, so its size is passed explicitly rather than relying
// on a terminator.
QString fromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The size is passed explicitly, so bytes after an embedded null byte are kept in the poke data.
QByteArray bytes(const std::string& data) {
    return QByteArray(data.data(), static_cast<qsizetype>(data.size()));
}

}  // namespace

// m_buttons gets this object as its LinkControls, so the buttons' state changes call back into the
// overrides below. The window is the QObject parent and deletes this object. The game's hand-off
// is set last, so moves reach the link only after the server, buttons and commands are connected.
LinkCommands::LinkCommands(TGoban& window, const std::filesystem::path& socketFolder)
    : QObject(&window),
      GameLinkHost(window.game(), window.players()),
      m_window(window),
      m_buttons(static_cast<LinkControls&>(*this)) {
    startServer(socketFolder);
    connectButtons();
    connectCommands();
    m_game.linkHandOff = this;
}

LinkCommands::~LinkCommands() {
    // The game outlives the window and its link: it must not hand moves to a link that is gone.
    static LinkHandOff noLink;
    // The placeholder is replaced only while the game still points here, so a hand-off installed
    // by another object is left alone. The static placeholder lives until the program ends.
    if (m_game.linkHandOff == this) {
        m_game.linkHandOff = &noLink;
    }
    m_partner.close();
    m_engine.close();
    m_server.close();
}

void LinkCommands::startServer(const std::filesystem::path& socketFolder) {
    // The item data is set before listen is called, so the server already holds data for the item
    // when it starts.
    m_server.setItemData(kItem, bytes(InitialServerItemData()));
    // The topic and item of a poke are ignored; only its data is dispatched.
    connect(&m_server, &PokeServer::poked, this,
            [this](const QString&, const QString&, const QByteArray& data) { receivePoke(data); });
    connect(&m_server, &PokeServer::conversationOpened, this, [this] {
        if (m_window.isMinimized()) {
            m_window.showNormal();
        }
    });
    // When the partner's conversation closes, the buttons are told which external player was
    // linked.
    connect(&m_server, &PokeServer::conversationClosed, this,
            [this] { m_buttons.partnerClosed(m_game.externalPlayer); });
    // When the server cannot listen, the reason is told when the link is first wanted.
    m_server.listen(fromView(kOwnService), kTopic, socketFolder);
}

void LinkCommands::connectButtons() {
    const ToolBars& bars = m_window.toolBars();
    const MainMenus& menus = m_window.menus();
    // The order of these five pairs must match kOrder in linkStateChanged, because m_buttonViews
    // is indexed by the same position.
    const std::pair<LinkButton, std::pair<QToolButton*, QAction*>> views[] = {
        {LinkButton::Connect, {bars.connect, menus.pipopa}},
        {LinkButton::RealTimeRoom, {bars.correct, menus.rtButton}},
        {LinkButton::RealTimeGame, {bars.realTime, menus.rtGame}},
        {LinkButton::SendGame, {bars.sendGame, menus.sendGame}},
        {LinkButton::Spectate, {bars.spectate, menus.spectate}}};
    // The menu items click their buttons (the window connects them); a click runs the handler
    // for the state the button has gone to.
    for (const auto& [button, view] : views) {
        QToolButton* toolButton = view.first;
        m_buttonViews.push_back(view);
        // The button is copied into an init-capture because the lambda cannot capture a structured
        // binding directly. The down state sent is the checked state the click has already
        // produced.
        connect(toolButton, &QToolButton::clicked, this, [this, button = button, toolButton] {
            m_buttons.setDown(button, toolButton->isChecked());
        });
    }
    // Brings the views' check marks and the game flags into line with the buttons' initial state.
    linkStateChanged();
}

void LinkCommands::connectCommands() {
    const MainMenus& menus = m_window.menus();
    m_window.provideCommand(menus.clipboardIg1, [this] { importClipboard(RecordFormat::Ig1); });
    m_window.provideCommand(menus.clipboardSgf, [this] { importClipboard(RecordFormat::Sgf); });
    m_window.provideCommand(menus.clipboardSpectator,
                            [this] { importClipboard(RecordFormat::Okame); });
    m_window.provideCommand(menus.getSpectator, [this] { getSpectatorRecord(); });
    m_window.provideCommand(menus.giveSpectator, [this] { giveSpectatorRecord(); });
    m_window.provideCommand(menus.logRecord, [this] { openLogRecord(); });

    // Text the window emits for the link is converted and sent to the partner; sendToLink drops it
    // while that conversation is closed.
    connect(&m_window, &TGoban::linkText, this,
            [this](const QString& item, const QString& value) { sendToLink(s(item), s(value)); });
    // Closing the window closes both client conversations. The server stays open until the
    // destructor runs.
    connect(&m_window, &TGoban::closing, this, [this] {
        m_partner.close();
        m_engine.close();
    });
    connect(menus.count, &QAction::toggled, this, [this] { applyMessageBoxRule(); });
    connect(&m_engine, &PokeConversation::failed, this,
            [this](const QString& reason) { m_window.showError(reason); });
}

// ---- received commands ----

void LinkCommands::receivePoke(const QByteArray& data) {
    // The string_view refers to the QByteArray's own buffer, so it is valid only during this call.
    DispatchReceivedPoke(
        ReceivedPokeLines(std::string_view(data.constData(), static_cast<size_t>(data.size()))),
        *this);
}

void LinkCommands::setMoveLabelAlert(bool red) {
    // An empty style sheet removes the red background.
    m_window.moveLabel()->setStyleSheet(red ? QStringLiteral("QLabel { background: red; }")
                                            : QString());
}

void LinkCommands::partnerRequestedOpen() {
    m_buttons.partnerRequestedOpen();
}

void LinkCommands::setRealTimeRoom(bool present) {
    m_buttons.partnerSetRealTimeRoom(present);
}

void LinkCommands::partnerResigned() {
    m_window.showInformation(QStringLiteral("投了しました。"));
}

void LinkCommands::showError(const std::string& text) {
    m_window.showError(q(text));
}

void LinkCommands::importSpectatorRecord(const std::vector<std::string>& chunks) {
    QString text;
    // A newline follows every chunk, so {"a","b"} becomes "a\nb\n". The clipboard's previous text
    // is overwritten before it is imported as an Okame record.
    for (const std::string& chunk : chunks) {
        text += q(chunk) + QLatin1Char('\n');
    }
    QGuiApplication::clipboard()->setText(text);
    importClipboard(RecordFormat::Okame);
}

void LinkCommands::playersChanged() {
    m_window.refreshFromGame();
}

void LinkCommands::setClockText(const std::string& colour, const std::string& text) {
    // Any colour name other than black's is taken to mean white.
    m_window.replayClockCommands().setClock(
        colour == ColourName(Colour::Black) ? Colour::Black : Colour::White, ClockSeconds(text));
}

void LinkCommands::closeEngineConversation() {
    m_engine.close();
}

void LinkCommands::setupChanged() {
    m_window.refreshFromGame();
    m_window.board()->repaintBoard();
}

// ---- sent commands ----

void LinkCommands::sendToLink(const std::string& word, const std::string& value) {
    // Pokes are sent in any state other than Closed; while the partner conversation is closed they
    // are dropped without a message.
    if (m_partner.state() != PokeConversation::State::Closed) {
        m_partner.poke(kItem, bytes(SendToLinkData(word, value)));
    }
}

void LinkCommands::sendMoveMessage(int move) {
    InfoPanel* info = m_window.sidePanel()->info();
    // The clock shown is that of the colour that made the move, and it is sent together with the
    // result box's message.
    const QString clock = info->clock(ColourOfMove(m_game, move))->text();
    sendToLink("Data", MoveMessageText(m_game, move, s(info->resultBox->message()), s(clock)));
}

void LinkCommands::handToExternalPlayer(int move, const std::string& koPoint) {
    handToEngine(move, q(koPoint));
}

void LinkCommands::handToEngine(int move, const QString& koText) {
    // If the server is not listening, the engine is not contacted and only the server's error text
    // is shown.
    if (m_server.state() != PokeServer::State::Listening) {
        m_window.showError(m_server.errorText());
        return;
    }
    const Settings& settings = m_window.settings();
    // The options are read from the current settings on every hand-off, so a changed n23 tick
    // applies to the next one.
    const TextBoardOptions options{settings.textBoardStyle, settings.opt2, settings.n23};
    const std::vector<std::string> lines = HandToEngineLines(m_game, move, s(koText), options);
    // The engine conversation is opened when first needed and is then reused for later pokes.
    if (m_engine.state() == PokeConversation::State::Closed) {
        m_engine.open(fromView(kEngineService), kTopic, fromView(kEngineProgram));
    }
    m_engine.poke(kItem, bytes(PokeData(lines)));
}

// ---- the buttons' effects ----

bool LinkCommands::openPartnerConversation() {
    // Without a listening server no conversation is opened. Returning false tells the caller that
    // nothing was started.
    if (m_server.state() != PokeServer::State::Listening) {
        m_window.showWarning(
            m_server.errorText() +
            QStringLiteral("\r\nぴぽぱからの通信を受けられないので接続しません。"));
        return false;
    }
    m_partner.open(fromView(kPartnerService), kTopic, fromView(kPartnerProgram));
    return true;
}

void LinkCommands::closePartnerConversation() {
    m_partner.close();
}

void LinkCommands::linkStateChanged() {
    static constexpr LinkButton kOrder[] = {LinkButton::Connect, LinkButton::RealTimeRoom,
                                            LinkButton::RealTimeGame, LinkButton::SendGame,
                                            LinkButton::Spectate};
    for (size_t i = 0; i < m_buttonViews.size(); ++i) {
        const auto& [button, item] = m_buttonViews[i];
        // kOrder maps each index back to its LinkButton; it must stay in step with the views list
        // in connectButtons.
        const bool down = m_buttons.isDown(kOrder[i]);
        // Blocking signals keeps the mirrored check marks from emitting toggles back into the
        // buttons.
        const QSignalBlocker quietButton(button);
        const QSignalBlocker quietItem(item);
        button->setChecked(down);
        item->setChecked(down);
    }
    // The game's linked flag follows linked-game mode only, while the players' flag is on for any
    // link mode.
    m_game.linkedGame = m_buttons.flags().linkedGame();
    m_players.linkGameOn = m_buttons.flags().anyMode();
}

void LinkCommands::linkedGameStarted() {
    m_window.fileCommands().files().markUserColour();
    m_window.replayClockCommands().linkedModeChanged(true);
}

void LinkCommands::linkedGameEnded() {
    m_window.replayClockCommands().linkedModeChanged(false);
}

void LinkCommands::spectatingStarted() {
    // Clearing the user colour releases both colour buttons and removes the local colour from the
    // game.
    m_window.setUserColour(std::nullopt);
    m_window.replayClockCommands().spectateChanged(true);
}

void LinkCommands::arrangeMyYour() {
    ArrangeMyYour(m_game, m_players);
}

void LinkCommands::applyMessageBoxRule() {
    // The message box can be edited only in a linked game and only while not counting.
    m_window.sidePanel()->info()->resultBox->setMessageEditable(m_buttons.flags().linkedGame() &&
                                                                !m_game.countingMode);
}

// ---- clipboard and spectator records ----

std::optional<std::string> LinkCommands::clipboardText() {
    const QString text = QGuiApplication::clipboard()->text();
    // An empty clipboard becomes nullopt, so that callers can tell "no text" apart from real text.
    if (text.isEmpty()) {
        return std::nullopt;
    }
    return s(text);
}

void LinkCommands::importClipboard(RecordFormat format) {
    m_window.fileCommands().files().importRecordText(clipboardText(), format);
    m_window.board()->repaintBoard();
}

bool LinkCommands::startSpectatorExchange(const std::optional<std::string>& clipboard) {
    // The clipboard text, or nullopt for a log record, goes to the file commands first; if they
    // refuse it, the game is not reset and nothing is sent.
    if (!m_window.fileCommands().files().takeClipboardText(clipboard)) {
        return false;
    }
    ResetGame(m_game);
    m_window.refreshFromGame();
    m_window.board()->repaintBoard();
    // Sets Spectate to the state it already has, after the game was reset.
    m_buttons.setDown(LinkButton::Spectate, m_buttons.isDown(LinkButton::Spectate));
    m_window.fileCommands().files().recordText().clear();
    // The names are sent first, then the RT, SD and Okame values, all through sendToLink, so none
    // of them is sent while the partner is closed.
    sendToLink("MyName", m_game.myName);
    sendToLink("YourName", m_game.yourName);
    sendToLink("RT", "0");
    sendToLink("SD", "0");
    sendToLink("Okame", "1");
    return true;
}

void LinkCommands::getSpectatorRecord() {
    if (startSpectatorExchange(clipboardText())) {
        sendToLink("OkameKure", "");
        // The record is marked unmodified only once the request has been sent.
        m_window.setRecordModified(false);
    }
}

void LinkCommands::openLogRecord() {
    if (startSpectatorExchange(std::nullopt)) {
        sendToLink("OkameLog", "");
        m_window.setRecordModified(false);
    }
}

void LinkCommands::giveSpectatorRecord() {
    // One poke is sent per chunk, in order. Every chunk is dropped if the partner conversation is
    // closed.
    for (const std::string& chunk : WriteOkameChunks(m_game)) {
        sendToLink("OkameAgeru", chunk);
    }
}

}  // namespace kestrow
