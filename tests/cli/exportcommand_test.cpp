// numira-cli export over a scratch program folder.
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "organizer/organizertables.h"
#include "support/runcli.h"

namespace {

using numira::testing::CliRun;
using numira::testing::runCli;

// A folder holding two tasks (one done), three addresses and two cash lines.
class Export : public ::testing::Test {
protected:
  // Each table is created empty. Then every row goes through append, setValue and post. Because
  // these are ASSERTs, a failed step aborts the test before it runs.
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    numira::organizer::DataModule1 dm(dir_.path());
    auto& tasks = dm.Tareas;
    ASSERT_TRUE(tasks.createEmpty());
    const struct {
      QDate date;
      const char* time;
      const char* done;
      const char* task;
    } rows[] = {{QDate(2026, 11, 12), "9:00", "No", "Llamar, a Ana"}, {QDate(2026, 11, 25), "", "Si", "Pagar"}};
    for (const auto& r : rows) {
      ASSERT_TRUE(tasks.append());
      tasks.setValue(QStringLiteral("FECHA"), r.date);
      tasks.setValue(QStringLiteral("HORARIO"), QString::fromUtf8(r.time));
      tasks.setValue(QStringLiteral("HECHO"), QString::fromUtf8(r.done));
      tasks.setValue(QStringLiteral("TAREA"), QString::fromUtf8(r.task));
      ASSERT_TRUE(tasks.post());
    }
    auto& addresses = dm.Direccio;
    ASSERT_TRUE(addresses.createEmpty());
    const struct {
      const char* name;
      const char* phone;
      const char* web;
      int mode;
    } people[] = {{"Ana", "600", "", 0}, {"Boletín", "", "www.example.com", 1}, {"Luis", "700", "", 0}};
    for (const auto& p : people) {
      ASSERT_TRUE(addresses.append());
      addresses.setValue(QStringLiteral("NOMBRE"), QString::fromUtf8(p.name));
      addresses.setValue(QStringLiteral("TELEFONO"), QString::fromUtf8(p.phone));
      addresses.setValue(QStringLiteral("WEB"), QString::fromUtf8(p.web));
      addresses.setValue(QStringLiteral("MODO"), p.mode);
      ASSERT_TRUE(addresses.post());
    }
    auto& cash = dm.caja;
    ASSERT_TRUE(cash.createEmpty());
    // The prices sum to 1234.5. That total shows thousands grouping, and 0.1 shows the leading
    // zero dropped (".1").
    for (double price : {1234.4, 0.1}) {
      ASSERT_TRUE(cash.append());
      cash.setValue(QStringLiteral("CONCEPTO"), QStringLiteral("c"));
      cash.setValue(QStringLiteral("CANTIDAD"), 1);
      cash.setValue(QStringLiteral("PRECIO"), price);
      ASSERT_TRUE(cash.post());
    }
    // Until this runs the rows exist only in dm. The CLI reads the folder from disk, so without it
    // the export would see empty or missing tables.
    ASSERT_TRUE(dm.writeBackAll());
  }

  std::string folder() const { return dir_.path().toStdString(); }
  // Outputs are written inside the temporary folder, so they are removed with it.
  std::string output(const char* name) const { return dir_.filePath(QString::fromUtf8(name)).toStdString(); }
  static QByteArray contents(const std::string& path) {
    QFile file(QString::fromStdString(path));
    // A file that cannot be opened reads as empty, so a missing output fails the comparison
    // instead of throwing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  static std::string date(int day) {
    // Uses the same dd/MM/yyyy form as the export, so the expected text follows the dates set in
    // SetUp.
    return QDate(2026, 11, day).toString(QStringLiteral("dd/MM/yyyy")).toStdString();
  }

  // Deleted together with its contents when the fixture ends, which gives each test a fresh
  // folder.
  QTemporaryDir dir_;
};

TEST_F(Export, TasksAsTextAndCsv) {
  const std::string txt = output("tareas.txt");
  CliRun r = runCli({"export", "TAREAS", "--type", "txt", "--folder", folder(), txt});
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_EQ(r.out, "file\t" + txt + "\nrows\t2\n");
  // Dates are shown as the grid shows them, day/month/year.
  const QString d25 = QString::fromStdString(date(25)), d12 = QString::fromStdString(date(12));
  // Worked example: "25/11/2026" has 10 characters, so the Fecha column is 10 wide. The row with
  // no time pads "Horario" (7) plus the two-space gaps, which gives the 11 spaces before "Pagar".
  const int width = std::max<int>(5, d25.size());
  const std::string expected = "Lista de Tareas   \n\n" + QStringLiteral("Fecha").leftJustified(width).toStdString() +
                               "  Horario  Tarea\n" + d25.leftJustified(width).toStdString() + "           Pagar\n" +
                               d12.toStdString() + "  9:00     Llamar, a Ana\n";
  EXPECT_EQ(contents(txt).toStdString(), expected);

  const std::string csv = output("pendientes.csv");
  // --pending keeps only the task marked "No". The CSV ends rows with CRLF and quotes the field
  // that holds a comma.
  r = runCli({"export", "tareas", "--pending", "--type", "csv", "--folder", folder(), csv});
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_EQ(r.out, "file\t" + csv + "\nrows\t1\n");
  EXPECT_EQ(contents(csv).toStdString(), "Fecha,Horario,Tarea\r\n" + date(12) + ",9:00,\"Llamar, a Ana\"\r\n");
}

TEST_F(Export, AddressPagesAndCashBook) {
  struct Case {
    std::vector<std::string> options;
    const char* file;
    std::string expected;
  };
  const Case cases[] = {
      {{"direcciones"}, "correo.csv", "Nombre,Teléfono,Dirección\r\nAna,600,\r\nLuis,700,\r\n"},
      {{"direcciones", "--page", "web"}, "web.csv", "Nombre,Tipo,Web\r\nBoletín,,www.example.com\r\n"},
      // The total through the calculator's mask, in American notation unless asked.
      {{"caja"},
       "caja.csv",
       "Código,Concepto,Cant.,Precio,Importe\r\n,c,1,\"1,234.4\",\"1,234.4\"\r\n,c,1,.1,.1\r\n,Total:,,,\"1,234."
       "5\"\r\n"},
      {{"caja", "--notation", "E"},
       "caja-e.csv",
       "Código,Concepto,Cant.,Precio,Importe\r\n,c,1,\"1.234,4\",\"1.234,4\"\r\n,c,1,\",1\",\",1\"\r\n,Total:,,,\"1."
       "234,5\"\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    std::vector<std::string> args{"export"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const std::string path = output(c.file);
    args.insert(args.end(), {"--type", "csv", "--folder", folder(), path});
    const CliRun r = runCli(args);
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_EQ(contents(path).toStdString(), c.expected);
  }
}

TEST_F(Export, Refusals) {
  // An existing subfolder with no table files produces the "Missing data provider" error instead
  // of "no such folder".
  ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("empty")));
  const std::string empty = output("empty");
  const std::string out = output("out.txt");
  struct Case {
    const char* name;
    std::vector<std::string> args;
    int status;
    const char* says;  // in the output (status 1) or the usage error (status 2)
  };
  const Case cases[] = {
      {"missing folder",
       {"export", "tareas", "--type", "txt", "--folder", output("nowhere"), out},
       1,
       "error: no such folder"},
      {"folder without the table",
       {"export", "tareas", "--type", "txt", "--folder", empty, out},
       1,
       "Missing data provider"},
      {"unwritable output",
       {"export", "tareas", "--type", "txt", "--folder", folder(), output("no/such/out.txt")},
       1,
       "error: cannot write"},
      {"bad type", {"export", "tareas", "--type", "pdf", "--folder", folder(), out}, 2, "unknown type pdf"},
      {"no type", {"export", "tareas", "--folder", folder(), out}, 2, "needs --type"},
      {"unknown table", {"export", "notas", "--type", "txt", "--folder", folder(), out}, 2, "unknown table"},
      {"bad page",
       {"export", "direcciones", "--page", "fax", "--type", "txt", "--folder", folder(), out},
       2,
       "unknown page"},
      {"no output", {"export", "tareas", "--type", "txt", "--folder", folder()}, 2, "TABLE and OUTPUT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CliRun r = runCli(c.args);
    EXPECT_EQ(r.status, c.status);
    // Status 1 messages go to stdout. Status 2 messages go to stderr together with the usage text.
    if (c.status == 1) {
      EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
    } else {
      EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
      EXPECT_NE(r.err.find("usage:"), std::string::npos);
    }
    // None of the refusals may leave a partial output file behind.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(out)));
  }
}

TEST_F(Export, UnreadableTableIsAnError) {
  // A truncated XML file stands in for the tasks table, so that loading fails after the folder
  // check has passed.
  QFile broken(dir_.filePath(QStringLiteral("TAREAS.xml")));
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
  broken.write("<not a table");
  broken.close();
  const CliRun r = runCli({"export", "tareas", "--type", "txt", "--folder", folder(), output("out.txt")});
  // An unreadable table counts as a runtime error (status 1), not a usage error.
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out.rfind("error: ", 0), 0u) << r.out;
  EXPECT_FALSE(QFile::exists(dir_.filePath(QStringLiteral("out.txt"))));
  EXPECT_EQ(contents(broken.fileName().toStdString()), QByteArray("<not a table"));  // never written over
}

}  // namespace
