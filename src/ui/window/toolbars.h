// The three toolbars of the main window ("標準", "碁盤", "通信") with their buttons, pictures and
// hints, the move display box, and their placement in the toolbar band from the settings.
#pragma once

#include <QLabel>
#include <QToolBar>
#include <QToolButton>
#include <array>

class QMainWindow;

namespace kestrow {

// A toolbar button that also answers the right mouse button (the navigation buttons step
// forward with a left click and back with a right click) and reports while it is held.
class NavigationButton : public QToolButton {
    Q_OBJECT
  public:
    explicit NavigationButton(QWidget* parent = nullptr) : QToolButton(parent) {}

  signals:
    void rightClicked();
    void held(bool down);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

struct ToolBars {
    QToolBar* standard = nullptr;  // Bar1
    QToolBar* board = nullptr;     // Bar2
    QToolBar* link = nullptr;      // Bar3

    // Standard toolbar.
    QToolButton* newGame = nullptr;
    QToolButton* open = nullptr;
    QToolButton* save = nullptr;
    QToolButton* print = nullptr;
    QToolButton* textBoard = nullptr;

    // Board toolbar; buttons 1 to 8 in the order of the navigation and play commands.
    QLabel* moveLabel = nullptr;
    NavigationButton* first = nullptr;    // 1
    NavigationButton* stepOne = nullptr;  // 2
    NavigationButton* stepTen = nullptr;  // 3
    NavigationButton* last = nullptr;     // 4
    NavigationButton* revert = nullptr;   // 5
    QToolButton* pass = nullptr;          // 6
    QToolButton* count = nullptr;         // 7, stays down while counting
    QToolButton* placement = nullptr;     // 8, four states

    // Communication toolbar.
    QToolButton* connect = nullptr;
    QToolButton* correct = nullptr;
    QToolButton* realTime = nullptr;
    QToolButton* sendGame = nullptr;
    QToolButton* spectate = nullptr;
    QToolButton* nigiri = nullptr;
    QToolButton* resign = nullptr;

    std::array<QToolBar*, 3> all() const { return {standard, board, link}; }
};

// Builds the toolbars (not yet added to a window).
ToolBars BuildToolBars(QWidget* parent);

// Adds the toolbars to the window's top band in rows and order from their stored tops and lefts
// ("Bar1Top" ... "Bar3Left"), and shows each as stored. A toolbar that does not fit into the
// band's width beside the ones before it starts a new row.
void PlaceToolBars(QMainWindow& window, const ToolBars& bars, const std::array<int, 3>& tops,
                   const std::array<int, 3>& lefts, const std::array<bool, 3>& visible,
                   int bandWidth);

// Where each toolbar now stands within the band, in the units of the settings.
void ReadToolBarPlaces(const QMainWindow& window, const ToolBars& bars, std::array<int, 3>& tops,
                       std::array<int, 3>& lefts);

// Free placement button: its picture for the mode 0..3, shown pressed for 1 to 3.
void ShowPlacementMode(const ToolBars& bars, int mode);

}  // namespace kestrow
