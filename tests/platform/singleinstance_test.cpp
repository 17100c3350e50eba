#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kProbe = QStringLiteral(NUMIRA_PROBE);

// A lock name of this test run only, so parallel runs never meet.
QString lockName(const char* tag) {
  return QStringLiteral("probe-%1-%2").arg(QCoreApplication::applicationPid()).arg(tag);
}

// The probes keep their locks and sockets in a folder of this test.
QString runtimeOfTest() {
  static QTemporaryDir runtime;
  return runtime.path();
}

QProcessEnvironment probeEnvironment(const QString& runtime = runtimeOfTest()) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("XDG_RUNTIME_DIR", runtime);
  return env;
}

void startProbe(QProcess& p, const QString& lock, const QString& path, const QString& runtime = runtimeOfTest()) {
  p.setProcessEnvironment(probeEnvironment(runtime));
  p.start(kProbe, {lock, path});
}

QString runToEnd(const QString& lock, const QString& path, const QString& runtime = runtimeOfTest()) {
  QProcess p;
  p.setProcessEnvironment(probeEnvironment(runtime));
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

// The socket a copy of `path` listens on, as the running copy names it.
QString socketOf(const QString& folder, const QString& lock, const QString& path) {
  const QByteArray id = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
  return folder + u'/' + lock + u'-' + QString::fromLatin1(id) + QStringLiteral(".sock");
}

TEST(SingleInstance, AnUnsafeFolderIsNotSharedAndAStartingCopyIsWaitedFor) {
  // A runtime folder other users can enter: no lock or socket goes there,
  // so each start runs alone rather than trust it.
  QTemporaryDir open;
  const QString shared = open.path() + QStringLiteral("/numira");
  ASSERT_TRUE(QDir().mkpath(shared));
  ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 0755), 0);
  const QString lock = lockName("shared");
  QProcess alone;
  startProbe(alone, lock, "/opt/a/numira", open.path());
  ASSERT_TRUE(waitForLine(alone, "first"));
  QProcess alsoAlone;
  startProbe(alsoAlone, lock, "/opt/a/numira", open.path());
  EXPECT_TRUE(waitForLine(alsoAlone, "first"));
  EXPECT_TRUE(QDir(shared).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System).isEmpty());
  for (QProcess* p : {&alone, &alsoAlone}) {
    p->kill();
    p->waitForFinished(5000);
  }

  // A copy holds the lock but does not listen yet (it is still starting):
  // a second start waits for its socket and hands over.
  QTemporaryDir runtime;
  const QString folder = runtime.path() + QStringLiteral("/numira");
  ASSERT_EQ(::mkdir(QFile::encodeName(folder).constData(), 0700), 0);
  const QString gapLock = lockName("gap");
  const int held = ::open(QFile::encodeName(folder + u'/' + gapLock + QStringLiteral(".lock")).constData(),
                          O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
  QProcess second;
  startProbe(second, gapLock, "/opt/a/numira", runtime.path());
  ASSERT_TRUE(second.waitForStarted(5000));
  QThread::msleep(200);
  QLocalServer starting;
  ASSERT_TRUE(starting.listen(socketOf(folder, gapLock, "/opt/a/numira")));
  ASSERT_TRUE(second.waitForFinished(10000));
  EXPECT_EQ(QString::fromLocal8Bit(second.readAllStandardOutput()).trimmed(), "handed-over");
  ::close(held);
}

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
