/*
 * Wires the memo-editor commands through the window's provideCommand when constructed. The text
 * board and both reports render lines from the game; openEditor puts those lines on the clipboard
 * and then opens the editor, which is made on first use. Opening a clipboard board parses it, asks
 * about unsaved changes, applies it and detaches the position from the record file.
 */
#include "ui/window/memo_commands.h"

#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QLocale>

#include "memo/window/memo_window.h"
#include "textboard/board_parse.h"
#include "textboard/reports.h"
#include "textboard/text_board.h"
#include "ui/core/record_commands.h"
#include "ui/window/main_window.h"
#include "ui/window/side_panel.h"

namespace kestrow {

// Parented to the window, which deletes it; the text board command is also wired to its toolbar
// button.
MemoCommands::MemoCommands(TGoban& window, RecordFileCommands& files)
    : QObject(&window), m_window(window), m_files(files) {
    const MainMenus& menus = window.menus();
    window.provideCommand(
        menus.textBoard, [this] { textBoardToEditor(); }, window.toolBars().textBoard);
    window.provideCommand(menus.officialReport, [this] { matchReport(); });
    window.provideCommand(menus.dojoReport, [this] { dojoReport(); });
    window.provideCommand(menus.clipboardBoard, [this] { openClipboardBoard(); });
}

TMemoComp& MemoCommands::editor() {
    // Made on the first call and parented to the window; its help requests open the window's help
    // page.
    if (m_editor == nullptr) {
        m_editor = new TMemoComp(UserFolder(), &m_window);
        m_editor->showHelp = [this](int topic) { m_window.openHelpPage(topic); };
    }
    return *m_editor;
}

void MemoCommands::openEditor(const std::vector<std::string>& lines,
                              const MemoEditorRequest& request) {
    // The clipboard is filled before the editor opens.
    QGuiApplication::clipboard()->setText(QString::fromStdString(ClipboardText(lines)));
    editor().OpenMemoEditor(request);
}

void MemoCommands::textBoardToEditor() {
    const Settings& settings = m_window.settings();
    const TextBoardOptions options{settings.textBoardStyle, settings.opt2, settings.n23};
    const RenderedTextBoard board = RenderTextBoard(m_window.game(), options, RenderMode::Full);
    openEditor(board.lines, *board.editor);
}

namespace {

ReportContext reportContext(TGoban& window) {
    // Date and time come from one snapshot, with the date in the system locale's short format.
    const QDateTime now = QDateTime::currentDateTime();
    ReportContext context;
    context.date = QLocale::system().toString(now.date(), QLocale::ShortFormat).toStdString();
    context.hour = now.time().hour();
    context.minute = now.time().minute();
    context.second = now.time().second();
    context.blackToggleDown = window.sidePanel()->info()->black.colour->isChecked();
    context.boardMailTitle = window.settings().n23;
    return context;
}

}  // namespace

void MemoCommands::matchReport() {
    const ComposedReport report = ComposeMatchReport(m_window.game(), reportContext(m_window));
    openEditor(report.lines, report.editor);
}

void MemoCommands::dojoReport() {
    const ComposedReport report = ComposeDojoReport(m_window.game(), reportContext(m_window));
    openEditor(report.lines, report.editor);
}

void MemoCommands::openClipboardBoard() {
    GameState& game = m_window.game();
    const ParsedTextBoard parsed =
        ParseTextBoard(QGuiApplication::clipboard()->text().toStdString(), game.boardSize);
    // Parsing comes first, so with no board on the clipboard the user only sees a message and is
    // never asked about unsaved changes.
    if (!parsed.found) {
        m_window.showInformation(QString::fromUtf8(kNoTextBoardMessage));
        return;
    }
    if (!m_files.confirmUnsavedChanges(true)) {
        return;
    }
    ApplyTextBoard(game, parsed);
    // The position has no file: saving must not write it over the record that was open.
    m_window.document().setRecordPath({});
    // The record is marked unmodified and the whole window is refreshed from the game.
    m_window.setRecordModified(false);
    m_window.refreshFromGame();
}

}  // namespace kestrow
