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

IniFile readLanguageFile(const QString& path) {
  IniFile file;
  if (!path.isEmpty()) IniFile::load(path, file);
  return file;
}

}  // namespace numira::base
