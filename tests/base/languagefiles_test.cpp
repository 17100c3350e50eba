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

}  // namespace
