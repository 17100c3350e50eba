/*
 * Turns a module's language file into control texts. loadModuleLanguage finds the suite's language
 * code in Numira.ini, maps it to the name the module opens, and reads that file. firstHintPass
 * then copies captions into hints, and translationPass hands each control to its module's rule,
 * where only the first matching branch of the if-else chain applies. Every lookup passes the
 * current text as default, so a missing file, section or key leaves the control unchanged. The
 * other functions read frame texts from INFOR, the module title, page captions and the names of
 * the page-text sections.
 */
#include "language.h"

#include "base/languagefiles.h"
#include "base/paths.h"

namespace numira::modframe {

using base::findFileNoCase;

namespace {

// Section for the texts shared by all three modules' frames.
const QString kInfor = QStringLiteral("INFOR");

// The current text is the default, so a key the file lacks leaves the control as it was.
QString lookup(const base::IniFile& file, Module module, const QString& key, const QString& current) {
  return file.value(moduleInfo(module).section, key, current);
}

// A label with a one-character or empty caption takes no hint.
bool isLongLabel(const ControlTexts& c) { return c.kind == ControlKind::Label && c.caption.size() > 1; }

// Collapsible group boxes: the caption from the key when tagged, then the
// caption as hint. Their fold handlers and glyphs are the window's part.
void translateGroup(Module module, const base::IniFile& file, const QString& prefix, ControlTexts& c) {
  // Tag 0 means no key, so the caption stays. For example, estadistica's group prefix "G" with tag
  // 3 reads key "G3".
  if (c.tag > 0) c.caption = lookup(file, module, prefix + QString::number(c.tag), c.caption);
  // An empty caption leaves the existing hint untouched.
  if (!c.caption.isEmpty()) c.hint = c.caption;
}

void estadisticaRule(const base::IniFile& file, ControlTexts& c) {
  const ModuleInfo& info = moduleInfo(Module::Estadistica);
  // Because the chain stops at the first match, a tagged label is only translated and never also
  // takes its caption as hint.
  if (c.kind == ControlKind::Label && c.tag > 0) {
    // For example, labelPrefix "l" and tag 12 read key "l12".
    c.caption = lookup(file, info.module, info.labelPrefix + QString::number(c.tag), c.caption);
  } else if (c.kind == ControlKind::TabSheet && c.tag > 0) {
    // Result tabs carry tags 1 to 11, so TabSheet7 with tag 2 reads key "Tab2".
    c.caption = lookup(file, info.module, QStringLiteral("Tab") + QString::number(c.tag), c.caption);
  } else if (isLongLabel(c)) {
    c.hint = c.caption;
  } else if (c.kind == ControlKind::LabeledEdit && !c.caption.isEmpty()) {
    c.hint = c.caption;
  } else if (c.kind == ControlKind::NumericEdit && c.hint.isEmpty()) {
    // Result fields carry tag 1.
    c.hint = c.tag == 1 ? frameText(file, QStringLiteral("resultado"), QStringLiteral("Resultado"))
                        : valueInputHint(file);
  } else if (c.kind == ControlKind::CollapsibleGroupBox) {
    translateGroup(info.module, file, info.groupPrefix, c);
  }
}

// polinomio has no tab-sheet or labelled-edit rule, and it gives up-down arrows the value hint.
void polinomioRule(const base::IniFile& file, ControlTexts& c) {
  const ModuleInfo& info = moduleInfo(Module::Polinomio);
  if (c.kind == ControlKind::Label && c.tag > 0) {
    c.caption = lookup(file, info.module, info.labelPrefix + QString::number(c.tag), c.caption);
  } else if (isLongLabel(c)) {
    c.hint = c.caption;
  } else if (c.kind == ControlKind::NumericEdit && c.hint.isEmpty()) {
    c.hint = valueInputHint(file);
  } else if (c.kind == ControlKind::UpDown) {
    // Unlike numeric edits, arrows take the value hint even when they already have one.
    c.hint = valueInputHint(file);
  } else if (c.kind == ControlKind::CollapsibleGroupBox) {
    translateGroup(info.module, file, info.groupPrefix, c);
  }
}

void geometriaRule(const base::IniFile& file, ControlTexts& c) {
  const ModuleInfo& info = moduleInfo(Module::Geometria);
  if (c.kind == ControlKind::Label && c.tag > 0) {
    c.caption = lookup(file, info.module, info.labelPrefix + QString::number(c.tag), c.caption);
  } else if (c.kind == ControlKind::StaticText && c.tag > 0) {
    // Only geometria has a static-text prefix ("S"), so only its rule reads static-text keys.
    c.caption = lookup(file, info.module, info.staticPrefix + QString::number(c.tag), c.caption);
  } else if (isLongLabel(c)) {
    c.hint = c.caption;
  } else if (c.kind == ControlKind::NumericEdit && c.hint.isEmpty()) {
    // The tags of geometria's fields name their selectors, not results.
    c.hint = valueInputHint(file);
  } else if (c.kind == ControlKind::CollapsibleGroupBox) {
    translateGroup(info.module, file, info.groupPrefix, c);
  }
}

}  // namespace

QString frameText(const base::IniFile& file, const QString& key, const QString& builtIn) {
  return file.value(kInfor, key, builtIn);
}

QString languageCode(const QString& settingsFolder) {
  base::IniFile settings;
  // An empty path means no settings file; the empty IniFile then returns "espa" for the code.
  const QString path = findFileNoCase(settingsFolder, QStringLiteral("Numira.ini"));
  if (!path.isEmpty()) base::IniFile::load(path, settings);
  return settings.value(QStringLiteral("Inicio"), QStringLiteral("idioma"), QStringLiteral("espa"));
}

QString moduleLanguageName(Module module, const QString& code) {
  // toUpper makes the match case-blind, so "vale" and "Vale" both open "Cata". polinomio and every
  // other code keep the code as given.
  if (moduleInfo(module).valeReadsCata && code.toUpper() == QStringLiteral("VALE")) return QStringLiteral("Cata");
  return code;
}

base::IniFile loadModuleLanguage(const QString& programFolder, Module module, const QString& settingsFolder) {
  // The code comes from settingsFolder, or from programFolder when that is empty; the language
  // file itself is always looked up under programFolder.
  const QString name =
      moduleLanguageName(module, languageCode(settingsFolder.isEmpty() ? programFolder : settingsFolder));
  return base::readLanguageFile(base::moduleLanguageFile(programFolder, name));
}

void firstHintPass(std::vector<ControlTexts>& controls) {
  for (ControlTexts& c : controls) {
    // Only untagged labels qualify here; tagged ones get their text from the translation pass
    // instead.
    if (c.kind == ControlKind::Label && c.tag == 0 && c.caption.size() > 1) c.hint = c.caption;
    // Plain group boxes only; collapsible ones are handled by translateGroup during translation.
    if (c.kind == ControlKind::GroupBox && !c.caption.isEmpty()) c.hint = c.caption;
  }
}

void translationPass(Module module, const base::IniFile& file, std::vector<ControlTexts>& controls) {
  for (ControlTexts& c : controls) {
    switch (module) {
      case Module::Estadistica:
        estadisticaRule(file, c);
        break;
      case Module::Polinomio:
        polinomioRule(file, c);
        break;
      case Module::Geometria:
        geometriaRule(file, c);
        break;
    }
  }
}

QString valueInputHint(const base::IniFile& file) {
  return file.value(kInfor, QStringLiteral("valorinput"), QStringLiteral("Introduzca valor"));
}

QString moduleTitle(Module module, const base::IniFile& file) {
  const ModuleInfo& info = moduleInfo(module);
  return file.value(info.section, info.titleKey, info.caption);
}

QString pageCaption(Module module, const base::IniFile& file, int control, int page, const QString& current) {
  const QString key = pageKey(module, control, page);
  // A page without a key skips the lookup entirely. estadistica's result pages, for example, keep
  // their caption here and are translated through the "Tab" + tag rule instead.
  if (key.isEmpty()) return current;
  return lookup(file, module, key, current);
}

// For example, section "GEOMETRIA" gives "GEOMETRIA.CAPTIONS".
QString captionsSection(Module module) { return moduleInfo(module).section + QStringLiteral(".CAPTIONS"); }
QString hintsSection(Module module) { return moduleInfo(module).section + QStringLiteral(".HINTS"); }
QString textsSection(Module module) { return moduleInfo(module).section + QStringLiteral(".TEXTS"); }

}  // namespace numira::modframe
