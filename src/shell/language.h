#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "base/inifile.h"
#include "base/languagefiles.h"
#include "convert/universal.h"
#include "widgets/controlwalker.h"

class QObject;

namespace numira::shell {

// The controls, their kinds and their texts come from the shared walker
// (widgets/controlwalker.h); the rules below are numira's own.
using widgets::Control;
using widgets::ControlKind;
using widgets::captionOf;
using widgets::hintOf;
using widgets::kindName;
using widgets::setCaption;
using widgets::setHint;

// The window's named controls (widgets and actions) in creation order,
// under any root: the whole window or a page built later.
std::vector<Control> controlRegistry(QObject* root);

// Language files: "langs/" + code + ".lng" in the program folder. Valencian
// takes its interface texts from the Catalan file. The launcher hints read
// the module file of the code as it is (base::moduleLanguageFile).
QString interfaceLanguageFile(const QString& programFolder, const QString& code);
QString noticeLanguageFile(const QString& programFolder, const QString& code);

// Reads a language file; a missing one reads as empty (base/languagefiles.h).
using base::readLanguageFile;

// "Cargar otro...": the code a chosen file stands for (its first four
// letters), or nothing when its extension is not exactly ".lng".
std::optional<QString> codeOfLanguageFile(const QString& fileName);

// Texts of other pages that follow the language (family names, SI lists,
// seasons, column titles...). Each page registers one; they run in order
// after the caption and hint passes.
using LanguageHook = std::function<void(const base::IniFile& file, const QString& code)>;

// Applies a language file to the controls under `root` (the window, or a
// page built after the language was applied): the caption pass, then the
// hint pass, over the registry in order, then the hooks.
void applyLanguageTo(QObject* root, const base::IniFile& file, const QString& code,
                     const std::vector<LanguageHook>& hooks = {});

// Reads the interface file of a code and applies it to the controls under
// `root` (applyLanguageTo). Returns the file that was read; a file that
// exists but cannot be read leaves the texts as they are and sets `error`.
base::IniFile Idiomaclick(QObject* root, const QString& programFolder, const QString& code,
                          const std::vector<LanguageHook>& hooks = {}, QString* error = nullptr);

// The title and the accept button of the notice window: the hint of the
// information key `Infor2` and the caption of `salirconfig`, as the window
// under `root` shows them after a language pass. The value-entry dialog
// takes the same accept caption and, as its title, the hint of the search
// field `Buscadir`. A control not built yet lends the text its language
// file gives it.
struct NoticeTexts {
  QString title;
  QString button;
  QString valueCaption;
};
NoticeTexts noticeTexts(QObject* root, const base::IniFile& file);

// Texts the calculator writes itself that follow the language (EXTRAS):
// the status words of the display modes and the first item of the rounding
// list; each defaults to the built-in Spanish text.
struct ModelTexts {
  QString modo;      // "Modo ": the status line before the currency of the mode
  QString modoCalc;  // "Modo Calc. ": the status line in calculator mode
  QString completo;  // "Complet.": no rounding
};
ModelTexts modelTexts(const base::IniFile& file);

// The template for translators: captions, hints, exchange hints, the
// converter tabs and the empty sections, one line each.
QStringList exportTemplate(QObject* window, const QStringList& converterTabs = {});

// The unit words the SI-multiple lists are built from (MAGNITUDES metro,
// gramo, litro, cuadrado, cubico), with their built-in defaults.
struct SiWords {
  QString m = QStringLiteral("tro");
  QString g = QStringLiteral("mo");
  QString l = QStringLiteral("tro");
  QString c = QStringLiteral("cuadrado");
  QString k = QStringLiteral("cubo");
};
SiWords siWords(const base::IniFile& file);
// The five lists of the SI converter: length, area, volume, mass, capacity.
std::array<QStringList, 5> siMultipleLists(const SiWords& w);

// The texts of the universal converter: the families' captions and
// descriptions by tab position (MAGNITUDES) and the caption "Valor" heading
// its unit list (CAPTIONS Staticvalor, the value label of the SI page); each
// defaults to the built-in Spanish text.
convert::UniversalConverter::Texts magnitudeTexts(const base::IniFile& file);

// The information notice of a caller, read from the language file at each
// call; the built-in text when there is none.
QString inforText(const QString& programFolder, const QString& code, const QString& caller);

// The hint of a launcher entry (1 geometria, 2 polinomio, 3 physics and
// chemistry, 4 estadistica) from the module language file.
QString informodulos(const QString& programFolder, const QString& code, int launcher);

}  // namespace numira::shell
