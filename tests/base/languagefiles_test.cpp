#include "base/languagefiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

using namespace numira::base;

TEST(LanguageFiles, FoundInLangsWithoutRegardToCase) {
  QTemporaryDir folder;
  QDir(folder.path()).mkpath(QStringLiteral("langs"));
  for (const char* name : {"ENGL.lng", "cata_mod.lng", "Vale_MOD.lng"}) {
    QFile file(folder.path() + QStringLiteral("/langs/") + QString::fromLatin1(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[INFOR]\nvalorinput=Valor\n");
  }
  struct Case {
    bool module;       // moduleLanguageFile of a name, else languageFile of a file name
    const char* name;
    const char* want;  // the file found; empty: none
  };
  const Case cases[] = {
      {false, "engl.lng", "ENGL.lng"},    {false, "Engl.LNG", "ENGL.lng"},  {false, "germ.lng", ""},
      {true, "cata", "cata_mod.lng"},     {true, "CATA", "cata_mod.lng"},   {true, "vale", "Vale_MOD.lng"},
      {true, "engl", ""},                 {true, "", ""},
  };
  // The folder is taken with or without its closing separator.
  for (const QString& programFolder : {folder.path(), folder.path() + u'/'}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      const QString name = QString::fromLatin1(c.name);
      const QString path = c.module ? moduleLanguageFile(programFolder, name) : languageFile(programFolder, name);
      EXPECT_EQ(path.isEmpty() ? QString() : QFileInfo(path).fileName(), QString::fromLatin1(c.want));
    }
  }
  EXPECT_EQ(readLanguageFile(moduleLanguageFile(folder.path(), QStringLiteral("cata"))).value("INFOR", "valorinput"),
            QStringLiteral("Valor"));
  // A missing file reads as empty.
  EXPECT_TRUE(readLanguageFile(QString()).sections().isEmpty());
  EXPECT_TRUE(readLanguageFile(folder.path() + QStringLiteral("/langs/none.lng")).sections().isEmpty());
}

// Language files go through the settings reader: a file an older tool wrote
// in the Windows code page reads its "€" back; one that exists but cannot be
// read says so.
TEST(LanguageFiles, ReadWithTheSettingsReader) {
  QTemporaryDir folder;
  QDir(folder.path()).mkpath(QStringLiteral("langs/germ.lng"));  // a folder in the file's place
  QFile file(folder.path() + QStringLiteral("/langs/espa.lng"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // A byte-order mark first: the first section is still read.
  file.write("\xEF\xBB\xBF[CAPTIONS]\nEuros=\x80 Euro\n");
  file.close();

  QString error;
  EXPECT_EQ(readLanguageFile(languageFile(folder.path(), QStringLiteral("espa.lng")), &error).value("captions", "euros"),
            QString::fromUtf8("€ Euro"));
  EXPECT_TRUE(error.isEmpty());
  EXPECT_TRUE(readLanguageFile(languageFile(folder.path(), QStringLiteral("germ.lng")), &error).sections().isEmpty());
  EXPECT_FALSE(error.isEmpty());
}

}  // namespace
