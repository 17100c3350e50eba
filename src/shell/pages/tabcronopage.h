#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "dates/chrono.h"
#include "shell/pages/page.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimeEdit;
class QTimer;
class QToolButton;

namespace numira::base {
class IniFile;
class Services;
}  // namespace numira::base
namespace numira::calc {
class Calculator;
}
namespace numira::widgets {
class PieGauge;
class UpDown;
}  // namespace numira::widgets

namespace numira::shell {

// What the timer page needs from the window: the clock, the status line,
// the extended view, the alarm indicator of the title strip, the information
// notices and power-off (which saves everything first). The window fills it
// before the page is built.
struct ChronoBinding {
  const dates::TimerClock* clock = nullptr;
  std::function<void(const QString&)> setStatus;
  std::function<void()> showExtendedView;
  std::function<void(bool)> showIndicator;
  std::function<void(const QString& caller)> showInfo;
  std::function<void()> powerOff;
};

// The page "Tabcrono" ("Crono-alarma"): the stopwatch with its dial, the
// countdown alarm that warns or powers the computer off, and the interval
// calculator, over `dates::Chronometer`. One one-second timer `Timer1` ticks
// the model while the stopwatch or the countdown runs.
class TabcronoPage : public Page {
  Q_OBJECT

public:
  TabcronoPage(calc::Calculator& calc, base::Services& services, const ChronoBinding& binding, QWidget* parent = nullptr);
  ~TabcronoPage() override;

  // The model, made when the page is built (tests read its state).
  dates::Chronometer* chrono() const { return chrono_.get(); }

  // The alarm indicators were clicked: asks, then disarms on Yes.
  void alarma1Click();
  // One tick of `Timer1` (tests call it instead of waiting).
  void Timer1Timer();

  void languageApplied(const base::IniFile& file) override;

protected:
  void build() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void buildStopwatch(QWidget* parent);
  void buildAlarm(QWidget* parent);
  void buildInterval(QWidget* parent);
  void connectControls();
  void carryOut(const dates::Chronometer::Effects& effects);
  void render();
  void flash(QPushButton* button, bool down);
  void showInterval(const dates::IntervalTexts& texts);
  dates::Chronometer::Texts textsFrom(const base::IniFile* file) const;

  calc::Calculator& calc_;
  base::Services& services_;
  const ChronoBinding& binding_;
  std::unique_ptr<dates::SystemTimerClock> ownClock_;
  std::unique_ptr<dates::Chronometer> chrono_;
  std::unique_ptr<base::IniFile> language_;

  QLabel* titulocrono = nullptr;
  QGroupBox* Groupcrono = nullptr;
  QPushButton* Inicio = nullptr;
  QPushButton* Pausa = nullptr;
  QPushButton* Paro = nullptr;
  QPushButton* Reset = nullptr;
  QLabel* H = nullptr;
  QLabel* M = nullptr;
  QLabel* S = nullptr;
  widgets::PieGauge* Gauge1 = nullptr;
  widgets::PieGauge* Gauge2 = nullptr;
  widgets::PieGauge* Gauge3 = nullptr;
  QToolButton* indialarma2 = nullptr;
  QLabel* StaticText1 = nullptr;
  QLabel* StaticText4 = nullptr;
  QLabel* ParoText2 = nullptr;
  QLabel* ahoratext = nullptr;
  QGroupBox* Groupalarma = nullptr;
  QLineEdit* tiempo = nullptr;
  widgets::UpDown* flechastiempo = nullptr;
  QComboBox* Combominutos = nullptr;
  QRadioButton* comboaviso1 = nullptr;
  QRadioButton* comboaviso2 = nullptr;
  QPushButton* activar = nullptr;
  QGroupBox* Groupintervalo = nullptr;
  QTimeEdit* tiempoini = nullptr;
  QTimeEdit* tiempofin = nullptr;
  QPushButton* ahora = nullptr;
  QPushButton* calcutiempo = nullptr;
  QLineEdit* tiempotrans = nullptr;
  QLineEdit* resminutos = nullptr;
  QLineEdit* Reshoras = nullptr;
  QLineEdit* ressegundos = nullptr;
  QTimer* Timer1 = nullptr;
};

}  // namespace numira::shell
