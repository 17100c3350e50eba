#include "languagefiles.h"

#include <QDir>

#include "base/paths.h"

#include <QFile>
#include <QFileInfo>

#include <mutex>

namespace numira::base {

QString languageFile(const QString& programFolder, const QString& fileName) {
  return findFileNoCase(QDir(programFolder).filePath(QStringLiteral("langs")), fileName);
}

QString moduleLanguageFile(const QString& programFolder, const QString& name) {
  if (name.isEmpty()) return {};
  return languageFile(programFolder, name + QStringLiteral("_mod.lng"));
}

IniFile readLanguageFile(const QString& path, QString* error) {
  if (path.isEmpty() || !QFileInfo::exists(path)) return {};
  QFile in(path);
  QByteArray bytes;
  if (!in.open(QIODevice::ReadOnly) || (bytes = in.readAll(), in.error() != QFileDevice::NoError)) {
    if (error) *error = in.errorString().isEmpty() ? QStringLiteral("unreadable") : in.errorString();
    return {};
  }
  // The start of a program reads the same language file for several passes
  // (captions, notices, the texts its models keep): the same bytes as the
  // last file read are not parsed again.
  static std::mutex mutex;
  static QByteArray lastBytes;
  static IniFile lastFile;
  std::lock_guard<std::mutex> lock(mutex);
  if (!lastBytes.isNull() && bytes == lastBytes) return lastFile;
  lastFile = IniFile::parse(bytes);
  lastBytes = bytes;
  return lastFile;
}

}  // namespace numira::base
