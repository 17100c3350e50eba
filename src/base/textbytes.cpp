#include "textbytes.h"

#include <QStringDecoder>

#include "base/codepage.h"

namespace numira::base {

namespace {

// Older tools wrote these files in the Windows Western code page, which
// differs from Latin-1 in 0x80..0x9F ("€" is 0x80).
QString fromWindows1252(const QByteArray& bytes) {
  QString text(bytes.size(), Qt::Uninitialized);
  QChar* out = text.data();
  for (const char c : bytes) {
    *out++ = QChar(static_cast<char16_t>(windows1252CodePoint(static_cast<unsigned char>(c))));
  }
  return text;
}

}  // namespace

QString decodeFileText(const QByteArray& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8);
  QString text = utf8.decode(bytes);
  return utf8.hasError() ? fromWindows1252(bytes) : text;
}

}  // namespace numira::base
