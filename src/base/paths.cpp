#include "paths.h"

#include <QCoreApplication>
#include <QDir>

namespace numira::base {

QString programFolder() {
  QString folder = QCoreApplication::applicationDirPath();
  if (!folder.endsWith(u'/')) folder += u'/';
  return folder;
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

}  // namespace numira::base
