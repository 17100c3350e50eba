#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "base/inifile.h"

class QObject;
class QWidget;

namespace numira::shell {

// How the translation passes treat a control. A control's kind comes from
// its dynamic property "kind" when set (see kindName), else from its class.
enum class ControlKind {
  SpeedButton, MenuItem, Action, Label, StaticText, GroupBox, CollapsibleGroupBox, TabSheet, RadioButton,
  ToolButton, CheckBox, DataCheckBox, TextField, NumberField, List, ListBox, Panel, Grid, Splitter, UpDown,
  Other,
};

// The property value that names a kind ("speedbutton", "menuitem", ...).
QString kindName(ControlKind kind);

struct Control {
  QString name;
  ControlKind kind;
  int tag;
  QObject* object;
};

// The window's named controls (widgets and actions) in creation order: a
// depth-first walk of the object tree. Objects without a name or of kind
// Other are left out.
std::vector<Control> controlRegistry(QObject* window);

QString captionOf(const Control& control);
void setCaption(const Control& control, const QString& caption);
QString hintOf(const Control& control);
void setHint(const Control& control, const QString& hint);


// Language files: "langs/" + code + ".lng" in the program folder. Valencian
// takes its interface texts from the Catalan file.
QString interfaceLanguageFile(const QString& programFolder, const QString& code);
QString noticeLanguageFile(const QString& programFolder, const QString& code);
QString moduleLanguageFile(const QString& programFolder, const QString& code);

// Reads a language file; a missing file reads as empty (every lookup then
// yields its default).
base::IniFile readLanguageFile(const QString& path);

// "Cargar otro...": the code a chosen file stands for (its first four
// letters), or nothing when its extension is not exactly ".lng".
std::optional<QString> codeOfLanguageFile(const QString& fileName);

// Texts of other pages that follow the language (family names, SI lists,
// seasons, column titles...). Each page registers one; they run in order
// after the caption and hint passes.
using LanguageHook = std::function<void(const base::IniFile& file, const QString& code)>;

// Applies a language to a window: the caption pass, then the hint pass,
// over the registry in order, then the hooks. Returns the file that was read.
base::IniFile Idiomaclick(QObject* window, const QString& programFolder, const QString& code,
                          const std::vector<LanguageHook>& hooks = {});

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

// The information notice of a caller, read from the language file at each
// call; the built-in text when there is none.
QString inforText(const QString& programFolder, const QString& code, const QString& caller);

// The hint of a launcher entry (1 geometria, 2 polinomio, 3 physics and
// chemistry, 4 estadistica) from the module language file.
QString informodulos(const QString& programFolder, const QString& code, int launcher);

}  // namespace numira::shell
