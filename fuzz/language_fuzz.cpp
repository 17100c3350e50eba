// libFuzzer target: any bytes as a language file, of numira ("espa.lng")
// or of a module ("espa_mod.lng"). The file reads or is refused, and the
// translation rules of the modules apply whatever it holds to their
// controls without failing.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/languagefiles.h"
#include "fuzzfile.h"
#include "modframe/language.h"

using namespace numira;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte chooses the kind of file.
  const bool module = data[0] & 1;
  const QString path =
      fuzz::putFile(module ? QStringLiteral("espa_mod.lng") : QStringLiteral("espa.lng"), data + 1, size - 1);
  const base::IniFile file = base::readLanguageFile(path);
  for (const QString& section : file.sections()) {
    for (const QString& key : file.keys(section)) (void)file.value(section, key);
  }
  for (modframe::Module m : {modframe::Module::Estadistica, modframe::Module::Polinomio, modframe::Module::Geometria}) {
    std::vector<modframe::ControlTexts> controls = {
        {widgets::ControlKind::Label, 1, QStringLiteral("Valor"), {}},
        {widgets::ControlKind::StaticText, 2, QStringLiteral("Texto"), {}},
        {widgets::ControlKind::NumericEdit, 1, {}, {}},
        {widgets::ControlKind::CollapsibleGroupBox, 3, QStringLiteral("Grupo"), {}},
    };
    modframe::firstHintPass(controls);
    modframe::translationPass(m, file, controls);
    (void)modframe::moduleTitle(m, file);
  }
  return 0;
}
