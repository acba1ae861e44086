// File dialogs whose answers the test gives as functions, for the window's file commands.
#pragma once

#include <functional>
#include <optional>

#include "ui/window/file_commands.h"

namespace kestrow::test {

struct ScriptedFileDialogs : FileDialogs {
    std::function<std::optional<QString>(const QString& filter, const QString& folder,
                                         const QString& fileName)>
        open;
    std::function<std::optional<SaveChoice>(const QString& filter, const QString& folder,
                                            const QString& fileName, int type)>
        save;
    std::function<Answer(const QString& question)> ask;

    // An answer the test did not give is a cancelled dialog.
    std::optional<QString> chooseOpenFile(const QString& filter, const QString& folder,
                                          const QString& fileName) override {
        return open ? open(filter, folder, fileName) : std::nullopt;
    }
    std::optional<SaveChoice> chooseSaveFile(const QString& filter, const QString& folder,
                                             const QString& fileName, int type) override {
        return save ? save(filter, folder, fileName, type) : std::nullopt;
    }
    Answer askYesNoCancel(const QString& question) override {
        return ask ? ask(question) : Answer::Cancel;
    }
};

}  // namespace kestrow::test
