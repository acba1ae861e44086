#include "ui/dialogs/window_printer.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <cstdint>

namespace kestrow {
namespace {

int scaled(int pixels, int dotsPerInch) {
    const int64_t product = static_cast<int64_t>(pixels) * dotsPerInch;
    return static_cast<int>((product + kScreenDotsPerInch / 2) / kScreenDotsPerInch);
}

}  // namespace

QSize PrintedSize(const QSize& pixels, int dotsPerInchX, int dotsPerInchY) {
    return {scaled(pixels.width(), dotsPerInchX), scaled(pixels.height(), dotsPerInchY)};
}

bool ChoosePrinterInDialog(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("印刷"));
    // One page, printed once: page ranges and copies of a snapshot mean nothing here.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    return dialog.exec() == QDialog::Accepted;
}

QString PrintSnapshot(QPrinter& printer, const QImage& snapshot) {
    if (snapshot.isNull()) {
        return QStringLiteral("印刷する画像を作れませんでした。");
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        return QStringLiteral("印刷を始められませんでした。\nプリンタと出力先を確かめてください。");
    }
    // Painter coordinates start at the printable area's top left; the page edge lies beyond it.
    const QRect printable = printer.pageLayout().paintRectPixels(printer.resolution());
    const QRect paper = printer.pageLayout().fullRectPixels(printer.resolution());
    painter.setClipRect(paper.translated(-printable.topLeft()));
    const QSize pixels = snapshot.deviceIndependentSize().toSize();
    const QSize printed = PrintedSize(pixels, printer.logicalDpiX(), printer.logicalDpiY());
    // Screen pixels as they are: text and grid lines without the blur of lossy compression.
    painter.setRenderHint(QPainter::LosslessImageRendering, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRect(QPoint(0, 0), printed), snapshot);
    if (!painter.end() || printer.printerState() == QPrinter::Error ||
        printer.printerState() == QPrinter::Aborted) {
        return QStringLiteral("印刷できませんでした。");
    }
    return {};
}

}  // namespace kestrow
