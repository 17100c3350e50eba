#pragma once

// What the file-reader targets share: a private folder for the run and a
// helper that puts the fuzzer's bytes where a program would find its file.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace numira::fuzz {

// One folder for the whole run (a fuzzer runs millions of inputs).
inline const QString& runFolder() {
  static QTemporaryDir dir;
  if (!dir.isValid()) std::abort();
  static const QString path = dir.path();
  return path;
}

// Writes the bytes into the run folder under `name` and returns the path.
inline QString putFile(const QString& name, const std::uint8_t* data, std::size_t size) {
  const QString path = QDir(runFolder()).filePath(name);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
  file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  file.close();
  return path;
}

inline QByteArray bytesOf(const std::uint8_t* data, std::size_t size) {
  return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// A reader that promised a round trip and broke it stops the run.
inline void check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace numira::fuzz
