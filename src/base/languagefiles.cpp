#include "languagefiles.h"

#include <QDir>

#include "base/paths.h"

namespace numira::base {

QString languageFile(const QString& programFolder, const QString& fileName) {
  return findFileNoCase(QDir(programFolder).filePath(QStringLiteral("langs")), fileName);
}

QString moduleLanguageFile(const QString& programFolder, const QString& name) {
  if (name.isEmpty()) return {};
  return languageFile(programFolder, name + QStringLiteral("_mod.lng"));
}

IniFile readLanguageFile(const QString& path, QString* error) {
  IniFile file;
  QString why;
  if (!path.isEmpty() && IniFile::load(path, file, &why) == IniFile::LoadResult::Unreadable && error) {
    *error = why.isEmpty() ? QStringLiteral("unreadable") : why;
  }
  return file;
}

}  // namespace numira::base
