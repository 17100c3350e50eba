#include "toolstrip.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

#include "shell/currency.h"
#include "shell/keymap.h"
#include "shell/skins.h"
#include "widgets/glyphs.h"

namespace numira::shell {

namespace {

constexpr int kToolBarHeight = 28;

void nameControl(QObject* control, const char* name, int tag = 0) {
  control->setObjectName(QString::fromLatin1(name));
  control->setProperty("tag", tag);
}

// A view action of the window. Its key is not a shortcut: the key preview
// runs it, only while the keypad is shown, so each key is bound once.
QAction* makeAction(QWidget* owner, const char* name, const char* caption) {
  auto* action = new QAction(QString::fromUtf8(caption), owner);
  nameControl(action, name);
  owner->addAction(action);
  return action;
}

}  // namespace

ToolStrip::ToolStrip(QWidget* window, CurrencyDisplay& currency, QWidget* parent) : QToolBar(parent) {
  nameControl(this, "ToolBar1");
  setFixedHeight(kToolBarHeight);
  setIconSize(QSize(16, 16));
  setFloatable(false);
  setMovable(false);

  // The view actions and their keys work in the whole window.
  estandard1 = makeAction(window, "estandard1", "Estándar");
  extendida1 = makeAction(window, "extendida1", "Extendida");
  compacta1 = makeAction(window, "compacta1", "Compacta");
  minimizada1 = makeAction(window, "minimizada1", "Iconizada");
  Saliraction = new QAction(QStringLiteral("Salir"), window);
  nameControl(Saliraction, "Saliraction");
  window->addAction(Saliraction);

  bar_ = new QMenuBar(this);
  bar_->setObjectName(QStringLiteral("MainMenu1"));
  bar_->setNativeMenuBar(false);

  auto* edicion = bar_->addMenu(QString::fromUtf8("Edición"));
  nameControl(edicion, "Edicion1");
  edicion->addActions({currency.Pesetas2, currency.Euros2, currency.Calculadora1});

  auto* vista = bar_->addMenu(QStringLiteral("Vista"));
  nameControl(vista, "Vista1");
  struct ViewEntry {
    const char* name;
    const char* caption;
    QAction* action;
    KeyAction key;
  };
  const ViewEntry viewEntries[] = {
      {"Estandardmenu", "Estándar", estandard1, KeyAction::ViewStandard},
      {"Extendidamenu", "Extendida", extendida1, KeyAction::ViewExtended},
      {"Compactamenu", "Compacta", compacta1, KeyAction::ViewCompact},
      {"Minimizadamenu", "Iconizada", minimizada1, KeyAction::ViewIconized},
  };
  auto* viewGroup = new QActionGroup(this);
  int number = 0;
  for (const ViewEntry& entry : viewEntries) {
    auto* item = vista->addAction(QString::fromUtf8(entry.caption));
    nameControl(item, entry.name);
    item->setCheckable(true);
    // The entry shows the view's key; the key itself reaches the window's
    // key preview (the shortcut only acts inside the open menu).
    item->setShortcut(QKeySequence(shortcutOf(entry.key)));
    item->setShortcutContext(Qt::WidgetShortcut);
    viewGroup->addAction(item);
    viewMenu[number++] = item;
    connect(item, &QAction::triggered, entry.action, &QAction::trigger);
  }
  vista->addSeparator();
  Siemprevisible2 = vista->addAction(QStringLiteral("Siempre visible"));
  nameControl(Siemprevisible2, "Siemprevisible2");
  Siemprevisible2->setCheckable(true);
  Siemprevisible2->setShortcut(QKeySequence(shortcutOf(KeyAction::StayOnTop)));
  Siemprevisible2->setShortcutContext(Qt::WidgetShortcut);  // F8 reaches the key preview
  // The languages live under the view menu so the strip stays narrow
  // enough for the standard view.
  vista->addSeparator();
  buildLanguageMenu(vista);
  vista->addSeparator();
  QAction* salirmenu = vista->addAction(QStringLiteral("Salir"));
  nameControl(salirmenu, "Salirmenu");
  connect(salirmenu, &QAction::triggered, Saliraction, &QAction::trigger);

  auto* fuente = bar_->addMenu(QStringLiteral("Fuente"));
  nameControl(fuente, "Fuente1");
  auto* fonts = new QActionGroup(this);
  struct FontEntry {
    const char* name;
    const char* caption;
    KeyAction key;
    QAction** action;
  };
  const FontEntry fontEntries[] = {
      {"Fuentegrande1", "Fuente &grande", KeyAction::FontLarge, &Fuentegrande1},
      {"Fuentemediana1", "Fuente &mediana", KeyAction::FontMedium, &Fuentemediana1},
      {"Fuentepequea1", "Fuente &pequeña", KeyAction::FontSmall, &Fuentepequea1},
  };
  for (const FontEntry& entry : fontEntries) {
    auto* item = fuente->addAction(QString::fromUtf8(entry.caption));
    nameControl(item, entry.name);
    item->setCheckable(true);
    // F5-F7 reach the window's key handling (only while the keypad is
    // shown); the entries just show the keys.
    item->setShortcut(QKeySequence(shortcutOf(entry.key)));
    item->setShortcutContext(Qt::WidgetShortcut);
    fonts->addAction(item);
    *entry.action = item;
  }

  auto* fondo = bar_->addMenu(QStringLiteral("Fondo"));
  nameControl(fondo, "Fondos1");
  skinGroup = new QActionGroup(this);
  struct SkinMenuEntry {
    const char* name;
    const char* caption;
    SkinEntry entry;
  };
  const SkinMenuEntry skinMenu[] = {
      {"Fondo1", "Grises", SkinEntry::Grises},       {"Fondo2", "Mármol", SkinEntry::Marmol},
      {"Fondo3", "Plata", SkinEntry::Plata},         {"Fondo5", "Transparent", SkinEntry::Ninguno},
      {"Fondo4", "Cargar fondo...", SkinEntry::Archivo},
  };
  for (const SkinMenuEntry& entry : skinMenu) {
    if (entry.entry == SkinEntry::Archivo) fondo->addSeparator();
    auto* item = fondo->addAction(QString::fromUtf8(entry.caption));
    nameControl(item, entry.name);
    item->setCheckable(true);
    skinGroup->addAction(item);
    skinEntries.insert(item, static_cast<int>(entry.entry));
  }
  fondo->addSeparator();
  auto* transparencia = fondo->addMenu(QStringLiteral("Transparencia"));
  nameControl(transparencia, "Transparente1");
  transparencyGroup = new QActionGroup(this);
  const char* const transparencyNames[] = {"No1", "N40", "N70"};
  const char* const transparencyCaptions[] = {"No", "40%", "70%"};
  for (int index = 0; index < 3; ++index) {
    auto* item = transparencia->addAction(QString::fromLatin1(transparencyCaptions[index]));
    nameControl(item, transparencyNames[index]);
    item->setCheckable(true);
    item->setData(index);
    transparencyGroup->addAction(item);
  }
  bar_->setFixedSize(bar_->sizeHint().width(), 22);
  addWidget(bar_);

  auto* spacer = new QWidget(this);
  spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  spacer->setAttribute(Qt::WA_TransparentForMouseEvents);
  addWidget(spacer);

  // The section buttons open the extended view at their page.
  struct SectionButton {
    const char* name;
    const char* hint;
    widgets::Glyph glyph;
    int tab;
  };
  const SectionButton sections[] = {
      {"bcu", "Conversor universal", widgets::Glyph::Convert, 1},
      {"bunidades", "Sistema internacional", widgets::Glyph::Units, 2},
      {"bcrono", "Crono-alarma", widgets::Glyph::Clock, 5},
      {"bfechas", "Fechas", widgets::Glyph::Calendar, 6},
      {"bagenda", "Direcciones", widgets::Glyph::Addresses, 7},
      {"bnotas", "Notas", widgets::Glyph::Notes, 8},
  };
  for (const SectionButton& def : sections) {
    auto* button = new QToolButton(this);
    nameControl(button, def.name);
    button->setToolTip(QString::fromUtf8(def.hint));
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(true);
    button->setIcon(widgets::glyphIcon(def.glyph, QColor(0x22, 0x3a, 0x5e)));
    button->setFixedSize(24, 22);
    buttons.push_back(button);
    sectionTabs.insert(button, def.tab);
    addWidget(button);
  }
}

void ToolStrip::buildLanguageMenu(QMenu* parent) {
  Idioma1 = parent->addMenu(QStringLiteral("Idioma"));
  nameControl(Idioma1, "Idioma1");
  Idioma1->menuAction()->setObjectName(QStringLiteral("Idioma1"));
  Idioma1->menuAction()->setProperty("hint", QStringLiteral("Lenguaje"));
  struct Language {
    const char* name;
    const char* code;
    const char* caption;
    bool separatorAfter;
  };
  static const Language languages[] = {
      {"cata", "cata", "Catalán - Català", false},     {"espa", "espa", "Español - Castellano", false},
      {"Gale", "gale", "Gallego - Galician", false},   {"Vasc", "vasc", "Vasco - Basque", false},
      {"Vale", "vale", "Valenciano - Valencian", true}, {"engl", "engl", "Inglés - English", false},
      {"fran", "fran", "Francés - Français", false},   {"port", "port", "Portugués - Portugues", false},
      {"Ital", "ital", "Italiano - Italiano", false},  {"Germ", "germ", "Alemán - Deutch", true},
  };
  for (const Language& language : languages) {
    QAction* item = Idioma1->addAction(QString::fromUtf8(language.caption));
    nameControl(item, language.name);
    item->setData(QString::fromLatin1(language.code));
    languageEntries.push_back(item);
    if (language.separatorAfter) Idioma1->addSeparator();
  }
  Otro1 = Idioma1->addAction(QStringLiteral("Cargar otro..."));
  nameControl(Otro1, "Otro1");
  Otro1->setProperty("hint", QString::fromUtf8("Módulos de idioma..."));
  Idioma1->addSeparator();
  Copialenguaje = Idioma1->addAction(QStringLiteral("Exportar idioma..."));
  nameControl(Copialenguaje, "Copialenguaje");
}

void ToolStrip::fitMenuBar() { bar_->setFixedSize(bar_->sizeHint().width(), bar_->height()); }

}  // namespace numira::shell
