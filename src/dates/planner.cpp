/*
 * Keeps one YearPlan for the year shown and moves it between the window and a PlanStore. A year
 * change saves the current grid, then replaces it with a fresh one and loads that year's file. The
 * constructor does not load, so load() has to be called before a file's notes appear.
 */
#include "planner.h"

#include <utility>

namespace numira::dates {

// plan_ is built from names_, which works only because names_ is declared before plan_.
Planner::Planner(PlanStore& store, int year, PlanNames names)
    : store_(store), names_(std::move(names)), plan_(year, names_) {}

bool Planner::load() {
  // A missing file is not a failure; only Failed clears loaded_.
  loaded_ = store_.load(plan_) != PlanStore::Load::Failed;
  return loaded_;
}

bool Planner::save(QString* error) { return store_.save(plan_, error) != PlanStore::Save::Failed; }

Planner::YearChange Planner::saveBeforeChange(QString* error) {
  return save(error) ? YearChange::Nothing : YearChange::SaveFailed;
}

Planner::YearChange Planner::takeYear(const QString& answer) {
  const QString text = answer.trimmed();
  if (text.isEmpty()) return YearChange::Nothing;
  bool isNumber = false;
  const int year = text.toInt(&isNumber);
  if (!isNumber) return YearChange::NotANumber;
  if (year < kFirstPlanYear || year > kLastPlanYear) return YearChange::Nothing;
  // A clean grid for the new year: nothing of the old one is carried over.
  plan_ = YearPlan(year, names_);
  // If this load fails, the new year keeps its clean grid and the store will not write over its
  // file.
  return load() ? YearChange::Changed : YearChange::LoadFailed;
}

Planner::YearChange Planner::changeYear(const QString& answer, QString* error) {
  if (saveBeforeChange(error) == YearChange::SaveFailed) return YearChange::SaveFailed;
  return takeYear(answer);
}

const PlanCell* Planner::cellOf(const QDate& date) const {
  if (date.year() != plan_.year()) return nullptr;
  return &plan_.cell(date.month(), YearPlan::columnOf(date));
}

void Planner::setNote(const QDate& date, const QString& note) {
  if (date.year() != plan_.year()) return;
  plan_.cell(date.month(), YearPlan::columnOf(date)).note = note.trimmed();
}

void Planner::setColour(const QDate& date, const std::optional<PlanColour>& colour) {
  if (date.year() != plan_.year()) return;
  PlanCell& cell = plan_.cell(date.month(), YearPlan::columnOf(date));
  cell.custom = colour.has_value();
  cell.customColour = colour.value_or(cell.defaultColour);
}

}  // namespace numira::dates
