/*
 * Installs Qt's Japanese translator at most once per application: the translator is a named child
 * of the application object, so a later call finds it and returns true without loading again.
 */
#include "ui/board/qt_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace kestrow {

bool InstallQtJapaneseTexts() {
    QCoreApplication* application = QCoreApplication::instance();
    const QString name = QStringLiteral("QtJapaneseTexts");
    if (application == nullptr) {
        return false;
    }
    // The object name given below is what lets a second call find the translator that the first
    // call installed.
    if (application->findChild<QTranslator*>(name, Qt::FindDirectChildrenOnly) != nullptr) {
        return true;
    }
    // "qt_ja" loads the catalogues of every Qt module (base, multimedia, ...) with it.
    auto* translator = new QTranslator(application);
    translator->setObjectName(name);
    if (!translator->load(QStringLiteral("qt_ja"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        // When loading or installing fails, the translator is deleted, so a later call tries again
        // instead of finding one that does nothing.
        delete translator;
        return false;
    }
    return true;
}

}  // namespace kestrow
