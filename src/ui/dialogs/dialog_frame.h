// What the program's dialogs share: their place, centred on the screen of the window they belong
// to.
#pragma once

class QWidget;

namespace kestrow {

// Centres the dialog on the screen of its parent (the primary screen without one).
void PlaceCentredOnScreen(QWidget* dialog);

}  // namespace kestrow
