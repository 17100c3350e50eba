// libFuzzer target: any bytes as "Numira.ini". The settings record reads
// what it can (every other key keeps its default), the saved memories reach
// the calculator, and what the record writes back reads as the same record.
#include <cstddef>
#include <cstdint>

#include "base/inifile.h"
#include "calc/calculator.h"
#include "fuzzfile.h"
#include "shell/settings.h"

using numira::base::IniFile;
using numira::shell::Settings;

namespace {

bool same(const Settings& a, const Settings& b) {
  return a.Delante == b.Delante && a.Fondo == b.Fondo && a.Transparente == b.Transparente && a.vista == b.vista &&
         a.decimales == b.decimales && a.idioma == b.idioma && a.regional == b.regional && a.m == b.m &&
         a.planing == b.planing && a.modo == b.modo;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const IniFile ini = IniFile::parse(numira::fuzz::bytesOf(data, size));
  Settings settings;
  settings.read(ini);

  // The saved memories as the calculator restores them at start.
  numira::calc::Calculator calculator;
  std::vector<std::string> saved(1, "0");
  for (const QString& m : settings.m) saved.push_back(m.toStdString());
  calculator.loadSavedMemories(saved);

  // Written into the same file and read back: the same record.
  IniFile out = ini;
  settings.write(out);
  Settings again;
  again.read(IniFile::parse(out.toBytes()));
  numira::fuzz::check(same(settings, again));
  return 0;
}
