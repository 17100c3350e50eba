#pragma once

#include <QString>

namespace numira::platform {

// Starting numira at logon: the desktop's autostart entry
// "$XDG_CONFIG_HOME/autostart/numira.desktop", named "Numira", whose Exec is
// the quoted path of the program.
QString autostartFile();
// The entry's text for `executable` (quoted and escaped as desktop entries
// require).
QString autostartEntry(const QString& executable);
// Writes (atomically) or removes the entry; false with the reason when that
// failed. Removing an entry that is not there succeeds.
bool setAutostart(bool on, const QString& executable, QString* error = nullptr);

}  // namespace numira::platform
