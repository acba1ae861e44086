/*
 * Builds the send panel and the two hidden settings panels as plain widget trees. The send panel
 * fills its destination list from kDestinations and starts with the forum layout. It re-applies
 * LayoutOfDestination on every edit of the destination text, and fields() copies the texts out for
 * queuing. The line width and naming panels report a choice through their signals and then hide
 * themselves; showWidth and showMode bring them up.
 */
#include "memo/window/memo_panels.h"

#include <QHBoxLayout>

#include "text/forms.h"

namespace kestrow {
namespace {

// The captions are UTF-8 C strings, so they are read as UTF-8.
QString q(const char* text) {
    return QString::fromUtf8(text);
}

}  // namespace

SendPanel::SendPanel(QWidget* parent) : QWidget(parent) {
    destination = new QComboBox(this);
    destination->setEditable(true);
    for (const char* item : kDestinations) {
        destination->addItem(q(item));
    }
    // The combo starts with no destination text. This runs before the editTextChanged connection
    // below, so no layout is applied here.
    destination->setEditText(QString());
    destination->setFixedWidth(96);
    firstLabel = new QLabel(this);
    secondLabel = new QLabel(this);
    thirdLabel = new QLabel(this);
    first = new QLineEdit(this);
    second = new QLineEdit(this);
    third = new QLineEdit(this);
    third->setFixedWidth(57);
    title = new QLineEdit(this);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("送信先"), this));
    top->addWidget(destination);
    // Each label sits right before its field, 6 pixels after the previous pair. The final stretch
    // keeps the row packed to the left.
    for (auto [label, field] : {std::pair{firstLabel, first}, std::pair{secondLabel, second},
                                std::pair{thirdLabel, third}}) {
        top->addSpacing(6);
        top->addWidget(label);
        top->addWidget(field);
    }
    top->addStretch();
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("タイトル"), this));
    // Stretch factor 1 lets the title take all spare width of its row.
    bottom->addWidget(title, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 2);
    layout->setSpacing(3);
    layout->addLayout(top);
    layout->addLayout(bottom);

    // Before a known destination is chosen the fields are those of a forum.
    const DestinationLayout forum = *LayoutOfDestination("Forum");
    firstLabel->setText(q(forum.firstLabel));
    secondLabel->setText(q(forum.secondLabel));
    thirdLabel->setText(q(forum.thirdLabel));
    first->setFixedWidth(forum.firstWidth);
    second->setFixedWidth(forum.secondWidth);
    // Every keystroke in the editable combo re-runs applyLayout. A partial text such as "For"
    // matches no layout and leaves the fields as they were.
    connect(destination, &QComboBox::editTextChanged, this, [this] { applyLayout(); });
}

void SendPanel::applyLayout() {
    const std::optional<DestinationLayout> layout =
        LayoutOfDestination(destination->currentText().toStdString());
    if (!layout) {
        return;
    }
    firstLabel->setText(q(layout->firstLabel));
    secondLabel->setText(q(layout->secondLabel));
    thirdLabel->setText(q(layout->thirdLabel));
    first->setFixedWidth(layout->firstWidth);
    // A width of 0 ("InetMail") keeps the second field's previous width; that destination hides
    // the field anyway.
    if (layout->secondWidth > 0) {
        second->setFixedWidth(layout->secondWidth);
    }
    secondLabel->setVisible(layout->secondShown);
    second->setVisible(layout->secondShown);
    thirdLabel->setVisible(layout->thirdShown);
    third->setVisible(layout->thirdShown);
}

SendFields SendPanel::fields() const {
    SendFields f;
    f.destination = destination->currentText().toStdString();
    f.first = first->text().toStdString();
    f.second = second->text().toStdString();
    f.third = third->text().toStdString();
    f.title = title->text().toStdString();
    // messageFile stays empty, as the panel holds no file path. toStdString gives the UTF-8 that
    // SendRecordLine works on.
    return f;
}

LineWidthPanel::LineWidthPanel(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::StyledPanel);
    number = new QLineEdit(this);
    number->setFixedWidth(60);
    ok = new QPushButton(QStringLiteral("ＯＫ"), this);
    cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("一行の最大文字数を指定"), this));
    layout->addWidget(number);
    layout->addWidget(ok);
    layout->addWidget(cancel);
    layout->addStretch();
    connect(ok, &QPushButton::clicked, this, [this] {
        const std::string text = number->text().toStdString();
        // Text that is not an integer closes the panel without a signal, so the width stays as it
        // was.
        if (IsIntegerText(text)) {
            emit widthChosen(IntOrDefault(text, 0));
        }
        hide();
    });
    // Return in the number field clicks OK and so takes the same path.
    connect(number, &QLineEdit::returnPressed, ok, &QPushButton::click);
    connect(cancel, &QPushButton::clicked, this, &QWidget::hide);
    // Hidden from the start; showWidth is what brings it up.
    hide();
}

void LineWidthPanel::showWidth(int width) {
    number->setText(QString::number(width));
    show();
    number->setFocus();
    number->selectAll();
}

NamingPanel::NamingPanel(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::StyledPanel);
    fromDate = new QRadioButton(QStringLiteral("日付を元に作る"), this);
    fromTitle = new QRadioButton(QStringLiteral("タイトルを元に作る"), this);
    ok = new QPushButton(QStringLiteral("OK"), this);
    cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("新規ファイル作成時のファイル名"), this));
    layout->addWidget(fromDate);
    layout->addWidget(fromTitle);
    layout->addWidget(ok);
    layout->addWidget(cancel);
    layout->addStretch();
    connect(ok, &QPushButton::clicked, this, [this] {
        // Sends 1 for naming by date and 2 otherwise, including when neither button is checked
        // yet.
        emit modeChosen(fromDate->isChecked() ? 1 : 2);
        hide();
    });
    connect(cancel, &QPushButton::clicked, this, &QWidget::hide);
    hide();
}

// The two radio buttons are auto-exclusive children of this panel, so checking one unchecks the
// other.
void NamingPanel::showMode(bool dateMode) {
    (dateMode ? fromDate : fromTitle)->setChecked(true);
    show();
}

}  // namespace kestrow
