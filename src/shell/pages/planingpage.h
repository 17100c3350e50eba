#pragma once

#include <QDate>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

#include "dates/planner.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace numira::base {
class Services;
}
namespace numira::dates {
class DayClock;
}

namespace numira::shell {

class YearGrid;

// The page "Planing" (`TabPlaning`) of "Fechas": the year grid with notes
// and colours per day, the legend of five named colours and the year
// change. One file per year in `folder`, written at exit and before every
// year change.
class PlaningPage : public QWidget {
  Q_OBJECT

public:
  PlaningPage(base::Services& services, const dates::DayClock& clock, const QString& folder,
              const std::array<QString, 5>& legendLabels, QWidget* parent = nullptr);
  ~PlaningPage() override;

  const dates::Planner& planner() const { return *planner_; }
  std::array<QString, 5> legendLabels() const;

  // Told when the user changed a legend label (the settings keep them).
  std::function<void(const std::array<QString, 5>&)> onLegendChanged;

  // A day chosen on the grid: its date, meaning and note in `Labelplaning`.
  void JvYearGrid1SelectDate(const QDate& date);
  // "Cambiar": saves this year and asks for another.
  void cambiaranoClick();
  // Saves this year; a failed write is reported. False when it failed.
  bool GuardaranoClick();
  // The year written now; false with the reason, and no notice.
  bool save(QString* why);
  void EditP1Exit();
  // The group title and the legend captions (when the tab is shown).
  void refreshTitles();
  void editNote(const QDate& date);
  void setColour(const QDate& date, const std::optional<dates::PlanColour>& colour);

private:
  void build();
  void render();
  void showMenu(const QDate& date, const QPoint& where);
  QString text(const char* key, const char* fallback) const;

  base::Services& services_;
  const dates::DayClock& clock_;
  std::unique_ptr<dates::PlanStore> store_;
  std::unique_ptr<dates::Planner> planner_;

  QGroupBox* GroupBoxPlaning = nullptr;
  YearGrid* JvYearGrid1 = nullptr;
  QLabel* Labelplaning = nullptr;
  QLabel* Label15 = nullptr;
  std::array<QLineEdit*, 5> legend_{};
  QLineEdit* Edithoy = nullptr;
  QLineEdit* Editnotas = nullptr;
  QPushButton* cambiarano = nullptr;
  QPushButton* Guardarano = nullptr;
};

}  // namespace numira::shell
