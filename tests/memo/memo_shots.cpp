// memo_shots: pictures of the memo editor for looking at by eye: opened by the main window's text
// board command on a 19 x 19 neat board, with long comments typed beside it, before and after
// "文書整形碁盤用(&G)", and its two panels.
//   memo_shots OUTPUT-FOLDER
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

#include "engine/session.h"
#include "memo/window/memo_window.h"
#include "shots.h"
#include "ui/board/fonts.h"
#include "ui/window/main_window.h"
#include "ui/window/memo_commands.h"

namespace {

using namespace kestrow;

// Types a commentator's remark at the end of a line of the editor.
void Append(MemoTextArea* area, int line, const QString& text) {
    QTextCursor cursor(area->document()->findBlockByNumber(line));
    cursor.movePosition(QTextCursor::EndOfBlock);
    cursor.insertText(text);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    SetUpApplicationLook();
    const std::optional<QStringList> arguments = test::ShotArguments(1, "memo_shots OUTPUT-FOLDER");
    if (!arguments) {
        return 2;
    }
    const QDir out = test::OutputFolder(arguments->at(1));
    QTemporaryDir home;

    qputenv("KESTROW_HOME", home.path().toUtf8());

    Settings settings = DefaultSettings(DataFolder());
    settings.textBoardStyle = 2;
    GameDocument document(settings);
    GameState& game = document.game();
    TGoban window(document);
    MemoCommands* memo = &window.memoCommands();
    const Point moves[] = {{16, 4}, {4, 16}, {17, 16}, {4, 4}, {15, 17}, {3, 6}, {10, 4}, {6, 3}};
    for (int i = 0; i < 8; ++i) {
        MakeMove(game, moves[i], i, MoveSource::LocalUser);
    }
    game.settings.sendTarget = "Forum";
    game.settings.sendId = "FIGOM";
    game.settings.sendRoom = "18";
    window.show();
    window.menus().textBoard->trigger();

    TMemoComp& editor = memo->editor();
    editor.setGeometry(40, 40, 900, 640);
    MemoTextArea* area = editor.textArea();
    Append(area, 3,
           QStringLiteral("黒１の星から白２、黒３の小目と、ごく普通の布石です。ここで白４の星は少し"
                          "珍しく、黒５のカカリに白６とハサむのが最近の流行形とされています。"));
    Append(area, 7,
           QStringLiteral("黒７の開きは落ち着いた一手。白８のカカリに対して、黒がどう応じるかが次"
                          "の焦点です。"));
    Append(area, 12,
           QStringLiteral("右辺はまだ広く、どちらが先に打つかで形勢が大きく変わりそうです。"));
    Append(area, 20,
           QStringLiteral("下辺の白は安定していますが、黒のツケからの攻めには注意が必要でしょう。"
                          "まだ序盤です。"));
    area->appendPlainText(QStringLiteral("\n以上、感想戦より。"));
    test::SaveShot(&editor, out, "memo-board-before.png");
    editor.menus().reflowBoard->trigger();
    test::SaveShot(&editor, out, "memo-board-after.png");
    // The whole screen: the editor over the main window (under a display server only).
    QGuiApplication::primaryScreen()->grabWindow(0).save(out.filePath("memo-screen.png"));
    editor.menus().lineWidth->trigger();
    editor.menus().naming->trigger();
    editor.sendPanel()->destination->setEditText(QStringLiteral("NIFMail"));
    test::SaveShot(&editor, out, "memo-panels.png");
    editor.textArea()->document()->setModified(false);
    editor.close();
    window.setRecordModified(false);
    return 0;
}
