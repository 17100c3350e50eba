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
  // Only an empty file, or one holding nothing but a byte-order mark, gives
  // no text: no byte is ever dropped.
  const bool nothing = bytes.isEmpty() || bytes == QByteArray("\xEF\xBB\xBF");
  numira::fuzz::check(text.isEmpty() == nothing);
  return 0;
}
