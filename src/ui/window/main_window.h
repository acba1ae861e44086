// The main window TGoban: start-up from the settings, the toolbar band, the board area, the side
// panel and its three positions, the play commands of the menus, toolbars, mouse and keys, and
// shutdown with its refusals and the settings written.
#pragma once

#include <QAbstractButton>
#include <QMainWindow>
#include <QPointer>
#include <QSplitter>
#include <functional>
#include <memory>

#include "engine/counting.h"
#include "engine/game_state.h"
#include "engine/play_input.h"
#include "engine/players.h"
#include "ui/core/game_document.h"
#include "ui/core/settings.h"
#include "ui/window/menus.h"
#include "ui/window/output_dialogs.h"
#include "ui/window/side_panel.h"
#include "ui/window/toolbars.h"

class QPrinter;

namespace kestrow {

class BoardWidget;
class FileCommands;
class LinkCommands;
class MemoCommands;
class NewGameCommands;
class ReplayClockCommands;
class SettingsCommands;
class HelpWindow;
class WindowEvents;

// The caption of the window and of a record without a file.
inline const QString untitledCaption = QStringLiteral("Kestrow Ver" KESTROW_VERSION);

class TGoban : public QMainWindow, private DocumentListener {
    Q_OBJECT
  public:
    // A window over the document, which outlives it.
    explicit TGoban(GameDocument& document, QWidget* parent = nullptr);
    ~TGoban() override;

    GameDocument& document() { return m_document; }
    GameState& game() { return m_game; }
    Settings& settings() { return m_settings; }
    CountingState& counting() { return m_counting; }
    PlayerPanel& players() { return m_players; }
    KeyEntry& keyEntry() { return m_keys; }
    BoardWidget* board() const { return m_board; }
    SidePanel* sidePanel() const { return m_side; }
    QSplitter* splitter() const { return m_splitter; }
    const ToolBars& toolBars() const { return m_bars; }
    const MainMenus& menus() const { return m_menus; }
    QLabel* moveLabel() const { return m_bars.moveLabel; }

    // "印刷(&P)": the printer dialog, then the client area's snapshot on one page. A printer that
    // fails is reported; the window does not change.
    void printWindow();
    // The client area as the screen shows it: toolbars, board and side panel, without the menu.
    QImage clientAreaSnapshot();

    // "碁盤を画像で保存…": the board as it is shown, as PNG or SVG by the chosen name's extension.
    void saveBoardPicture();
    // Writes the picture to the path; false (and a message) when it cannot.
    bool saveBoardPictureTo(const QString& path);
    // The dialogs printing and pictures use (the platform's until replaced).
    void setOutputDialogs(std::unique_ptr<OutputDialogs> dialogs);

    // The help window on the help page, at the topic's anchor when a topic is given.
    void openHelpPage(int topic = 0);
    HelpWindow* helpWindow() const;

    // Shows the window as the settings say: maximised for "Status" "Maximam", else at the bounds.
    void showAsStored();

    // "パネル移動": the side panel goes right → bottom → left → right, keeping its thickness.
    void movePanel();
    int panelPosition() const { return m_position; }
    // The side panel's width at the sides, its height at the bottom.
    int panelThickness() const;

    // The counting overlay and result box as counting now stands.
    void refreshCounting();

    // The record's changed mark (asked about before it is replaced or the program ends).
    bool recordModified() const { return m_document.recordModified(); }
    void setRecordModified(bool modified) { m_document.setRecordModified(modified); }

    // Opens a record named by the command line: the arguments joined with blanks, cut to 255 bytes.
    void openCommandLine(const QStringList& arguments);
    // The command objects, made at start-up and owned by the window: open and save, the new
    // game, the settings dialog, replay and clocks, the memo editor's commands and the link.
    FileCommands& fileCommands() { return *m_fileCommands; }
    NewGameCommands& newGameCommands() { return *m_newGameCommands; }
    SettingsCommands& settingsCommands() { return *m_settingsCommands; }
    ReplayClockCommands& replayClockCommands() { return *m_replayClockCommands; }
    MemoCommands& memoCommands() { return *m_memoCommands; }
    LinkCommands& linkCommands() { return *m_linkCommands; }

    // Connects a command object's handler to its menu item and toolbar button.
    void provideCommand(QAction* item, const std::function<void()>& handler,
                        QAbstractButton* button = nullptr);

    // The colour buttons of the players' rows, and the user's colour they give.
    void setUserColour(std::optional<Colour> user);

    // Everything the screen shows of the game, read again from the game (after a record was read
    // or a new game set up).
    void refreshFromGame();

    // Messages in the program's boxes; "\r\n" and "\r" break lines.
    void showInformation(const QString& text);
    void showWarning(const QString& text);
    void showError(const QString& text);
    bool askYesNo(const QString& text);
    bool askYesCancel(const QString& text);

    // The settings as the window stands now (bounds, state, panel, toolbars, marks).
    void storeLayoutInSettings();

  signals:
    // Texts for the communication link (item, value) and the clock tick after a move.
    void linkText(const QString& item, const QString& value);
    void clockTickRestarted();
    // Shutdown passed its questions; the window is about to close (the link closes here).
    void closing();

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    // The caption names the record's file, or the program for a record without one.
    void recordPathChanged(const std::string& path) override;

    void buildWindow();
    void startUp();
    void placeWindow();
    void applyPanelSizes();
    void connectCommands();
    void connectPlayCommands();
    void connectNavigation();
    void connectSidePanel();
    void connectViewCommands();

    // Handlers of the board, the toolbar and the keyboard.
    void onBoardPressed(int x, int y, Qt::MouseButton button);
    void onBoardPressedOutside(const QPoint& globalPos, Qt::MouseButton button);
    bool handleKeyPress(QKeyEvent* event);
    bool wantsKey(const QKeyEvent* event) const;
    bool isOwnMenu(const QWidget* menu) const;
    void navigate(const std::function<void()>& step, bool fromToolbar);
    void toggleCounting();
    // After a command that may have changed the board: counting follows it.
    void recountAfterCommand();
    void toggleNumbers();
    void showResultAgain();
    void playerChosen(Colour colour, int index);
    void playerTyped(Colour colour);
    void colourButtonPressed(Colour colour);
    void refreshPlayerPanel();
    // The game's texts in the side panel and the move display: the one place that shows them at
    // start-up, for a new game and for a record read.
    void showGameTexts();
    // The move display, or the board while the board toolbar is hidden: the board's keys go there.
    QWidget* keyTarget() const;
    void focusMoveLabel();

    GameDocument& m_document;
    GameState& m_game;
    Settings& m_settings;
    Settings m_startSettings;  // the bounds read at start-up
    CountingState& m_counting;
    PlayerPanel& m_players;
    KeyEntry m_keys;
    RandomDraw m_random;
    std::unique_ptr<WindowEvents> m_events;
    std::unique_ptr<OutputDialogs> m_outputDialogs;
    FileCommands* m_fileCommands = nullptr;
    NewGameCommands* m_newGameCommands = nullptr;
    SettingsCommands* m_settingsCommands = nullptr;
    ReplayClockCommands* m_replayClockCommands = nullptr;
    MemoCommands* m_memoCommands = nullptr;
    LinkCommands* m_linkCommands = nullptr;

    BoardWidget* m_board = nullptr;
    SidePanel* m_side = nullptr;
    QSplitter* m_splitter = nullptr;
    QMenu* m_boardMenu = nullptr;  // "ﾃｷｽﾄ碁盤をメモ帳＆ClipBoardに" outside the board
    QPointer<HelpWindow> m_help;  // made when help is first asked for; goes with a closed dialog
    ToolBars m_bars;
    MainMenus m_menus;

    int m_position = kPanelRight;
    int m_thickness = 247;
    int m_sideInfoLength = 323;    // information panel's height at the sides
    int m_bottomInfoLength = 490;  // and its width at the bottom
};

}  // namespace kestrow
