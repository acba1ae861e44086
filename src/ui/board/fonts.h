// The Japanese fonts of the windows: the Windows font names the program stores and shows are
// mapped to the Noto CJK faces installed here, and the window's default font is set.
#pragma once

#include <QFont>
#include <QPainterPath>
#include <QRectF>
#include <QString>

class QPainter;

namespace kestrow {

inline const QString kPGothic = QStringLiteral("ＭＳ Ｐゴシック");
inline const QString kGothic = QStringLiteral("ＭＳ ゴシック");
inline const QString kMincho = QStringLiteral("ＭＳ 明朝");

// Registers the substitutions once (safe to call again).
void InstallFontSubstitutions();

// The application's name "Kestrow", the substitutions, the windows' default font and Qt's texts in
// Japanese: what the program and every program that takes its pictures set up first.
void SetUpApplicationLook();

// The pixel size of the windows' font.
constexpr int kWindowFontPixels = 12;

// A font of the given family and pixel size.
QFont PixelFont(const QString& family, int pixelSize, bool bold = false);

// Draws a bold caption of `family` at `pixelSize` in the pen's colour, placed in the box as
// drawText places text: at the top left, or centred along either axis. The outlines come from the
// regular face at the windows' own size, scaled and widened by a stroke: the bold CJK face is a
// second file of 20 MB and every other size a font load of its own, which start-up would pay for a
// few small captions.
void DrawWidenedText(QPainter& painter, const QRectF& box, Qt::Alignment alignment,
                     const QString& family, int pixelSize, const QString& text);

// The outline of `text` in `family` at `pixelSize`, its baseline at y = 0 and its start at x = 0,
// taken from the regular face at the windows' own size and scaled, so that it loads no font of its
// own size.
QPainterPath ScaledTextOutline(const QString& family, int pixelSize, const QString& text);

// The advance of `text` in `family` at `pixelSize`, measured in the windows' font size and scaled,
// so that knowing it loads no font of that size.
qreal ScaledAdvance(const QString& family, int pixelSize, const QString& text);

}  // namespace kestrow
