// bare_board_window: the yardstick of the start-up benchmark. A plain Qt window of Kestrow's
// design size that paints a 19 x 19 board with a few stones and ends after its first paint.
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

class BareBoard : public QWidget {
  protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(255, 255, 128));
        const int square = std::min(width(), height());
        const int cell = square / 20;
        p.setPen(Qt::black);
        for (int i = 1; i <= 19; ++i) {
            p.drawLine(i * cell, cell, i * cell, 19 * cell);
            p.drawLine(cell, i * cell, 19 * cell, i * cell);
            p.drawText(0, i * cell + 4, QString::number(i));
        }
        p.setRenderHint(QPainter::Antialiasing);
        for (int k = 0; k < 40; ++k) {
            p.setBrush(k % 2 == 0 ? Qt::black : Qt::white);
            p.drawEllipse(QPoint((k * 7 % 19 + 1) * cell, (k * 11 % 19 + 1) * cell), cell / 2,
                          cell / 2);
        }
        if (!m_painted) {
            m_painted = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
    }

  private:
    bool m_painted = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    BareBoard board;
    board.resize(704, 543);
    board.show();
    return QApplication::exec();
}
