/*
 * A plain-text editor that works in lines and CP932 byte columns. lines() reads the blocks out as
 * UTF-8 strings, pointAt and positionOf convert between Qt positions and (line, byte column)
 * points, and applyChange writes a LinesChange back as one undo step. It also paints a dotted
 * frame over a mouse drag: a left press records the start, moves with the button held extend and
 * show the frame, and a new press or a key press hides it.
 */
#include "memo/window/memo_text_area.h"

#include <QContextMenuEvent>
#include <QPainter>
#include <QTextBlock>

#include "text/cp932.h"

namespace kestrow {

MemoTextArea::MemoTextArea(QWidget* parent) : QPlainTextEdit(parent) {
    // Starts unwrapped; setWordWrap also sets the horizontal scroll bar to match.
    setWordWrap(false);
}

MemoLines MemoTextArea::lines() const {
    MemoLines result;
    result.reserve(static_cast<size_t>(document()->blockCount()));
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        // Each entry is one block's text as UTF-8, without a line end.
        result.push_back(block.text().toStdString());
    }
    return result;
}

TextPoint MemoTextArea::pointAt(int position) const {
    const QTextBlock block = document()->findBlock(position);
    // The column is the CP932 width of the text left of the position. With "あa" and the caret
    // after "あ", that is 2, not 1.
    const QString before = block.text().left(position - block.position());
    return {block.blockNumber(), Cp932Width(before.toStdString())};
}

int MemoTextArea::positionOf(TextPoint point) const {
    const QTextBlock block = document()->findBlockByNumber(point.line);
    const std::string line = block.text().toStdString();
    size_t offset = 0;
    int column = 0;
    // Walks whole characters until the byte column is reached, so a column inside a two-byte
    // character lands after it, and one past the line's end stops at the end. The consumed UTF-8
    // prefix's QString length then gives the offset in UTF-16 units.
    while (offset < line.size() && column < point.bytesBefore) {
        const MemoChar c = CharAt(line, offset);
        offset += c.length;
        column += c.width;
    }
    return block.position() +
           static_cast<int>(QString::fromStdString(line.substr(0, offset)).size());
}

QString MemoTextArea::caretStatus() const {
    const TextPoint caret = pointAt(textCursor().position());
    return QString::fromStdString(CaretStatusText(caret.line + 1, caret.bytesBefore + 1));
}

bool MemoTextArea::unchangedBy(const LinesChange& change) const {
    // A change that alters the line count always counts as a change.
    if (static_cast<int>(change.lines.size()) != change.replacedCount) {
        return false;
    }
    QTextBlock block = document()->findBlockByNumber(change.firstLine);
    for (const std::string& line : change.lines) {
        // Running past the document's end also counts as a difference.
        if (!block.isValid() || block.text() != QString::fromStdString(line)) {
            return false;
        }
        block = block.next();
    }
    return true;
}

void MemoTextArea::applyChange(const LinesChange& change) {
    QTextDocument* doc = document();
    // An identical replacement returns here and adds no undo step. An empty change with
    // replacedCount 0 also stops here.
    if (unchangedBy(change)) {
        return;
    }
    QStringList replacement;
    for (const std::string& line : change.lines) {
        replacement << QString::fromStdString(line);
    }
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    // Selects from the first replaced block's start to the last one's end minus its separator, so
    // the following line stays. The '\n'-joined text becomes separate blocks, and replacing with
    // no lines leaves one empty line.
    if (change.replacedCount > 0) {
        const QTextBlock firstBlock = doc->findBlockByNumber(change.firstLine);
        const QTextBlock lastBlock =
            doc->findBlockByNumber(change.firstLine + change.replacedCount - 1);
        cursor.setPosition(firstBlock.position());
        cursor.setPosition(lastBlock.position() + lastBlock.length() - 1, QTextCursor::KeepAnchor);
        cursor.insertText(replacement.join('\n'));
    } else {
        // With replacedCount 0 the lines are appended after the last block, preceded by a line
        // break, and firstLine is not used.
        cursor.movePosition(QTextCursor::End);
        cursor.insertText('\n' + replacement.join('\n'));
    }
    cursor.endEditBlock();
}

void MemoTextArea::setWordWrap(bool on) {
    setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
}

std::optional<QRect> MemoTextArea::dragFrame() const {
    if (!m_frameShown) {
        return std::nullopt;
    }
    // normalized() gives a drag up or to the left a positive size.
    return QRect(m_dragStart, m_dragEnd).normalized();
}

void MemoTextArea::contextMenuEvent(QContextMenuEvent* event) {
    if (m_popup == nullptr) {
        QPlainTextEdit::contextMenuEvent(event);
        return;
    }
    // With no pop-up set, Qt's own context menu shows instead.
    m_popup->exec(event->globalPos());
}

void MemoTextArea::mousePressEvent(QMouseEvent* event) {
    // Any press hides the old frame, and only a left press starts a new one, at zero size.
    hideDragFrame();
    if (event->button() == Qt::LeftButton) {
        m_dragStart = event->position().toPoint();
        m_dragEnd = m_dragStart;
    }
    QPlainTextEdit::mousePressEvent(event);
}

void MemoTextArea::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton) {
        m_dragEnd = event->position().toPoint();
        // The frame shows only once the mouse moves with the left button down, so a plain click
        // draws none.
        m_frameShown = true;
        viewport()->update();
    }
    QPlainTextEdit::mouseMoveEvent(event);
}

void MemoTextArea::keyPressEvent(QKeyEvent* event) {
    hideDragFrame();
    QPlainTextEdit::keyPressEvent(event);
}

void MemoTextArea::paintEvent(QPaintEvent* event) {
    // Painted after the base class, on the viewport, so the frame lies over the text.
    QPlainTextEdit::paintEvent(event);
    if (const std::optional<QRect> frame = dragFrame()) {
        QPainter painter(viewport());
        painter.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DotLine));
        painter.drawRect(*frame);
    }
}

void MemoTextArea::hideDragFrame() {
    // Repaints only when a frame was showing.
    if (m_frameShown) {
        m_frameShown = false;
        viewport()->update();
    }
}

}  // namespace kestrow
