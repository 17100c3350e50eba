#include "toolstrip.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QEvent>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QToolButton>

#include "shell/currency.h"
#include "shell/keymap.h"
#include "shell/skins.h"
#include "widgets/glyphs.h"

namespace numira::shell {

namespace {

constexpr int kToolBarHeight = 28;
constexpr int kStripSpacing = 1;  // between the strip's items (the style sheet's spacing)

QString menuStyle(int points, int padding) {
  return QStringLiteral("QMenuBar { font-size: %1pt; } QMenuBar::item { padding: 2px %2px; }").arg(points).arg(padding);
}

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
  bar_->setStyleSheet(menuStyle(9, 5));

  auto* edicion = bar_->addMenu(QString::fromUtf8("Edición"));
  nameControl(edicion, "Edicion1");
  Copiaraction = makeAction(window, "Copiaraction", "Copiar");
  Copiaraction->setToolTip(QStringLiteral("Copia en memoria"));
  Copiaraction->setShortcut(QKeySequence::Copy);
  Pegaraction = makeAction(window, "Pegaraction", "Pegar");
  Pegaraction->setToolTip(QStringLiteral("Pone de memoria"));
  Pegaraction->setShortcut(QKeySequence::Paste);
  Imprimir1 = makeAction(window, "Imprimir1", "Imprimir");
  Imprimir1->setToolTip(QStringLiteral("Imprimir el valor del display"));
  edicion->addActions({Copiaraction, Pegaraction, Imprimir1});
  edicion->addSeparator();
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
  // The tools: the teaching modules and the sibling programs.
  auto* herram = bar_->addMenu(QStringLiteral("Herram."));
  nameControl(herram, "Herramientas1");
  struct LaunchMenuEntry {
    const char* name;
    const char* caption;
    LaunchTarget target;
    bool separatorBefore;
  };
  const LaunchMenuEntry launchMenu[] = {
      {"geometriaaction", "Geometría - Trigonometría", LaunchTarget::Geometria, false},
      {"Ecuacionesaction", "Ecuaciones - Polinomios", LaunchTarget::Polinomio, false},
      {"Fisicaaction", "Física - Química", LaunchTarget::Fisica, false},
      {"Estadisticaaction", "Estadística - Financiera", LaunchTarget::Estadistica, false},
      {"Tessaro1", "Tessaro", LaunchTarget::Tessaro, true},
      {"Brevant1", "Brevant", LaunchTarget::Brevant, false},
  };
  for (const LaunchMenuEntry& entry : launchMenu) {
    if (entry.separatorBefore) herram->addSeparator();
    QAction* item = makeAction(window, entry.name, entry.caption);
    herram->addAction(item);
    launchActions.insert(item, entry.target);
  }
  herram->addSeparator();
  config1 = makeAction(window, "config1", "Opciones...");
  herram->addAction(config1);
  auto* ayuda = bar_->addMenu(QStringLiteral("?"));
  nameControl(ayuda, "Ayuda1");
  instrucciones1 = makeAction(window, "instrucciones1", "Información");
  instrucciones1->setShortcut(QKeySequence(Qt::Key_F1));
  instrucciones1->setShortcutContext(Qt::WindowShortcut);
  Controles1 = makeAction(window, "Controles1", "Controles...");
  Funciones1 = makeAction(window, "Funciones1", "Funciones...");
  Inforfiguras = makeAction(window, "Inforfiguras", "Formulario...");
  Soporteweb1 = makeAction(window, "Soporteweb1", "Soporte web...");
  Acercade1 = makeAction(window, "Acercade1", "Acerca de...");
  ayuda->addActions({instrucciones1, Controles1, Funciones1, Inforfiguras});
  ayuda->addSeparator();
  ayuda->addActions({Soporteweb1, Acercade1});

  bar_->setFixedSize(bar_->sizeHint().width(), 22);
  // The menu bar and the section buttons share one row that fills the
  // strip, so the row, not the strip, decides what fits: the menu font
  // gives way before a button would be pushed into an overflow menu.
  row_ = new QWidget(this);
  row_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  auto* rowLayout = new QHBoxLayout(row_);
  rowLayout->setContentsMargins(0, 0, 0, 0);
  rowLayout->setSpacing(kStripSpacing);
  rowLayout->addWidget(bar_);
  rowLayout->addStretch();
  addWidget(row_);
  row_->installEventFilter(this);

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
    auto* button = new QToolButton(row_);
    nameControl(button, def.name);
    button->setToolTip(QString::fromUtf8(def.hint));
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(true);
    button->setIcon(widgets::glyphIcon(def.glyph, QColor(0x22, 0x3a, 0x5e)));
    button->setFixedSize(22, 22);
    buttons.push_back(button);
    sectionTabs.insert(button, def.tab);
    rowLayout->addWidget(button);
  }
  // The launcher's keys: each runs its menu entry.
  struct LaunchKey {
    const char* name;
    const char* entry;
    widgets::Glyph glyph;
  };
  const LaunchKey launchKeys[] = {{"Btareas", "geometriaaction", widgets::Glyph::Units},
                                  {"bcaja", "Ecuacionesaction", widgets::Glyph::Calculator},
                                  {"bword", "Fisicaaction", widgets::Glyph::Constants},
                                  {"bexplorer", "Estadisticaaction", widgets::Glyph::Notes}};
  for (const LaunchKey& def : launchKeys) {
    QAction* entry = nullptr;
    for (auto it = launchActions.constBegin(); it != launchActions.constEnd(); ++it) {
      if (it.key()->objectName() == QLatin1String(def.entry)) entry = it.key();
    }
    if (entry == nullptr) continue;
    auto* button = new QToolButton(row_);
    nameControl(button, def.name);
    button->setToolTip(entry->text());
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(true);
    button->setIcon(widgets::glyphIcon(def.glyph, QColor(0x22, 0x3a, 0x5e)));
    button->setFixedSize(22, 22);
    buttons.push_back(button);
    connect(button, &QToolButton::clicked, entry, &QAction::trigger);
    rowLayout->addWidget(button);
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
    item->setCheckable(true);  // the language in use carries the mark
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

void ToolStrip::fitMenuBar() {
  // What the strip leaves the menu bar beside its buttons.
  int others = 0;
  for (QToolButton* button : buttons) {
    button->setVisible(true);
    others += button->width() + kStripSpacing;
  }
  int room = row_->width() - others - kStripSpacing;
  // The window's style sheet styles the menu titles, so their size and
  // padding are set through a style sheet too: first less padding, then a
  // smaller font.
  struct Step {
    int points;
    int padding;
  };
  static constexpr Step kSteps[] = {{9, 5}, {9, 3}, {8, 3}, {8, 1}, {7, 1}};
  // Styling the bar anew is costly, so the width each step gives the menu
  // titles is kept for these titles: the window fits its bar at every view
  // and language change, mostly with titles it has measured before.
  QString titles;
  for (const QAction* menu : bar_->actions()) titles += menu->text() + u'\n';
  const auto widthAt = [this, &titles](const Step& step) {
    const QString style = menuStyle(step.points, step.padding);
    const QString key = titles + style;
    if (const auto known = stepWidths_.constFind(key); known != stepWidths_.constEnd()) return *known;
    if (bar_->styleSheet() != style) bar_->setStyleSheet(style);
    const int width = bar_->sizeHint().width();
    stepWidths_.insert(key, width);
    return width;
  };
  const Step* chosen = &kSteps[std::size(kSteps) - 1];
  for (const Step& step : kSteps) {
    if (widthAt(step) <= room) {
      chosen = &step;
      break;
    }
  }
  const QString style = menuStyle(chosen->points, chosen->padding);
  if (bar_->styleSheet() != style) bar_->setStyleSheet(style);
  // A narrow window (the standard view) then leaves out the last keys, whose
  // entries the menus and the page tabs still offer, before a menu title
  // would be covered.
  for (auto it = buttons.rbegin(); it != buttons.rend() && bar_->sizeHint().width() > room; ++it) {
    (*it)->setVisible(false);
    room += (*it)->width() + kStripSpacing;
  }
  bar_->setFixedSize(bar_->sizeHint().width(), bar_->height());
}

bool ToolStrip::eventFilter(QObject* watched, QEvent* event) {
  if (watched == row_ && event->type() == QEvent::Resize) fitMenuBar();
  return QToolBar::eventFilter(watched, event);
}

}  // namespace numira::shell
