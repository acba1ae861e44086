/*
 * Helpers for programs saving widget pictures: reading arguments, making the output folder,
 * grabbing after events settle.
 */
#include "shots.h"

#include <QApplication>
#include <QTest>

namespace kestrow::test {

std::optional<QStringList> ShotArguments(int least, const char* usage) {
    const QStringList arguments = QApplication::arguments();
    // The count includes the program's name, so least 1 needs two entries.
    if (arguments.size() <= least) {
        qWarning("usage: %s", usage);
        return std::nullopt;
    }
    return arguments;
}

QDir OutputFolder(const QString& path) {
    QDir().mkpath(path);
    return QDir(path);
}

void Settle() {
    // Five rounds of events with 30 ms waits, about 150 ms in all.
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QTest::qWait(30);
    }
}

bool SaveShot(QWidget* widget, const QDir& out, const QString& name) {
    Settle();
    const bool ok = widget->grab().save(out.filePath(name));
    if (!ok) {
        qWarning("cannot write %s", qPrintable(out.filePath(name)));
    }
    return ok;
}

}  // namespace kestrow::test
