#include "ui/board/fonts.h"

#include <QApplication>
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

QFont PixelFont(const QString& family, int pixelSize, bool bold) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    if (family == kGothic) {
        font.setStyleHint(QFont::TypeWriter);
    }
    return font;
}

}  // namespace kestrow
