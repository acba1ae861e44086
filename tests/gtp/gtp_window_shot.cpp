// kestrow_gtp_shot: a picture of the main window playing the "Game" player. White's player box
// gets "Game" typed in, black plays the given points, Game1 (started from PATH by the window)
// answers each with its engine, and the window is saved after the last answer.
//   kestrow_gtp_shot OUT.png [POINT...]    points in record coordinates as "Q16"
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

#include "engine/orientation.h"
#include "engine/session.h"
#include "shots.h"
#include "ui/board/fonts.h"
#include "ui/core/settings.h"
#include "ui/window/main_window.h"
#include "ui/window/side_panel.h"

int main(int argc, char** argv) {
    using namespace kestrow;
    QApplication app(argc, argv);
    SetUpApplicationLook();
    QStringList points = QApplication::arguments().mid(2);
    if (QApplication::arguments().size() < 2) {
        qWarning("usage: kestrow_gtp_shot OUT.png [POINT...]");
        return 2;
    }
    if (points.isEmpty()) {
        points = {"Q16", "D04", "R04", "C16"};
    }
    GameDocument document(loadSettings());
    GameState& game = document.game();
    TGoban window(document);
    window.showAsStored();
    test::Settle();

    QLineEdit* white = window.sidePanel()->info()->white.players->lineEdit();
    white->setFocus();
    white->selectAll();
    QTest::keyClicks(white, "Game");
    QTest::keyClick(white, Qt::Key_Return);
    for (const QString& point : points) {
        const Point record{ColumnFromLetter(point.at(0).toLatin1(), "Goban"), point.mid(1).toInt()};
        const int before = game.currentMove;
        if (!MakeMove(game, RecordToView(game, record), before, MoveSource::LocalUser).played()) {
            qWarning("black cannot play %s", qPrintable(point));
            return 1;
        }
        QElapsedTimer waited;
        waited.start();
        while (game.currentMove < before + 2 && waited.elapsed() < 120000) {
            QTest::qWait(50);
        }
        const Point answer = game.moves[static_cast<size_t>(before + 2)];
        const std::string answered = ColumnLetter(answer.x, "Goban") + std::to_string(answer.y);
        qInfo("black %s, white %s after %lld ms", qPrintable(point), answered.c_str(),
              waited.elapsed());
    }
    test::Settle();
    return window.grab().save(QApplication::arguments().at(1)) ? 0 : 1;
}
