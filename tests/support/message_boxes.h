// Message boxes answered from a test while the window's command waits for them, so that the
// commands run with their real boxes on the offscreen platform.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <functional>

namespace kestrow::test {

// Answers every message box that comes up while it lives with `answer` (a box without that
// button is closed with OK), keeping the texts in the order the boxes came.
class BoxCloser : public QObject {
  public:
    explicit BoxCloser(QMessageBox::StandardButton answer = QMessageBox::Ok);
    QStringList texts;

  private:
    QTimer m_timer;
};

// Answers the next message box with `button` as soon as it is up; `seen` is shown the box first.
void AnswerNextBox(QMessageBox::StandardButton button,
                   std::function<void(const QMessageBox&)> seen = {});

}  // namespace kestrow::test
