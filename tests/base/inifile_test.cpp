#include "base/inifile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using numira::base::IniFile;

namespace {

QByteArray readAll(const QString& path) {
  QFile f(path);
  f.open(QIODevice::ReadOnly);
  return f.readAll();
}

void writeAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

}  // namespace

TEST(IniFile, Reading) {
  const IniFile ini = IniFile::parse(
      "; a comment\r\n"
      "[Inicio]\r\n"
      "  Superior \t=\t 300  \r\n"
      "superior=999\r\n"
      "not a key line\r\n"
      "=orphan\r\n"
      "Vacio=\r\n"
      "[OTRA]\n"
      "clave=a=b\n"
      "[inicio]\n"
      "Fondo=Plata\n");
  struct Case {
    const char* section;
    const char* key;
    const char* expected;
  };
  const Case cases[] = {
      {"Inicio", "superior", "300"},  // first occurrence wins, blanks and tabs trimmed
      {"INICIO", "SUPERIOR", "300"},  // names compare without case
      {"Inicio", "Vacio", ""},
      {"otra", "clave", "a=b"},       // only the first "=" separates
      {"Inicio", "Fondo", "Plata"},   // a repeated section continues it
      {"Inicio", "missing", "fallback"},
      {"Nada", "clave", "fallback"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(ini.value(c.section, c.key, "fallback").toStdString(), c.expected);
  }
  EXPECT_FALSE(ini.contains("Inicio", ""));
  // A byte-order mark before the first section does not hide it.
  EXPECT_EQ(IniFile::parse("\xEF\xBB\xBF[Inicio]\r\nvista=3\r\n").value("Inicio", "vista"), "3");
}

// Text that is not UTF-8 was written by older tools in the Windows Western
// code page, whose 0x80..0x9F are letters and signs, not control characters.
TEST(IniFile, TextThatIsNotUtf8IsReadAsWindows1252) {
  struct Case {
    const char* bytes;
    const char* expected;  // UTF-8
  };
  const Case cases[] = {
      {"k=M\xc3\xa1rmol \xe2\x82\xac", "Mármol €"},  // UTF-8 stays UTF-8
      {"k=M\xe1rmol", "Mármol"},
      {"k=5 \x80", "5 €"},
      {"k=\x93Sal\x94 \x85 \x9c\x8a", "“Sal” … œŠ"},
      {"k=\x81\x8d", "\xc2\x81\xc2\x8d"},  // unassigned bytes keep their control characters
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    const IniFile ini = IniFile::parse(QByteArray("[a]\n") + c.bytes + "\n");
    EXPECT_EQ(ini.value("a", "k"), QString::fromUtf8(c.expected));
  }
  // The file's last byte is a letter of the old code page, not the start of
  // a UTF-8 sequence still to come.
  EXPECT_EQ(IniFile::parse("[a]\nk=Caf\xe9").value("a", "k"), QString::fromUtf8("Café"));
}

TEST(IniFile, SingleKeyWritesKeepTheRest) {
  QTemporaryDir dir;
  const QString path = dir.filePath("Numira.ini");
  writeAll(path, "; kept\n[Inicio]\nDelante=0\nidioma=espa\nOtro=x\n[Extra]\nk=v\n");
  ASSERT_TRUE(numira::base::writeIniKey(path, "INICIO", "Idioma", "engl"));
  ASSERT_TRUE(numira::base::writeIniKey(path, "inicio", "Fondo", "Grises"));
  ASSERT_TRUE(numira::base::writeIniKey(path, "Nueva", "k", "1"));
  EXPECT_EQ(readAll(path),
            "; kept\n[Inicio]\nDelante=0\nidioma=engl\nOtro=x\nFondo=Grises\n[Extra]\nk=v\n[Nueva]\nk=1\n");

  // A file that does not exist yet is created.
  const QString fresh = dir.filePath("new.ini");
  ASSERT_TRUE(numira::base::writeIniKey(fresh, "Inicio", "idioma", "fran"));
  EXPECT_EQ(readAll(fresh), "[Inicio]\nidioma=fran\n");
}

TEST(IniFile, LoadAndSaveFailures) {
  QTemporaryDir dir;
  IniFile ini;
  EXPECT_EQ(IniFile::load(dir.filePath("absent.ini"), ini), IniFile::LoadResult::Missing);
  // A folder where the file should be: it cannot be read, nor replaced.
  QDir(dir.path()).mkdir("taken.ini");
  QString error;
  EXPECT_EQ(IniFile::load(dir.filePath("taken.ini"), ini, &error), IniFile::LoadResult::Unreadable);
  EXPECT_FALSE(ini.save(dir.filePath("taken.ini"), &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(ini.save(dir.filePath("no/such/folder/x.ini")));
}
