#include "ui/board/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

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
    QApplication::setFont(PixelFont(kPGothic, 12));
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

void DrawWidenedText(QPainter& painter, QPointF origin, const QString& text) {
    // A stroke of a twelfth of the size widens each stem about as much as the bold face does.
    constexpr qreal kStrokePerPixel = 1.0 / 12;
    const QFont& font = painter.font();
    const int pixelSize = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    QPainterPath outline;
    outline.addText(origin, font, text);
    painter.save();
    const QColor colour = painter.pen().color();
    painter.setPen(
        QPen(colour, pixelSize * kStrokePerPixel, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(colour);
    painter.drawPath(outline);
    painter.restore();
}

}  // namespace kestrow
