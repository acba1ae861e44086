// Conversions between the core's plain values and Qt's: UTF-8 texts, the line breaks of message
// texts, and 0x00BBGGRR colours.
#pragma once

#include <QColor>
#include <QString>
#include <cstdint>
#include <string>

namespace kestrow {

inline QString q(const std::string& text) {
    return QString::fromStdString(text);
}

inline std::string s(const QString& text) {
    return text.toStdString();
}

// "\r\n" and "\r" in the program's message texts become line breaks.
inline QString lineBreaks(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

inline QColor ToQColor(int32_t bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

inline int32_t FromQColor(const QColor& colour) {
    return static_cast<int32_t>(colour.red() | (colour.green() << 8) | (colour.blue() << 16));
}

}  // namespace kestrow
