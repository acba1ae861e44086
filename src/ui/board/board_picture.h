// Pictures of the board for saving and posting: the board square only (grid, labels, stones,
// marks, numbers when on), drawn by the board's own painter as PNG pixels or SVG shapes.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

#include "engine/game_state.h"
#include "ui/board/board_painter.h"

namespace kestrow {

enum class PictureFormat { Png, Svg };

// The format named by a file's extension (".png" or ".svg", in any case), or nullopt.
std::optional<PictureFormat> PictureFormatOfPath(const QString& path);

// The smallest and largest side of a picture, in pixels.
constexpr int kMinPictureSide = 64;
constexpr int kMaxPictureSide = 4096;

// The board drawn as a square picture of `side` pixels.
QImage BoardPictureImage(int side, const GameState& game, const BoardLook& look,
                         const BoardOverlay& overlay);

// The picture encoded in the format; empty when it could not be made.
QByteArray BoardPictureBytes(PictureFormat format, int side, const GameState& game,
                             const BoardLook& look, const BoardOverlay& overlay);

}  // namespace kestrow
