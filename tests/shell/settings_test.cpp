#include "shell/settings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using numira::base::IniFile;
using numira::shell::Settings;
using numira::shell::SettingsFile;

namespace {

Settings readText(const QByteArray& text) {
  Settings s;
  s.read(IniFile::parse(text));
  return s;
}

}  // namespace

TEST(Settings, DefaultsAndReadingRules) {
  const Settings defaults;
  const Settings onlyTop = readText("[inicio]\nsuperior=300\n");
  EXPECT_EQ(onlyTop.Superior, 300);
  EXPECT_EQ(onlyTop.Izquierda, defaults.Izquierda);
  EXPECT_EQ(onlyTop.Fondo, "Plata");
  EXPECT_EQ(onlyTop.decimales, 2);
  EXPECT_TRUE(onlyTop.redondeo);
  EXPECT_EQ(onlyTop.idioma, "espa");

  const Settings odd = readText(
      "[Inicio]\nregional=X\nDelante=2\nlista=abc\nvista=tres\nredondeo=0\nm3=1,5\nPLANING2=Vacaciones\n");
  EXPECT_EQ(odd.notation(), numira::base::Notation::european());
  EXPECT_TRUE(odd.Delante);   // any non-zero number is true
  EXPECT_FALSE(odd.lista);    // unreadable: the default
  EXPECT_EQ(odd.vista, 1);    // unreadable: the default
  EXPECT_FALSE(odd.redondeo);
  EXPECT_EQ(odd.m[2], "1,5");
  EXPECT_EQ(odd.planing[1], "Vacaciones");
  EXPECT_EQ(readText("[Inicio]\nregional=A\n").notation(), numira::base::Notation::american());
}

TEST(Settings, SaveWritesEveryKeyInOrderAndKeepsTheRest) {
  QTemporaryDir dir;
  const QString path = dir.filePath("Numira.ini");
  {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Inicio]\nsuperior=300\nmio=propio\n");
  }
  SettingsFile file(path);
  Settings s;
  ASSERT_TRUE(file.load(s));
  s.idioma = "engl";
  ASSERT_TRUE(file.save(s));

  IniFile written;
  ASSERT_EQ(IniFile::load(path, written), IniFile::LoadResult::Loaded);
  const QStringList keys = written.keys("Inicio");
  QStringList expected = {"superior", "mio", "Delante", "Fondo", "Transparente", "iniciar", "lista", "redondeo",
                          "vista", "decimales", "Izquierda", "idioma", "cambio", "tamano", "regional", "modo",
                          "modoauto", "webconsul", "websoporte", "webtessaro", "webbrevant", "creditos",
                          "agradecimientos"};
  for (int k = 1; k <= 12; ++k) expected << QStringLiteral("m%1").arg(k);
  for (int k = 1; k <= 5; ++k) expected << QStringLiteral("planing%1").arg(k);
  EXPECT_EQ(keys, expected);
  EXPECT_EQ(written.value("Inicio", "Superior"), "300");
  EXPECT_EQ(written.value("Inicio", "mio"), "propio");
  EXPECT_EQ(written.value("Inicio", "idioma"), "engl");
  EXPECT_EQ(written.value("Inicio", "cambio"), QString::fromUtf8("€ -> España - Pesetas"));

  // A fresh file gets every key in the record's order.
  SettingsFile fresh(dir.filePath("fresh.ini"));
  ASSERT_TRUE(fresh.save(Settings{}));
  IniFile created;
  IniFile::load(dir.filePath("fresh.ini"), created);
  EXPECT_EQ(created.keys("Inicio").mid(0, 4), (QStringList{"Delante", "Fondo", "Transparente", "iniciar"}));
}

TEST(Settings, FailuresAreReportedAndAnUnreadableFileIsNeverOverwritten) {
  QTemporaryDir dir;
  // Cannot be created: the folder does not exist.
  SettingsFile missingFolder(dir.filePath("gone/Numira.ini"));
  Settings s;
  EXPECT_TRUE(missingFolder.load(s));
  QString error;
  EXPECT_FALSE(missingFolder.save(s, &error));
  EXPECT_FALSE(error.isEmpty());

  // Exists but cannot be read: loading fails and saving refuses.
  const QString blocked = dir.filePath("blocked.ini");
  QDir(dir.path()).mkdir("blocked.ini");
  SettingsFile unreadable(blocked);
  EXPECT_FALSE(unreadable.load(s));
  EXPECT_FALSE(unreadable.save(s, &error));
  EXPECT_TRUE(QFileInfo(blocked).isDir());
}
