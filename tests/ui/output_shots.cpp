// kestrow_output_shots: the help window at a topic, the printer dialog, a printed page (as a PDF
// file) and the board picture the window saves, for looking at them by eye.
//   kestrow_output_shots OUTPUT-FOLDER [RECORD.sgf]
// Turn the page into a picture with: pdftoppm -r 96 -png OUTPUT-FOLDER/printed.pdf page
#include <QApplication>
#include <QDir>
#include <QPrintDialog>
#include <QPrinter>
#include <QTest>
#include <QTimer>

#include "scripted_dialogs.h"
#include "shots.h"
#include "ui/board/fonts.h"
#include "ui/dialogs/help_window.h"
#include "ui/window/main_window.h"

int main(int argc, char** argv) {
    using namespace kestrow;
    QApplication app(argc, argv);
    SetUpApplicationLook();
    const std::optional<QStringList> arguments =
        test::ShotArguments(1, "kestrow_output_shots OUTPUT-FOLDER [RECORD.sgf]");
    if (!arguments) {
        return 2;
    }
    const QDir out = test::OutputFolder(arguments->at(1));

    GameDocument document(loadSettings());
    TGoban window(document);

    window.resize(704, 543);
    window.show();
    test::Settle();
    if (arguments->size() > 2) {
        window.fileCommands().openNamedRecord(arguments->at(2));
    }
    test::Settle();
    bool ok = true;

    // The help window opened by F1 on "印刷(&P)".
    window.openHelpPage(14);
    ok = test::SaveShot(window.helpWindow(), out, "help_printing.png") && ok;
    window.helpWindow()->close();

    // The printer dialog as "印刷(&P)" shows it, cancelled.
    test::ScriptOutput(window, [&](QPrinter& printer) {
        QPrintDialog dialog(&printer, &window);
        QTimer::singleShot(300, &dialog, [&] {
            ok = test::SaveShot(&dialog, out, "print_dialog.png") && ok;
            dialog.reject();
        });
        return dialog.exec() == QDialog::Accepted;
    });
    window.menus().print->trigger();

    // The page printed to a PDF file, and the board saved as pictures.
    const QString pdf = out.filePath("printed.pdf");
    test::ScriptOutput(window, [pdf](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    window.menus().print->trigger();
    for (const char* name : {"board.png", "board.svg"}) {
        const QString path = out.filePath(name);
        ok = window.saveBoardPictureTo(path) && ok;
    }
    return ok ? 0 : 1;
}
