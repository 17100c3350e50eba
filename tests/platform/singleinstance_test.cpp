#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

namespace {

const QString kProbe = QStringLiteral(NUMIRA_PROBE);

// A lock name of this test run only, so parallel runs never meet.
QString lockName(const char* tag) {
  return QStringLiteral("probe-%1-%2").arg(QCoreApplication::applicationPid()).arg(tag);
}

// The probes keep their locks and sockets in a folder of this test.
QProcessEnvironment probeEnvironment() {
  static QTemporaryDir runtime;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("XDG_RUNTIME_DIR", runtime.path());
  return env;
}

void startProbe(QProcess& p, const QString& lock, const QString& path) {
  p.setProcessEnvironment(probeEnvironment());
  p.start(kProbe, {lock, path});
}

QString runToEnd(const QString& lock, const QString& path) {
  QProcess p;
  p.setProcessEnvironment(probeEnvironment());
  p.start(kProbe, {lock, path});
  EXPECT_TRUE(p.waitForFinished(10000));
  return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

bool waitForLine(QProcess& p, const QString& line) {
  QByteArray seen;
  while (p.waitForReadyRead(5000)) {
    seen += p.readAllStandardOutput();
    if (QString::fromLocal8Bit(seen).split(u'\n').contains(line)) return true;
  }
  return false;
}

}  // namespace

TEST(SingleInstance, SecondStartWakesTheFirstAndOtherFoldersDoNothing) {
  const QString lock = lockName("main");
  QProcess first;
  startProbe(first, lock, "/opt/a/numira");
  ASSERT_TRUE(waitForLine(first, "first"));

  // Another folder, same program name: the lock is taken, its socket absent.
  EXPECT_EQ(runToEnd(lock, "/opt/b/numira"), "other-copy");
  // Another program name (a module) is not affected at all.
  QProcess module;
  startProbe(module, lockName("module"), "/opt/a/estadistica");
  EXPECT_TRUE(waitForLine(module, "first"));
  module.kill();
  module.waitForFinished(5000);
  // The same program file hands over and ends.
  EXPECT_EQ(runToEnd(lock, "/opt/a/numira"), "handed-over");
  EXPECT_TRUE(waitForLine(first, "activated"));

  // The lock dies with its process.
  first.kill();
  first.waitForFinished(5000);
  QProcess again;
  startProbe(again, lock, "/opt/a/numira");
  EXPECT_TRUE(waitForLine(again, "first"));
  again.kill();
  again.waitForFinished(5000);
}

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
