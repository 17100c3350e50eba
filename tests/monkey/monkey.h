#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <deque>
#include <map>
#include <functional>
#include <memory>
#include <random>

class QWidget;

namespace numira::monkey {

// One program's window and what it needs while it lives.
class Session {
public:
  virtual ~Session() = default;
  virtual QWidget* window() = 0;
};
using SessionFactory = std::function<std::unique_ptr<Session>(std::mt19937& random, const QString& folder)>;

// Sends a seeded stream of random user events to a program's windows: clicks
// on visible, enabled controls (buttons, tabs, list items, grid cells, menu
// entries), typed text, keys with F-keys and shortcuts, the window's menu
// actions (views, languages, skins) and page switches. A modal dialog or a
// popup that opens meanwhile gets a few events of its own and is then
// closed, so no event waits for a person. The last events are kept for the
// report of a failure.
class Monkey : public QObject {
  Q_OBJECT

public:
  Monkey(QString program, unsigned seed);
  ~Monkey() override;

  // Runs `events` events against the session `make` builds (rebuilt when
  // its window is destroyed). False when an exception reached Qt.
  bool run(const SessionFactory& make, const QString& folder, int events);

  // What happened last, oldest first, for the failure report.
  QStringList lastEvents() const;
  QString program() const { return program_; }
  unsigned seed() const { return seed_; }

  // Set by the application when an exception reached Qt's event loop.
  static void exceptionEscaped(const QString& what);

private:
  void step(QWidget* root);
  void poke();
  void schedulePoke();
  void actOn(QWidget* top, bool modal);
  void click(const QList<QWidget*>& widgets);
  void typeText(const QList<QWidget*>& widgets);
  void pressKey(QWidget* top);
  void triggerAction(QWidget* top);
  void popupAction(QWidget* popup);
  void note(const QString& what);
  int below(int n);

  QString program_;
  unsigned seed_;
  std::mt19937 random_;
  std::deque<QString> last_;
  int pokeDepth_ = 0;  // pokes running, nested in the dialogs they opened
  bool stopped_ = false;
  std::map<const QWidget*, int> modalPokes_;  // events given to each open dialog
};

}  // namespace numira::monkey
