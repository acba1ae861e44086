/*
 * Answers modal message boxes from timers, either every box while a closer lives or just the next
 * box, so a test goes on past the box's own event loop.
 */
#include "message_boxes.h"

#include <QAbstractButton>
#include <QApplication>

namespace kestrow::test {

BoxCloser::BoxCloser(QMessageBox::StandardButton answer) {
    // Every 5 ms the active modal widget is checked; a widget that is not a QMessageBox is left
    // alone.
    m_timer.setInterval(5);
    connect(&m_timer, &QTimer::timeout, this, [this, answer] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            texts << box->text();
            if (QAbstractButton* button = box->button(answer)) {
                button->click();
            } else {
                box->done(QMessageBox::Ok);
            }
        }
    });
    m_timer.start();
}

void AnswerNextBox(QMessageBox::StandardButton button,
                   std::function<void(const QMessageBox&)> seen) {
    // A zero timer fires once the box's event loop turns; with no box up yet it schedules itself
    // again.
    QTimer::singleShot(0, [button, seen = std::move(seen)]() mutable {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            AnswerNextBox(button, std::move(seen));
            return;
        }
        if (seen) {
            seen(*box);
        }
        box->button(button)->click();
    });
}

}  // namespace kestrow::test
