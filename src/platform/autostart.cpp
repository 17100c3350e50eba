/*
 * Builds and installs the desktop autostart entry that starts the program at logon. autostartFile
 * places the entry under the user's generic config folder, and autostartEntry produces its text
 * with the executable quoted in Exec. setAutostart either deletes the file or creates its folder
 * and writes the entry atomically, and it turns any failure into a message prefixed by the path
 * concerned.
 */
#include "autostart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include "base/savefile.h"
#include <QStandardPaths>

namespace numira::platform {

QString autostartFile() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/autostart/numira.desktop");
}

QString autostartEntry(const QString& executable) {
  // Inside the quotes of Exec, '"', '`', '$' and '\' are escaped with a
  // backslash; the entry's own string rules then double every backslash.
  QString quoted;
  for (const QChar c : executable) {
    if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') quoted += u'\\';
    quoted += c;
  }
  // Example: the path /opt/a$b becomes /opt/a\$b after the loop, then /opt/a\\$b here, so the
  // entry's own unescaping gives back the \$ that Exec expects.
  quoted.replace(u'\\', QStringLiteral("\\\\"));
  return QStringLiteral("[Desktop Entry]\nType=Application\nName=Numira\nExec=\"") + quoted +
         QStringLiteral("\"\nX-GNOME-Autostart-enabled=true\n");
}

bool setAutostart(bool on, const QString& executable, QString* error) {
  const QString path = autostartFile();
  if (!on) {
    if (!QFileInfo::exists(path)) return true;
    QFile file(path);
    if (file.remove()) return true;
    if (error) *error = path + QStringLiteral(": ") + file.errorString();
    return false;
  }
  // mkpath also succeeds when the folder already exists, so only a real failure stops the write.
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
    if (error) *error = QFileInfo(path).absolutePath() + QStringLiteral(": the folder cannot be made");
    return false;
  }
  QString why;
  if (base::writeFileAtomically(path, autostartEntry(executable).toUtf8(), &why)) return true;
  if (error) *error = path + QStringLiteral(": ") + why;
  return false;
}

}  // namespace numira::platform
