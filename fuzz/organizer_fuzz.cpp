// libFuzzer target: any bytes as one of the organizer's table files, opened
// as numira opens it (its fields, calculated fields and indexes). The table
// opens or is refused, and a refused file is never written over.
#include <cstddef>
#include <cstdint>

#include <QFile>
#include <QFileInfo>

#include "fuzzfile.h"
#include "organizer/organizertables.h"
#include "table/table.h"

using namespace numira;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  organizer::DataModule1 tables(fuzz::runFolder());
  std::vector<table::Table*> all = tables.tables();
  table::Table* chosen = all[data[0] % all.size()];
  const QString path = chosen->fileName();
  QFile::remove(path);
  fuzz::putFile(QFileInfo(path).fileName(), data + 1, size - 1);
  if (chosen->open()) {
    for (int k = 0; k < 3 && !chosen->eof(); ++k) chosen->next();
  } else {
    QFile file(path);
    fuzz::check(file.open(QIODevice::ReadOnly));
    fuzz::check(file.readAll() == fuzz::bytesOf(data + 1, size - 1));
  }
  tables.closeAll();
  return 0;
}
