// The memo editor window's re-flow of a 10 000-line text and box copy over 1 000 lines, as the
// user waits for them: the lines read out of the text area, the command, and the edit made.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "memo/window/memo_window.h"
#include "memo_texts.h"

namespace kestrow {
namespace {

QString Text(const MemoLines& lines) {
    return QString::fromStdString(JoinMemoText(lines));
}

void BM_WindowReflow(benchmark::State& state, bool besideBoard) {
    TMemoComp editor(std::filesystem::temp_directory_path());
    const int count = static_cast<int>(state.range(0));
    const QString text = Text(besideBoard ? BoardText(count) : MessageText(count));
    for (auto _ : state) {
        state.PauseTiming();
        editor.textArea()->setPlainText(text);
        state.ResumeTiming();
        editor.reflow(besideBoard);
    }
    editor.textArea()->document()->setModified(false);
}
BENCHMARK_CAPTURE(BM_WindowReflow, Text, false)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowReflow, BesideBoard, true)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_WindowBoxCopy(benchmark::State& state) {
    TMemoComp editor(std::filesystem::temp_directory_path());
    editor.textArea()->setPlainText(Text(MessageText(static_cast<int>(state.range(0)))));
    QTextCursor cursor = editor.textArea()->textCursor();
    cursor.setPosition(10);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    editor.textArea()->setTextCursor(cursor);
    for (auto _ : state) {
        editor.boxCopy(0);
    }
}
BENCHMARK(BM_WindowBoxCopy)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrow
