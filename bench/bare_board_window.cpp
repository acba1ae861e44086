// bare_board_window: the yardstick of the start-up benchmark. A plain Qt window of Kestrow's
// design size that paints a 19 x 19 board with a few stones and ends after its first paint,
// printing the steady clock's time in nanoseconds when that paint is done.
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>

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
            // As kestrow does: the steady clock's time once the paint is done, then the end.
            QTimer::singleShot(0, qApp, [] {
                const auto now = std::chrono::steady_clock::now().time_since_epoch();
                std::printf("%lld\n",
                            static_cast<long long>(std::chrono::nanoseconds(now).count()));
                std::fflush(stdout);
                QCoreApplication::quit();
            });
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
