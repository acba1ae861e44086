// kestrow_window_shots: pictures of the main window for looking at the layout by eye. For each
// side-panel position, at the design size and maximised, it opens a record, goes to move 50 and
// saves the window with numbers on and with counting on.
//   kestrow_window_shots RECORD.sgf OUTPUT-FOLDER
#include <QApplication>
#include <QDir>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

#include "engine/navigation.h"
#include "records/record_load.h"
#include "shots.h"
#include "ui/board/fonts.h"
#include "ui/window/main_window.h"

namespace {

using namespace kestrow;

bool shoot(const QString& record, const QDir& out, int position, bool maximised) {
    Settings settings = loadSettings();
    settings.position = position;
    GameDocument document(settings);
    GameState& game = document.game();
    TGoban window(document);

    window.showAsStored();
    if (maximised) {
        window.showMaximized();
        test::Settle();
        // Without a window manager the request is not carried out: take the whole screen.
        if (!window.isMaximized() || window.width() < 1000) {
            window.setGeometry(window.screen()->availableGeometry());
        }
    }
    test::Settle();
    const RecordFile file = ReadRecordFile(record.toStdString());
    std::vector<std::string> comment;
    if (!file.ok() || !LoadRecordText(game, file.lines, RecordFormat::Sgf, comment).ok()) {
        qWarning("cannot read %s", qPrintable(record));
        return false;
    }
    window.refreshFromGame();
    GoToFirst(game);
    StepForward(game, 50);
    window.menus().numbers->trigger();
    const QString name = QStringLiteral("p%1-%2").arg(position).arg(maximised ? "max" : "design");
    bool ok = test::SaveShot(&window, out, name + "-numbers.png");
    window.menus().numbers->trigger();
    window.menus().count->trigger();
    ok = test::SaveShot(&window, out, name + "-counting.png") && ok;
    if (position == 0 && !maximised) {
        // The menus, opened one by one.
        const QList<QAction*> menus = window.menuBar()->actions();
        for (int i = 0; i < menus.size(); ++i) {
            QMenu* menu = menus[i]->menu();
            if (menu == nullptr || !menus[i]->isVisible()) {
                continue;
            }
            menu->popup(window.mapToGlobal(QPoint(0, 0)));
            ok = test::SaveShot(menu, out, QStringLiteral("menu-%1.png").arg(i)) && ok;
            menu->close();
        }
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    SetUpApplicationLook();
    const std::optional<QStringList> args =
        test::ShotArguments(2, "kestrow_window_shots RECORD.sgf OUTPUT-FOLDER");
    if (!args) {
        return 2;
    }
    const QDir out = test::OutputFolder(args->at(2));
    for (const bool maximised : {false, true}) {
        for (int position = 0; position < 3; ++position) {
            if (!shoot(args->at(1), out, position, maximised)) {
                return 1;
            }
        }
    }
    return 0;
}
