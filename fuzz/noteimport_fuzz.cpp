// libFuzzer target: any bytes as a text file imported into a note. The
// text decodes (UTF-8, or the legacy code page when it is not) and every
// byte sequence gives some text.
#include <cstddef>
#include <cstdint>

#include "base/textbytes.h"
#include "fuzzfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes = numira::fuzz::bytesOf(data, size);
  const QString text = numira::base::decodeFileText(bytes);
  // No byte is ever dropped: a file with anything besides byte-order marks
  // at its start gives some text (the marks themselves are not text).
  QByteArray rest = bytes;
  while (rest.startsWith("\xEF\xBB\xBF")) rest.remove(0, 3);
  numira::fuzz::check(rest.isEmpty() || !text.isEmpty());
  return 0;
}
