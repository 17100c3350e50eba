// Saves that survive faults: a process killed at any moment while it saves a
// table, the settings and a planner year leaves each file either as it was
// or as it was to become, never partial; a write that runs out of room (the
// file size limit stands in for a full disk) is reported and leaves the old
// file whole; a folder that cannot be written is reported and the data stays
// in memory.
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <optional>
#include <random>
#include <string>

#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "dates/planstore.h"
#include "dates/yearplan.h"
#include "shell/settings.h"
#include "table/table.h"
#include "table/tablefile.h"

namespace {

using namespace numira;

constexpr int kPlanYear = 2030;
constexpr int kTableRows = 3000;  // large enough that a kill often lands inside a write

// One kind of user file: how to save generation g of it and which generation
// a load finds (nothing when the file does not load or mixes generations).
struct UserFile {
  const char* what;
  std::function<bool(int generation)> save;
  std::function<std::optional<int>()> load;
};

std::vector<UserFile> userFiles(const QString& folder) {
  const QString tablePath = QDir(folder).filePath(QStringLiteral("caja.xml"));
  const QString settingsPath = QDir(folder).filePath(QStringLiteral("Numira.ini"));
  return {
      {"table",
       [tablePath](int g) {
         table::TableFileData data;
         table::FieldDef f;
         f.name = QStringLiteral("CONCEPTO");
         f.type = table::FieldType::Text;
         f.size = 50;
         data.fields.push_back(f);
         for (int r = 0; r < kTableRows; ++r) data.rows.push_back({QVariant(QStringLiteral("gen %1").arg(g))});
         return table::writeTableFile(tablePath, data);
       },
       [tablePath]() -> std::optional<int> {
         table::TableFileData data;
         if (table::readTableFile(tablePath, data) != table::TableFileResult::Loaded) return std::nullopt;
         if (data.rows.size() != kTableRows) return std::nullopt;
         const QString first = data.rows.front().front().toString();
         for (const auto& row : data.rows)
           if (row.front().toString() != first) return std::nullopt;
         return first.mid(4).toInt();
       }},
      {"settings",
       [settingsPath](int g) {
         shell::Settings s;
         for (QString& m : s.m) m = QString::number(g);
         s.creditos = QString(4000, u'x');
         return shell::SettingsFile(settingsPath).save(s);
       },
       [settingsPath]() -> std::optional<int> {
         shell::Settings s;
         if (!QFile::exists(settingsPath) || !shell::SettingsFile(settingsPath).load(s)) return std::nullopt;
         for (const QString& m : s.m)
           if (m != s.m.front()) return std::nullopt;
         if (s.creditos != QString(4000, u'x')) return std::nullopt;
         return s.m.front().toInt();
       }},
      {"planner year",
       [folder](int g) {
         dates::YearPlan plan(kPlanYear);
         for (int row = 1; row < dates::YearPlan::kRows; ++row)
           for (int column = 0; column < dates::YearPlan::kColumns; ++column)
             if (plan.dateAt(row, column).isValid()) plan.cell(row, column).note = QStringLiteral("gen %1").arg(g);
         return dates::PlanStore(folder).save(plan) == dates::PlanStore::Save::Saved;
       },
       [folder]() -> std::optional<int> {
         dates::YearPlan plan(kPlanYear);
         if (dates::PlanStore(folder).load(plan) != dates::PlanStore::Load::Loaded) return std::nullopt;
         const QString first = plan.cell(1, dates::YearPlan::columnOf(QDate(kPlanYear, 1, 1))).note;
         for (int row = 1; row < dates::YearPlan::kRows; ++row)
           for (int column = 0; column < dates::YearPlan::kColumns; ++column)
             if (plan.dateAt(row, column).isValid() && plan.cell(row, column).note != first) return std::nullopt;
         return first.mid(4).toInt();
       }},
  };
}

TEST(SavesUnderFaults, AKilledSaveLeavesTheOldOrTheNewFileNeverAPartOne) {
  QTemporaryDir dir;
  const std::vector<UserFile> files = userFiles(dir.path());
  for (const UserFile& f : files) ASSERT_TRUE(f.save(0)) << f.what;

  // The kills land anywhere from the first write to a few generations on.
  QElapsedTimer clock;
  clock.start();
  for (const UserFile& f : files) ASSERT_TRUE(f.save(0)) << f.what;
  const int generationUs = static_cast<int>(clock.nsecsElapsed() / 1000);
  std::mt19937 random(20261213);
  std::uniform_int_distribution<int> wait(0, 3 * generationUs);
  // 100 kills in the long run (make monkey sets NUMIRA_KILLS); fewer in make test.
  const int kills = qEnvironmentVariableIsSet("NUMIRA_KILLS") ? qEnvironmentVariableIntValue("NUMIRA_KILLS") : 20;
  int lastSeen = 0;
  for (int kill = 0; kill < kills; ++kill) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Saves newer generations until it is killed.
      for (int g = 1 + kill * 100000;; ++g)
        for (const UserFile& f : files) f.save(g);
    }
    usleep(static_cast<useconds_t>(wait(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    for (const UserFile& f : files) {
      const std::optional<int> generation = f.load();
      ASSERT_TRUE(generation.has_value()) << f.what << " after kill " << kill;
      lastSeen = std::max(lastSeen, *generation);
    }
  }
  // The kills did land inside the saving loop, not before it began.
  EXPECT_GT(lastSeen, 0);
}

// Runs `body` in a child process and returns its exit status (0: passed);
// what the child limits (file size, user) stays in the child.
int inChild(const std::function<int()>& body) {
  const pid_t child = fork();
  if (child == 0) _exit(body());
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

TEST(SavesUnderFaults, AFullDiskIsReportedAndTheOldFileStaysWhole) {
  QTemporaryDir dir;
  const std::vector<UserFile> files = userFiles(dir.path());
  for (const UserFile& f : files) ASSERT_TRUE(f.save(1)) << f.what;
  for (std::size_t k = 0; k < files.size(); ++k) {
    SCOPED_TRACE(files[k].what);
    const int status = inChild([&] {
      // A write past 1 KiB fails with EFBIG instead of killing the process.
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{1024, 1024};
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 3;
      return files[k].save(2) ? 1 : 0;  // the save must say it failed
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(files[k].load(), std::optional<int>(1));
  }
}

// Root writes into any folder: a child that runs as root gives up its
// rights for the user "nobody" (group too), so read-only means read-only.
bool becomeOrdinaryUser() {
  if (geteuid() != 0) return true;
  return setgroups(0, nullptr) == 0 && setgid(65534) == 0 && setuid(65534) == 0;
}

TEST(SavesUnderFaults, AFolderThatCannotBeWrittenIsReportedAndNothingIsLost) {
  QTemporaryDir dir;
  const QString folder = QDir(dir.path()).filePath(QStringLiteral("program"));
  ASSERT_TRUE(QDir().mkpath(folder));
  const std::vector<UserFile> files = userFiles(folder);
  for (const UserFile& f : files) ASSERT_TRUE(f.save(1)) << f.what;
  // The folder is read-only to everyone; root ignores that, so the check
  // runs as an ordinary user when the tests run as root.
  const auto readable = QFile::ReadOwner | QFile::ReadOther;
  ASSERT_TRUE(QFile::setPermissions(dir.path(), readable | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeOther));
  for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files))
    ASSERT_TRUE(QFile::setPermissions(file.filePath(), readable | QFile::WriteOwner));
  ASSERT_TRUE(QFile::setPermissions(folder, readable | QFile::ExeOwner | QFile::ExeOther));
  for (std::size_t k = 0; k < files.size(); ++k) {
    SCOPED_TRACE(files[k].what);
    const int status = inChild([&] {
      if (!becomeOrdinaryUser()) return 3;
      return files[k].save(2) ? 1 : 0;  // reported as failed
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(files[k].load(), std::optional<int>(1));
  }
  // An open table whose write fails keeps its rows in memory, to be
  // written once the folder can be written again.
  const int status = inChild([&] {
    if (!becomeOrdinaryUser()) return 3;
    table::Table table;
    table.setFileName(QDir(folder).filePath(QStringLiteral("caja.xml")));
    if (!table.open()) return 4;
    const int rows = table.recordCount();
    table.append();
    table.setValue(QStringLiteral("CONCEPTO"), QStringLiteral("kept"));
    table.post();
    QString error;
    if (table.close(&error) || error.isEmpty()) return 5;  // the failure is reported
    return table.isOpen() && table.recordCount() == rows + 1 ? 0 : 6;
  });
  EXPECT_EQ(status, 0);
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace
