#pragma once

#include <QSet>
#include <QString>

#include "dates/yearplan.h"

namespace numira::dates {

// The planner's files, one per year, in the folder of the organizer tables.
// A year whose file could not be read is never written over, so a damaged
// or foreign file keeps what it holds.
class PlanStore {
public:
  explicit PlanStore(QString folder);

  enum class Load { Loaded, Missing, Failed };
  // Fills the plan from its year's file. Missing: the year starts empty.
  Load load(YearPlan& plan);

  enum class Save { Saved, Kept, Failed };
  // Writes the plan's file atomically. Kept: the year's file failed to
  // load and is left alone. `error` says why a write failed.
  Save save(const YearPlan& plan, QString* error = nullptr);

  QString pathOf(int year) const;

private:
  QString folder_;
  QSet<int> unreadable_;
};

}  // namespace numira::dates
