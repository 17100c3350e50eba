#pragma once

#include <QWidget>

#include <array>
#include <memory>

#include "dates/datecalculator.h"

class QCalendarWidget;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace numira::base {
class Services;
}
namespace numira::dates {
class DayClock;
}
namespace numira::widgets {
class UpDown;
}

namespace numira::shell {

// The page "Calendario" (`TabSheet1`) of "Fechas": a month calendar and a
// date field for the selected date with its year facts, zodiac sign and
// season; the interval between `Fecha2` and `fecha3` (the age up to today,
// a period, or two dates) in fifteen units. The dates live in a
// `DateCalculator`; the page shows it and forwards each edit.
class CalendarioPage : public QWidget {
  Q_OBJECT

public:
  CalendarioPage(base::Services& services, const dates::DayClock& clock, QWidget* parent = nullptr);
  ~CalendarioPage() override;

  const dates::DateCalculator& model() const { return *model_; }

  // "Hoy": every date becomes today (also run when the page is built).
  void fechahoyClick();
  // The page is shown: hints from the unit captions, the free periods named
  // after their labels, the first period selected.
  void TabSheet1Show();
  // Checks the clock; when the day changed, today's label and the age follow.
  void refreshToday();

protected:
  void showEvent(QShowEvent* event) override;

private:
  void build();
  void Calendar1Click();
  void Calendar2Change();
  void dias1Change(int index);
  void modeChosen();
  void intervalTyped();
  void startEdited();
  void endEdited();
  // Shows the refusal notice when a change was refused, then the model.
  void apply(dates::DateRefusal refusal);
  void render();

  base::Services& services_;
  const dates::DayClock& clock_;
  std::unique_ptr<dates::DateCalculator> model_;
  bool rendering_ = false;
  QString intervalCaption_ = QStringLiteral("Intervalo");

  QCalendarWidget* Calendar1 = nullptr;
  QDateEdit* Calendar2 = nullptr;
  QPushButton* Botonhoy = nullptr;
  QLineEdit* labelano = nullptr;
  QLineEdit* Labelbisiesto = nullptr;
  QLineEdit* Labelromano = nullptr;
  QLineEdit* Labelsiglo = nullptr;
  QLineEdit* Labelmusulman = nullptr;
  QLineEdit* Labellustro = nullptr;
  QComboBox* ComboBox1 = nullptr;
  QComboBox* Estacion = nullptr;
  QLineEdit* labelhoy2 = nullptr;
  QRadioButton* fechas1 = nullptr;
  QRadioButton* Fechas0 = nullptr;
  QRadioButton* Fechas2 = nullptr;
  QComboBox* combodias = nullptr;
  QWidget* PanelIntervalo = nullptr;
  QLabel* L_intervalo = nullptr;
  QLineEdit* intervalo1 = nullptr;
  widgets::UpDown* intervaloUpDown = nullptr;
  QDateEdit* Fecha2 = nullptr;
  QDateEdit* fecha3 = nullptr;
  std::array<QLabel*, dates::kUnitCount> unitLabels_{};
  std::array<QLineEdit*, dates::kUnitCount> results_{};
  QTimer* dayTimer_ = nullptr;
};

}  // namespace numira::shell
