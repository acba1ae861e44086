#include "ui/dialogs/dialog_frame.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace kestrow {

void PlaceCentredOnScreen(QWidget* dialog) {
    const QWidget* owner = dialog->parentWidget();
    const QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    QRect frame = dialog->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    // A frame larger than the screen keeps its title bar on it.
    dialog->move(std::max(frame.left(), screen->availableGeometry().left()),
                 std::max(frame.top(), screen->availableGeometry().top()));
}

}  // namespace kestrow
