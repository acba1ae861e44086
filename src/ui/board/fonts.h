// The Japanese fonts of the windows: the Windows font names the program stores and shows are
// mapped to the Noto CJK faces installed here, and the window's default font is set.
#pragma once

#include <QFont>
#include <QPointF>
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

// A font of the given family and pixel size.
QFont PixelFont(const QString& family, int pixelSize, bool bold = false);

// Draws `text` from the baseline point `origin` in the painter's font and pen colour, made bold by
// widening the outlines of that (regular) face. The bold CJK face is a second file of 20 MB, and
// opening it for a few small captions at start-up costs three megabytes of memory and a font load.
void DrawWidenedText(QPainter& painter, QPointF origin, const QString& text);

}  // namespace kestrow
