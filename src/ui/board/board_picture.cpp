/*
 * Makes pictures of the board for saving: the side is clamped, a fresh BoardPainter draws the game
 * into a geometry computed for a square of exactly that side, and the result is either kept as an
 * RGB32 image, encoded as PNG into an in-memory buffer, or recorded as SVG shapes through
 * QSvgGenerator. PictureFormatOfPath picks the format from the file's extension.
 */
#include "ui/board/board_picture.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>
#include <algorithm>

namespace kestrow {
namespace {

// A board area that is exactly the board square: the painter puts the square at its top left.
BoardGeometry squareGeometry(int side, const GameState& game) {
    // Width and height both equal to side, so the board square fills the whole picture.
    return ComputeBoardGeometry(side, side, game.boardSize);
}

QByteArray svgBytes(int side, const GameState& game, const BoardLook& look,
                    const BoardOverlay& overlay) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setResolution(96);
    svg.setSize(QSize(side, side));
    svg.setViewBox(QRect(0, 0, side, side));
    svg.setTitle(QStringLiteral("Kestrow"));
    svg.setDescription(QString::fromStdString(game.moveLabel));
    QPainter painter;
    // If the painter cannot open the generator, the bytes are empty, which callers take as "could
    // not be made".
    if (!painter.begin(&svg)) {
        return {};
    }
    BoardPainter board;
    board.paint(painter, QRect(0, 0, side, side), squareGeometry(side, game), game, look, overlay);
    painter.end();
    return buffer.data();
}

}  // namespace

std::optional<PictureFormat> PictureFormatOfPath(const QString& path) {
    if (path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) {
        return PictureFormat::Png;
    }
    if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        return PictureFormat::Svg;
    }
    return std::nullopt;
}

QImage BoardPictureImage(int side, const GameState& game, const BoardLook& look,
                         const BoardOverlay& overlay) {
    // Sides out of range are clamped, so 10 becomes 64 and 5000 becomes 4096.
    side = std::clamp(side, kMinPictureSide, kMaxPictureSide);
    QImage image(side, side, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it is filled before painting.
    image.fill(look.background);
    QPainter painter(&image);
    // A new painter each time, so no cached grid image from another size or look is reused.
    BoardPainter board;
    board.paint(painter, image.rect(), squareGeometry(side, game), game, look, overlay);
    return image;
}

QByteArray BoardPictureBytes(PictureFormat format, int side, const GameState& game,
                             const BoardLook& look, const BoardOverlay& overlay) {
    side = std::clamp(side, kMinPictureSide, kMaxPictureSide);
    if (format == PictureFormat::Svg) {
        return svgBytes(side, game, look, overlay);
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!BoardPictureImage(side, game, look, overlay).save(&buffer, "PNG")) {
        return {};
    }
    return buffer.data();
}

}  // namespace kestrow
