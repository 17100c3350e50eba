/*
 * Keeps the geometry module's shared state and helpers. One GeomModule per window, found by object
 * name, holds the decimals and unit chosen by each of the two selectors. Pages call adopt once
 * built, which applies those settings by tag to every NumericEdit under the sheet, installs a key
 * filter for the decimal separator, and watches result fields for large values. Selector changes
 * reapply the settings across the whole window, limited to the changed selector. Handlers'
 * outcomes come back through show and applyWrites, which find controls under a root by object name
 * and set numbers, texts, visibility or enabled state.
 */
#include "geom/pages/geommodule.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "base/notation.h"
#include "modframe/modulewindow.h"
#include "widgets/guard.h"
#include "widgets/numericedit.h"

namespace numira::geom {

namespace {

constexpr double kLargeValue = 999999999;

// Tags of the fields each selector governs, and their unit forms.
bool governs(int selector, int tag) {
  // Selector 0 is Areas and 1 is Volumes. Example: tag 5 is governed by selector 0 only, and a tag
  // outside 1 to 6 by neither, so its field is left as it is.
  return selector == 0 ? (tag == 1 || tag == 2 || tag == 5) : (tag == 3 || tag == 4 || tag == 6);
}

// A typed "." in a numeric field enters the decimal separator of the
// notation, so the keypad's point works in European notation too.
class DecimalKeyFilter : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const char decimal = base::Notation::current().decimal;
    // Only a typed "." is handled, and only when the notation's separator is something else;
    // returning false lets every other key reach the field as usual.
    if (key->text() != QStringLiteral(".") || decimal == '.') return false;
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit == nullptr || edit->isReadOnly()) return false;
    edit->insert(QString(QChar::fromLatin1(decimal)));
    // Returning true consumes the original ".", so only the separator is entered.
    return true;
  }
};

}  // namespace

QStringList unitItems() {
  return {QStringLiteral("(no)"), QStringLiteral("mm"),   QStringLiteral("cm"),  QStringLiteral("dm"),
          QStringLiteral("m"),    QStringLiteral("Dam"),  QStringLiteral("Hm"),  QStringLiteral("Km"),
          QStringLiteral("\""),   QStringLiteral("inch"), QStringLiteral("foot")};
}

QStringList decimalsItems() {
  return {QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("6"), QStringLiteral("8")};
}

QString unitText(int tag, const QString& item) {
  // An empty item or "(no)" gives no unit. Example: tag 2 with "cm" gives " cm²", and tag 1 with
  // "m" gives " m ".
  if (item.isEmpty() || item == unitItems().front()) return {};
  switch (tag) {
    case 1:
      return QLatin1Char(' ') + item + QLatin1Char(' ');
    case 2:
    case 3:
      return QLatin1Char(' ') + item + QStringLiteral("²");
    case 4:
      return QLatin1Char(' ') + item + QStringLiteral("³");
    default:
      return {};
  }
}

GeomModule::GeomModule(modframe::ModuleWindow& window) : QObject(&window), window_(window) {
  // This name is what of() searches for, so the two must match.
  setObjectName(QStringLiteral("geomModule"));
}

GeomModule& GeomModule::of(modframe::ModuleWindow& window) {
  // Only direct children are searched. The first call creates the module, which as a child of the
  // window is deleted with it.
  if (auto* found = window.findChild<GeomModule*>(QStringLiteral("geomModule"), Qt::FindDirectChildrenOnly))
    return *found;
  return *new GeomModule(window);
}

void GeomModule::setDecimals(Selector selector, int decimals) {
  decimals_[index(selector)] = decimals;
  // Reapplied to the whole window, but only for the changed selector's tags.
  applySelectors(&window_, index(selector));
}

void GeomModule::setUnit(Selector selector, const QString& item) {
  units_[index(selector)] = item;
  applySelectors(&window_, index(selector));
}

void GeomModule::applySelectors(QWidget* root, int onlySelector) const {
  for (widgets::NumericEdit* edit : root->findChildren<widgets::NumericEdit*>()) {
    const int tag = edit->tag();
    for (int s = 0; s < 2; ++s) {
      // An onlySelector of -1 means both selectors apply; decimals are set for every governed tag,
      // units only for tags 1 to 4.
      if ((onlySelector >= 0 && s != onlySelector) || !governs(s, tag)) continue;
      edit->setDecimals(decimals_[s]);
      if (tag >= 1 && tag <= 4) edit->setUnit(unitText(tag, units_[s]));
    }
  }
}

void GeomModule::adopt(QWidget* sheet) {
  applySelectors(sheet);
  // One filter per sheet, parented to the sheet, so it goes away with it.
  auto* filter = new DecimalKeyFilter(sheet);
  for (widgets::NumericEdit* edit : sheet->findChildren<widgets::NumericEdit*>()) {
    edit->installEventFilter(filter);
    if (edit->tag() >= 1 && edit->tag() <= 4) watchLargeValues(edit);
  }
}

TextLookup GeomModule::texts() const {
  // The lookup captures the window rather than the module, and converts between std::string and
  // QString on each call.
  modframe::ModuleWindow* window = &window_;
  return [window](const std::string& key, const std::string& builtIn) {
    return window->text(QString::fromStdString(key), QString::fromStdString(builtIn)).toStdString();
  };
}

void GeomModule::show(QWidget* root, const Outcome& outcome) const {
  // Writes go in before either message. If both a message and an error are present, both are
  // shown, message first.
  applyWrites(root, outcome.writes);
  if (!outcome.message.empty()) window_.services().message(outcome.message);
  if (!outcome.error.empty()) window_.services().message(outcome.error);
}

void applyWrites(QWidget* root, const Writes& writes) {
  for (const Write& w : writes) {
    QWidget* control = root->findChild<QWidget*>(QString::fromStdString(w.control));
    // findChild searches only descendants, so a write may also name the root itself.
    if (control == nullptr && root->objectName() == QString::fromStdString(w.control)) control = root;
    // Writes that name no control are skipped.
    if (control == nullptr) continue;
    switch (w.kind) {
      case Write::Kind::Visible:
        control->setVisible(w.flag);
        break;
      case Write::Kind::Enabled:
        control->setEnabled(w.flag);
        break;
      case Write::Kind::Number:
        if (auto* edit = qobject_cast<widgets::NumericEdit*>(control)) {
          edit->setValue(w.number);
        } else if (auto* label = qobject_cast<QLabel*>(control)) {
          // Labels show up to 15 significant digits: 0.5 shows as 0.5, and 1e20 as 1e+20.
          label->setText(QString::number(w.number, 'g', 15));
        }
        break;
      case Write::Kind::Text: {
        const QString text = QString::fromStdString(w.text);
        // NumericEdit is tried first, so it takes the text as free text through its own call.
        if (auto* edit = qobject_cast<widgets::NumericEdit*>(control)) {
          edit->setFreeText(text);
        } else if (auto* line = qobject_cast<QLineEdit*>(control)) {
          line->setText(text);
        } else if (auto* label = qobject_cast<QLabel*>(control)) {
          label->setText(text);
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
          button->setText(text);
        }
        break;
      }
    }
  }
}

void watchLargeValues(widgets::NumericEdit* edit) {
  auto update = [edit] {
    widgets::guarded("s0Change", [edit] {
      // A field holding free text keeps its format.
      if (edit->holdsFreeText()) return;
      const widgets::DisplayFormat wanted =
          edit->value() > kLargeValue ? widgets::DisplayFormat::Scientific : widgets::DisplayFormat::Plain;
      if (edit->displayFormat() != wanted) edit->setDisplayFormat(wanted);
    });
  };
  QObject::connect(edit, &widgets::NumericEdit::changed, edit, update);
  // Run once now so the starting value already has the right format.
  update();
}

}  // namespace numira::geom
