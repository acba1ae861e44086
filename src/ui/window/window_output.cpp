// The main window on paper and in pictures: "印刷(&P)" prints a snapshot of the client area,
// "碁盤を画像で保存…" saves the board as it is shown.
#include <QFileDialog>
#include <QMenuBar>
#include <QPrinter>

#include "records/record_text.h"
#include "ui/board/board_picture.h"
#include "ui/board/board_widget.h"
#include "ui/dialogs/window_printer.h"
#include "ui/window/main_window.h"

namespace kestrow {
namespace {

// The filter strings double as keys: the dialog hands back the chosen one, and choosePictureFile
// compares it with kSvgFilter.
const QString kPngFilter = QStringLiteral("PNG 画像 (*.png)");
const QString kSvgFilter = QStringLiteral("SVG 画像 (*.svg)");

class PlatformDialogs : public OutputDialogs {
  public:
    explicit PlatformDialogs(QWidget& window) : m_window(window) {}

    // Returns false when no printer is chosen; printWindow then stops without a message.
    bool choosePrinter(QPrinter& printer) override {
        return ChoosePrinterInDialog(printer, &m_window);
    }

    QString choosePictureFile() override {
        QString filter = kPngFilter;
        QString path = QFileDialog::getSaveFileName(
            &m_window, QStringLiteral("碁盤を画像で保存"), QStringLiteral("碁盤.png"),
            kPngFilter + QStringLiteral(";;") + kSvgFilter, &filter);
        // A name typed without an extension takes the chosen type's.
        if (!path.isEmpty() && !PictureFormatOfPath(path)) {
            // For example, "board" typed with the SVG filter becomes "board.svg", while
            // "board.png" is kept as typed. An empty path from a cancel is returned unchanged.
            path += filter == kSvgFilter ? QStringLiteral(".svg") : QStringLiteral(".png");
        }
        return path;
    }

  private:
    QWidget& m_window;
};

}  // namespace

std::unique_ptr<OutputDialogs> PlatformOutputDialogs(QWidget& window) {
    return std::make_unique<PlatformDialogs>(window);
}

// printWindow and saveBoardPicture dereference the stored dialogs, so they must be set before
// either runs.
void TGoban::setOutputDialogs(std::unique_ptr<OutputDialogs> dialogs) {
    m_outputDialogs = std::move(dialogs);
}

QImage TGoban::clientAreaSnapshot() {
    QRect client = rect();
    // The snapshot leaves out a visible menu bar, using the same bottom() + 1 rule as the toolbar
    // band.
    if (const QWidget* menu = menuWidget(); menu != nullptr && menu->isVisible()) {
        client.setTop(menu->geometry().bottom() + 1);
    }
    return grab(client).toImage();
}

void TGoban::printWindow() {
    QPrinter printer(QPrinter::HighResolution);
    if (!m_outputDialogs->choosePrinter(printer)) {
        return;
    }
    const QString failure = PrintSnapshot(printer, clientAreaSnapshot());
    // PrintSnapshot signals success with an empty string; any other text is shown as the error.
    if (!failure.isEmpty()) {
        showError(failure);
    }
}

void TGoban::saveBoardPicture() {
    const QString path = m_outputDialogs->choosePictureFile();
    if (!path.isEmpty()) {
        saveBoardPictureTo(path);
    }
}

bool TGoban::saveBoardPictureTo(const QString& path) {
    // The format comes only from the extension, so any other name is refused before a picture is
    // built.
    const std::optional<PictureFormat> format = PictureFormatOfPath(path);
    if (!format) {
        showError(QStringLiteral("画像は .png か .svg の名前で保存してください。\n%1").arg(path));
        return false;
    }
    const BoardGeometry g = m_board->boardGeometry();
    // The picture is rendered at the board's current square size, with its look and overlay, so it
    // matches what is on screen.
    const QByteArray bytes =
        BoardPictureBytes(*format, g.square, m_game, m_board->look(), m_board->pictureOverlay());
    if (bytes.isEmpty()) {
        showError(QStringLiteral("碁盤の画像を作れませんでした。"));
        return false;
    }
    // Each failure shows an error and returns false; true means the whole file was written.
    const RecordResult written = WriteFileAtomically(
        path.toStdString(), std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    if (!written.ok()) {
        showError(QString::fromStdString(written.error));
        return false;
    }
    return true;
}

}  // namespace kestrow
