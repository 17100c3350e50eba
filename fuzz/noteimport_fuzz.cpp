// libFuzzer target: any bytes as a text file imported into a note. The
// text decodes (UTF-8, or the legacy code page when it is not) and every
// byte sequence gives some text.
#include <cstddef>
#include <cstdint>

#include "base/textbytes.h"
#include "fuzzfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString text = numira::base::decodeFileText(numira::fuzz::bytesOf(data, size));
  numira::fuzz::check(size == 0 || !text.isEmpty());
  return 0;
}
