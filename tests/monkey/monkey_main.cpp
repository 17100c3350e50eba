// The random-input run of the four programs: `monkey_driver PROGRAM EVENTS
// [SEED]` opens the program's real main window offscreen with services that
// answer at random and sends it EVENTS random events (see Monkey). PROGRAM is
// numira, estadistica, polinomio, geometria or all. Exit 0 when nothing
// failed; a crash, a hang or an exception that reached Qt prints the seed and
// the last 50 events.
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <exception>
#include <memory>
#include <random>

#include "geom/pages/geompages.h"
#include "modframe/modulewindow.h"
#include "monkey.h"
#include "poly/pages/polypages.h"
#include "randomservices.h"
#include "shell/application.h"
#include "shell/form1.h"
#include "stats/pages/statspages.h"

namespace {

using namespace numira;

// Reports an exception that a handler let through instead of letting Qt
// end the program without a word.
class MonkeyApplication : public QApplication {
public:
  using QApplication::QApplication;
  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
      monkey::Monkey::exceptionEscaped(QString::fromLocal8Bit(e.what()));
    } catch (...) {
      monkey::Monkey::exceptionEscaped(QStringLiteral("an exception of unknown type"));
    }
    return false;
  }
};

// The shipped data, copied into the run's program folder.
void copyData(const QString& from, const QString& to) {
  QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString file = it.next();
    const QString target = to + u'/' + QDir(from).relativeFilePath(file);
    QDir().mkpath(QFileInfo(target).path());
    QFile::copy(file, target);
  }
}

class NumiraSession : public monkey::Session {
public:
  NumiraSession(std::mt19937& random, const QString& folder)
      : app_(folder, folder, std::make_unique<monkey::RandomServices>(random, folder)) {
    app_.start();
  }
  QWidget* window() override { return &app_.form(); }

private:
  shell::NumiraApplication app_;
};

class ModuleSession : public monkey::Session {
public:
  ModuleSession(std::mt19937& random, const QString& folder, modframe::Module module, modframe::PageFactory pages)
      : services_(random, folder), printer_(random) {
    window_ = new modframe::ModuleWindow(module, std::move(pages), folder, services_, printer_);
    window_->setAttribute(Qt::WA_DeleteOnClose, false);
  }
  ~ModuleSession() override { delete window_.data(); }
  QWidget* window() override { return window_; }

private:
  monkey::RandomServices services_;
  monkey::RandomPrinter printer_;
  QPointer<modframe::ModuleWindow> window_;
};

monkey::SessionFactory factoryOf(const QString& program) {
  if (program == QStringLiteral("numira"))
    return [](std::mt19937& r, const QString& f) { return std::make_unique<NumiraSession>(r, f); };
  const struct {
    const char* name;
    modframe::Module module;
    modframe::PageFactory (*pages)();
  } modules[] = {{"estadistica", modframe::Module::Estadistica, stats::pageFactory},
                 {"polinomio", modframe::Module::Polinomio, poly::pageFactory},
                 {"geometria", modframe::Module::Geometria, geom::pageFactory}};
  for (const auto& m : modules) {
    if (program == QLatin1String(m.name)) {
      return [m](std::mt19937& r, const QString& f) {
        return std::make_unique<ModuleSession>(r, f, m.module, m.pages());
      };
    }
  }
  return {};
}

}  // namespace

// The offscreen platform says, for each raise, keyboard grab or size hint,
// that it cannot do it; nothing else is dropped.
QtMessageHandler gPreviousHandler = nullptr;

void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QStringLiteral("This plugin does not support"))) return;
  if (gPreviousHandler != nullptr) gPreviousHandler(type, context, message);
}

int main(int argc, char** argv) {
  gPreviousHandler = qInstallMessageHandler(quietHandler);
  MonkeyApplication app(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: monkey_driver numira|estadistica|polinomio|geometria|all EVENTS [SEED]\n");
    return 2;
  }
  const QString which = QString::fromLocal8Bit(argv[1]);
  const int events = QString::fromLocal8Bit(argv[2]).toInt();
  const unsigned seed = argc > 3 ? QString::fromLocal8Bit(argv[3]).toUInt() : std::random_device{}();
  const QStringList programs = which == QStringLiteral("all")
                                   ? QStringList{"numira", "estadistica", "polinomio", "geometria"}
                                   : QStringList{which};
  int failed = 0;
  for (const QString& program : programs) {
    const monkey::SessionFactory make = factoryOf(program);
    if (!make) {
      std::fprintf(stderr, "monkey: unknown program %s\n", program.toLocal8Bit().constData());
      return 2;
    }
    QTemporaryDir folder;
    copyData(QStringLiteral(NUMIRA_SOURCE_DIR "/data"), folder.path());
    monkey::Monkey run(program, seed);
    if (!run.run(make, folder.path(), events)) ++failed;
  }
  std::fprintf(stderr, "monkey: %s\n", failed == 0 ? "no fault" : "FAULTS FOUND");
  return failed == 0 ? 0 : 1;
}
