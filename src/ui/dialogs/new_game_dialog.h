// The new-game dialog TShinkiForm: players with their colour buttons and IDs, board size,
// handicap, komi, time and game kind, shown over a NewGameForm that holds its rules.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/core/new_game.h"

namespace kestrow {

class TShinkiForm : public QDialog {
    Q_OBJECT
  public:
    explicit TShinkiForm(QWidget* parent = nullptr);

    // Shows the form's values, runs the dialog modally and, when confirmed, writes the handicap
    // memory (telling the user when it cannot). Returns whether OK was pressed.
    bool execute(NewGameForm& form);

    // The dialog's controls, named as the user sees them (tests drive them directly).
    QPushButton* blackButton = nullptr;
    QPushButton* whiteButton = nullptr;
    QComboBox* blackPlayer = nullptr;
    QComboBox* whitePlayer = nullptr;
    QLineEdit* blackId = nullptr;
    QLineEdit* whiteId = nullptr;
    QComboBox* sizeBox = nullptr;
    QComboBox* handicapBox = nullptr;
    QComboBox* komiBox = nullptr;
    QLabel* timeLabel = nullptr;
    QComboBox* timeBox = nullptr;
    QLabel* kindLabel = nullptr;
    QComboBox* kindBox = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;

    // Attaches a form without running the dialog (the window shows it non-modally in tests).
    void attach(NewGameForm& form);

  private:
    QPushButton* colourButton(Colour side) const {
        return side == Colour::Black ? blackButton : whiteButton;
    }
    QComboBox* playerBox(Colour side) const {
        return side == Colour::Black ? blackPlayer : whitePlayer;
    }
    QLineEdit* idBox(Colour side) const { return side == Colour::Black ? blackId : whiteId; }
    void buildPlayerRows();
    void buildGameBoxes();
    void connectPlayerRows();
    void connectGameBoxes();
    void showForm();
    void colourToggled(Colour side, bool down);
    void playerEdited(Colour side, const QString& text);
    void sizeEdited();
    void accepted();

    NewGameForm* m_form = nullptr;
    bool m_showing = false;  // controls are being filled from the form
};

}  // namespace kestrow
