#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "base/services.h"
#include "platform/power.h"
#include "shell/startup.h"

namespace numira::platform {
class SingleInstance;
}

namespace numira::organizer {
class DataModule1;
}

namespace numira::calc {
class Calculator;
}

namespace numira::shell {

class TForm1;

// numira put together: the services, the start-up with the settings, the
// organizer's data module, the calculator and the main window, each created
// once in the order the start needs and destroyed in the order the end
// needs. The members are declared in that order, so the window goes first and
// the services last: the data module writes its open tables back as it is
// destroyed, and a failed write is reported through the start-up and the
// services, which both still live then.
class NumiraApplication {
public:
  // Where numira's files are: what ships in the program folder; the settings
  // file in `settings`; the organizer's tables and the planner's years in
  // `data`. With `userCopies` (an installed copy, see base::userFolders) both
  // folders are made when missing and every shipped file the user changes
  // (settings, tables) is first copied there from the program folder.
  struct Folders {
    QString program;
    QString settings;
    QString data;
    bool userCopies = false;
  };
  NumiraApplication(const Folders& folders, std::unique_ptr<base::Services> services,
                    std::unique_ptr<platform::PowerService> power = nullptr);

  // Reads the settings from the program folder (they fix the number notation
  // for the run) and builds the calculator and the window; no dialog appears
  // yet. The organizer's tables are looked up in dataFolder. `power` switches
  // the computer off when a countdown ends so; without one nothing ever can
  // (only the program's main function passes the system's). The settings
  // and the planner's years stay in the program folder.
  NumiraApplication(const QString& programFolder, const QString& dataFolder, std::unique_ptr<base::Services> services,
                    std::unique_ptr<platform::PowerService> power = nullptr);
  ~NumiraApplication();
  NumiraApplication(const NumiraApplication&) = delete;
  NumiraApplication& operator=(const NumiraApplication&) = delete;

  // The window's creation: the exchange table, the settings applied, the
  // language, the "=" press. A second start's request is connected first, so
  // one that arrives while a start-up message is open still brings the
  // window forward. A user copy that could not be made is reported then.
  void start(platform::SingleInstance* instance = nullptr);

  base::Services& services() { return *services_; }
  Startup& startup() { return *startup_; }
  organizer::DataModule1& data() { return *data_; }
  calc::Calculator& calculator() { return *calc_; }
  TForm1& form() { return *form_; }

private:
  std::unique_ptr<base::Services> services_;
  std::unique_ptr<platform::PowerService> power_;
  std::unique_ptr<Startup> startup_;
  std::unique_ptr<organizer::DataModule1> data_;
  std::unique_ptr<calc::Calculator> calc_;
  std::unique_ptr<TForm1> form_;
  QStringList copyProblems_;
};

}  // namespace numira::shell
