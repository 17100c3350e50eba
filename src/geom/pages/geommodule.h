#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include "geom/writes.h"

class QWidget;

namespace numira::modframe {
class ModuleWindow;
}
namespace numira::widgets {
class NumericEdit;
}

namespace numira::geom {

// The two sets of selectors: `unis1`/`deci1` on "Áreas" act on the tags 1, 2
// and 5 (lengths, areas, the inputs of the analytic pages), `unis2`/`deci2`
// on "Volúmenes" act on the tags 3, 4 and 6 (surfaces, volumes, the solids'
// dimensions).
enum class Selector { Areas, Volumes };

// The unit selectors' items, "(no)" first; "m" is chosen at start.
QStringList unitItems();
// The decimals selectors' items.
QStringList decimalsItems();

// The unit text a tag's fields show after the number for the unit item
// (" m " for lengths, " m²" for areas, " m³" for volumes; nothing for
// "(no)" and for tags without a unit).
QString unitText(int tag, const QString& item);

// What geometria keeps while its window lives: the state of the selectors,
// which every page built later adopts, and the module's small services to
// its pages. A child of the window, found by the pages.
class GeomModule : public QObject {
  Q_OBJECT

public:
  explicit GeomModule(modframe::ModuleWindow& window);

  // The module of a window (created with it).
  static GeomModule& of(modframe::ModuleWindow& window);

  int decimals(Selector selector) const { return decimals_[index(selector)]; }
  QString unitItem(Selector selector) const { return units_[index(selector)]; }
  // `deci21Change`: every numeric field of the selector's tags, on every
  // page built so far and every page built later, shows that many decimals.
  void setDecimals(Selector selector, int decimals);
  // `unis1Change`: the unit texts of the selector's tags; values stay.
  void setUnit(Selector selector, const QString& item);

  // A page just built: its fields take the selectors' decimals and units,
  // its result fields (tags 1 to 4) switch to scientific above 999999999,
  // and a typed "." enters the notation's decimal separator.
  void adopt(QWidget* sheet);

  // The module's texts by key (section GEOMETRIA.TEXTS), in the window's
  // language.
  TextLookup texts() const;
  modframe::ModuleWindow& window() const { return window_; }

  // Writes a handler's outcome into the controls under `root` and shows
  // its message box ("Error en el valor" boxes and arithmetic faults alike
  // go through the services' message).
  void show(QWidget* root, const Outcome& outcome) const;

private:
  static int index(Selector selector) { return selector == Selector::Areas ? 0 : 1; }
  void applySelectors(QWidget* root, int onlySelector = -1) const;

  modframe::ModuleWindow& window_;
  int decimals_[2] = {2, 2};
  QString units_[2] = {QStringLiteral("m"), QStringLiteral("m")};
};

// Writes into the controls under `root` by objectName: numeric fields take
// numbers (or a text as free text), labels and text fields take texts,
// any control can be shown, hidden, enabled or disabled.
void applyWrites(QWidget* root, const Writes& writes);

// `s0Change`: a result field shows scientific form above 999999999 and
// plain decimals otherwise.
void watchLargeValues(widgets::NumericEdit* edit);

}  // namespace numira::geom
