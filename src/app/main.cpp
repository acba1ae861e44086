// Kestrow: sets the application's title, creates the one game of the process and the main
// window, opens a record named on the command line and runs the event loop.
#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <chrono>
#include <cstdio>

#include "ui/board/board_painter.h"
#include "ui/board/board_widget.h"
#include "ui/board/fonts.h"
#include "ui/core/game_document.h"
#include "ui/window/main_window.h"

namespace {

constexpr const char* kQuitAfterFirstPaint = "--quit-after-first-paint";

// Ends the program once the board has been painted for the first time (start-up timing). When
// the paint has been carried out, prints the steady clock's time in nanoseconds on standard output
// so that the benchmark measures the start without the shutdown.
class FirstPaintQuit : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, qApp, [] {
                const auto now = std::chrono::steady_clock::now().time_since_epoch();
                std::printf("%lld\n",
                            static_cast<long long>(std::chrono::nanoseconds(now).count()));
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kestrow::GameDocument document(kestrow::loadSettings());
    // The board picture is decoded while the fonts are set up and the window is built.
    kestrow::DecodeBoardPictureAhead(
        kestrow::ChooseBoardPicture(document.settings(), document.game().settings));
    kestrow::SetUpApplicationLook();

    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    const bool quitAfterFirstPaint =
        arguments.removeAll(QString::fromLatin1(kQuitAfterFirstPaint)) > 0;

    kestrow::TGoban window(document);
    FirstPaintQuit firstPaint;
    if (quitAfterFirstPaint && arguments.isEmpty()) {
        window.board()->installEventFilter(&firstPaint);
    }
    window.showAsStored();
    if (!arguments.isEmpty()) {
        QTimer::singleShot(0, &window, [&window, &firstPaint, arguments, quitAfterFirstPaint] {
            window.openCommandLine(arguments);
            // Timing a start with a record: the program ends once the record has been painted.
            if (quitAfterFirstPaint) {
                window.board()->installEventFilter(&firstPaint);
                window.board()->update();
            }
        });
    }
    return QApplication::exec();
}
