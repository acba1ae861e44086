// The result box at the top of the information panel: the program's logo until a count is
// shown, then the result text; a click on it asks for the other form of the result.
#pragma once

#include <QLineEdit>
#include <QPixmap>
#include <QWidget>

namespace kestrow {

constexpr int kResultBoxWidth = 185;
constexpr int kResultBoxHeight = 40;

// The logo: "ケストロウ" with its silver shadow and "Ver1.54", on a transparent ground.
QPixmap DrawLogo();

class ResultBox : public QWidget {
    Q_OBJECT
  public:
    explicit ResultBox(QWidget* parent = nullptr);

    // An empty text brings the logo back.
    void setResult(const QString& text);
    QString result() const { return m_text; }
    bool showsLogo() const { return m_text.isEmpty(); }
    // Point size of the result text.
    void setResultPoints(int points);
    int resultPoints() const { return m_points; }
    // The font the result is drawn in: the point size chosen, smaller where the text needs it.
    QFont resultFont() const;
    // Inside the frame: where the result stands.
    QRect textArea() const;

    // In a game over the link the box holds a one-line message to the partner, typed over it.
    void setMessageEditable(bool editable);
    bool messageEditable() const { return !m_message->isHidden(); }
    QString message() const { return m_message->text(); }
    QLineEdit* messageEdit() const { return m_message; }

  signals:
    void clicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    void updateHint();

    QPixmap m_logo;
    QLineEdit* m_message;
    QString m_text;
    int m_points = 18;
};

}  // namespace kestrow
