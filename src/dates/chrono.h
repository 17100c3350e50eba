#pragma once

#include <QString>
#include <QTime>

#include <array>
#include <optional>
#include <vector>

#include "base/notation.h"
#include "dates/timerclock.h"
#include "dates/timetexts.h"

namespace numira::dates {

// The stopwatch and the countdown alarm of the page "Crono-alarma", without
// a window. One one-second tick drives both; they never run together. Every
// length comes from the monotonic clock, so a run that passes midnight, or a
// wall clock set while it runs, counts on; hours are never wrapped at 24.
// The times of day shown come from the wall clock.
//
// Each operation answers with the effects the page carries out (notices,
// the status line, the alarm, power-off, short button flashes); the page
// then shows `view()`.
class Chronometer {
public:
  // The captions messages are made of, in the language in use.
  struct Texts {
    QString pausa = QStringLiteral("Pausa - Pause");
    QString continua = QString::fromUtf8("Continúa");
    QString paro = QStringLiteral("Paro - Stop");
    QString group = QStringLiteral("Al - temp - aviso ");
    QString activar = QStringLiteral("Activar ahora");
    QString alarmHint = QStringLiteral("Desactivar alarma");  // hint of `alarma1`
    QString elapsedPattern = QStringLiteral("0 horas, 0 minutos, 0 segundos");
    QString parado = QStringLiteral("Parado");
    QString clock = QStringLiteral("00:00:00");
    std::array<QString, 2> units{QStringLiteral("Minutos"), QStringLiteral("Horas")};
  };

  // How an armed countdown ends.
  enum class Ending { Warn, PowerOff };

  enum class State { Stopped, Running, Paused, Armed, ArmedPaused, ArmedHalted };

  // What the page shows.
  struct View {
    bool timerOn = false;
    bool inicioDown = false;
    bool pausaDown = false;
    bool activarDown = false;
    bool activarEnabled = false;
    bool controlsEnabled = true;  // Inicio, Paro, Reset and the count field
    bool indicators = false;      // Indialarma and indialarma2
    QString indicatorHint;        // hint of indialarma2: the arm key's caption before arming
    QString pausaCaption;
    QString activarCaption;
    QString h = QStringLiteral("0"), m = QStringLiteral("0"), s = QStringLiteral("0");
    std::array<int, 3> gauges{0, 0, 0};
    QString staticText1;  // start time
    QString staticText4;  // elapsed time
    QString paroText2;    // now, or the stop time
    QString ahoratext;    // state line
  };

  // What an operation asks of the page besides showing the new view.
  struct Effects {
    std::vector<QString> notices;
    QString status;              // for the window's status line
    QString info;                // the information notice of this caller ("Inicio")
    bool flashInicio = false;    // show Inicio up for a moment, then down
    bool flashPausa = false;     // show Pausa down for a moment, then up
    bool flashParo = false;      // show Paro down for a moment, then up
    int alarmRings = 0;          // the alarm sound this many times
    bool powerOff = false;       // power the computer off now
    bool extendedView = false;   // switch the window to its extended view
    std::optional<IntervalTexts> interval;  // new interval results
  };

  explicit Chronometer(const TimerClock& clock, base::Notation notation = base::Notation::current());

  // The captions in the language in use; the view's texts at rest follow.
  void setTexts(const Texts& texts);
  const Texts& texts() const { return texts_; }

  State state() const { return state_; }
  const View& view() const { return view_; }

  // ---- stopwatch
  Effects start();   // Inicio: start, or restart from zero while running
  Effects pause();   // Pausa: pause or resume (also an armed countdown)
  Effects stop();    // Paro
  Effects reset();   // Cero: stop and clear
  // One tick of the one-second timer; nothing while the timer is off.
  Effects tick();

  // ---- countdown
  // The count field's text changed.
  Effects countChanged(const QString& text);
  void setUnit(CountUnit unit) { unit_ = unit; }
  CountUnit unit() const { return unit_; }
  void setEnding(Ending ending) { ending_ = ending; }
  Ending ending() const { return ending_; }
  // The arm key clicked: arms when up, disarms when armed.
  Effects toggleArm();
  // The question the alarm indicators ask before they disarm.
  QString disarmQuestion() const;
  // The indicators' question answered Yes.
  Effects disarm();
  // The power-off warning shown when arming with the power-off ending.
  static QString powerOffWarning();

  // ---- interval calculator
  QTime tiempoini() const { return tiempoini_; }
  QTime tiempofin() const { return tiempofin_; }
  void setTiempoini(const QTime& time) { tiempoini_ = time; }
  void setTiempofin(const QTime& time) { tiempofin_ = time; }
  // "Ahora": both times to now.
  void setBothToNow();
  // "Calcular": the interval from tiempoini to tiempofin.
  IntervalTexts calculate() const;

  // The running values, in milliseconds (tests and the page's gauges).
  qint64 elapsedMs() const;
  qint64 pausedMs() const;

private:
  bool armed() const { return state_ == State::Armed || state_ == State::ArmedPaused || state_ == State::ArmedHalted; }
  bool timerOn() const { return state_ == State::Running || state_ == State::Armed; }
  QString nowText() const;
  QString unitText() const { return texts_.units[static_cast<int>(unit_)]; }
  QString countText() const;
  void begin();  // start = now, paused time cleared
  void showSplit(qint64 seconds);
  void showElapsed();
  void endCountdown(Effects& effects);
  void disarmNow(Effects& effects);
  void refreshButtons();
  void freeze();  // keeps the elapsed time of the moment

  const TimerClock& clock_;
  base::Notation notation_;
  Texts texts_;
  State state_ = State::Stopped;
  View view_;
  CountUnit unit_ = CountUnit::Minutes;
  Ending ending_ = Ending::Warn;

  qint64 count_ = 1;              // the count in the field
  bool countPositive_ = true;     // the field reads as a count above 0
  qint64 startMs_ = 0;            // monotonic start, moved on by each pause
  qint64 pauseBeganMs_ = 0;
  qint64 pausedMs_ = 0;           // the pauses' total
  qint64 frozenMs_ = 0;           // the elapsed time while nothing runs
  bool parado_ = true;            // at rest since start-up or a reset
  QTime tiempoini_{0, 0};
  QTime tiempofin_{0, 0};
};

}  // namespace numira::dates
