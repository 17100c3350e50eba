#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace numira::modframe {

// The three mathematics modules that share the frame.
enum class Module { Estadistica, Polinomio, Geometria };

// One page of a page control: its name and its built-in Spanish caption.
struct PageInfo {
  QString name;
  QString caption;
  int tag = 0;
};

// A page control, the tab bar that stands for its tabs, and its pages.
// `parentPage` names the page of another page control that holds it (empty
// for the main one).
struct PageControlInfo {
  QString name;
  QString tabBar;
  QString parentPage;
  std::vector<PageInfo> pages;
};

// The buttons of a module's title strip, after the precision selector.
struct TitleButtonsInfo {
  QString printName;     // the print-view button
  QString printHint;
  bool calculator = false;  // `Calculator1`, the calculator dialog
  QString minimizeName;
  bool maximize = true;  // `Maximizar`
  QString exitHint;      // hint of `salir2`
};

// What the print view paints white and hides while it lives.
struct PrintViewInfo {
  QStringList whiten;
  QStringList hide;
  // The window itself and every panel with tag 0 are painted white too.
  bool whitenWindowAndPanels = false;
};

// Which number fields the precision selector governs.
enum class PrecisionTarget {
  AllFields,       // every numeric field takes the decimals
  TagZeroOrScientific,  // fields with tag 0 only; a typed precision switches them to scientific
};

// What tells the modules apart in the frame.
struct ModuleInfo {
  Module module;
  QString program;      // file name of the program
  QString lockName;     // single-instance lock
  QString section;      // section of the module language file
  QString titleKey;     // key of the module title
  QString caption;      // window caption, the default of the title
  bool valeReadsCata;   // any case of "vale" opens the "Cata" file
  QString labelPrefix;  // label key: prefix + tag
  QString staticPrefix; // static-text key (empty: none)
  QString groupPrefix;  // collapsible group box key
  bool tabTagKeys;      // tab sheets with a tag read "Tab" + tag
  bool hasPrecision;    // the title bar's `deci1`
  QString precisionText;  // initial text of `deci1`
  std::vector<PageControlInfo> pageControls;  // the main one first

  TitleButtonsInfo titleButtons;
  PrintViewInfo printView;
  PrecisionTarget precisionTarget = PrecisionTarget::AllFields;
  bool widthGrip = false;       // `Image5` at the right edge of the main panel
  bool firstHintPass = false;   // labels and groups take their caption as hint before translating
  bool titleFirst = false;      // title and page captions are read before the translation pass
  bool resultFieldsSwitch = false;  // tag-1 fields switch to scientific above 999999999
  QString upDownHint;           // the hint every up-down arrow takes when the window is shown
};

const ModuleInfo& moduleInfo(Module module);

// The language key of page `page` (counted from 0) of page control
// `control` (0 the main one), or empty when that page has none.
QString pageKey(Module module, int control, int page);

}  // namespace numira::modframe
