#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "stats/statscontext.h"
#include "table/table.h"

// The data tables of estadistica and their files, without widgets.
namespace numira::stats {

// The four data tables, each kept in a file of its own.
enum class DataTable { List, Discrete, Grouped, Pairs };
inline constexpr DataTable kDataTables[] = {DataTable::List, DataTable::Discrete, DataTable::Grouped,
                                            DataTable::Pairs};

// The table's name and its file's name.
QString tableName(DataTable which);  // "Table2", "Table1", "Table3", "Table4"
QString tableFile(DataTable which);  // "frecuen0.xml", "frecuencias.xml", "frecuen2.xml", "frecuen3.xml"

// The list of values `Table2`: its fields (name, value, share, deviation,
// running share; decile and quartile calculated from the share), ordered by
// value. An empty value reads as 0.
void defineListTable(table::Table& table);

// The tables of the module in one folder. Each file is opened on its own:
// a missing file is an empty table (written at the first posted change), a
// file that cannot be read is reported and left closed, so it is never
// written over. Every posted change is written at once, atomically; a
// failed write is reported through onSaveFailed and the rows stay in
// memory, to be written with the next change or at close.
class StatsData : public QObject {
  Q_OBJECT

public:
  explicit StatsData(QString folder, QObject* parent = nullptr);
  ~StatsData() override;

  // Opens the four tables; returns one message per table that could not be
  // opened ("Error de apertura del archivo " + its file name).
  QStringList open();

  table::Table& table(DataTable which);
  bool isOpen(DataTable which) const;
  QString path(DataTable which) const;

  // Writes every open table that holds changes; the messages of the writes
  // that failed.
  QStringList writeBackAll();

  // While a hold lives, posted changes are only noted; the last hold to end
  // writes each table that changed once (a calculation that fills a column
  // row by row, a random fill).
  class Hold {
  public:
    explicit Hold(StatsData& data);
    ~Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

  private:
    StatsData& data_;
  };

  // What the calculated columns of the frequency tables and the pairs read.
  FreqContext& discreteContext() { return discrete_; }
  FreqContext& groupedContext() { return grouped_; }
  PairsContext& pairsContext() { return pairs_; }

  // A write failed: the message to show.
  std::function<void(const QString& message)> onSaveFailed;
  // A posted change reached a table (after it was written): views refresh.
  std::function<void(DataTable which)> onPosted;

private:
  void posted(DataTable which);
  void write(DataTable which);

  QString folder_;
  FreqContext discrete_;
  FreqContext grouped_;
  PairsContext pairs_;
  std::unique_ptr<table::Table> tables_[4];
  bool pending_[4] = {false, false, false, false};
  int holds_ = 0;
};

}  // namespace numira::stats
