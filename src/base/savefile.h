#pragma once

#include <QByteArray>
#include <QString>

namespace numira::base {

// Writes a whole file atomically: the bytes go to a temporary file beside
// the target, which replaces the target only once every byte is on disk.
// A write that stops part-way (a full disk, a file size limit) is an error
// and leaves the old file whole. False with the system's reason on
// failure.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

}  // namespace numira::base
