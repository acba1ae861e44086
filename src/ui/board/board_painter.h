// Draws the board from the game with any QPainter: background or picture, the grid image combined
// by bitwise AND, stones, numbers, the last-move mark, the cursor and the counting marks.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/game_state.h"
#include "ui/board/qt_convert.h"
#include "ui/core/board_geometry.h"
#include "ui/core/settings.h"

class QPainter;

namespace kestrow {

// How the board looks: effective colours, the stone table, the picture (unfitted) and options.
struct BoardLook {
    QColor background = ToQColor(kDefaultMainColour);
    std::array<QColor, 4> stones{ToQColor(kRedColour), ToQColor(kDefaultWhiteColour),
                                 ToQColor(kDefaultBlackColour), QColor(0, 0, 0)};
    QColor labelColour = ToQColor(kDefaultCharColour);
    QImage picture;       // null for none
    QString labelFamily;  // empty: the platform's default face
    bool opt1 = false;    // a grid value 3 is drawn as a stone instead of being painted over
};

// The look of the current board from the settings and the board's own settings: the picture
// (loaded, JPEG or BMP), background, stone colours by who plays first, label colour.
BoardLook applyBoardLook(const Settings& settings, const GameState& game);

// Starts decoding the board picture file on another thread, so that start-up builds the window
// meanwhile; the first LoadBoardPicture takes the decoded picture when it asks for the same file.
void DecodeBoardPictureAhead(const std::string& path);

// The board picture file decoded (JPEG or BMP); null for none or a file that cannot be read.
QImage LoadBoardPicture(const std::string& path);

// What the moment adds to the game: blink phase, counting marks, transient marker discs.
struct BoardOverlay {
    bool markShown = false;           // the current move's mark in the opposite colour (phase 2)
    bool cursorShown = true;          // the keyboard cursor at (cursorX, cursorY) when on the board
    const Grid* territory = nullptr;  // while counting: owner 0..3 of every empty countBoard point
    std::vector<Point> markerDiscs;   // red discs of erased points (free placement)
};

// One painter per board: keeps the grid image and the combined background between paints.
class BoardPainter {
  public:
    // Paints the whole board area `area` (painter coordinates) for geometry g, which was computed
    // for the area's size.
    void paint(QPainter& painter, const QRect& area, const BoardGeometry& g, const GameState& game,
               const BoardLook& look, const BoardOverlay& overlay = {});

    // The grid image of the grid surface: white, with lines, labels and star points.
    static QImage makeGridImage(const BoardGeometry& g, int orientation, const BoardLook& look);

    // Forgets the cached images (after a change of look).
    void invalidate() { m_cacheValid = false; }

  private:
    const QImage& gridSurface(const BoardGeometry& g, int orientation, const BoardLook& look);

    QImage m_gridSurface;  // background or picture AND grid image
    BoardGeometry m_cachedGeometry;
    int m_cachedOrientation = -1;
    qint64 m_cachedPicture = 0;
    QRgb m_cachedBackground = 0;
    QRgb m_cachedLabel = 0;
    QString m_cachedFamily;
    bool m_cacheValid = false;
};

// The board drawn once into an image of the given size (printing, export, tests).
QImage RenderBoard(const QSize& size, const GameState& game, const BoardLook& look,
                   const BoardOverlay& overlay = {});

}  // namespace kestrow
