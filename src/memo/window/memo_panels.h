// The memo editor's panels: the send panel across the top (destination, three addressing fields
// laid out by the destination, title) and the two small panels for the line width and the naming
// of new files, hidden until asked for.
#pragma once

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "memo/send_queue.h"

namespace kestrow {

class SendPanel : public QWidget {
    Q_OBJECT
  public:
    explicit SendPanel(QWidget* parent = nullptr);

    // Labels, widths and shown fields of the destination's layout; any other destination text
    // leaves them as they are.
    void applyLayout();
    // What the panel holds, hidden fields included.
    SendFields fields() const;

    QComboBox* destination = nullptr;
    QLabel* firstLabel = nullptr;
    QLabel* secondLabel = nullptr;
    QLabel* thirdLabel = nullptr;
    QLineEdit* first = nullptr;
    QLineEdit* second = nullptr;
    QLineEdit* third = nullptr;
    QLineEdit* title = nullptr;
};

// "一行の文字数": the re-flow line width.
class LineWidthPanel : public QFrame {
    Q_OBJECT
  public:
    explicit LineWidthPanel(QWidget* parent = nullptr);
    // Shows the panel with the width and focuses the number.
    void showWidth(int width);

    QLineEdit* number = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;

  signals:
    // "ＯＫ" with a number in the field.
    void widthChosen(int width);
};

// "設定": how new files are named.
class NamingPanel : public QFrame {
    Q_OBJECT
  public:
    explicit NamingPanel(QWidget* parent = nullptr);
    // Shows the panel with the option of the mode selected.
    void showMode(bool fromDate);

    QRadioButton* fromDate = nullptr;
    QRadioButton* fromTitle = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;

  signals:
    // "OK": 1 when "日付を元に作る" is selected, else 2.
    void modeChosen(int mode);
};

}  // namespace kestrow
