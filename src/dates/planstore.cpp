/*
 * Maps each year to its file in the folder, reads and writes it, and remembers the years whose
 * file failed to read so that save skips them.
 */
#include "planstore.h"

#include <QDir>
#include <QFile>

#include <utility>

#include "base/paths.h"
#include "base/savefile.h"

namespace numira::dates {

PlanStore::PlanStore(QString folder) : folder_(std::move(folder)) {}

QString PlanStore::pathOf(int year) const {
  // A file whose name matches except for case is reused; otherwise the standard name in the folder
  // is used.
  const QString found = base::findFileNoCase(folder_, planFileName(year));
  return found.isEmpty() ? QDir(folder_).filePath(planFileName(year)) : found;
}

PlanStore::Load PlanStore::load(YearPlan& plan) {
  QFile file(pathOf(plan.year()));
  if (!file.exists()) {
    unreadable_.remove(plan.year());
    return Load::Missing;
  }
  if (!file.open(QIODevice::ReadOnly) || !plan.readFileText(file.readAll())) {
    unreadable_.insert(plan.year());
    return Load::Failed;
  }
  unreadable_.remove(plan.year());
  return Load::Loaded;
}

PlanStore::Save PlanStore::save(const YearPlan& plan, QString* error) {
  if (unreadable_.contains(plan.year())) return Save::Kept;
  return base::writeFileAtomically(pathOf(plan.year()), plan.toFileText(), error) ? Save::Saved : Save::Failed;
}

}  // namespace numira::dates
