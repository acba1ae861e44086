#include "ui/board/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <QTransform>

#include "ui/board/qt_texts.h"

namespace kestrow {

void InstallFontSubstitutions() {
    QFont::insertSubstitutions(kPGothic, {QStringLiteral("Noto Sans CJK JP"),
                                          QStringLiteral("Noto Sans JP"), QStringLiteral("Sans")});
    QFont::insertSubstitutions(
        kGothic, {QStringLiteral("Noto Sans Mono CJK JP"), QStringLiteral("Noto Sans CJK JP"),
                  QStringLiteral("Monospace")});
    QFont::insertSubstitutions(
        kMincho, {QStringLiteral("Noto Serif CJK JP"), QStringLiteral("Noto Sans CJK JP"),
                  QStringLiteral("Serif")});
}

void SetUpApplicationLook() {
    QApplication::setApplicationName(QStringLiteral("Kestrow"));
    InstallFontSubstitutions();
    QApplication::setFont(PixelFont(kPGothic, kWindowFontPixels));
    InstallQtJapaneseTexts();
}

namespace {

// The first installed of the family and its substitutes. A font asked for by a family that is not
// installed makes Qt search fontconfig's fallbacks for every face and script it draws, which at
// start-up cost more than the drawing itself.
QString installedFamily(const QString& family) {
    static QHash<QString, QString> resolved;
    if (const auto known = resolved.constFind(family); known != resolved.constEnd()) {
        return *known;
    }
    QString installed = family;
    for (const QString& candidate : QStringList{family} + QFont::substitutes(family)) {
        if (QFontDatabase::hasFamily(candidate)) {
            installed = candidate;
            break;
        }
    }
    resolved.insert(family, installed);
    return installed;
}

}  // namespace

QFont PixelFont(const QString& family, int pixelSize, bool bold) {
    QFont font(installedFamily(family));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    if (family == kGothic) {
        font.setStyleHint(QFont::TypeWriter);
    }
    return font;
}

void DrawWidenedText(QPainter& painter, const QRectF& box, Qt::Alignment alignment,
                     const QString& family, int pixelSize, const QString& text) {
    // A stroke of a twelfth of the size widens each stem about as much as the bold face does.
    constexpr qreal kStrokePerPixel = 1.0 / 12;
    // The windows' font is loaded before any caption is drawn.
    const QFont font = PixelFont(family, kWindowFontPixels);
    const QFontMetricsF metrics(font);
    const qreal scale = static_cast<qreal>(pixelSize) / kWindowFontPixels;
    const qreal advance = metrics.horizontalAdvance(text) * scale;
    const qreal ascent = metrics.ascent() * scale;
    const qreal descent = metrics.descent() * scale;
    const qreal x = (alignment & Qt::AlignHCenter) ? box.center().x() - advance / 2 : box.left();
    const qreal baseline = (alignment & Qt::AlignVCenter)
                               ? box.center().y() + (ascent - descent) / 2
                               : box.top() + ascent;
    const QPainterPath placed =
        QTransform::fromTranslate(x, baseline).map(ScaledTextOutline(family, pixelSize, text));
    painter.save();
    const QColor colour = painter.pen().color();
    painter.setPen(
        QPen(colour, pixelSize * kStrokePerPixel, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(colour);
    painter.drawPath(placed);
    painter.restore();
}

QPainterPath ScaledTextOutline(const QString& family, int pixelSize, const QString& text) {
    QPainterPath outline;
    outline.addText(0, 0, PixelFont(family, kWindowFontPixels), text);
    const qreal scale = static_cast<qreal>(pixelSize) / kWindowFontPixels;
    return QTransform::fromScale(scale, scale).map(outline);
}

qreal ScaledAdvance(const QString& family, int pixelSize, const QString& text) {
    return QFontMetricsF(PixelFont(family, kWindowFontPixels)).horizontalAdvance(text) * pixelSize /
           kWindowFontPixels;
}

}  // namespace kestrow
