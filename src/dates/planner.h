#pragma once

#include <QDate>
#include <QString>

#include <optional>

#include "dates/planstore.h"
#include "dates/yearplan.h"

namespace numira::dates {

// The year planner without its window: the year shown, its notes and
// colours, loading and saving through the store, and the year change.
class Planner {
public:
  Planner(PlanStore& store, int year, PlanNames names = PlanNames::spanish());

  const YearPlan& plan() const { return plan_; }
  int year() const { return plan_.year(); }
  // False when this year's file could not be read (it is then left alone).
  bool loaded() const { return loaded_; }

  // Reads this year's file. False when it exists but could not be read.
  bool load();
  // Writes this year's file. False, with the reason, when the write failed;
  // a year whose file could not be read is not written and counts as done.
  bool save(QString* error = nullptr);

  // What a year change did.
  enum class YearChange { Nothing, Changed, NotANumber, SaveFailed, LoadFailed };
  // Saves the year shown, then takes the answer to "Introduzca año:": an
  // empty answer or a year outside 1999 to 2050 does nothing; a year in the
  // range becomes the one shown, with a clean grid and its file loaded when
  // there is one. When the save fails the planner stays where it is.
  YearChange changeYear(const QString& answer, QString* error = nullptr);
  // The save that comes before asking for the year.
  YearChange saveBeforeChange(QString* error = nullptr);
  // Moves to a year after it was saved (the answer of the year box).
  YearChange takeYear(const QString& answer);

  void setNote(const QDate& date, const QString& note);
  // A custom colour for a day; empty clears it.
  void setColour(const QDate& date, const std::optional<PlanColour>& colour);
  const PlanCell* cellOf(const QDate& date) const;

private:
  PlanStore& store_;
  PlanNames names_;
  YearPlan plan_;
  bool loaded_ = true;
};

}  // namespace numira::dates
