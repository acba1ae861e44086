// The side panel of the main window: the information panel (result box, players, game, komi,
// prisoners, clocks, replay controls) placed for the panel's position, and the note panel with
// the comment memo and the capture notes.
#pragma once

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>

#include "engine/game_state.h"
#include "ui/window/result_box.h"

namespace kestrow {

// Where the side panel stands: right of the board, below it, or left of it.
enum SidePanelPosition { kPanelRight = 0, kPanelBottom = 1, kPanelLeft = 2 };

// A player row: the colour button, the player list and the name box over it.
struct PlayerRow {
    QWidget* row = nullptr;
    QPushButton* colour = nullptr;
    QComboBox* players = nullptr;
    QLineEdit* name = nullptr;
};

class InfoPanel : public QFrame {
    Q_OBJECT
  public:
    explicit InfoPanel(QWidget* parent = nullptr);

    // Puts every control at its place for the panel position.
    void placeControls(int position);
    // Width the controls need in the bottom layout.
    static constexpr int kBottomLayoutWidth = 490;

    ResultBox* resultBox = nullptr;
    PlayerRow black;
    PlayerRow white;
    QWidget* gameRow = nullptr;
    QLineEdit* boardSize = nullptr;
    QLineEdit* handicap = nullptr;
    QLabel* komiLabel = nullptr;
    QLineEdit* komi = nullptr;
    QLabel* prisonersLabel = nullptr;
    QLabel* blackLabel = nullptr;
    QLineEdit* blackPrisoners = nullptr;
    QLabel* whiteLabel = nullptr;
    QLineEdit* whitePrisoners = nullptr;
    QLabel* clockLabel = nullptr;
    QLineEdit* blackClock = nullptr;
    QLineEdit* whiteClock = nullptr;
    // Automatic replay, hidden until the replay mode is on.
    QPushButton* replayStart = nullptr;
    QLabel* speedLabel = nullptr;
    QScrollBar* speed = nullptr;
    QLabel* fastLabel = nullptr;
    QLabel* slowLabel = nullptr;

    PlayerRow& player(Colour colour) { return colour == Colour::Black ? black : white; }
    QLineEdit* clock(Colour colour) const {
        return colour == Colour::Black ? blackClock : whiteClock;
    }

    // Shows or hides the replay controls together.
    void showReplayControls(bool visible);

  signals:
    void doubleClicked();

  protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    void buildPlayerRows();
    void buildGameControls();
    void buildCountsAndClocks();
    void buildReplayControls();
    PlayerRow makePlayerRow(const QString& caption, const QString& playersHint);
};

class NotePanel : public QFrame {
    Q_OBJECT
  public:
    explicit NotePanel(QWidget* parent = nullptr);

    QPlainTextEdit* comment = nullptr;       // the record's comment memo
    QPlainTextEdit* captureNotes = nullptr;  // shown while stone numbers are on

    // The capture notes shown beside numbered stones, or hidden.
    void showCaptureNotes(bool shown);

    // The comment memo's changed mark, set without telling the memo's listeners.
    bool commentModified() const { return comment->document()->isModified(); }
    void setCommentModified(bool modified);

    // Double-click on the panel: the memo opens for editing; in the memo: it closes.
    void openComment();
    void closeComment();

  signals:
    void commentOpened();

  protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

class SidePanel : public QFrame {
    Q_OBJECT
  public:
    explicit SidePanel(QWidget* parent = nullptr);

    InfoPanel* info() const { return m_info; }
    NotePanel* notes() const { return m_notes; }
    QSplitter* innerSplitter() const { return m_inner; }

    // Lays the panel out for a position: information panel on top (sides) or left (bottom).
    void arrange(int position);
    // The information panel's length: its height at the sides, its width at the bottom.
    int infoLength() const;
    void setInfoLength(int length);

  private:
    int m_position = kPanelRight;
    InfoPanel* m_info;
    NotePanel* m_notes;
    QSplitter* m_inner;
};

}  // namespace kestrow
