/*
 * Moves the settings record to and from the Inicio section of an ini file, and guards the file on
 * disk. Settings::read fills each field only from a key that exists and parses, so missing or
 * malformed keys keep the defaults. Settings::write puts every field back as text, with booleans
 * as 1 or 0. SettingsFile::load remembers whether the file existed but could not be read, and save
 * then refuses to write. That guard only takes effect once load has run.
 */
#include "settings.h"

namespace numira::shell {

namespace {

using base::IniFile;

// Integers are decimal; anything else keeps the default.
void readInt(const IniFile& ini, const char* key, int& value) {
  bool ok = false;
  // toInt parses decimal only, so a value such as "12abc" or "0x10" fails and the field keeps its
  // current value.
  const int read = ini.value(kSettingsSection, QString::fromLatin1(key)).toInt(&ok);
  if (ok) value = read;
}

// Booleans are numbers: any non-zero number is true.
void readBool(const IniFile& ini, const char* key, bool& value) {
  bool ok = false;
  // The value is parsed as a double, so "1", "-1" and "0.5" are all true and "0" is false; text
  // such as "true" does not parse and keeps the default.
  const double read = ini.value(kSettingsSection, QString::fromLatin1(key)).toDouble(&ok);
  if (ok) value = read != 0;
}

void readText(const IniFile& ini, const QString& key, QString& value) {
  // The test is for presence, not emptiness, so only a missing key keeps the default.
  if (ini.contains(kSettingsSection, key)) value = ini.value(kSettingsSection, key);
}

}  // namespace

void Settings::read(const IniFile& ini) {
  readBool(ini, "Delante", Delante);
  readInt(ini, "Transparente", Transparente);
  readBool(ini, "iniciar", iniciar);
  readBool(ini, "lista", lista);
  readBool(ini, "redondeo", redondeo);
  readInt(ini, "vista", vista);
  readInt(ini, "decimales", decimales);
  readText(ini, QStringLiteral("Fondo"), Fondo);
  readInt(ini, "Izquierda", Izquierda);
  readInt(ini, "superior", Superior);
  readText(ini, QStringLiteral("idioma"), idioma);
  readText(ini, QStringLiteral("cambio"), cambio);
  readText(ini, QStringLiteral("tamano"), tamano);
  readText(ini, QStringLiteral("modo"), modo);
  readText(ini, QStringLiteral("modoauto"), modoauto);
  readText(ini, QStringLiteral("regional"), regional);
  readText(ini, QStringLiteral("webconsul"), webconsul);
  readText(ini, QStringLiteral("websoporte"), websoporte);
  readText(ini, QStringLiteral("webtessaro"), webtessaro);
  readText(ini, QStringLiteral("webbrevant"), webbrevant);
  readText(ini, QStringLiteral("creditos"), creditos);
  readText(ini, QStringLiteral("agradecimientos"), agradecimientos);
  // Keys are numbered from one: m[0] is read from m1, and planing[4] from planing5.
  for (std::size_t k = 0; k < m.size(); ++k) readText(ini, QStringLiteral("m%1").arg(k + 1), m[k]);
  for (std::size_t k = 0; k < planing.size(); ++k) readText(ini, QStringLiteral("planing%1").arg(k + 1), planing[k]);
}

void Settings::write(IniFile& ini) const {
  // Booleans are written as 1 or 0, which readBool reads back through its non-zero test.
  const auto flag = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };
  auto put = [&ini](const QString& key, const QString& value) { ini.setValue(kSettingsSection, key, value); };
  put(QStringLiteral("Delante"), flag(Delante));
  put(QStringLiteral("Fondo"), Fondo);
  put(QStringLiteral("Transparente"), QString::number(Transparente));
  put(QStringLiteral("iniciar"), flag(iniciar));
  put(QStringLiteral("lista"), flag(lista));
  put(QStringLiteral("redondeo"), flag(redondeo));
  put(QStringLiteral("vista"), QString::number(vista));
  put(QStringLiteral("decimales"), QString::number(decimales));
  put(QStringLiteral("Izquierda"), QString::number(Izquierda));
  put(QStringLiteral("Superior"), QString::number(Superior));
  put(QStringLiteral("idioma"), idioma);
  put(QStringLiteral("cambio"), cambio);
  put(QStringLiteral("tamano"), tamano);
  put(QStringLiteral("regional"), regional);
  put(QStringLiteral("modo"), modo);
  put(QStringLiteral("modoauto"), modoauto);
  put(QStringLiteral("webconsul"), webconsul);
  put(QStringLiteral("websoporte"), websoporte);
  put(QStringLiteral("webtessaro"), webtessaro);
  put(QStringLiteral("webbrevant"), webbrevant);
  put(QStringLiteral("creditos"), creditos);
  put(QStringLiteral("agradecimientos"), agradecimientos);
  for (std::size_t k = 0; k < m.size(); ++k) put(QStringLiteral("m%1").arg(k + 1), m[k]);
  for (std::size_t k = 0; k < planing.size(); ++k) put(QStringLiteral("planing%1").arg(k + 1), planing[k]);
}

bool SettingsFile::load(Settings& settings) {
  IniFile ini;
  const auto result = IniFile::load(path_, ini);
  // Remembered for save; it is reset on every load.
  unreadable_ = result == IniFile::LoadResult::Unreadable;
  // Only a Loaded result reads the record. Any other result that is not Unreadable leaves the
  // defaults and still returns true.
  if (result == IniFile::LoadResult::Loaded) settings.read(ini);
  return !unreadable_;
}

bool SettingsFile::save(const Settings& settings, QString* error) {
  // A file that existed but could not be read at the last load is never written over, not even
  // with the defaults.
  if (unreadable_) {
    if (error) *error = QStringLiteral("the settings file could not be read, so it is left as it is");
    return false;
  }
  IniFile ini;
  // The file is read again just before writing, so keys and sections outside the record survive,
  // including edits made since load. If the file has become unreadable, nothing is written.
  if (IniFile::load(path_, ini, error) == IniFile::LoadResult::Unreadable) return false;
  settings.write(ini);
  return ini.save(path_, error);
}

}  // namespace numira::shell
