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
};

const ModuleInfo& moduleInfo(Module module);

// The language key of page `page` (counted from 0) of page control
// `control` (0 the main one), or empty when that page has none.
QString pageKey(Module module, int control, int page);

}  // namespace numira::modframe
