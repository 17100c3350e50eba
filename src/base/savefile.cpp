#include "savefile.h"

#include <QSaveFile>

namespace numira::base {

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error) {
  QSaveFile file(path);
  const auto fail = [&](const QString& why) {
    if (error != nullptr) *error = why;
    return false;
  };
  // Unbuffered, so each write reaches the system here: a buffered write that
  // stops part-way does so inside commit(), which then still replaces the
  // old file with the cut one and reports success.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return fail(file.errorString());
  qint64 done = 0;
  while (done < bytes.size()) {
    // A short write is followed by another for the rest, which then fails
    // with the system's reason (no space left, file too large).
    const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
    if (written <= 0) {
      const QString why = file.errorString();
      file.cancelWriting();
      return fail(why);
    }
    done += written;
  }
  if (!file.commit()) return fail(file.errorString());
  return true;
}

}  // namespace numira::base
