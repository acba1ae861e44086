// Printing a snapshot of a window: the printer chosen in the platform's printer dialog, the
// snapshot scaled from the screen's 96 dots per inch to the printer's, drawn from the top left of
// the printable area and cut off at the page edge rather than shrunk.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

class QPrinter;
class QWidget;

namespace kestrow {

// The window's design resolution: one snapshot pixel is 1/96 inch on paper.
constexpr int kScreenDotsPerInch = 96;

// The printed size of a snapshot of `pixels` at the printer's resolutions, each to the nearest
// integer.
QSize PrintedSize(const QSize& pixels, int dotsPerInchX, int dotsPerInchY);

// Shows the printer dialog (printer, paper, orientation) for the printer; false when cancelled.
bool ChoosePrinterInDialog(QPrinter& printer, QWidget* parent);

// Prints the snapshot as one page on the printer as it is set up. Empty when printed, otherwise
// the message that says why not (the job is ended in every case).
QString PrintSnapshot(QPrinter& printer, const QImage& snapshot);

}  // namespace kestrow
