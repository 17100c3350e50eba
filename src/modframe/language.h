#pragma once

#include <QString>
#include <vector>

#include "base/inifile.h"
#include "modframe/moduleinfo.h"
#include "widgets/controlkind.h"

namespace numira::modframe {


// The language code of the suite: key `idioma` of section `Inicio` in
// "Numira.ini" of the settings folder (the program folder of a portable
// copy, see base::userFolders), "espa" when the file or key is missing.
// Modules only read it.
QString languageCode(const QString& settingsFolder);

// The language name a module opens for a code: `estadistica` and
// `geometria` read "Cata" for any case of "vale"; `polinomio` keeps the code.
QString moduleLanguageName(Module module, const QString& code);

// Reads the module language file (base::moduleLanguageFile) of the name
// the module opens for the suite's language; a missing file reads as empty,
// so every lookup keeps its built-in text. The code is read in
// settingsFolder (empty: the program folder).
base::IniFile loadModuleLanguage(const QString& programFolder, Module module, const QString& settingsFolder = {});

// How the translation rules treat a control: the kinds of the shared walker.
// The rules read Label, StaticText, TabSheet, LabeledEdit, NumericEdit,
// UpDown, CollapsibleGroupBox and GroupBox and leave the other kinds alone.
using widgets::ControlKind;

// The texts of one control that the rules read and write. For a labelled
// edit, `caption` and `hint` are those of its label.
struct ControlTexts {
  ControlKind kind = ControlKind::Other;
  int tag = 0;
  QString caption;
  QString hint;
};

// The hint the first pass of `estadistica` gives before translating: labels
// with tag 0 and a caption longer than one character, and plain group boxes
// with a caption, take their caption as hint.
void firstHintPass(std::vector<ControlTexts>& controls);

// The translation pass of a module over the controls in creation order;
// for each control the first rule of its module that applies wins. Lookups
// read the module's section with the current text as default.
void translationPass(Module module, const base::IniFile& file, std::vector<ControlTexts>& controls);

// The hint of value fields (`valorinput` of section INFOR).
QString valueInputHint(const base::IniFile& file);

// A text of the frame the three modules share, from section INFOR with its
// built-in Spanish text as default. The keys: the name of a title-bar
// control or of the width grip for its hint, "aviso" for the notice of the
// status label, "imprimir" for the print question, "resultado" for the hint
// of result fields, "incremento" for the hint of up-down arrows.
QString frameText(const base::IniFile& file, const QString& key, const QString& builtIn);

// The pages' own texts, beyond the rules by kind and tag: captions and hints
// by control name, and the messages and texts the pages write, by key. Each
// module keeps them in three sections named after its own section:
// "ESTADISTICA.CAPTIONS", "ESTADISTICA.HINTS" and "ESTADISTICA.TEXTS".
QString captionsSection(Module module);
QString hintsSection(Module module);
QString textsSection(Module module);

// The module title (title key, default the window caption).
QString moduleTitle(Module module, const base::IniFile& file);

// The page caption for page `page` of page control `control` (see pageKey),
// the current caption when the page has no key or the file lacks it.
QString pageCaption(Module module, const base::IniFile& file, int control, int page, const QString& current);

}  // namespace numira::modframe
