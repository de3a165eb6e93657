#pragma once
// The host's own texts (menus, status line, its windows and messages) in the
// host's language. A text is named by its English form; a language without a
// translation of it shows the English.
//
// Qt's own texts (standard buttons, the file dialog) come from Qt's
// translations, loaded for the language by InstallQtTranslations.
#include <QString>

// The text in the host's current language. Arguments (%1, %2) are kept.
QString HostText(const char* english);

// Loads Qt's own translations for the host's language into the running
// application (Debian: qt6-translations-l10n), in place of those loaded
// before; false when the language needs none or they are not installed.
bool InstallQtTranslations();
