#include "language.h"

#include "base/paths.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

namespace numira::shell {

using base::findFileNoCase;

namespace {

const QString kCaptions = QStringLiteral("CAPTIONS");
const QString kHints = QStringLiteral("HINTS");
const QString kExtras = QStringLiteral("EXTRAS");
const QString kSeparator = QStringLiteral("==========");

struct KindName {
  ControlKind kind;
  const char* name;
};
constexpr KindName kKindNames[] = {
    {ControlKind::SpeedButton, "speedbutton"}, {ControlKind::MenuItem, "menuitem"},
    {ControlKind::Action, "action"},           {ControlKind::Label, "label"},
    {ControlKind::StaticText, "statictext"},   {ControlKind::GroupBox, "groupbox"},
    {ControlKind::CollapsibleGroupBox, "collapsiblegroupbox"},
    {ControlKind::TabSheet, "tabsheet"},       {ControlKind::RadioButton, "radiobutton"},
    {ControlKind::ToolButton, "toolbutton"},   {ControlKind::CheckBox, "checkbox"},
    {ControlKind::DataCheckBox, "datacheckbox"}, {ControlKind::TextField, "textfield"},
    {ControlKind::NumberField, "numberfield"}, {ControlKind::List, "list"},
    {ControlKind::ListBox, "listbox"},         {ControlKind::Panel, "panel"},
    {ControlKind::Grid, "grid"},               {ControlKind::Splitter, "splitter"},
    {ControlKind::UpDown, "updown"},           {ControlKind::Other, "other"},
};

ControlKind kindOf(QObject* object) {
  const QString declared = object->property("kind").toString();
  if (!declared.isEmpty()) {
    for (const KindName& k : kKindNames) {
      if (declared == QLatin1String(k.name)) return k.kind;
    }
    return ControlKind::Other;
  }
  if (auto* action = qobject_cast<QAction*>(object)) {
    return action->isSeparator() ? ControlKind::Other : ControlKind::MenuItem;
  }
  if (qobject_cast<QMenu*>(object)) return ControlKind::Other;  // its menu action stands for it
  if (qobject_cast<QRadioButton*>(object)) return ControlKind::RadioButton;
  if (qobject_cast<QCheckBox*>(object)) return ControlKind::CheckBox;
  if (qobject_cast<QToolButton*>(object)) return ControlKind::ToolButton;
  if (qobject_cast<QAbstractButton*>(object)) return ControlKind::SpeedButton;
  if (qobject_cast<QLabel*>(object)) return ControlKind::Label;
  if (qobject_cast<QGroupBox*>(object)) return ControlKind::GroupBox;
  if (qobject_cast<QLineEdit*>(object)) return ControlKind::TextField;
  if (qobject_cast<QComboBox*>(object)) return ControlKind::List;
  if (qobject_cast<QListWidget*>(object)) return ControlKind::ListBox;
  if (qobject_cast<QTableView*>(object)) return ControlKind::Grid;
  if (qobject_cast<QSplitter*>(object)) return ControlKind::Splitter;
  if (qobject_cast<QSpinBox*>(object)) return ControlKind::UpDown;
  if (auto* widget = qobject_cast<QWidget*>(object)) {
    if (qobject_cast<QStackedWidget*>(widget->parentWidget())) return ControlKind::TabSheet;
  }
  return ControlKind::Other;
}

void collect(QObject* object, std::vector<Control>& out) {
  for (QObject* child : object->children()) {
    if (auto* menu = qobject_cast<QMenu*>(child)) {
      // A menu is translated through its own action, which carries its title.
      QAction* action = menu->menuAction();
      if (!menu->objectName().isEmpty() && action->objectName().isEmpty()) action->setObjectName(menu->objectName());
      if (!action->objectName().isEmpty()) {
        out.push_back({action->objectName(), kindOf(action), action->property("tag").toInt(), action});
      }
    } else if (auto* action = qobject_cast<QAction*>(child); action && action->menu()) {
      // A menu's own action was taken with its menu.
    } else if (!child->objectName().isEmpty()) {
      const ControlKind kind = kindOf(child);
      if (kind != ControlKind::Other) out.push_back({child->objectName(), kind, child->property("tag").toInt(), child});
    }
    collect(child, out);
  }
}

QTabWidget* tabWidgetOf(QWidget* page, int* index) {
  auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget());
  auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
  if (tabs) *index = tabs->indexOf(page);
  return tabs;
}

// Hints of actions are kept in a property: an action's own tooltip falls
// back to its text, which would make every caption look like a hint.
const char* const kActionHint = "hint";

}  // namespace

QString kindName(ControlKind kind) {
  for (const KindName& k : kKindNames) {
    if (k.kind == kind) return QString::fromLatin1(k.name);
  }
  return QStringLiteral("other");
}

std::vector<Control> controlRegistry(QObject* window) {
  std::vector<Control> out;
  collect(window, out);
  return out;
}

QString captionOf(const Control& c) {
  QObject* o = c.object;
  if (auto* action = qobject_cast<QAction*>(o)) return action->text();
  if (auto* button = qobject_cast<QAbstractButton*>(o)) return button->text();
  if (auto* label = qobject_cast<QLabel*>(o)) return label->text();
  if (auto* group = qobject_cast<QGroupBox*>(o)) return group->title();
  if (c.kind == ControlKind::TabSheet) {
    auto* page = qobject_cast<QWidget*>(o);
    int index = -1;
    if (QTabWidget* tabs = tabWidgetOf(page, &index)) return tabs->tabText(index);
    return page->windowTitle();
  }
  return {};
}

void setCaption(const Control& c, const QString& caption) {
  QObject* o = c.object;
  if (auto* action = qobject_cast<QAction*>(o)) {
    action->setText(caption);
  } else if (auto* button = qobject_cast<QAbstractButton*>(o)) {
    button->setText(caption);
  } else if (auto* label = qobject_cast<QLabel*>(o)) {
    label->setText(caption);
  } else if (auto* group = qobject_cast<QGroupBox*>(o)) {
    group->setTitle(caption);
  } else if (c.kind == ControlKind::TabSheet) {
    auto* page = qobject_cast<QWidget*>(o);
    int index = -1;
    if (QTabWidget* tabs = tabWidgetOf(page, &index)) tabs->setTabText(index, caption);
    page->setWindowTitle(caption);
  }
}

QString hintOf(const Control& c) {
  if (auto* action = qobject_cast<QAction*>(c.object)) return action->property(kActionHint).toString();
  if (auto* widget = qobject_cast<QWidget*>(c.object)) return widget->toolTip();
  return {};
}

void setHint(const Control& c, const QString& hint) {
  if (auto* action = qobject_cast<QAction*>(c.object)) {
    action->setProperty(kActionHint, hint);
    action->setToolTip(hint);
    action->setStatusTip(hint);
  } else if (auto* widget = qobject_cast<QWidget*>(c.object)) {
    widget->setToolTip(hint);
  }
}

QString interfaceLanguageFile(const QString& programFolder, const QString& code) {
  const QString file = code.compare(QStringLiteral("vale"), Qt::CaseInsensitive) == 0 ? QStringLiteral("cata") : code;
  return findFileNoCase(programFolder + QStringLiteral("langs"), file + QStringLiteral(".lng"));
}

QString noticeLanguageFile(const QString& programFolder, const QString& code) {
  return findFileNoCase(programFolder + QStringLiteral("langs"), code + QStringLiteral(".lng"));
}

QString moduleLanguageFile(const QString& programFolder, const QString& code) {
  return findFileNoCase(programFolder + QStringLiteral("langs"), code + QStringLiteral("_mod.lng"));
}

base::IniFile readLanguageFile(const QString& path) {
  base::IniFile ini;
  if (!path.isEmpty()) base::IniFile::load(path, ini);
  return ini;
}

std::optional<QString> codeOfLanguageFile(const QString& fileName) {
  const QString name = QFileInfo(fileName).fileName();
  if (!name.endsWith(QStringLiteral(".lng"), Qt::CaseSensitive)) return std::nullopt;
  return name.left(4);
}

base::IniFile Idiomaclick(QObject* window, const QString& programFolder, const QString& code,
                          const std::vector<LanguageHook>& hooks) {
  const base::IniFile file = readLanguageFile(interfaceLanguageFile(programFolder, code));
  const QString entradato = file.value(kExtras, QStringLiteral("entradato"));
  const QString entradatonum = file.value(kExtras, QStringLiteral("entradatonum"));
  const QString escogelista = file.value(kExtras, QStringLiteral("escogelista"));
  const std::vector<Control> controls = controlRegistry(window);

  // Captions.
  for (const Control& c : controls) {
    const QString caption = captionOf(c);
    bool translate = false;
    switch (c.kind) {
      case ControlKind::SpeedButton:
      case ControlKind::MenuItem: translate = c.tag == 0; break;
      case ControlKind::Label:
      case ControlKind::StaticText:
      case ControlKind::GroupBox:
      case ControlKind::CollapsibleGroupBox:
      case ControlKind::TabSheet:
      case ControlKind::RadioButton:
      case ControlKind::ToolButton:
      case ControlKind::DataCheckBox:
      case ControlKind::CheckBox:
      case ControlKind::Action: translate = !caption.isEmpty(); break;
      default: break;
    }
    if (translate) setCaption(c, file.value(kCaptions, c.name, caption));
  }

  // Hints.
  for (const Control& c : controls) {
    const QString caption = captionOf(c);
    switch (c.kind) {
      case ControlKind::SpeedButton:
        if (c.tag < 2) setHint(c, file.value(kHints, c.name, hintOf(c)));
        break;
      case ControlKind::MenuItem: setHint(c, caption); break;
      case ControlKind::Label:
        if (!caption.isEmpty() && c.tag == 0) setHint(c, caption);
        break;
      case ControlKind::TextField:
      case ControlKind::NumberField:
        if (c.tag == 0) setHint(c, entradato);
        else if (c.tag == 1) setHint(c, entradatonum);
        break;
      case ControlKind::GroupBox:
      case ControlKind::CollapsibleGroupBox:
        if (!caption.isEmpty()) setHint(c, caption);
        else if (c.kind == ControlKind::CollapsibleGroupBox) setHint(c, file.value(kHints, c.name, hintOf(c)));
        break;
      case ControlKind::RadioButton: setHint(c, file.value(kHints, c.name, caption)); break;
      case ControlKind::Panel:
      case ControlKind::ListBox:
      case ControlKind::Grid: setHint(c, file.value(kHints, c.name, hintOf(c))); break;
      case ControlKind::List: setHint(c, file.value(kHints, c.name, escogelista)); break;
      case ControlKind::Action: setHint(c, file.value(kCaptions, c.name, hintOf(c))); break;
      case ControlKind::Splitter: setHint(c, file.value(kHints, QStringLiteral("split"))); break;
      case ControlKind::UpDown: setHint(c, entradatonum); break;
      default: break;
    }
  }

  for (const LanguageHook& hook : hooks) hook(file, code);

  // Valencian names the exit its own way, whatever the Catalan file says.
  if (code.compare(QStringLiteral("vale"), Qt::CaseInsensitive) == 0) {
    for (const Control& c : controls) {
      if (c.name == QStringLiteral("Salir")) setCaption(c, QStringLiteral("Eixida"));
      if (c.name == QStringLiteral("Salirmenu")) setCaption(c, QStringLiteral("Eixir"));
    }
  }
  return file;
}

QStringList exportTemplate(QObject* window, const QStringList& converterTabs) {
  const std::vector<Control> controls = controlRegistry(window);
  QStringList out;
  auto header = [&out](const QString& section) { out << kSeparator << u'[' + section + u']' << kSeparator; };

  header(kCaptions);
  for (const Control& c : controls) {
    if (c.tag != 0) continue;
    switch (c.kind) {
      case ControlKind::SpeedButton: case ControlKind::MenuItem: case ControlKind::Label:
      case ControlKind::StaticText: case ControlKind::GroupBox: case ControlKind::TabSheet:
      case ControlKind::RadioButton: case ControlKind::ToolButton: case ControlKind::DataCheckBox:
      case ControlKind::CheckBox: case ControlKind::Action:
        if (!captionOf(c).isEmpty()) out << c.name + u'=' + captionOf(c);
        break;
      default: break;
    }
  }

  header(kHints);
  for (const Control& c : controls) {
    if (c.tag >= 2) continue;
    switch (c.kind) {
      case ControlKind::SpeedButton: case ControlKind::GroupBox: case ControlKind::TabSheet:
      case ControlKind::RadioButton: case ControlKind::Panel: case ControlKind::ListBox:
      case ControlKind::List: case ControlKind::Grid: case ControlKind::Action:
        if (!hintOf(c).isEmpty()) out << c.name + u'=' + hintOf(c);
        break;
      default: break;
    }
  }

  header(kExtras);
  auto hintOfNamed = [&controls, window](const QString& name) {
    for (const Control& c : controls) {
      if (c.name == name) return hintOf(c);
    }
    auto* widget = window->findChild<QWidget*>(name);
    return widget ? widget->toolTip() : QString();
  };
  for (const char* field : {"simbolo_base", "simbolo", "cambio", "moneda"}) {
    out << QString::fromLatin1(field) + u'=' + hintOfNamed(QString::fromLatin1(field));
  }
  out << QStringLiteral("entradatonum\t=\t") + hintOfNamed(QStringLiteral("ConvValue"));
  out << QStringLiteral("entradatotexto\t=\t") + hintOfNamed(QStringLiteral("Buscadir"));

  header(QStringLiteral("MAGNITUDES"));
  const char* const families[] = {"Area", "Longitud", "Peso", "Presion", "Temperat", "Tiempo", "Volumen",
                                  "Moneda", "Fuerza", "Potencia", "Velocidad", "Aceleración", "Energía-Trab",
                                  "Vel. Angular"};
  for (int k = 0; k < 14; ++k) {
    out << QString::fromUtf8(families[k]) + u'=' + (k < converterTabs.size() ? converterTabs[k] : QString());
  }
  header(QStringLiteral("INFOR"));
  header(QStringLiteral("FIELDS"));
  return out;
}

SiWords siWords(const base::IniFile& file) {
  const QString section = QStringLiteral("MAGNITUDES");
  SiWords w;
  w.m = file.value(section, QStringLiteral("metro"), w.m);
  w.g = file.value(section, QStringLiteral("gramo"), w.g);
  w.l = file.value(section, QStringLiteral("litro"), w.l);
  w.c = file.value(section, QStringLiteral("cuadrado"), w.c);
  w.k = file.value(section, QStringLiteral("cubico"), w.k);
  return w;
}

std::array<QStringList, 5> siMultipleLists(const SiWords& w) {
  const QString& m = w.m;
  const QString& g = w.g;
  const QString& l = w.l;
  const QString& c = w.c;
  const QString& k = w.k;
  std::array<QStringList, 5> lists;
  lists[0] = {"giga-" + m, "mega-" + m, "miria-" + m, "kilo-" + m, "hecto-" + m, "deca-" + m, m, "deci-" + m,
              "centi-" + m, "mili-" + m, "micro-" + m + " = micra o micron", "nano-" + m, "angstromio"};
  lists[1] = {"kilo-" + m + " " + c, "hecto-" + m + " " + c + " = hectarea ", "deca-" + m + " " + c + " = area ",
              m + " " + c + " = centiarea", "deci-" + m + " " + c, "centi-" + m + " " + c, "mili-" + m + " " + c};
  lists[2] = {"kilo-" + m + " " + k, "hecto-" + m + " " + k, "deca-" + m + " " + k, m + " " + k,
              "deci-" + m + " " + k + " = " + l, "centi-" + m + " " + k + " = mili" + l, "mili-" + m + " " + k};
  lists[3] = {"tonelada metr.", "quintal metr.", "miria-" + g, "kilo-" + g, "hecto-" + g, "deca-" + g, g,
              "deci-" + g, "centi-" + g, "mili-" + g, "micro-" + g};
  lists[4] = {"kilo-" + l + " = " + lists[2][3], "hecto-" + l, "deca-" + l, l + " = deci" + m + " " + k,
              "deci-" + l, "centi-" + l, "mili-" + l + " = centi" + m + " " + k, "micro-" + l};
  return lists;
}

QString inforText(const QString& programFolder, const QString& code, const QString& caller) {
  struct Key {
    const char* caller;
    const char* key;
  };
  static constexpr Key kKeys[] = {
      {"Infor1", "Infor1"},   {"Infor2", "Infor2"},       {"Infor3", "Infor3"},   {"Infor4", "Infor4"},
      {"Infor5", "Infor5"},   {"infor10", "Infor10"},     {"infor11", "Infor11"}, {"infor12", "Infor12"},
      {"inforcon", "Infor13"}, {"cambiomoneda", "Infor14"}, {"opediv", "Infor15"}, {"button840", "Infor16"},
      {"Inicio", "Infor18"},  {"informem", "Infor20"},    {"Copialenguaje", "Infor21"},
  };
  if (caller == QStringLiteral("inforcte")) {
    return QStringLiteral("Puede modificar o crear nuevas constantes desde el módulo de física");
  }
  QString key = QStringLiteral("Infor1");
  for (const Key& k : kKeys) {
    if (caller == QLatin1String(k.caller)) key = QString::fromLatin1(k.key);
  }
  const QString fallback = key == QStringLiteral("Infor18")
                               ? QStringLiteral("Pare el crono para utilizar la alarma-temporizada")
                               : QStringLiteral("No se encuentra módulo de ayuda de idioma - Language module not found");
  return readLanguageFile(noticeLanguageFile(programFolder, code)).value(QStringLiteral("Infor"), key, fallback);
}

QString informodulos(const QString& programFolder, const QString& code, int launcher) {
  const base::IniFile file = readLanguageFile(moduleLanguageFile(programFolder, code));
  QStringList keys;
  QString section;
  auto range = [&keys](const QString& stem, int from, int to) {
    for (int k = from; k <= to; ++k) keys << stem + QString::number(k);
  };
  switch (launcher) {
    case 1: section = QStringLiteral("GEOMETRIA"); range(QStringLiteral("geometria"), 1, 7); break;
    case 2: section = QStringLiteral("POLINOMIOS"); range(QStringLiteral("Polinomios"), 0, 6); break;
    case 3:
      section = QStringLiteral("FISICA");
      range(QStringLiteral("fisica"), 1, 6);
      range(QStringLiteral("quimica"), 1, 5);
      break;
    default: section = QStringLiteral("ESTADISTICA"); range(QStringLiteral("estadistica"), 1, 6); break;
  }
  QString text;
  for (const QString& key : keys) text = text.trimmed() + u'\r' + file.value(section, key);
  return text.trimmed();
}

}  // namespace numira::shell
