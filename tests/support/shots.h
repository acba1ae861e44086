// The shot programs' common steps: the command line with its output folder, letting the window
// settle, and saving a widget's picture.
#pragma once

#include <QDir>
#include <QStringList>
#include <QWidget>
#include <optional>

namespace kestrow::test {

// The program's arguments when there are at least `least` after its name; otherwise the usage
// line is printed and nothing returned.
std::optional<QStringList> ShotArguments(int least, const char* usage);

// The folder the pictures go to, made when it is missing.
QDir OutputFolder(const QString& path);

// Lets pending layouts, paints and timers of the windows run.
void Settle();

// Settles, then saves the widget's picture as out/name; a failure is printed and returns false.
bool SaveShot(QWidget* widget, const QDir& out, const QString& name);

}  // namespace kestrow::test
