// libFuzzer target: any bytes as a table file (the organizer's tables and
// estadistica's data files share the format). A document either reads or
// is refused with a message; what reads writes back and reads the same.
// The same bytes as a typed filter parse or are refused.
#include <cstddef>
#include <cstdint>

#include "fuzzfile.h"
#include "table/tablefile.h"
#include "table/tablefilter.h"

using namespace numira;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes = fuzz::bytesOf(data, size);
  table::TableFileData read;
  QString error;
  if (table::parseTableXml(bytes, read, &error)) {
    QByteArray written;
    if (table::tableXml(read, written, &error)) {
      table::TableFileData again;
      fuzz::check(table::parseTableXml(written, again, &error));
      fuzz::check(again.fields.size() == read.fields.size() && again.rows.size() == read.rows.size());
    }
  } else {
    fuzz::check(!error.isEmpty());
  }
  if (size < 512) (void)table::TableFilter::parse(QString::fromUtf8(bytes));
  return 0;
}
