// The memo editor's text area: plain text without wrapping, its lines and byte-column places for
// the box commands, changes made as one undoable edit, the drag frame and the pop-up menu.
#pragma once

#include <QMenu>
#include <QPlainTextEdit>
#include <optional>

#include "memo/memo_lines.h"

namespace kestrow {

class MemoTextArea : public QPlainTextEdit {
    Q_OBJECT
  public:
    explicit MemoTextArea(QWidget* parent = nullptr);

    void setPopupMenu(QMenu* menu) { m_popup = menu; }

    // The text's lines, as the box commands see them.
    MemoLines lines() const;
    // The line and the CP932 bytes before a character position of the text.
    TextPoint pointAt(int position) const;
    // The character position of a place in the text (a place inside a line's end is its end).
    int positionOf(TextPoint point) const;
    // The caret's line and byte column for the status bar, e.g. "3行12桁".
    QString caretStatus() const;

    // Replaces lines as one edit that undo takes back; nothing when the lines stay the same.
    void applyChange(const LinesChange& change);

    // Word wrap at the right edge: with it only the vertical scroll bar, without it both.
    void setWordWrap(bool on);

    // The frame of the last mouse drag, until the next press of a mouse button or a key.
    std::optional<QRect> dragFrame() const;

  protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void hideDragFrame();
    // True when the change would leave the lines as they are.
    bool unchangedBy(const LinesChange& change) const;

    QMenu* m_popup = nullptr;
    QPoint m_dragStart;
    QPoint m_dragEnd;
    bool m_frameShown = false;
};

}  // namespace kestrow
