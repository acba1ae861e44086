#include "ui/window/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <algorithm>

#include "engine/navigation.h"
#include "text/cp932.h"
#include "ui/board/board_widget.h"
#include "ui/board/fonts.h"
#include "ui/board/qt_convert.h"
#include "ui/dialogs/help_window.h"
#include "ui/window/file_commands.h"
#include "ui/window/link_commands.h"
#include "ui/window/memo_commands.h"
#include "ui/window/new_game_commands.h"
#include "ui/window/replay_clock_commands.h"
#include "ui/window/settings_commands.h"
#include "ui/window/toolbar_icons.h"
#include "ui/window/window_events.h"

namespace kestrow {
namespace {

constexpr int kSplitterWidth = 8;
constexpr int kMinimumPanel = 2;

}  // namespace

TGoban::TGoban(GameDocument& document, QWidget* parent)
    : QMainWindow(parent),
      m_document(document),
      m_game(document.game()),
      m_settings(document.settings()),
      m_startSettings(m_settings),
      m_counting(document.counting()),
      m_players(document.players()),
      m_random(SeededRandomDraw()),
      m_events(std::make_unique<WindowEvents>(*this)),
      m_outputDialogs(PlatformOutputDialogs(*this)) {
    m_game.events = m_events.get();
    m_document.addListener(*this);
    buildWindow();
    startUp();
    connectCommands();
    m_fileCommands = new FileCommands(*this);
    m_newGameCommands = new NewGameCommands(*this);
    m_settingsCommands = new SettingsCommands(*this);
    m_replayClockCommands = new ReplayClockCommands(*this);
    m_memoCommands = new MemoCommands(*this, m_fileCommands->files());
    m_linkCommands = new LinkCommands(*this);
}

TGoban::~TGoban() {
    // The game outlives the window: it must not call into a window that is gone.
    static GameEvents silent;
    if (m_game.events == m_events.get()) {
        m_game.events = &silent;
    }
    m_document.removeListener(*this);
    qApp->removeEventFilter(this);
}

void TGoban::buildWindow() {
    setObjectName(QStringLiteral("Goban"));
    setFont(PixelFont(kPGothic, kWindowFontPixels));
    setMinimumSize(400, 300);
    setAcceptDrops(true);
    // Toolbars are shown and hidden through the "ツールバー" menu only.
    setContextMenuPolicy(Qt::NoContextMenu);

    m_menus = BuildMenus(*menuBar());
    m_bars = BuildToolBars(this);

    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(QStringLiteral("Splitter1"));
    m_splitter->setHandleWidth(kSplitterWidth);
    m_splitter->setChildrenCollapsible(false);
    m_splitter->setOpaqueResize(true);
    m_board = new BoardWidget(m_game, m_splitter);
    m_board->setObjectName(QStringLiteral("BoardArea"));
    m_board->setToolTip(QStringLiteral("盤外を右クリックするとテキスト碁盤が出ます。"));
    m_side = new SidePanel(m_splitter);
    m_splitter->addWidget(m_board);
    m_splitter->addWidget(m_side);
    m_splitter->setStretchFactor(0, 1);
    m_splitter->setStretchFactor(1, 0);
    setCentralWidget(m_splitter);
    m_side->setMinimumSize(kMinimumPanel, kMinimumPanel);

    m_boardMenu = new QMenu(this);
    m_boardMenu->addAction(QStringLiteral("ﾃｷｽﾄ碁盤をメモ帳＆ClipBoardに"), this,
                           [this] { m_menus.textBoard->trigger(); });

    qApp->installEventFilter(this);
    // The icon is drawn at four sizes; the window manager can wait for it until the window shows.
    connect(
        m_board, &BoardWidget::firstPainted, this,
        [this] { QTimer::singleShot(0, this, [this] { setWindowIcon(ApplicationIcon()); }); },
        Qt::SingleShotConnection);
}

void TGoban::startUp() {
    // Toolbars where and as the settings left them, with their check marks.
    PlaceToolBars(*this, m_bars, m_settings.barTop, m_settings.barLeft, m_settings.barVisible,
                  std::max(m_settings.width, 400));
    m_menus.barStandard->setChecked(m_settings.barVisible[0]);
    m_menus.barBoard->setChecked(m_settings.barVisible[1]);
    m_menus.barLink->setChecked(m_settings.barVisible[2]);
    if (m_settings.openMemo) {
        m_side->notes()->comment->show();
    }
    m_menus.n23->setChecked(m_settings.n23);
    // The settings hold the tick, so that the text board, the reports and the engine's hand-off
    // all read the one the user sees.
    connect(m_menus.n23, &QAction::toggled, this, [this](bool on) { m_settings.n23 = on; });

    // No link game at start; the players' lists hold the two computer players.
    m_game.linkedGame = false;
    m_game.localColour.reset();
    m_players = PlayerPanel{};
    m_players.userName = m_settings.myName;
    m_players.userId = m_settings.myId;

    m_game.boardSize = std::clamp(m_settings.defRo, kMinBoardSize, kMaxBoardSize);
    m_game.komiText = "6.5";
    m_game.blackMovesFirst = true;
    m_game.soundOn = true;

    showGameTexts();
    m_side->info()->resultBox->setResult(QString());

    recordPathChanged(m_document.recordPath());

    // Bounds, then the side panel brought to its stored position with its stored sizes.
    placeWindow();
    // The panel move below counts round from the position before the stored one, so any number
    // lands on one of the three positions.
    m_position = static_cast<int>(((int64_t{m_settings.position} % 3) + 5) % 3);
    m_thickness = m_settings.panel2Width;
    // "Panel3Width" is the information panel's height at the sides, its width at the bottom; the
    // other one starts at its design value.
    const bool storedAtBottom = m_position == kPanelRight;  // the move below brings it to 1
    m_sideInfoLength = storedAtBottom ? 323 : m_settings.panel3Width;
    m_bottomInfoLength =
        std::max(storedAtBottom ? m_settings.panel3Width : 0, InfoPanel::kBottomLayoutWidth);
    movePanel();
    applyPanelSizes();

    m_board->applyBoardLook(m_settings);
}

void TGoban::placeWindow() {
    int width = std::max(m_settings.width, 400);
    int height = std::max(m_settings.height, 300);
    QPoint place(m_settings.left, m_settings.top);
    // A settings file from another screen, or edited by hand, must not give a window larger than
    // the desktop or one entirely off it.
    if (const QScreen* screen = QGuiApplication::primaryScreen(); screen != nullptr) {
        const QRect desktop = screen->availableVirtualGeometry();
        width = std::min(width, std::max(desktop.width(), 400));
        height = std::min(height, std::max(desktop.height(), 300));
        const int64_t left = m_settings.left;
        const int64_t top = m_settings.top;
        const bool offDesktop =
            left + width <= desktop.left() || left >= int64_t{desktop.left()} + desktop.width() ||
            top + height <= desktop.top() || top >= int64_t{desktop.top()} + desktop.height();
        if (offDesktop) {
            place = desktop.topLeft() + QPoint(286, 104);
        }
    }
    move(place);
    resize(width, height);
}

void TGoban::applyPanelSizes() {
    m_thickness = std::max(m_settings.panel2Width, kMinimumPanel);
    const int infoLength = m_position == kPanelBottom ? m_bottomInfoLength : m_sideInfoLength;
    // The splitters know their final sizes only once the window is laid out.
    centralWidget()->resize(size());
    layout()->activate();
    const int total =
        m_splitter->orientation() == Qt::Horizontal ? m_splitter->width() : m_splitter->height();
    const int side = std::min(m_thickness, std::max(total - kSplitterWidth, kMinimumPanel));
    const int board = std::max(0, total - kSplitterWidth - side);
    m_splitter->setSizes(m_position == kPanelLeft ? QList<int>{side, board}
                                                  : QList<int>{board, side});
    m_side->setInfoLength(infoLength);
}

void TGoban::showAsStored() {
    if (StartsMaximised(m_settings)) {
        showMaximized();
    } else {
        show();
    }
    QTimer::singleShot(0, this, [this] {
        applyPanelSizes();
        focusMoveLabel();
    });
}

int TGoban::panelThickness() const {
    return m_position == kPanelBottom ? m_side->height() : m_side->width();
}

void TGoban::movePanel() {
    const int next = (m_position + 1) % 3;
    // The thickness carried over: the panel's width when it comes from a side, its height when it
    // comes from the bottom.
    // The information panel keeps its length for each of the two layouts.
    if (m_side->isVisible()) {
        m_thickness = std::max(panelThickness(), kMinimumPanel);
        (m_position == kPanelBottom ? m_bottomInfoLength : m_sideInfoLength) = m_side->infoLength();
    }
    m_position = next;
    m_side->info()->setProperty("position", m_position);

    m_splitter->setOrientation(m_position == kPanelBottom ? Qt::Vertical : Qt::Horizontal);
    if (m_position == kPanelLeft) {
        m_splitter->insertWidget(0, m_side);
    } else {
        m_splitter->insertWidget(1, m_side);
    }
    const int sideIndex = m_splitter->indexOf(m_side);
    m_splitter->setStretchFactor(sideIndex, 0);
    m_splitter->setStretchFactor(1 - sideIndex, 1);
    m_side->arrange(m_position);

    const int total =
        m_splitter->orientation() == Qt::Horizontal ? m_splitter->width() : m_splitter->height();
    const int side = std::min(m_thickness, std::max(total - kSplitterWidth, kMinimumPanel));
    const int board = std::max(0, total - kSplitterWidth - side);
    m_splitter->setSizes(sideIndex == 0 ? QList<int>{side, board} : QList<int>{board, side});
    m_side->setInfoLength(m_position == kPanelBottom ? m_bottomInfoLength : m_sideInfoLength);
    m_board->layoutBoard();
}

void TGoban::recordPathChanged(const std::string& path) {
    setWindowTitle(path.empty() ? untitledCaption : QString::fromStdString(path));
}

void TGoban::openCommandLine(const QStringList& arguments) {
    if (arguments.isEmpty()) {
        return;
    }
    // An unquoted path with blanks arrives in pieces: joined again with single blanks. Several
    // records handed over by a file manager are whole paths each: the first of them opens.
    std::string joined = arguments.join(QLatin1Char(' ')).toStdString();
    if (arguments.size() > 1 && !QFileInfo(QString::fromStdString(joined)).isFile() &&
        QFileInfo(arguments.front()).isFile()) {
        joined = arguments.front().toStdString();
    }
    const QString path = QString::fromStdString(StoredText(joined));
    m_fileCommands->openNamedRecord(path);
}

void TGoban::setUserColour(std::optional<Colour> user) {
    m_players.blackPressed = user == Colour::Black;
    m_players.whitePressed = user == Colour::White;
    m_game.localColour = user;
    refreshFromGame();
}

void TGoban::refreshFromGame() {
    m_players.blackNameBox = m_game.blackName;
    m_players.whiteNameBox = m_game.whiteName;
    showGameTexts();
    m_menus.numbers->setChecked(m_game.showNumbers);
    m_menus.keima->setChecked(m_game.keimaRule);
    ShowPlacementMode(m_bars, m_game.placementMode);
    m_board->applyBoardLook(m_settings);
    m_board->layoutBoard();
}

void TGoban::showGameTexts() {
    InfoPanel* info = m_side->info();
    info->boardSize->setText(QStringLiteral("%1路").arg(m_game.boardSize));
    info->handicap->setText(QString::number(m_game.handicap));
    {
        const QSignalBlocker quiet(info->komi);
        info->komi->setText(QString::fromStdString(m_game.komiText));
    }
    info->blackPrisoners->setText(QString::number(m_game.prisonersBlack));
    info->whitePrisoners->setText(QString::number(m_game.prisonersWhite));
    m_bars.moveLabel->setText(QString::fromStdString(MoveLabelText(m_game)));
    m_side->notes()->captureNotes->setPlainText(QString::fromStdString(CaptureNotesText(m_game)));
    refreshPlayerPanel();
}

void TGoban::showInformation(const QString& text) {
    QMessageBox::information(this, QApplication::applicationName(), lineBreaks(text));
}

void TGoban::showWarning(const QString& text) {
    QMessageBox::warning(this, QApplication::applicationName(), lineBreaks(text));
}

void TGoban::showError(const QString& text) {
    QMessageBox::critical(this, QApplication::applicationName(), lineBreaks(text));
}

bool TGoban::askYesNo(const QString& text) {
    return QMessageBox::warning(this, QApplication::applicationName(), lineBreaks(text),
                                QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::Yes) == QMessageBox::Yes;
}

bool TGoban::askYesCancel(const QString& text) {
    return QMessageBox::warning(this, QApplication::applicationName(), lineBreaks(text),
                                QMessageBox::Yes | QMessageBox::Cancel,
                                QMessageBox::Yes) == QMessageBox::Yes;
}

void TGoban::storeLayoutInSettings() {
    const WindowState state = isMaximized()   ? WindowState::Maximised
                              : isMinimized() ? WindowState::Minimised
                                              : WindowState::Normal;
    // A maximised or minimised window keeps the bounds read at start-up.
    m_settings.top = m_startSettings.top;
    m_settings.left = m_startSettings.left;
    m_settings.height = m_startSettings.height;
    m_settings.width = m_startSettings.width;
    StoreWindowState(m_settings, state, y(), x(), height(), width());
    m_settings.position = m_position;
    m_settings.panel2Width = panelThickness();
    m_settings.panel3Width = m_side->infoLength();
    for (int k = 0; k < 3; ++k) {
        m_settings.barVisible[k] = !m_bars.all()[k]->isHidden();
    }
    ReadToolBarPlaces(*this, m_bars, m_settings.barTop, m_settings.barLeft);
}

void TGoban::closeEvent(QCloseEvent* event) {
    if (m_bars.connect->isChecked()) {
        showWarning(QStringLiteral("ぴぽぱボタンを消してから\r終了してください。"));
        event->ignore();
        return;
    }
    if (m_document.recordModified()) {
        const auto answer = QMessageBox::warning(
            this, QApplication::applicationName(),
            lineBreaks(QStringLiteral("棋譜が変更されています。\r\n保存しますか？")),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
        if (answer == QMessageBox::Cancel) {
            event->ignore();
            return;
        }
        if (answer == QMessageBox::Yes && !m_fileCommands->files().saveRecord()) {
            // The record could not be saved: the program stays so that nothing is lost.
            event->ignore();
            return;
        }
    }
    emit closing();
    storeLayoutInSettings();
    const SaveResult saved = saveSettings(m_settings);
    if (!saved.ok) {
        showError(QString::fromStdString(saved.error));
    }
    event->accept();
}

void TGoban::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) {
        event->acceptProposedAction();
    }
}

void TGoban::dropEvent(QDropEvent* event) {
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile()) {
            paths << url.toLocalFile();
        }
    }
    if (paths.isEmpty()) {
        return;
    }
    event->acceptProposedAction();
    // Opened after the drop has ended, so that the questions of the open command do not keep the
    // dragging program waiting.
    QTimer::singleShot(0, this, [this, paths] { m_fileCommands->dropFiles(paths); });
}

void TGoban::openHelpPage(int topic) {
    // While a dialog is modal, only its own windows take input: the help window goes with it.
    QWidget* owner = QApplication::activeModalWidget();
    if (owner == nullptr) {
        owner = this;
    }
    if (m_help == nullptr) {
        m_help = new HelpWindow(owner);
    } else if (m_help->parentWidget() != owner) {
        m_help->setParent(owner, m_help->windowFlags());
    }
    m_help->showTopic(topic);
}

HelpWindow* TGoban::helpWindow() const {
    return m_help;
}

QWidget* TGoban::keyTarget() const {
    // The move display lives in the board toolbar; while that is hidden the board takes the keys.
    if (m_bars.moveLabel->isVisibleTo(this)) {
        return m_bars.moveLabel;
    }
    return m_board;
}

void TGoban::focusMoveLabel() {
    keyTarget()->setFocus(Qt::OtherFocusReason);
}

}  // namespace kestrow
