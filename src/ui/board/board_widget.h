// The board area of the main window: paints the game with BoardPainter, blinks the last-move
// mark, turns mouse presses into view points and plays the stone sound.
#pragma once

#include <QImage>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <optional>

#include "engine/game_state.h"
#include "ui/board/board_painter.h"
#include "ui/core/board_geometry.h"
#include "ui/core/settings.h"

namespace kestrow {

class BoardWidget : public QWidget {
    Q_OBJECT

  public:
    explicit BoardWidget(GameState& game, QWidget* parent = nullptr);
    ~BoardWidget() override;

    // Look of the board; applyBoardLook(settings) also takes "Opt1" and the stone sound file.
    void setLook(const BoardLook& look);
    const BoardLook& look() const { return m_look; }
    void applyBoardLook(const Settings& settings);

    // The geometry for the widget's current size and the game's board size.
    BoardGeometry boardGeometry() const;
    // Recomputes the geometry for the current size and board size, then redraws (also run on
    // every resize).
    void layoutBoard();
    // Rebuilds the cached grid image and repaints everything.
    void redraw();

    // What the engine asks of the screen (forward the GameEvents calls here), view coordinates.
    void drawStone(int x, int y);
    void erasePoint(int x, int y);
    void redrawMoveMark(int move);
    void redrawNumbers();
    void repaintBoard();
    // Free placement erased a point: a red disc on it until the next full repaint.
    void drawEraseMark(int x, int y);
    // The keyboard cursor moved: both squares are painted again.
    void cursorMoved(int fromX, int fromY, int toX, int toY);

    // Stone sound: plays the file without waiting, when the game's sound flag is on and the file
    // exists. Silent without an audio device.
    void setStoneSoundFile(const QString& path);
    void playStoneSound();

    // Blink timer of the last-move mark: interval 1000 ms from the start; 0 stops blinking.
    void setBlinkInterval(int milliseconds);
    int blinkInterval() const { return m_blinkInterval; }
    // Stops the blinking while a click is handled, and starts it again.
    void pauseBlink();
    void resumeBlink();
    bool blinkPhase() const { return m_blinkPhase; }
    // One tick of the blink timer (public for the replay controls and tests).
    void blinkTick();

    // Counting marks: the owner (0..3) of every empty point of countBoard; drawn while the game's
    // countingMode is on.
    void setTerritory(const Grid& owners);
    void clearTerritory();

    // The board as it is now, drawn into an image of the given size (defaults to the widget's).
    QImage renderImage(std::optional<QSize> size = std::nullopt) const;
    // What a picture of the board shows besides the game: the counting marks and marker discs of
    // the screen, the last-move mark steady (not blinking), no keyboard cursor.
    BoardOverlay pictureOverlay() const;

  signals:
    // A mouse press on the stone surface, as the view point of pointAt; the main window runs the
    // play input (or the counting overlay while counting).
    void boardPressed(int x, int y, Qt::MouseButton button);
    // A press outside the stone surface (the right button opens the board's pop-up menu there).
    void pressedOutsideBoard(const QPoint& globalPos, Qt::MouseButton button);
    // The board has been painted for the first time: start-up work that can wait runs after it.
    void firstPainted();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    BoardOverlay currentOverlay() const;
    QRect pointRect(int x, int y) const;  // widget pixels of a point's box, with the mark inside

    GameState& m_game;
    BoardLook m_look;
    mutable BoardPainter m_painter;
    QTimer m_blinkTimer;
    int m_blinkInterval = 1000;
    bool m_blinkPhase = false;
    bool m_blinkPaused = false;
    bool m_cursorCovered = false;  // a stone was drawn on the cursor's point since it moved there
    bool m_painted = false;
    std::optional<Grid> m_territory;
    std::vector<Point> m_markerDiscs;
    QString m_soundFile;
    QObject* m_sound = nullptr;  // a child sound player, made at the first stone
};

}  // namespace kestrow
