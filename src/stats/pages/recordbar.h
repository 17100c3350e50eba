#pragma once

#include <QFrame>

#include <functional>

#include "stats/recordkeys.h"

class QHBoxLayout;
class QToolButton;

namespace numira::stats {

// The names of one table's record keys, in RecordKey order; nullptr where
// the table has no such key.
struct RecordBarNames {
  const char* keys[8];
};

// The record keys of a data table in a row: the four moves and the new and
// delete keys as pictures with their hints, "Borrar todo" and "Relleno
// aleatorio" as words. The row is added to `bar`'s layout.
class RecordBar : public QObject {
  Q_OBJECT

public:
  RecordBar(QFrame* bar, const RecordBarNames& names);

  QHBoxLayout* row() const { return row_; }
  QToolButton* key(RecordKey which) const { return keys_[static_cast<int>(which)]; }

  // A key was pressed (run through the handler guard by the bar).
  std::function<void(RecordKey key)> onKey;

private:
  QHBoxLayout* row_ = nullptr;
  QToolButton* keys_[8] = {};
};

}  // namespace numira::stats
