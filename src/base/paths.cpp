#include "paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include "base/savefile.h"
#include <QStandardPaths>

namespace numira::base {

namespace {

QString withSeparator(QString folder) {
  if (!folder.endsWith(u'/')) folder += u'/';
  return folder;
}

// The per-user folder of a kind ($XDG_CONFIG_HOME or $XDG_DATA_HOME, with the
// usual fallbacks under the home folder) with the suite's own subfolder.
QString userFolder(QStandardPaths::StandardLocation location) {
  return withSeparator(QStandardPaths::writableLocation(location)) + QStringLiteral("numira/");
}

}  // namespace

QString programFolder() {
  // Qt takes the path from /proc/self/exe, which names the real file.
  return withSeparator(QCoreApplication::applicationDirPath());
}

QString findFileNoCase(const QString& folder, const QString& fileName) {
  const QDir dir(folder);
  if (dir.exists(fileName)) return dir.filePath(fileName);
  const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden);
  for (const QString& entry : entries) {
    if (entry.compare(fileName, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
  }
  return {};
}

bool isWritableFolder(const QString& folder) {
  const QFileInfo info(folder);
  if (!info.isDir() || !info.isWritable()) return false;
  return (info.permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther)) != 0;
}

UserFolders userFolders(const QString& programFolder) {
  if (isWritableFolder(programFolder)) {
    return {withSeparator(programFolder), withSeparator(QDir::currentPath()), true};
  }
  return {userFolder(QStandardPaths::GenericConfigLocation), userFolder(QStandardPaths::GenericDataLocation), false};
}

bool ensureUserCopy(const QString& shippedFile, const QString& userFile, QString* error) {
  const auto fail = [error](const QString& why) {
    if (error) *error = why;
    return false;
  };
  if (QFileInfo::exists(userFile) || !QFileInfo::exists(shippedFile)) return true;
  const QString folder = QFileInfo(userFile).absolutePath();
  if (!QDir().mkpath(folder)) return fail(QStringLiteral("No se pudo crear la carpeta %1").arg(folder));
  QFile in(shippedFile);
  if (!in.open(QIODevice::ReadOnly)) return fail(QStringLiteral("%1: %2").arg(shippedFile, in.errorString()));
  const QByteArray bytes = in.readAll();
  // The copy is written as a new file, so it takes the user's permissions,
  // not the read-only ones of the installed original.
  QString why;
  if (!writeFileAtomically(userFile, bytes, &why)) return fail(QStringLiteral("%1: %2").arg(userFile, why));
  return true;
}

}  // namespace numira::base
