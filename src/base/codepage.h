#pragma once

namespace numira::base {

// The character of one byte in the Windows Western code page (the single-byte
// set older tools wrote and the number-base page shows): Latin-1 except
// 0x80..0x9F, where "€" is 0x80. The five bytes the code page leaves
// unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) keep their Latin-1 control
// characters, as Windows itself maps them. Qt-free, so the models and the
// file decoding (`textbytes.h`) share the one table.
char32_t windows1252CodePoint(unsigned char byte);

}  // namespace numira::base
