// The editor's commands: opening and saving text files, sending, the box commands and re-flows.
#include <QClipboard>
#include <QGuiApplication>
#include <QTextBlock>

#include "memo/box_edit.h"
#include "memo/memo_files.h"
#include "memo/reflow.h"
#include "memo/send_queue.h"
#include "memo/window/memo_window.h"
#include "records/record_text.h"

namespace kestrow {
namespace {

// QString::fromStdString reads the bytes as UTF-8.
QString q(const std::string& text) {
    return QString::fromStdString(text);
}

QString cp932Notice(const std::string& character) {
    return q("「" + character + "」は Shift-JIS で書けない文字のため、UTF-8 で保存します。");
}

}  // namespace

// For a bare file name with no folder, parent_path gives an empty string.
std::string TMemoComp::folderOf(const QString& path) const {
    return std::filesystem::path(path.toStdString()).parent_path().string();
}

void TMemoComp::openFile() {
    if (!confirmUnsavedText()) {
        return;
    }
    // The dialog starts in the last used folder. A cancel or a read error leaves the text and the
    // caption unchanged.
    const std::optional<QString> chosen = openFileDialog(q(m_settings.defFolder));
    if (!chosen) {
        return;
    }
    const MessageFileText file = ReadMessageFile(chosen->toStdString());
    if (!file.ok()) {
        showError(q(file.error));
        return;
    }
    // The caption becomes the path, so a later save writes straight back to this file.
    setWindowTitle(*chosen);
    m_text->setPlainText(q(JoinMemoText(SplitMemoText(file.text))));
    m_text->document()->setModified(false);
    m_settings.defFolder = folderOf(*chosen);
}

bool TMemoComp::writeTo(const QString& path) {
    // The notice about a character that cannot be written in Shift-JIS does not stop the save.
    // Only a successful write clears the modified flag and sets m_saved.
    const MessageFileBytes file = EncodeMessageFile(m_text->lines());
    if (!file.unencodable.empty()) {
        showInformation(cp932Notice(file.unencodable));
    }
    const RecordResult written = WriteFileAtomically(path.toStdString(), file.bytes);
    if (!written.ok()) {
        showError(q(written.error));
        return false;
    }
    m_text->document()->setModified(false);
    m_saved = true;
    return true;
}

bool TMemoComp::save() {
    // m_saved is reset first, so it reports only this call's outcome, which SendMessage relies on.
    m_saved = false;
    if (CaptionNamesFile(windowTitle().toStdString())) {
        return writeTo(windowTitle());
    }
    return saveAs();
}

bool TMemoComp::saveAs() {
    m_saved = false;
    const std::filesystem::path folder = m_settings.defFolder;
    const QDate date = today();
    // The exists callback checks the default folder without regard to case. This lets
    // ProposedSaveName skip names already in use there.
    const std::string proposed = ProposedSaveName(
        windowTitle().toStdString(), m_settings.fileName, m_send->title->text().toStdString(),
        {date.year(), date.month(), date.day()},
        [&folder](const std::string& name) { return FileExistsIgnoringCase(folder, name); });
    const std::optional<QString> chosen = saveFileDialog(q(m_settings.defFolder), q(proposed));
    if (!chosen) {
        return false;
    }
    // The extension is forced to .txt before the existence check, so the overwrite question
    // concerns the file that will actually be written.
    const QString path = q(ForceTxtExtension(chosen->toStdString()));
    const QString previousCaption = windowTitle();
    setWindowTitle(path);
    // The default folder is changed before the overwrite question. It stays changed even when the
    // user declines.
    m_settings.defFolder = folderOf(path);
    std::error_code error;
    // With the error_code overload, exists cannot throw; an error counts as a file that does not
    // exist.
    if (std::filesystem::exists(path.toStdString(), error) &&
        question(QStringLiteral("同名のファイルがあります。\r\n上書き保存しますか？"),
                 QMessageBox::Yes | QMessageBox::Cancel) != QMessageBox::Yes) {
        // The document did not become the declined file.
        setWindowTitle(previousCaption);
        return false;
    }
    return writeTo(path);
}

void TMemoComp::SendMessage() {
    // SendMessage always calls saveAs, so the user confirms a name. The caption then holds the
    // saved path, which is taken as the message file.
    saveAs();
    if (!m_saved) {
        return;
    }
    SendFields fields = m_send->fields();
    fields.messageFile = windowTitle().toStdString();
    std::string unencodable;
    const RecordResult queued =
        AppendSendRecord(m_userFolder / kSendQueueFileName, SendRecordLine(fields), &unencodable);
    if (!queued.ok()) {
        // The message file has already been written, so only the queue entry is missing and the
        // window stays open.
        showError(
            q(queued.error + "\r\nメッセージは保存しましたが、送信待ちに加えられませんでした。"));
        return;
    }
    if (!unencodable.empty()) {
        showInformation(cp932Notice(unencodable));
    }
    close();
}

void TMemoComp::boxCopy(int variant) {
    const BoxVariant v = BoxVariantOf(variant);
    const QTextCursor cursor = m_text->textCursor();
    // The selection's start and end become line and byte-column places. The variant decides
    // whether the box reaches every line's right side.
    const Box box = BoxOfSelection(m_text->pointAt(cursor.selectionStart()),
                                   m_text->pointAt(cursor.selectionEnd()), v.rightSideAll);
    QGuiApplication::clipboard()->setText(q(ClipboardText(BoxCopy(m_text->lines(), box, v.quote))));
}

void TMemoComp::boxCut(int variant) {
    boxCopy(variant);
    const QTextCursor cursor = m_text->textCursor();
    const TextPoint start = m_text->pointAt(cursor.selectionStart());
    // The box is recomputed from the same selection, which the copy left unchanged. The cut is
    // then applied as one undoable edit, and the caret goes to the box's start.
    const Box box = BoxOfSelection(start, m_text->pointAt(cursor.selectionEnd()),
                                   BoxVariantOf(variant).rightSideAll);
    m_text->applyChange(BoxCut(m_text->lines(), box));
    QTextCursor caret = m_text->textCursor();
    caret.setPosition(m_text->positionOf(start));
    m_text->setTextCursor(caret);
}

void TMemoComp::boxPaste(bool quoted) {
    const TextPoint caret = m_text->pointAt(m_text->textCursor().position());
    const RecordText clipboard = SplitLines(QGuiApplication::clipboard()->text().toStdString());
    // The clipboard is split into lines and pasted at the caret. The caret is then put back where
    // the paste began.
    m_text->applyChange(BoxPaste(m_text->lines(), caret, clipboard, quoted));
    QTextCursor cursor = m_text->textCursor();
    cursor.setPosition(m_text->positionOf(caret));
    m_text->setTextCursor(cursor);
}

void TMemoComp::reflow(bool besideBoard) {
    const TextPoint caret = m_text->pointAt(m_text->textCursor().position());
    const MemoLines lines = m_text->lines();
    const int width = m_settings.lineWidth;
    m_text->applyChange({0, static_cast<int>(lines.size()),
                         besideBoard ? ReflowBesideBoard(lines, width) : ReflowText(lines, width)});
    QTextCursor cursor = m_text->textCursor();
    cursor.setPosition(m_text->positionOf(
        {std::min(caret.line, m_text->document()->blockCount() - 1), caret.bytesBefore}));
    m_text->setTextCursor(cursor);
}

}  // namespace kestrow
