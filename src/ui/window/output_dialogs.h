// The dialogs of "印刷(&P)" and "碁盤を画像で保存…": the printer dialog and the picture's file
// name; the platform's unless tests put in their own.
#pragma once

#include <QString>
#include <memory>

class QPrinter;
class QWidget;

namespace kestrow {

class OutputDialogs {
  public:
    virtual ~OutputDialogs() = default;
    // Sets the printer up; false when cancelled.
    virtual bool choosePrinter(QPrinter& printer) = 0;
    // The picture's file name with its extension; empty when cancelled.
    virtual QString choosePictureFile() = 0;
};

// The printer dialog and the save dialog of the platform, over the window.
std::unique_ptr<OutputDialogs> PlatformOutputDialogs(QWidget& window);

}  // namespace kestrow
