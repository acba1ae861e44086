// memo_shots: pictures of the memo editor for looking at by eye: opened on a 19 x 19 neat text
// board with long comments beside it, before and after "文書整形碁盤用(&G)", and its two panels.
//   memo_shots OUTPUT-FOLDER
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "engine/session.h"
#include "memo/window/memo_window.h"
#include "textboard/text_board.h"
#include "ui/board/fonts.h"

namespace {

using namespace kestrow;

void save(QWidget* window, const QDir& out, const QString& name) {
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QTest::qWait(30);
    }
    if (!window->grab().save(out.filePath(name))) {
        qWarning("cannot write %s", qPrintable(out.filePath(name)));
    }
}

// A game's opening on 19 x 19 in the neat style, with a commentator's remarks beside the rows.
QString CommentedBoard() {
    GameState game;
    game.boardSize = 19;
    const Point moves[] = {{16, 4}, {4, 16}, {17, 16}, {4, 4}, {15, 17}, {3, 6}, {10, 4}, {6, 3}};
    for (int i = 0; i < 8; ++i) {
        MakeMove(game, moves[i], i, MoveSource::LocalUser);
    }
    std::vector<std::string> lines =
        RenderTextBoard(game, TextBoardStyle::Neat, {}, RenderMode::RenderOnly).lines;
    lines[3] +=
        "黒１の星から白２、黒３の小目と、ごく普通の布石です。ここで白４の星は少し珍しく、"
        "黒５のカカリに白６とハサむのが最近の流行形とされています。";
    lines[7] +=
        "黒７の開きは落ち着いた一手。白８のカカリに対して、黒がどう応じるかが次の焦点です。";
    lines[12] += "右辺はまだ広く、どちらが先に打つかで形勢が大きく変わりそうです。";
    lines[20] +=
        "下辺の白は安定していますが、黒のツケからの攻めには注意が必要でしょう。まだ序盤です。";
    lines.push_back("");
    lines.push_back("以上、感想戦より。");
    QString text;
    for (const std::string& line : lines) {
        text += QString::fromStdString(line) + '\n';
    }
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    SetUpApplicationLook();
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 2) {
        qWarning("usage: memo_shots OUTPUT-FOLDER");
        return 2;
    }
    const QDir out(arguments[1]);
    QDir().mkpath(out.path());
    QTemporaryDir home;

    TMemoComp editor(home.path().toStdString());
    editor.resize(900, 640);
    QGuiApplication::clipboard()->setText(CommentedBoard());
    editor.OpenMemoEditor(
        {kMainWindowCallerTag, "Forum", "FIGOM", "18", "", "対局の感想", kTextBoardEditorCaption});
    save(&editor, out, "memo-board-before.png");
    editor.reflow(true);
    save(&editor, out, "memo-board-after.png");
    editor.menus().lineWidth->trigger();
    editor.menus().naming->trigger();
    editor.sendPanel()->destination->setEditText(QStringLiteral("NIFMail"));
    save(&editor, out, "memo-panels.png");
    editor.textArea()->document()->setModified(false);
    return 0;
}
