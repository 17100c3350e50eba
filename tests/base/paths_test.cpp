#include "base/paths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using numira::base::ensureUserCopy;
using numira::base::UserFolders;
using numira::base::userFolders;

namespace {

QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// A program folder with a shipped settings file, and the user's XDG folders
// pointed into the test's own folder (not yet made).
struct Folders : ::testing::Test {
  void SetUp() override {
    ASSERT_TRUE(root.isValid());
    program = root.filePath(QStringLiteral("program")) + u'/';
    config = root.filePath(QStringLiteral("config"));
    data = root.filePath(QStringLiteral("share"));
    ASSERT_TRUE(QDir().mkpath(program));
    writeAll(program + QStringLiteral("Numira.ini"), "[Inicio]\nidioma=engl\n");
    qputenv("XDG_CONFIG_HOME", config.toUtf8());
    qputenv("XDG_DATA_HOME", data.toUtf8());
  }
  void TearDown() override {
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DATA_HOME");
  }

  QTemporaryDir root;
  QString program;
  QString config;
  QString data;
};

}  // namespace

TEST_F(Folders, WritableProgramFolderIsPortable) {
  const UserFolders folders = userFolders(program);
  EXPECT_TRUE(folders.portable);
  EXPECT_EQ(folders.settings, program);
  EXPECT_EQ(folders.data, QDir::currentPath() + u'/');
}

// Read-only for everyone, so the superuser too sees an installed copy.
TEST_F(Folders, ReadOnlyProgramFolderUsesTheUsersFolders) {
  ASSERT_TRUE(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                                 QFile::ExeOther));
  const UserFolders folders = userFolders(program);
  EXPECT_FALSE(folders.portable);
  EXPECT_EQ(folders.settings, config + QStringLiteral("/numira/"));
  EXPECT_EQ(folders.data, data + QStringLiteral("/numira/"));

  // The first start copies the shipped file into a folder it makes.
  const QString userFile = folders.settings + QStringLiteral("Numira.ini");
  QString error;
  ASSERT_TRUE(ensureUserCopy(program + QStringLiteral("Numira.ini"), userFile, &error)) << error.toStdString();
  EXPECT_EQ(readAll(userFile), "[Inicio]\nidioma=engl\n");
  EXPECT_TRUE(QFile::permissions(userFile) & QFile::WriteOwner);

  // Later starts keep what the user changed.
  writeAll(userFile, "[Inicio]\nidioma=fran\n");
  EXPECT_TRUE(ensureUserCopy(program + QStringLiteral("Numira.ini"), userFile, &error));
  EXPECT_EQ(readAll(userFile), "[Inicio]\nidioma=fran\n");
}

TEST_F(Folders, NothingShippedIsNothingToCopy) {
  const QString userFile = config + QStringLiteral("/numira/caja.xml");
  QString error;
  EXPECT_TRUE(ensureUserCopy(program + QStringLiteral("caja.xml"), userFile, &error));
  EXPECT_FALSE(QFile::exists(userFile));
  EXPECT_TRUE(error.isEmpty());
}

// A file where the user's folder should be: neither the folder nor the copy
// can be made, and the caller is told why.
TEST_F(Folders, CopyThatCannotBeMadeIsReported) {
  writeAll(config, "not a folder");
  QString error;
  EXPECT_FALSE(ensureUserCopy(program + QStringLiteral("Numira.ini"), config + QStringLiteral("/numira/Numira.ini"),
                              &error));
  EXPECT_TRUE(error.contains(config)) << error.toStdString();
}
