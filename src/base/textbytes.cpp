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
  // A UTF-8 byte-order mark is dropped before the text is judged: a file
  // that starts with one but holds a byte of the old code page further on
  // would otherwise begin with "ï»¿" and lose its first section.
  const QByteArray body = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
  // Stateless: a sequence cut off at the end is an error, not a character
  // held back for more bytes (a Windows-1252 file ending in "é" would lose it).
  QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
  QString text = utf8.decode(body);
  return utf8.hasError() ? fromWindows1252(body) : text;
}

}  // namespace numira::base
