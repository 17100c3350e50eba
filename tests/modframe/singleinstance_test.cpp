#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include "platform/singleinstance.h"

namespace {

using numira::platform::SingleInstance;

// The modules keep their locks and sockets in a folder of this test, which
// the test process shares while it holds the main program's lock.
class ModuleSingleInstance : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(runtime.isValid());
    previous = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
  }
  void TearDown() override {
    for (QProcess* p : {&first, &other}) {
      if (p->state() != QProcess::NotRunning) {
        p->kill();
        p->waitForFinished(5000);
      }
    }
    qputenv("XDG_RUNTIME_DIR", previous);
  }

  void start(QProcess& p, const char* program) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QStringLiteral(NUMIRA_BIN_DIR "/") + QString::fromLatin1(program), {});
    ASSERT_TRUE(p.waitForStarted(5000));
  }

  // A running copy listens on a socket named after its lock.
  bool waitForListener(const QString& lock) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 20000) {
      const QStringList sockets =
          QDir(SingleInstance::runtimeFolder()).entryList({lock + QStringLiteral("-*.sock")}, QDir::System);
      if (!sockets.isEmpty()) return true;
      QThread::msleep(50);
    }
    return false;
  }

  QTemporaryDir runtime;
  QByteArray previous;
  QProcess first;
  QProcess other;
};

TEST_F(ModuleSingleInstance, SecondStartHandsOverWhileTheMainProgramRuns) {
  // The main program's lock is held all along: a module never takes its place.
  SingleInstance numira(QStringLiteral("numira"), QStringLiteral("/opt/numira/numira"));
  ASSERT_EQ(numira.start(), SingleInstance::Outcome::First);

  start(first, "estadistica");
  ASSERT_TRUE(waitForListener(QStringLiteral("estadistica")));

  // A second start of the same file ends at once and leaves the first running.
  QProcess second;
  start(second, "estadistica");
  ASSERT_TRUE(second.waitForFinished(15000));
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_EQ(first.state(), QProcess::Running);

  // Another module has a lock of its own and starts normally.
  start(other, "polinomio");
  EXPECT_TRUE(waitForListener(QStringLiteral("polinomios")));
  EXPECT_EQ(other.state(), QProcess::Running);
}

}  // namespace
