// The main window's commands: board clicks, the keyboard, the board toolbar, the menus of
// play, view and orientation, counting and the result box, the players and the komi box.
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <algorithm>
#include <tuple>

#include "engine/navigation.h"
#include "engine/orientation.h"
#include "ui/board/board_widget.h"
#include "ui/dialogs/help_window.h"
#include "ui/window/file_commands.h"
#include "ui/window/main_window.h"

namespace kestrow {
namespace {

// Qt's key to the key code of the play input: letters and digits are their upper-case ASCII
// codes; keys without a code of their own give one that is neither letter nor digit.
int keyCode(const QKeyEvent* event) {
    // Keys with a play-input code of their own are mapped first. Return and Enter share one code,
    // Control and Meta give the same code, and so do Alt and AltGr.
    const int key = event->key();
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return keys::kEnter;
        case Qt::Key_Escape:
            return keys::kEscape;
        case Qt::Key_Left:
            return keys::kLeft;
        case Qt::Key_Right:
            return keys::kRight;
        case Qt::Key_Up:
            return keys::kUp;
        case Qt::Key_Down:
            return keys::kDown;
        case Qt::Key_Shift:
            return keys::kShift;
        case Qt::Key_Control:
        case Qt::Key_Meta:
            return keys::kControl;
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
            return keys::kAlt;
        default:
            break;
    }
    // Qt gives letters their upper-case ASCII value whether or not Shift is held, so Key_A..Key_Z
    // (0x41–0x5A) and Key_0..Key_9 (0x30–0x39) pass through unchanged.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
        return key;
    }
    // Other ASCII keys keep their code, e.g. Key_Comma stays 0x2C. A key equal to kEnter's or
    // kEscape's code, and any key outside 1–0x7F such as Key_F1 (0x01000030), becomes 0xFF, so a
    // raw key value never reads as Enter or Escape.
    return key > 0 && key < 0x80 && key != keys::kEnter && key != keys::kEscape ? key : 0xFF;
}

// A bare modifier press. handleKeyPress and eventFilter use it so that pressing Ctrl, Alt or Shift
// alone never counts as the key after a modifier and never clears the pending modifier.
bool isModifierKey(int key) {
    return key == Qt::Key_Control || key == Qt::Key_Meta || key == Qt::Key_Alt ||
           key == Qt::Key_AltGr || key == Qt::Key_Shift;
}

// F1–F35, Home and End belong to menu shortcuts, and Tab or Backtab moves the focus, so wantsKey
// gives these keys up even without a modifier.
bool isWindowShortcutKey(int key) {
    return (key >= Qt::Key_F1 && key <= Qt::Key_F35) || key == Qt::Key_Home || key == Qt::Key_End ||
           key == Qt::Key_Tab || key == Qt::Key_Backtab;
}

// The help topic of the main window itself.
constexpr int kWindowHelpTopic = 46;

// Left and right go to the play input as themselves; middle and any other button become Other.
MouseButton playButton(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return MouseButton::Left;
        case Qt::RightButton:
            return MouseButton::Right;
        default:
            return MouseButton::Other;
    }
}

}  // namespace

// Play and view commands are wired by their own methods first, then the window-wide items and the
// hidden link menu here.
void TGoban::connectCommands() {
    connectPlayCommands();
    connectViewCommands();

    connect(m_menus.exit, &QAction::triggered, this, &QWidget::close);
    connect(m_menus.helpPage, &QAction::triggered, this, [this] { openHelpPage(); });
    connect(m_menus.print, &QAction::triggered, this, &TGoban::printWindow);
    connect(m_bars.print, &QToolButton::clicked, this, &TGoban::printWindow);
    connect(m_menus.boardPicture, &QAction::triggered, this, &TGoban::saveBoardPicture);

    // The separator above the history shows while the history holds a file.
    for (QAction* entry : m_menus.history) {
        // QAction::changed also fires when visibility changes, so each history item's change
        // rechecks every item; with all of them hidden the separator hides too.
        connect(entry, &QAction::changed, this, [this] {
            const bool any = std::any_of(m_menus.history.begin(), m_menus.history.end(),
                                         [](const QAction* a) { return a->isVisible(); });
            m_menus.historySeparator->setVisible(any);
        });
    }
    // The hidden "通信(&T)" menu works the communication toolbar's buttons.
    const std::pair<QAction*, QToolButton*> linkKeys[] = {{m_menus.pipopa, m_bars.connect},
                                                          {m_menus.rtButton, m_bars.correct},
                                                          {m_menus.rtGame, m_bars.realTime},
                                                          {m_menus.sendGame, m_bars.sendGame},
                                                          {m_menus.spectate, m_bars.spectate}};
    // Each hidden item is added to the window so its F6–F10 shortcut stays active although its
    // menu is never shown.
    for (const auto& [item, button] : linkKeys) {
        addAction(item);
        // The item clicks its button only while the button is enabled, so a shortcut cannot work a
        // disabled toolbar button.
        connect(item, &QAction::triggered, button, [button] {
            if (button->isEnabled()) {
                button->click();
            }
        });
        // The button's toggled state drives the item's check mark, which keeps the hidden menu in
        // step when the button itself is pressed.
        connect(button, &QToolButton::toggled, item, &QAction::setChecked);
    }
}

// Routes a menu item and a button to one handler; either may be null and is then skipped. Each
// connection keeps its own copy of the handler.
void TGoban::provideCommand(QAction* item, const std::function<void()>& handler,
                            QAbstractButton* button) {
    if (item != nullptr) {
        connect(item, &QAction::triggered, this, [handler] { handler(); });
    }
    if (button != nullptr) {
        connect(button, &QAbstractButton::clicked, this, [handler] { handler(); });
    }
}

// Toolbar buttons and menu items run the same steps through navigate, but with a different flag;
// that flag is what lets counting block only the toolbar.
void TGoban::connectNavigation() {
    // Board toolbar: navigation does nothing while counting; the keys and menus always work.
    const auto toolbarStep = [this](auto step) { return [this, step] { navigate(step, true); }; };
    connect(m_bars.first, &QToolButton::clicked, this, toolbarStep([this] { GoToFirst(m_game); }));
    connect(m_bars.stepOne, &QToolButton::clicked, this,
            toolbarStep([this] { StepForward(m_game, 1); }));
    // Right-clicking a step button moves back by the same count, e.g. the ten button goes back ten
    // moves.
    connect(m_bars.stepOne, &NavigationButton::rightClicked, this,
            toolbarStep([this] { StepBack(m_game, 1); }));
    connect(m_bars.stepTen, &QToolButton::clicked, this,
            toolbarStep([this] { StepForward(m_game, 10); }));
    connect(m_bars.stepTen, &NavigationButton::rightClicked, this,
            toolbarStep([this] { StepBack(m_game, 10); }));
    connect(m_bars.last, &QToolButton::clicked, this, toolbarStep([this] { GoToLast(m_game); }));
    // Reverting to the saved record is a toolbar step too, so it is also ignored while counting.
    connect(m_bars.revert, &QToolButton::clicked, this,
            toolbarStep([this] { m_fileCommands->files().revertToSaved(); }));
    for (NavigationButton* button :
         {m_bars.first, m_bars.stepOne, m_bars.stepTen, m_bars.last, m_bars.revert}) {
        // The board's blinking pauses while a navigation button is held. On release it resumes
        // only outside counting, matching onBoardPressed, which also leaves it paused in counting
        // mode.
        connect(button, &NavigationButton::held, this, [this](bool down) {
            if (down) {
                m_board->pauseBlink();
            } else if (!m_game.countingMode) {
                m_board->resumeBlink();
            }
        });
    }
    // Menu steps pass false, so they and their shortcuts (Home, End) work while counting, and each
    // is followed by a recount.
    const auto menuStep = [this](auto step) { return [this, step] { navigate(step, false); }; };
    connect(m_menus.first, &QAction::triggered, this, menuStep([this] { GoToFirst(m_game); }));
    connect(m_menus.last, &QAction::triggered, this, menuStep([this] { GoToLast(m_game); }));
    connect(m_menus.forwardOne, &QAction::triggered, this,
            menuStep([this] { StepForward(m_game, 1); }));
    connect(m_menus.backOne, &QAction::triggered, this, menuStep([this] { StepBack(m_game, 1); }));
    connect(m_menus.forwardTen, &QAction::triggered, this,
            menuStep([this] { StepForward(m_game, 10); }));
    connect(m_menus.backTen, &QAction::triggered, this, menuStep([this] { StepBack(m_game, 10); }));
}

// Wires navigation, board presses, the play buttons and menu items, then the side panel.
void TGoban::connectPlayCommands() {
    connectNavigation();
    connect(m_board, &BoardWidget::boardPressed, this, &TGoban::onBoardPressed);
    connect(m_board, &BoardWidget::pressedOutsideBoard, this, &TGoban::onBoardPressedOutside);
    // Pass hands the focus back to the move display so the board's keys keep working after the
    // click.
    connect(m_bars.pass, &QToolButton::clicked, this, [this] {
        PassCommand(m_game);
        focusMoveLabel();
    });
    connect(m_bars.count, &QToolButton::clicked, this, [this] { toggleCounting(); });
    connect(m_menus.count, &QAction::triggered, this, [this] { toggleCounting(); });
    // CyclePlacementMode returns the new mode, which the toolbar then shows.
    connect(m_bars.placement, &QToolButton::clicked, this,
            [this] { ShowPlacementMode(m_bars, CyclePlacementMode(m_game)); });
    connect(m_bars.nigiri, &QToolButton::clicked, this, [this] { Nigiri(m_game, m_random); });
    connect(m_menus.nigiri, &QAction::triggered, this, [this] { Nigiri(m_game, m_random); });
    connect(m_bars.resign, &QToolButton::clicked, this, [this] { Resign(m_game); });
    connect(m_menus.resign, &QAction::triggered, this, [this] { Resign(m_game); });
    connect(m_menus.numbers, &QAction::triggered, this, [this] { toggleNumbers(); });
    // The check mark is set from the rule's returned state rather than from Qt's own toggle, so it
    // matches the game.
    connect(m_menus.keima, &QAction::triggered, this,
            [this] { m_menus.keima->setChecked(ToggleKeimaRule(m_game)); });
    connectSidePanel();
}

void TGoban::connectSidePanel() {
    InfoPanel* info = m_side->info();
    connect(info->resultBox, &ResultBox::clicked, this, [this] { showResultAgain(); });
    // textChanged fires on every edit, including programmatic ones, so the game receives each
    // intermediate komi text.
    connect(info->komi, &QLineEdit::textChanged, this,
            [this](const QString& text) { SetKomiText(m_game, text.toStdString()); });
    for (const Colour colour : {Colour::Black, Colour::White}) {
        const PlayerRow& row = info->player(colour);
        // activated fires only for a user's choice and not for setCurrentIndex, so
        // refreshPlayerPanel's own index changes never reach playerChosen.
        connect(row.players, &QComboBox::activated, this,
                [this, colour](int index) { playerChosen(colour, index); });
        // editingFinished fires on Enter or when the box loses focus, which hands typed names to
        // playerTyped.
        connect(row.players->lineEdit(), &QLineEdit::editingFinished, this,
                [this, colour] { playerTyped(colour); });
        connect(row.colour, &QPushButton::clicked, this,
                [this, colour] { colourButtonPressed(colour); });
    }
    NotePanel* notes = m_side->notes();
    // Tying the connection to m_board drops it if the board is destroyed first.
    connect(notes, &NotePanel::commentOpened, m_board, [this] { m_board->repaintBoard(); });
}

void TGoban::connectViewCommands() {
    const std::pair<QAction*, int> bars[] = {
        {m_menus.barStandard, 0}, {m_menus.barBoard, 1}, {m_menus.barLink, 2}};
    for (const auto& [item, k] : bars) {
        // Indices 0, 1 and 2 pick the standard, board and link bars from m_bars.all(), so that
        // list's order must match this table.
        QToolBar* bar = m_bars.all()[k];
        // The slot receives the action's checked state and shows or hides the bar to match it.
        connect(item, &QAction::triggered, bar, [this, bar](bool shown) {
            // Hiding the move display would hand its focus to the next control (the komi box):
            // the board's keys go to the board instead, and back when the display shows again.
            const bool hadKeys = keyTarget()->hasFocus();
            bar->setVisible(shown);
            if (hadKeys) {
                focusMoveLabel();
            }
        });
    }
    const std::pair<QAction*, OrientationCommand> turns[] = {
        {m_menus.rotateRestore, OrientationCommand::Restore},
        {m_menus.rotateRight, OrientationCommand::Right90},
        {m_menus.rotate180, OrientationCommand::Turn180},
        {m_menus.rotateLeft, OrientationCommand::Left90},
        {m_menus.mirrorLeftRight, OrientationCommand::MirrorLeftRight},
        {m_menus.mirrorTopBottom, OrientationCommand::MirrorTopBottom}};
    for (const auto& [item, command] : turns) {
        // After a turn or mirror the board is redrawn and, in counting mode, recounted so the
        // territory follows the new orientation.
        connect(item, &QAction::triggered, this, [this, command] {
            ApplyOrientationCommand(m_game, command);
            m_board->redraw();
            recountAfterCommand();
        });
    }
    // The panel moves from the menu item or by double-clicking the info panel.
    connect(m_menus.panelMove, &QAction::triggered, this, &TGoban::movePanel);
    connect(m_side->info(), &InfoPanel::doubleClicked, this, &TGoban::movePanel);
}

// Toolbar calls are dropped while counting. Every step that runs is followed by a recount, which
// does nothing outside counting, and toolbar calls hand the focus back to the move display.
void TGoban::navigate(const std::function<void()>& step, bool fromToolbar) {
    if (fromToolbar && m_game.countingMode) {
        return;
    }
    step();
    recountAfterCommand();
    if (fromToolbar) {
        focusMoveLabel();
    }
}

// Blinking pauses during the click. In counting mode it stays paused and the territory is redrawn;
// otherwise it resumes. Either way the focus then returns to the move display.
void TGoban::onBoardPressed(int x, int y, Qt::MouseButton button) {
    m_board->pauseBlink();
    BoardClick(m_game, m_counting, {x, y}, playButton(button));
    if (m_game.countingMode) {
        refreshCounting();
    } else {
        m_board->resumeBlink();
    }
    focusMoveLabel();
}

// Only a right press outside the board does anything: it pops the board menu up at the global
// position.
void TGoban::onBoardPressedOutside(const QPoint& globalPos, Qt::MouseButton button) {
    if (button == Qt::RightButton) {
        m_boardMenu->popup(globalPos);
    }
}

// Flips counting in the game, then syncs both check marks, the territory display and the focus.
void TGoban::toggleCounting() {
    ToggleCounting(m_game, m_counting);
    // The events set the check marks; a press on the button must not leave it out of step.
    m_bars.count->setChecked(m_game.countingMode);
    m_menus.count->setChecked(m_game.countingMode);
    refreshCounting();
    focusMoveLabel();
}

// Recounts only in counting mode; outside it, every call does nothing.
void TGoban::recountAfterCommand() {
    if (m_game.countingMode) {
        RecountAfterCommand(m_game, m_counting);
        refreshCounting();
    }
}

// Counting mode shows each point's owner from CountTerritory. Leaving it clears the territory and
// empties the result box.
void TGoban::refreshCounting() {
    if (m_game.countingMode) {
        m_board->setTerritory(CountTerritory(m_game).owner);
    } else {
        m_board->clearTerritory();
        m_side->info()->resultBox->setResult(QString());
    }
}

// ClickResultBox returns the points to show, and the result box displays them again.
void TGoban::showResultAgain() {
    const int points = ClickResultBox(m_game, m_counting);
    m_side->info()->resultBox->setResultPoints(points);
}

// The menu check follows the returned state. Any open comment closes, the capture notes are
// rebuilt from the game and shown or hidden with the numbers, and the board is redrawn.
void TGoban::toggleNumbers() {
    const bool on = ToggleShowNumbers(m_game);
    m_menus.numbers->setChecked(on);
    NotePanel* notes = m_side->notes();
    notes->closeComment();
    notes->captureNotes->setPlainText(QString::fromStdString(CaptureNotesText(m_game)));
    notes->showCaptureNotes(on);
    m_board->redraw();
}

// Reads the chosen item's text by its index and hands both to SelectPlayer, then refreshes both
// rows.
void TGoban::playerChosen(Colour colour, int index) {
    const std::string text = m_side->info()->player(colour).players->itemText(index).toStdString();
    SelectPlayer(m_game, m_players, colour, text, index);
    refreshPlayerPanel();
    focusMoveLabel();
}

// A name typed into a player box chooses that player once confirmed (Enter or leaving the box),
// as an item does: "Game", which is no item, is chosen this way.
void TGoban::playerTyped(Colour colour) {
    const PlayerRow& row = m_side->info()->player(colour);
    const QString text = row.players->currentText();
    // Confirming the name already chosen does nothing, e.g. when editingFinished fires on leaving
    // the box right after an item was picked.
    const std::string& shown =
        colour == Colour::Black ? m_players.blackNameBox : m_players.whiteNameBox;
    if (text.toStdString() == shown) {
        return;
    }
    // findText gives -1 for a name not in the list, so such a typed name reaches SelectPlayer with
    // index -1.
    SelectPlayer(m_game, m_players, colour, text.toStdString(), row.players->findText(text));
    refreshPlayerPanel();
    focusMoveLabel();
}

// The game decides the colour buttons' states; both rows are then redrawn from m_players.
void TGoban::colourButtonPressed(Colour colour) {
    PressColourButton(m_game, m_players, colour);
    refreshPlayerPanel();
}

// Brings each player row in line with m_players: the combo's items, the name label and the colour
// button.
void TGoban::refreshPlayerPanel() {
    InfoPanel* info = m_side->info();
    const std::tuple<PlayerRow*, const std::string*, bool> rows[] = {
        {&info->black, &m_players.blackNameBox, m_players.blackPressed},
        {&info->white, &m_players.whiteNameBox, m_players.whitePressed}};
    for (const auto& [row, name, pressed] : rows) {
        QStringList items;
        for (const std::string& item : m_players.names) {
            items.append(QString::fromStdString(item));
        }
        QStringList shownItems;
        for (int i = 0; i < row->players->count(); ++i) {
            shownItems.append(row->players->itemText(i));
        }
        // The combo is rebuilt only when its items differ, and its signals are blocked so the
        // rebuild is not taken for a user's choice.
        if (shownItems != items) {
            const QSignalBlocker quiet(row->players);
            const QString shown = row->players->currentText();
            row->players->clear();
            row->players->addItems(items);
            // The previously shown text is kept where it is still an item; otherwise findText
            // gives -1 and no item is selected.
            row->players->setCurrentIndex(row->players->findText(shown));
        }
        row->name->setText(QString::fromStdString(*name));
        // Blocking the button's signals keeps setting its check from feeding back into the game.
        const QSignalBlocker quiet(row->colour);
        row->colour->setChecked(pressed);
    }
}

// True when the menu is the menu bar or lies under it through its parent chain; a pop-up parented
// elsewhere gives false.
bool TGoban::isOwnMenu(const QWidget* menu) const {
    for (const QWidget* w = menu; w != nullptr; w = w->parentWidget()) {
        if (w == menuBar()) {
            return true;
        }
    }
    return false;
}

bool TGoban::wantsKey(const QKeyEvent* event) const {
    // The keypad flag is dropped so number-pad keys count as plain keys. Shift alone is kept, so
    // Shift+Right goes to the board's handler while Ctrl+Right goes to its menu shortcut.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return false;
    }
    return !isWindowShortcutKey(event->key());
}

// Feeds one key and its modifiers to the game's key handler, with Meta counted as Ctrl. It then
// recounts, and returns true unless the handler left the key unused.
bool TGoban::handleKeyPress(QKeyEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers();
    KeyModifiers modifiers;
    modifiers.shift = mods.testFlag(Qt::ShiftModifier);
    modifiers.ctrl = mods.testFlag(Qt::ControlModifier) || mods.testFlag(Qt::MetaModifier);
    modifiers.alt = mods.testFlag(Qt::AltModifier);
    // A key typed with Ctrl or Alt held is the key after the modifier, never a coordinate, even
    // when the modifier was pressed while another control had the focus.
    const bool afterModifier = (modifiers.ctrl || modifiers.alt) && !isModifierKey(event->key());
    // The pending flag is set only while HandleKey runs and is cleared right after it.
    if (afterModifier) {
        m_keys.modifierPending = true;
    }
    const KeyOutcome outcome = HandleKey(m_game, m_keys, keyCode(event), modifiers);
    if (afterModifier) {
        m_keys.modifierPending = false;
    }
    recountAfterCommand();
    if (outcome == KeyOutcome::FocusMoveLabel) {
        focusMoveLabel();
    }
    return outcome != KeyOutcome::NotHandled;
}

// Checks run in this order: F1 help for the program's menus, then for dialogs, then for the main
// window; next Escape from any control of the window; last, all other keys, and only for the key
// target.
bool TGoban::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) {
        return QMainWindow::eventFilter(watched, event);
    }
    // Both event types that get this far carry a QKeyEvent.
    auto* key = static_cast<QKeyEvent*>(event);
    // F1 opens the help at the topic of the menu item under the cursor, or of the window.
    if (auto* menu = qobject_cast<QMenu*>(watched);
        menu != nullptr && key->key() == Qt::Key_F1 && type == QEvent::KeyPress &&
        HelpContext(menu->activeAction()) > 0 && isOwnMenu(menu)) {
        const int topic = HelpContext(menu->activeAction());
        // The menu closes before the help page opens.
        menu->close();
        openHelpPage(topic);
        return true;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    // F1 in a dialog of the program opens the dialog's own topic.
    if (widget != nullptr && widget->window() != this && key->key() == Qt::Key_F1 &&
        key->modifiers() == Qt::NoModifier && HelpTopicOf(widget->window()) > 0) {
        // Accepting the shortcut override keeps F1 from firing a shortcut, so it arrives here
        // again as a key press.
        if (type == QEvent::KeyPress) {
            openHelpPage(HelpTopicOf(widget->window()));
        } else {
            key->accept();
        }
        return true;
    }
    // Keys of other windows pass on unchanged.
    if (widget == nullptr || widget->window() != this) {
        return QMainWindow::eventFilter(watched, event);
    }
    if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
        if (type == QEvent::KeyPress) {
            openHelpPage(kWindowHelpTopic);
        } else {
            key->accept();
        }
        return true;
    }
    // Escape reaches the key handler from any control of the main window, not only from the key
    // target.
    if (key->key() == Qt::Key_Escape) {
        if (type == QEvent::KeyPress) {
            handleKeyPress(key);
        } else {
            key->accept();
        }
        return true;
    }
    // From here on, only the key target's keys are handled.
    if (watched != keyTarget()) {
        return QMainWindow::eventFilter(watched, event);
    }
    // Accepting a ShortcutOverride makes Qt deliver the key as a key press instead of firing a
    // matching shortcut; returning true keeps the override itself from going further.
    if (type == QEvent::ShortcutOverride) {
        if (wantsKey(key)) {
            key->accept();  // the key comes to the board's keyboard entry, not to a shortcut
        } else {
            key->ignore();  // menu shortcuts (Home, End, Ctrl+arrows, F keys) go first
            // A shortcut takes the key that followed Ctrl or Alt: the next key is typed again.
            if (!isModifierKey(key->key())) {
                m_keys.modifierPending = false;
            }
        }
        return true;
    }
    // Tab and Backtab are left unfiltered, so they still move the focus.
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
        return false;
    }
    handleKeyPress(key);
    return true;
}

}  // namespace kestrow
