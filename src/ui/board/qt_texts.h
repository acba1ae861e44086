// Qt's own texts in Japanese, as the rest of the program: the buttons of message boxes and the
// file, colour and printer dialogs, from Qt's Japanese translations.
#pragma once

namespace kestrow {

// Installs Qt's Japanese translations into the running application, whatever the user's locale
// (once; later calls do nothing). False when they are not installed: Qt's texts stay English.
bool InstallQtJapaneseTexts();

}  // namespace kestrow
