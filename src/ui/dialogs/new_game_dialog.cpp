// TShinkiForm: the controls at their places, kept in step with the NewGameForm they show.
#include "ui/dialogs/new_game_dialog.h"

#include <QMessageBox>
#include <QSignalBlocker>

#include "ui/board/fonts.h"
#include "ui/board/qt_convert.h"
#include "ui/dialogs/dialog_frame.h"
#include "ui/dialogs/help_window.h"

namespace kestrow {

namespace {

// Converts each string with q and keeps the order.
QStringList items(const std::vector<std::string>& list) {
    QStringList result;
    for (const std::string& item : list) {
        result << q(item);
    }
    return result;
}

// Every combo box is 22 pixels high. NoInsert stops text typed into an editable box from being
// added to its list.
QComboBox* makeCombo(QWidget* parent, int x, int y, int width, bool editable,
                     const std::vector<std::string>& list) {
    auto* box = new QComboBox(parent);
    box->setEditable(editable);
    box->addItems(items(list));
    box->setGeometry(x, y, width, 22);
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

// adjustSize makes the label just wide enough for its text at the given place.
QLabel* makeLabel(QWidget* parent, const QString& text, int x, int y) {
    auto* label = new QLabel(text, parent);
    label->move(x, y);
    label->adjustSize();
    return label;
}

// Selects the matching item when there is one. An editable box also gets the text in its edit
// field, so a typed value that is not in the list, such as a size "13", still shows. A
// non-editable box keeps its current item when nothing matches.
void setComboText(QComboBox* box, const std::string& text) {
    const int index = box->findText(q(text));
    if (index >= 0) {
        box->setCurrentIndex(index);
    }
    if (box->isEditable()) {
        box->setEditText(q(text));
    }
}

// The item texts in order. showForm compares them with the form's list so a box is rebuilt only
// when the list really differs.
QStringList comboItems(const QComboBox* box) {
    QStringList list;
    for (int i = 0; i < box->count(); ++i) {
        list << box->itemText(i);
    }
    return list;
}

// The text is set only when it changed. Setting it moves the cursor, and showForm refills the
// fields after every edit, so this keeps the user's cursor where it was.
void setLineText(QLineEdit* edit, const std::string& text) {
    if (edit->text() != q(text)) {
        edit->setText(q(text));
    }
}

// A pressed colour button is shown in bold red, a released one in black.
void styleColourButton(QPushButton* button, bool down) {
    button->setStyleSheet(down ? QStringLiteral("QPushButton { color: red; font-weight: bold; }")
                               : QStringLiteral("QPushButton { color: black; }"));
}

}  // namespace

// Help topic 64 opens for F1. All controls are built before any signal is connected, and m_form
// stays null until attach, so the handlers do nothing during construction.
TShinkiForm::TShinkiForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("新規対局"));
    SetHelpTopic(this, 64);
    QFont font(kPGothic);
    font.setPixelSize(12);
    setFont(font);
    setFixedSize(324, 173);
    // Removes the title-bar "?" button.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    buildPlayerRows();
    buildGameBoxes();
    connectPlayerRows();
    connectGameBoxes();
}

void TShinkiForm::buildPlayerRows() {
    const QString hint =
        QStringLiteral("ＲＴ碁、ＳＤ碁、傍目ボタンが押されているとＲＴ内の人が登録されます。");
    blackButton = new QPushButton(QStringLiteral("　黒番"), this);
    blackButton->setCheckable(true);
    blackButton->setGeometry(8, 16, 45, 22);
    whiteButton = new QPushButton(QStringLiteral("　白番"), this);
    whiteButton->setCheckable(true);
    whiteButton->setGeometry(8, 48, 45, 22);
    blackPlayer = makeCombo(this, 56, 16, 130, true, {});
    whitePlayer = makeCombo(this, 56, 48, 130, true, {});
    blackPlayer->setToolTip(hint);
    whitePlayer->setToolTip(hint);
    makeLabel(this, QStringLiteral("ID"), 192, 20);
    blackId = new QLineEdit(this);
    blackId->setGeometry(208, 16, 108, 22);
    whiteId = new QLineEdit(this);
    whiteId->setGeometry(208, 48, 108, 22);
}

// Size, handicap and komi, the hidden time and game kind, and the two buttons.
void TShinkiForm::buildGameBoxes() {
    makeLabel(this, QStringLiteral("碁盤サイズ"), 16, 80);
    sizeBox = makeCombo(this, 16, 96, 89, true, kNewGameSizeItems);
    makeLabel(this, QStringLiteral("置石"), 136, 80);
    handicapBox = makeCombo(this, 136, 96, 65, false, {});
    makeLabel(this, QStringLiteral("コミ"), 240, 80);
    komiBox = makeCombo(this, 240, 96, 65, true, kNewGameKomiItems);

    timeLabel = makeLabel(this, QStringLiteral("持ち時間"), 16, 140);
    timeBox = makeCombo(this, 72, 136, 65, false, kNewGameTimeItems);
    kindLabel = makeLabel(this, QStringLiteral("碁の種類"), 168, 140);
    kindBox = makeCombo(this, 224, 136, 89, false, kGameKindItems);
    // Time and game kind stay hidden but remain part of the form: showForm still selects their
    // items and their handlers still write back.
    for (QWidget* hidden : {static_cast<QWidget*>(timeLabel), static_cast<QWidget*>(timeBox),
                            static_cast<QWidget*>(kindLabel), static_cast<QWidget*>(kindBox)}) {
        hidden->hide();
    }

    okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setGeometry(55, 135, 75, 25);
    okButton->setDefault(true);
    cancelButton = new QPushButton(QStringLiteral("キャンセル"), this);
    cancelButton->setGeometry(191, 135, 75, 25);
}

void TShinkiForm::connectPlayerRows() {
    // One loop connects both rows. Each lambda captures its side, so one handler serves black and
    // white.
    for (const Colour side : {Colour::Black, Colour::White}) {
        connect(colourButton(side), &QPushButton::toggled, this,
                [this, side](bool down) { colourToggled(side, down); });
        connect(playerBox(side), &QComboBox::currentTextChanged, this,
                [this, side](const QString& text) { playerEdited(side, text); });
        // textEdited fires only on user edits and not on setText, so refilling an ID does not
        // write back. An ID change needs no redisplay.
        connect(idBox(side), &QLineEdit::textEdited, this, [this, side](const QString& text) {
            if (m_form) {
                m_form->id(side) = s(text);
            }
        });
    }
}

void TShinkiForm::connectGameBoxes() {
    // The size is read when an item is chosen or the typing is finished, not at every key.
    connect(sizeBox, &QComboBox::activated, this, [this] { sizeEdited(); });
    connect(sizeBox->lineEdit(), &QLineEdit::editingFinished, this, [this] { sizeEdited(); });
    // A handicap change can alter other values of the form, so the form is shown again. The
    // m_showing check stops that refill from feeding back into the form.
    connect(handicapBox, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        if (m_form && !m_showing) {
            m_form->handicapChanged(s(text));
            showForm();
        }
    });
    // Komi is only stored as text with no redisplay; accepted reads the box once more before
    // confirming.
    connect(komiBox, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        if (m_form && !m_showing) {
            m_form->komiText = s(text);
        }
    });
    connect(timeBox, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        if (m_form && !m_showing) {
            m_form->timeChanged(s(text));
            showForm();
        }
    });
    connect(kindBox, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        if (m_form && !m_showing) {
            m_form->gameKind = s(text);
        }
    });
    connect(okButton, &QPushButton::clicked, this, [this] { accepted(); });
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// The dialog keeps a pointer to the form, so the form must outlive its use here until execute
// clears it or another form is attached.
void TShinkiForm::attach(NewGameForm& form) {
    m_form = &form;
    showForm();
}

// m_form is cleared after exec, so signals that come later reach no form the caller may already
// have destroyed.
bool TShinkiForm::execute(NewGameForm& form) {
    attach(form);
    blackPlayer->setFocus();
    PlaceCentredOnScreen(this);
    const bool confirmed = exec() == QDialog::Accepted;
    m_form = nullptr;
    return confirmed;
}

// Without an attached form, OK just closes the dialog as accepted.
void TShinkiForm::accepted() {
    if (!m_form) {
        accept();
        return;
    }
    // A size still being typed counts.
    sizeEdited();
    m_form->komiText = s(komiBox->currentText());
    // A failure from confirm is only reported; the dialog is still accepted and execute returns
    // true.
    if (const std::optional<std::string> error = m_form->confirm()) {
        QMessageBox::warning(this, windowTitle(), q(*error));
    }
    accept();
}

void TShinkiForm::showForm() {
    if (!m_form) {
        return;
    }
    // While this is set, every handler returns at once, so filling the controls cannot change the
    // form.
    m_showing = true;
    const NewGameForm& form = *m_form;
    for (const Colour side : {Colour::Black, Colour::White}) {
        QPushButton* button = colourButton(side);
        {
            // The blocker is scoped so that only setChecked is silenced; the caption and style
            // that follow need no blocking.
            const QSignalBlocker quiet(button);
            button->setChecked(form.down(side));
        }
        button->setText(q(form.caption(side)));
        styleColourButton(button, form.down(side));

        QComboBox* box = playerBox(side);
        const QSignalBlocker blocker(box);
        const QStringList names = items(form.players.names);
        // The list is rebuilt only when the names differ. Clearing empties the edit text, so the
        // name is written afterwards in either case.
        if (comboItems(box) != names) {
            box->clear();
            box->addItems(names);
        }
        setLineText(box->lineEdit(), form.name(side));
        setLineText(idBox(side), form.id(side));
    }
    {
        const QSignalBlocker b1(sizeBox), b2(handicapBox), b3(komiBox), b4(timeBox), b5(kindBox);
        setComboText(sizeBox, form.sizeText);
        // The handicap list comes from the form. If the form's current handicap is not in it, the
        // text is added as an extra item, so the selection can always show it.
        if (comboItems(handicapBox) != items(form.handicapItems)) {
            handicapBox->clear();
            handicapBox->addItems(items(form.handicapItems));
        }
        const int handicapIndex = handicapBox->findText(q(form.handicapText));
        if (handicapIndex < 0) {
            handicapBox->addItem(q(form.handicapText));
        }
        handicapBox->setCurrentIndex(handicapBox->findText(q(form.handicapText)));
        setComboText(komiBox, form.komiText);
        // A time or game kind the list lacks falls back to the first item: findText gives -1 and
        // std::max turns it into 0.
        timeBox->setCurrentIndex(std::max(0, timeBox->findText(q(form.timeText))));
        kindBox->setCurrentIndex(std::max(0, kindBox->findText(q(form.gameKind))));
    }
    m_showing = false;
}

// The form applies its rules for the pressed button, then every control is refreshed from it.
void TShinkiForm::colourToggled(Colour side, bool down) {
    if (!m_form || m_showing) {
        return;
    }
    m_form->setColourButton(side, down);
    showForm();
}

// The form gets the typed or chosen name, then everything is refreshed, including the player list
// and ID the form may have changed.
void TShinkiForm::playerEdited(Colour side, const QString& text) {
    if (!m_form || m_showing) {
        return;
    }
    m_form->playerChanged(side, s(text));
    showForm();
}

// The size is taken from the box's current text, whether chosen or typed, and the form is then
// shown again.
void TShinkiForm::sizeEdited() {
    if (!m_form || m_showing) {
        return;
    }
    m_form->sizeChanged(s(sizeBox->currentText()));
    showForm();
}

}  // namespace kestrow
