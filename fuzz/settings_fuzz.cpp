// libFuzzer target: any bytes as "Numira.ini". The settings record reads
// what it can (every other key keeps its default), the saved memories reach
// the calculator, and what the record writes back reads as the same record.
#include <cstddef>
#include <cstdint>

#include "base/inifile.h"
#include "base/services.h"
#include "calc/calculator.h"
#include "fuzzfile.h"
#include "shell/settings.h"

using numira::base::IniFile;
using numira::shell::Settings;

namespace {

// The calculator's questions and notices go nowhere in a fuzz run.
class QuietServices : public numira::base::Services {
public:
  void notice(const std::string&) override {}
  void message(const std::string&) override {}
  bool askYesNo(const std::string&) override { return false; }
  std::optional<std::string> askText(const std::string&, const std::string&, const std::string&, bool) override {
    return std::nullopt;
  }
  std::optional<std::string> askValue(const numira::base::ValueQuestion&) override { return std::nullopt; }
  std::optional<std::string> askSaveFile(const std::string&, const std::string&, const std::string&,
                                         const std::string&) override {
    return std::nullopt;
  }
  void setClipboardText(const std::string&) override {}
  std::string clipboardText() override { return {}; }
  void beep() override {}
  bool openFile(const std::string&) override { return false; }
  bool openUrl(const std::string&) override { return false; }
};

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
  // One calculator for the run, as one numira process restores its memories
  // once; making one per input would spend the run building calculators.
  static QuietServices services;
  static numira::calc::Calculator calculator(numira::base::Notation::european(), services);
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
