// Dialogs whose answers the test gives as functions, for the window's file commands, printing
// and pictures.
#pragma once

#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "ui/window/file_commands.h"
#include "ui/window/main_window.h"
#include "ui/window/output_dialogs.h"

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

// The window's file dialogs with each question recorded in `asked` and given the answer `answer`
// holds at that moment; the test may script the returned dialogs' other answers.
inline ScriptedFileDialogs& ScriptQuestions(TGoban& window, QStringList& asked,
                                            const Answer& answer) {
    auto dialogs = std::make_unique<ScriptedFileDialogs>();
    dialogs->ask = [&asked, &answer](const QString& question) {
        asked << question;
        return answer;
    };
    ScriptedFileDialogs& scripted = *dialogs;
    window.fileCommands().setFileDialogs(std::move(dialogs));
    return scripted;
}

struct ScriptedOutputDialogs : OutputDialogs {
    std::function<bool(QPrinter& printer)> printer;
    std::function<QString()> pictureFile;

    // An answer the test did not give is a cancelled dialog.
    bool choosePrinter(QPrinter& chosen) override { return printer ? printer(chosen) : false; }
    QString choosePictureFile() override { return pictureFile ? pictureFile() : QString(); }
};

// The window's output dialogs answered by the functions.
inline void ScriptOutput(TGoban& window, std::function<bool(QPrinter&)> printer,
                         std::function<QString()> pictureFile = {}) {
    auto dialogs = std::make_unique<ScriptedOutputDialogs>();
    dialogs->printer = std::move(printer);
    dialogs->pictureFile = std::move(pictureFile);
    window.setOutputDialogs(std::move(dialogs));
}

}  // namespace kestrow::test
