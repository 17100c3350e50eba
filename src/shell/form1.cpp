/*
 * Assembles the main window TForm1 from its parts and wires them together. The constructor builds
 * the currency display first, because the tool strip, side panel and page area take its panels. It
 * then builds the views, the skin and the key preview, which act on the parts already built, and
 * ends by setting the style sheet and choosing the initial state. Every calculator change reaches
 * render through calc_.onChanged, which repaints the status line, the displays, the side and
 * memory panels and the scientific page. Menu entries and keys go through runKey or WindowViews,
 * and handlers that can fail run inside guarded, which repaints and shows an error message when a
 * step stops half-way.
 */
#include "form1.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTabWidget>
#include <QToolButton>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "frame/skinsurface.h"
#include "frame/titlestrip.h"
#include "shell/currency.h"
#include "shell/displaypanel.h"
#include "shell/foldpanel.h"
#include "shell/keypad.h"
#include "shell/keypreview.h"
#include "shell/memorypanel.h"
#include "shell/pagearea.h"
#include "shell/pages/tabsipage.h"
#include "shell/configpanel.h"
#include "shell/print/reportprinting.h"
#include "base/mask.h"
#include "shell/pages/cientificapage.h"
#include "shell/pages/fechaspage.h"
#include "shell/pages/page.h"
#include "shell/pages/tabcupage.h"
#include "shell/sidepanel.h"
#include "shell/style.h"
#include "shell/toolstrip.h"
#include "shell/windowviews.h"
#include "shell/windowskin.h"
#include "widgets/accessiblenames.h"
#include "widgets/glyphs.h"
#include "widgets/guard.h"
#include "widgets/qtservices.h"
#include "widgets/qttranslations.h"
#include "widgets/tabbar.h"

namespace numira::shell {

namespace {

using calc::DisplayFont;

constexpr int kTitleHeight = 26;  // title strip with the status label
const QColor kWindowColour(0xe4, 0xe8, 0xee);
const char* const kStatusTitle = "Numira";

// numira's window: see-through where a skin leaves the keypad bare; a drag
// starts after the platform's drag distance and is handed to the window
// system; a hint shows while the pointer is on its own control.
frame::FrameBehaviour numiraFrame() {
  frame::FrameBehaviour behaviour;
  behaviour.translucent = true;
  behaviour.systemMove = true;
  return behaviour;
}

}  // namespace

TForm1::TForm1(calc::Calculator& calc, base::Services& services, QWidget* parent)
    : frame::FramelessWindow(numiraFrame(), parent), calc_(calc), services_(services) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QString::fromLatin1(kStatusTitle));
  setMinimumSize(120, 40);
  // Through the services, like every other chooser, so a scripted run never
  // meets a real dialog.
  chooseFile = [this](const QString& title, const QString& folder, const QString& filter) {
    // An empty optional, meaning the chooser was cancelled, becomes an empty QString, and callers
    // such as the language-file entry treat that as cancelled.
    const std::optional<std::string> chosen =
        services_.askOpenFile(title.toStdString(), folder.toStdString(), filter.toStdString());
    return chosen ? QString::fromStdString(*chosen) : QString();
  };
  // Stay-on-top is refused on Wayland platform plugins. setStayOnTop hands this check to the views
  // before each change.
  stayOnTopAllowed = [] { return !QGuiApplication::platformName().startsWith(QLatin1String("wayland")); };

  central_ = new frame::SkinSurface(this);
  central_->setObjectName(QStringLiteral("central"));
  central_->setColour(kWindowColour);
  auto* whole = new QVBoxLayout(this);
  whole->setContentsMargins(0, 0, 0, 0);
  whole->addWidget(central_);

  // The dual display's panels; the parts below put them in place.
  currency_ = new CurrencyDisplay(calc_, services_, nullptr, this);
  // Built first because ToolStrip, SidePanel and PageArea below take its panels Panelconver and
  // Cajacambio; every panel is placed on central_.
  currency_->build(central_, central_, central_);

  buildTitleStrip();
  ToolBar1 = new ToolStrip(this, *currency_, central_);

  calcColumn_ = new QWidget(central_);
  calcColumn_->setObjectName(QStringLiteral("calcColumn"));
  Imagef4 = new DisplayPanel(calc_, *currency_, calcColumn_);
  Panel1 = new Keypad(calcColumn_);
  // Created without a parent. It reaches the keypad through setSideColumn and the views through
  // WindowParts.
  side_ = new SidePanel(calc_, currency_->Panelconver);
  memories_ = new MemoryPanel(calc_, central_);
  Panel1->setSideColumn(side_);
  auto* column = new QVBoxLayout(calcColumn_);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(Imagef4);
  column->addWidget(Panel1);
  column->addStretch();

  Paneldespliega = new FoldPanel(central_);
  // The dates and chrono bindings get their clocks and callbacks here, before PageArea receives
  // them on the lines below.
  dates_.services = &services_;
  dates_.clock = &clock_;
  chronoBinding_.clock = &timerClock_;
  chronoBinding_.setStatus = [this](const QString& text) { setStatus(text); };
  chronoBinding_.showExtendedView = [this] { views_->Extendida1Click(); };
  chronoBinding_.showIndicator = [this](bool shown) { Indialarma->setVisible(shown); };
  // Kept in printing_. organizerBinding_ holds only the raw pointer, so printing_ has to outlive
  // the organizer's use of it.
  auto printing = std::make_unique<QtReportPrinting>(this);
  // The preview speaks the language in use, as a page built later does.
  printing->translate = [this](QWidget* window) {
    if (translatePage) translatePage(window);
  };
  printing_ = std::move(printing);
  organizerBinding_.services = &services_;
  organizerBinding_.printing = printing_.get();
  // Starts as the program folder; setUserFolder replaces it later.
  organizerBinding_.folder = QCoreApplication::applicationDirPath();
  organizerBinding_.showTotal = [this](double total) {
    // Formats an organizer total with the calculator's current mask mascara and the current
    // notation.
    return QString::fromStdString(base::formatMask(total, calc_.state().mascara, base::Notation::current()));
  };
  // Texts borrowed from other controls: the built control's own, else what
  // the language in use gives it.
  organizerBinding_.hintOf = [this](const char* name, const QString& fallback) {
    const QString text = controlText(QLatin1String(name), true);
    return text.isEmpty() ? fallback : text;
  };
  organizerBinding_.captionOf = [this](const char* name, const QString& fallback) {
    const QString text = controlText(QLatin1String(name), false);
    return text.isEmpty() ? fallback : text;
  };
  Panelext = new PageArea(calc_, services_, currency_->Cajacambio, memories_, dates_, chronoBinding_, organizerBinding_,
                          central_);
  Panelext->onPageBuilt = [this](Page* page) { pageBuilt(page); };
  // eventFilter answers resizes of central_ by laying out the window through views_.
  central_->installEventFilter(this);
  views_ = std::make_unique<WindowViews>(WindowParts{this, central_, title_, ToolBar1, viewButtons_, calcColumn_, Imagef4,
                                                     Panel1, side_, Paneldespliega, Panelext});
  views_->setStatus = [this](const QString& text) { setStatus(text); };

  skin_ = std::make_unique<WindowSkin>(
      this,
      SkinSurfaces{central_, title_->surface(), Panel1, Panel1->picture(), Imagef4, Imagef4->displays(),
                   Panelext->header()},
      *ToolBar1);
  skin_->setProgramFolder(QCoreApplication::applicationDirPath());
  // The skin paints the tool strip's buttons and the fold panel's four keys.
  QList<QToolButton*> pictured = ToolBar1->buttons;
  for (QToolButton* key : {Paneldespliega->Despliega1, Paneldespliega->Despliega2, Paneldespliega->Despliega3,
                           Paneldespliega->SpeedButtonSI})
    pictured.append(key);
  skin_->setButtons(pictured);
  // The value-entry dialog wears the window's skin: the keypad's picture
  // `Imagef0` as the window paints it, or the window's background when the
  // skin has no picture. The dialog tiles what it gets.
  if (auto* qt = dynamic_cast<widgets::QtServices*>(&services_)) {
    qt->setValueBackground([this](QSize size) {
      frame::SkinSurface* skin = Panel1->picture();
      if (skin->isHidden() || !skin->hasPicture()) skin = central_;
      // The picture is no larger than the skin surface and never smaller than 1×1. For example, a
      // 300×200 surface and a 400×100 dialog give a 300×100 picture.
      const QSize drawn = skin->size().boundedTo(size).expandedTo(QSize(1, 1));
      QPixmap picture(drawn);
      // Filled with the window colour before rendering, so any area the render leaves bare has a
      // defined colour.
      picture.fill(palette().color(QPalette::Window));
      skin->render(&picture, QPoint(), QRegion(QRect(QPoint(), drawn)), QWidget::DrawWindowBackground);
      return picture;
    });
  }

  keys_ = new KeyPreview(this, calc_);
  keys_->run = [this](KeyCommand command) { return runKey(command); };
  keys_->keypadShown = [this] { return Panel1->isVisible(); };
  keys_->onFault = [this] {
    render();
    services_.message("Error en expresión");
  };
  // An application-wide filter, so typed keys reach the calculator from any widget. The destructor
  // removes it.
  qApp->installEventFilter(keys_);
  PopupMenu1 = Imagef4->buildDisplayMenu(*ToolBar1, *currency_);
  connectMenus();
  // The exchange-rate box is handled by the key preview as a numeric box; false is passed for
  // keepsDot.
  registerNumericBox(currency_->Cajacambio->cambio, false);

  // The surfaces a left press drags the window by.
  for (QWidget* surface : std::initializer_list<QWidget*>{title_, title_->surface(), Estado, ToolBar1, Imagef4,
                                                           Imagef4->displays(), Imagef4->pantae(), Imagef4->pantap(),
                                                           side_->memobox(), side_->groupDecimales()}) {
    // A left press on any of these surfaces starts a window drag.
    addDragSurface(surface);
  }
  // The currency display ends a drag through the window, which owns the drag state.
  currency_->endDrag = [this] { endDrag(); };

  frame::WidthGrip grip;
  grip.fromPressPoint = true;
  grip.minimumWidth = kMinimumDraggedWidth;
  // Releasing the handle with the width under kMinimumDraggedWidth switches back to the extended
  // view, and so does a double click on the handle.
  grip.released = [this] {
    if (width() < kMinimumDraggedWidth) views_->Extendida1Click();
  };
  grip.doubleClicked = [this] { views_->Extendida1Click(); };
  setWidthGrip(Panelext->widthHandle(), grip);


  // Keypad presses go through runKey, so they share the menu's guarded dispatch.
  Panel1->onCommand = [this](KeyCommand command) { runKey(command); };
  offerKeyInformation(Panel1);
  offerKeyInformation(side_);
  // Any key press also ends a drag and gives focus to the active display; see nume7MouseDown.
  Panel1->onKeyDown = [this] { nume7MouseDown(); };
  connectMemories();
  side_->onRounding = [this](int decimales, bool requeridos) { redondeo4Click(decimales, requeridos); };

  // The window's style sheet once every part is in place: set first, each
  // part added below it would have its whole style worked out again as it
  // joins the window, which was most of the window's construction.
  central_->setStyleSheet(numiraStyleSheet());

  // From here on, every calculator change repaints the whole window.
  calc_.onChanged = [this] { render(); };
  render();
  // The initial state, in order: the default skin with an empty name, large display font,
  // transparency index 0, the first page tab and the standard view.
  skin_->FondoClick(QString());
  setDisplayFont(DisplayFont::Large);
  skin_->Transparente1Click(0);
  Panelext->tabBar()->setCurrentIndex(0);
  views_->Estandard1Click();
  // Names the controls for screen readers once they all exist.
  widgets::nameForScreenReaders(this);
}

TForm1::~TForm1() {
  // Cleared so a calculator change after destruction never calls render on the destroyed window.
  calc_.onChanged = nullptr;
  qApp->removeEventFilter(keys_);
}

void TForm1::buildTitleStrip() {
  frame::TitleStripLook look;
  look.height = kTitleHeight;
  look.surfaceName = QStringLiteral("Imagetitulo2");
  look.margins = QMargins(0, 0, 3, 0);
  look.spacing = 1;
  // The title strip is built before connectMenus and the drag loop, which use title_ and Estado.
  title_ = new frame::TitleStrip(QStringLiteral("Paneltitulo"), look, central_);
  title_->surface()->setColour(QColor(0x27, 0x37, 0x4d));
  Estado = title_->status();

  struct ViewButton {
    const char* name;
    const char* hint;
    widgets::Glyph glyph;
    View view;
  };
  const ViewButton buttons[] = {
      {"bestd", "Estándar", widgets::Glyph::Standard, View::Standard},
      {"bextd", "Extendida", widgets::Glyph::Extended, View::Extended},
      {"bcomp", "Compacta", widgets::Glyph::Compact, View::Compact},
      {"Bmini", "Iconizada", widgets::Glyph::Iconized, View::Iconized},
  };
  // The alarm indicator: shown while a countdown is armed; its key asks
  // whether to disarm.
  Indialarma = new QWidget(title_);
  Indialarma->setObjectName(QStringLiteral("Indialarma"));
  Indialarma->setProperty("tag", 0);
  auto* indicator = new QHBoxLayout(Indialarma);
  indicator->setContentsMargins(0, 0, 4, 0);
  alarma1 = new QToolButton(Indialarma);
  alarma1->setObjectName(QStringLiteral("alarma1"));
  alarma1->setProperty("tag", 0);
  alarma1->setToolTip(QStringLiteral("Desactivar alarma"));
  alarma1->setIcon(widgets::glyphIcon(widgets::Glyph::Alarm, QColor(0xff, 0xc8, 0x57)));
  alarma1->setAutoRaise(true);
  alarma1->setFixedSize(22, 20);
  indicator->addWidget(alarma1);
  // Hidden until the chrono binding's showIndicator callback shows it while a countdown is armed.
  Indialarma->hide();
  title_->addWidget(Indialarma);
  // The key hands the disarm question to the chrono page.
  connect(alarma1, &QToolButton::clicked, this, [this] { Panelext->crono()->alarma1Click(); });

  viewButtons_ = new QButtonGroup(this);
  viewButtons_->setExclusive(true);
  const QColor light(0xe9, 0xee, 0xf5);
  for (const ViewButton& def : buttons) {
    QToolButton* button = title_->addButton(QString::fromLatin1(def.name), QString::fromUtf8(def.hint),
                                            widgets::glyphIcon(def.glyph, light), QSize(22, 20));
    button->setCheckable(true);
    // The button's id is the View value, so the group's checked id maps straight back to a view.
    viewButtons_->addButton(button, static_cast<int>(def.view));
    const View view = def.view;
    // view is captured by value because def goes out of scope after each pass of the loop.
    connect(button, &QToolButton::clicked, this, [this, view] { setView(view); });
  }
  title_->addSpacing(6);
  QToolButton* minimizabutton = title_->addButton(QStringLiteral("minimizabutton"), QStringLiteral("Minimizar"),
                                                  widgets::glyphIcon(widgets::Glyph::Minimize, light), QSize(24, 20));
  connect(minimizabutton, &QToolButton::clicked, this, [this] { views_->Minimizada1Click(); });
  QToolButton* salir2 = title_->addButton(QStringLiteral("salir2"), QStringLiteral("Salir"),
                                          widgets::glyphIcon(widgets::Glyph::Close, light), QSize(24, 20));
  connect(salir2, &QToolButton::clicked, this, [this] { salirclic(); });
  title_->setFixedHeight(kTitleHeight);
}

void TForm1::connectMenus() {
  ToolStrip* m = ToolBar1;
  connect(m->estandard1, &QAction::triggered, this, [this] { views_->Estandard1Click(); });
  connect(m->extendida1, &QAction::triggered, this, [this] { views_->Extendida1Click(); });
  connect(m->compacta1, &QAction::triggered, this, [this] { views_->Compacta1Click(); });
  connect(m->minimizada1, &QAction::triggered, this, [this] { views_->Minimizada1Click(); });
  connect(m->Saliraction, &QAction::triggered, this, [this] { salirclic(); });
  // The launcher's entries, the support page and the about notice.
  for (auto it = m->launchActions.constBegin(); it != m->launchActions.constEnd(); ++it) {
    const LaunchTarget target = it.value();
    // Each launcher action carries its target, copied into the handler, and onLaunch may be unset.
    connect(it.key(), &QAction::triggered, this, [this, target] {
      guarded("geometriaejecutaClick", [this, target] {
        if (onLaunch) onLaunch(target);
      });
    });
  }
  for (QAction* entry : {m->config1, m->instrucciones1, m->Controles1, m->Funciones1, m->Inforfiguras}) {
    // Each of these entries passes its own object name to onConfig, which tells it which page to
    // open.
    connect(entry, &QAction::triggered, this, [this, entry] {
      guarded("config1Click", [this, entry] {
        if (onConfig) onConfig(entry->objectName());
      });
    });
  }
  connect(m->Soporteweb1, &QAction::triggered, this, [this] {
    guarded("Soporteweb1Click", [this] {
      if (onSupport) onSupport();
    });
  });
  connect(m->Acercade1, &QAction::triggered, this, [this] {
    guarded("Acercade1Click", [this] {
      if (onAbout) onAbout();
    });
  });
  // Copy and paste act as the memory store and recall keys.
  connect(m->Copiaraction, &QAction::triggered, this, [this] { runKey({KeyAction::MemoryStore}); });
  connect(m->Pegaraction, &QAction::triggered, this, [this] { runKey({KeyAction::MemoryRecall}); });
  connect(m->Siemprevisible2, &QAction::triggered, this, [this] { Siemprevisible2Click(); });
  connect(m->Fuentegrande1, &QAction::triggered, this, [this] { setDisplayFont(DisplayFont::Large); });
  connect(m->Fuentemediana1, &QAction::triggered, this, [this] { setDisplayFont(DisplayFont::Medium); });
  connect(m->Fuentepequea1, &QAction::triggered, this, [this] { setDisplayFont(DisplayFont::Small); });
  connect(m->skinGroup, &QActionGroup::triggered, this, [this](QAction* entry) {
    // The skin receives the window's current onSkinChosen and chooseFile just before each choice,
    // so values set after construction are the ones used.
    skin_->onSkinChosen = onSkinChosen;
    skin_->chooseFile = chooseFile;
    guarded("Fondo1Click", [this, entry] { skin_->Fondo1Click(entry); });
  });
  connect(m->transparencyGroup, &QActionGroup::triggered, this,
          [this](QAction* entry) { skin_->Transparente1Click(entry->data().toInt()); });
  for (QAction* language : m->languageEntries) {
    connect(language, &QAction::triggered, this, [this, language] {
      guarded("Idiomaclick", [&] {
        // The language code is stored in the entry's data.
        if (onLanguageChosen) onLanguageChosen(language->data().toString());
      });
    });
  }
  connect(m->Otro1, &QAction::triggered, this, [this] {
    // With no chooser set, file stays empty and the handler returns as though cancelled.
    const QString file = chooseFile ? chooseFile(QStringLiteral("Cargar otro..."),
                                                 skin_->programFolder() + QStringLiteral("langs"),
                                                 QStringLiteral("Módulo idioma|*.lng"))
                                    : QString();
    if (file.isEmpty()) return;  // cancelled
    guarded("Otro1Click", [&] {
      if (onLanguageFileChosen) onLanguageFileChosen(file);
    });
  });
  connect(m->Copialenguaje, &QAction::triggered, this, [this] {
    guarded("CopialenguajeClick", [&] {
      if (onExportLanguage) onExportLanguage();
    });
  });
  for (auto it = m->sectionTabs.cbegin(); it != m->sectionTabs.cend(); ++it) {
    QAbstractButton* button = it.key();
    // Each section tab button goes to the views, which use the button to choose the section.
    connect(button, &QAbstractButton::clicked, this, [this, button] { views_->botonesClick(button); });
  }
  FoldPanel* fold = Paneldespliega;
  connect(fold->Despliega1, &QToolButton::clicked, this, [this] { views_->Despliega1Click(); });
  connect(fold->Despliega2, &QToolButton::clicked, this, [this] { views_->Despliega2Click(); });
  connect(fold->Despliega3, &QToolButton::clicked, this, [this] { views_->Despliega3Click(); });
  connect(fold->SpeedButtonSI, &QToolButton::clicked, this, [this] { views_->SpeedButtonSIClick(); });
  // The SI key on the tabcu page opens the same SI page as the fold panel's key.
  Panelext->tabcu()->onSpeedButtonSI = [this] { views_->SpeedButtonSIClick(); };
}

std::vector<LanguageHook> TForm1::languageHooks() {
  // The single hook returned here runs when a language file is applied. It updates Qt's own
  // translations, the checked language entry, notice and model texts, page captions and the SI
  // unit names. It ends with render and the screen-reader names, so the displays and accessible
  // names pick up the new texts.
  return {[this](const base::IniFile& file, const QString& code) {
    // Qt's own dialogs and key names speak the language too.
    widgets::useQtTranslations(code);
    for (QAction* entry : ToolBar1->languageEntries) {
      // Only the entry whose code matches, ignoring case, is left checked.
      entry->setChecked(entry->data().toString().compare(code, Qt::CaseInsensitive) == 0);
    }
    const NoticeTexts notice = noticeTexts(this, file);
    services_.setNoticeTexts(notice.title.toStdString(), notice.button.toStdString());
    services_.setValueTexts(notice.valueCaption.toStdString(), notice.button.toStdString());
    const ModelTexts model = modelTexts(file);
    calc_.setModeTexts(model.modo.toStdString(), model.modoCalc.toStdString());
    side_->setCompleteItem(model.completo);
    Panelext->tabcu()->setTexts(magnitudeTexts(file));
    for (auto* bar : findChildren<widgets::TabBar*>()) bar->refreshCaptions();
    ToolBar1->fitMenuBar();
    // Texts the calculator writes itself follow the translated controls:
    // the rounding status names the decimals group, the clear key's hint
    // opens the expression line after C.
    calc_.setGroupDecimalesCaption(side_->groupDecimales()->title().toStdString());
    // Skipped when the keypad has no key named "cancelar".
    if (QAbstractButton* clear = Panel1->key("cancelar")) calc_.setCancelarHint(clear->toolTip().toStdString());
    passTextsToCalculator(code);
    // The SI rows' unit names, built from the language's unit words.
    std::array<std::vector<std::string>, 5> siNames;
    const std::array<QStringList, 5> lists = siMultipleLists(siWords(file));
    for (std::size_t k = 0; k < lists.size(); ++k) {
      // The five SI word lists are copied row by row into std::string vectors for the SI page.
      for (const QString& name : lists[k]) siNames[k].push_back(name.toStdString());
    }
    Panelext->tabsi()->setNames(siNames);
    for (Page* page : Panelext->pages()) page->languageApplied(file);
    // The keys' information entry asks in the words of the help entry.
    if (auto* popupayuda = findChild<QAction*>(QStringLiteral("popupayuda"))) {
      // For example, a help entry reading "Instrucciones" turns this entry into "¿Instrucciones?".
      popupayuda->setText(QString::fromUtf8("¿") + ToolBar1->instrucciones1->text() + u'?');
    }
    render();
    widgets::nameForScreenReaders(this);
  }};
}

void TForm1::setExchangeTable(table::Table& cambios) { currency_->setTable(cambios); }

CientificaPage& TForm1::cientifica() const { return *Panelext->cientifica(); }

TabcuPage& TForm1::tabcu() const { return *Panelext->tabcu(); }

ConversorPage& TForm1::conversor() const { return *Panelext->conversor(); }

OfimaticaPage& TForm1::ofimatica() const { return *Panelext->ofimatica(); }
TabSIPage& TForm1::tabsi() const { return *Panelext->tabsi(); }

void TForm1::registerNumericBox(QWidget* box, bool keepsDot) { keys_->registerNumericBox(box, keepsDot); }

void TForm1::buildAllPages() { Panelext->buildAllPages(); }

void TForm1::savePlanner() { Panelext->fechas()->saveOnExit(); }

bool TForm1::savePlannerNow(QString* why) { return Panelext->fechas()->saveNow(why); }

TabcronoPage& TForm1::crono() const { return *Panelext->crono(); }

void TForm1::setUserFolder(const QString& folder) {
  userFolder_ = folder;
  organizerBinding_.folder = folder;
}

void TForm1::setOrganizerData(organizer::DataModule1& data) { organizerBinding_.data = &data; }

ConfigPanel* TForm1::configPanel() const { return Panelext->configPanel(); }

// Looks for actions first, then buttons, then any widget, and a plain widget can only supply a
// hint. When nothing matches it returns an empty string, which the organizer binding replaces with
// its fallback.
QString TForm1::controlText(const QString& name, bool hint) const {
  if (const auto* action = findChild<QAction*>(name)) return hint ? action->toolTip() : action->text();
  if (const auto* button = findChild<QAbstractButton*>(name)) return hint ? button->toolTip() : button->text();
  if (const auto* widget = findChild<QWidget*>(name); widget != nullptr && hint) return widget->toolTip();
  return {};
}

// The keys' pop-up menu `PopupInfor`: its entry opens the help of the key it
// was opened on.
void TForm1::offerKeyInformation(QWidget* keys) {
  // The menu is created on the first call and shared by every key offered.
  if (PopupInfor == nullptr) {
    PopupInfor = new QMenu(this);
    PopupInfor->setObjectName(QStringLiteral("PopupInfor"));
    QAction* entry = PopupInfor->addAction(QString::fromUtf8("¿Información?"));
    entry->setObjectName(QStringLiteral("popupayuda"));
    connect(entry, &QAction::triggered, this, [this] {
      guarded("popupayudaClick", [this] {
        if (onConfig && !informedKey_.isEmpty()) onConfig(informedKey_);
      });
    });
  }
  for (QAbstractButton* key : keys->findChildren<QAbstractButton*>()) {
    // Unnamed keys are skipped, and so are keys already set to a custom context menu, so calling
    // this again on the same keys never connects a second handler.
    if (key->objectName().isEmpty() || key->contextMenuPolicy() == Qt::CustomContextMenu) continue;
    key->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(key, &QWidget::customContextMenuRequested, this, [this, key](const QPoint& at) {
      // The key's name is recorded so the menu entry knows which help to open.
      informedKey_ = key->objectName();
      PopupInfor->popup(key->mapToGlobal(at));
    });
  }
}

bool TForm1::configPanelOpen() const { return Panelext->configPanel()->isVisibleTo(Panelext); }

void TForm1::openConfigPanel() {
  // From another view the panel opens in the extended view, and closing it
  // returns to the standard one.
  if (checkedView() != View::Extended) {
    views_->Extendida1Click();
    // Recording view 1 makes closeConfigPanel return to the standard view.
    views_->setVistaactual(1);
  }
  Panelext->showConfig(true);
}

void TForm1::closeConfigPanel() {
  Panelext->showConfig(false);
  // Case 1 returns to the standard view: the keypad is unfolded when Despliega1 is checked and
  // then shown. Case 3 returns to the compact view, and any other value to the extended view.
  switch (views_->vistaactual()) {
    case 1:
      if (Paneldespliega->Despliega1->isChecked()) views_->Despliega1Click();
      Panel1->show();
      views_->Estandard1Click();
      break;
    case 3: views_->Compacta1Click(); break;
    default: views_->Extendida1Click(); break;
  }
}

void TForm1::popupLanguageMenu() { ToolBar1->Idioma1->popup(QCursor::pos()); }

void TForm1::widenForHelp() {
  const QScreen* screen = this->screen();
  if (screen == nullptr) return;
  // room runs from the window's left edge to the screen's right edge. With a right edge of 1919
  // and x at 800, room is 1120 and the window widens to min(1120, 1000), which is 1000.
  const int room = screen->availableGeometry().right() + 1 - x();
  if (width() < room) resize(std::min(room, 1000), height());
}

// A page built after start-up registers its numeric boxes and takes the
// language in use, and its tab bar the captions.
void TForm1::pageBuilt(Page* page) {
  for (const Page::NumericBox& number : page->numericBoxes()) registerNumericBox(number.box, number.keepsDot);
  // Only the scientific page's keys get the information menu.
  if (page == Panelext->cientifica()) offerKeyInformation(page);
  // A page built late takes the language in use here because it missed the earlier language pass.
  if (translatePage) translatePage(page);
  for (auto* bar : page->findChildren<widgets::TabBar*>()) bar->refreshCaptions();
  widgets::nameForScreenReaders(page);
}

void TForm1::guarded(const char* handler, const std::function<void()>& action) {
  // A step that stopped half-way: show what the model holds now.
  widgets::guarded(handler, action, [this] {
    render();
    services_.message("Error en expresión");
  });
}

// ---------------------------------------------------------------- keys

bool TForm1::runKey(KeyCommand command) {
  // used is set once and returned as it is.
  bool used = true;
  guarded("numeClick", [&] {
    switch (command.action) {
      // command.argument is cast to the enum each action expects, for example EntryKey for digits
      // or the operator's character.
      case KeyAction::Digit: calc_.numeClick(static_cast<calc::EntryKey>(command.argument)); break;
      case KeyAction::Triple0: calc_.numeClick(calc::EntryKey::Triple0); break;
      case KeyAction::Pi: calc_.numeClick(calc::EntryKey::Pi); break;
      case KeyAction::E: calc_.numeClick(calc::EntryKey::E); break;
      case KeyAction::Comma: calc_.numecomaClick(); break;
      case KeyAction::Backspace: calc_.cancelaentClick(); break;
      case KeyAction::Clear: calc_.inicia(); break;
      case KeyAction::Operator: calc_.operarClick(static_cast<char>(command.argument)); break;
      case KeyAction::OpenBracket: calc_.parente1Click(); break;
      case KeyAction::CloseBracket: calc_.Parente2Click(); break;
      case KeyAction::Standard: calc_.BotonesEstandar(static_cast<calc::StandardKey>(command.argument)); break;
      case KeyAction::MemoryStore: calc_.Copiar1Click(); break;
      case KeyAction::MemoryRecall: calc_.Pegar1Click(); break;
      case KeyAction::Ans: calc_.AnsClick(); break;
      case KeyAction::Combinatorics:
        calc_.factorialClick(static_cast<calc::CombinatoricsKey>(command.argument));
        break;
      case KeyAction::Scientific: calc_.cientifica(static_cast<calc::ScientificKey>(command.argument)); break;
      case KeyAction::Trig: calc_.trigonoClick(static_cast<calc::TrigKey>(command.argument)); break;
      case KeyAction::Constants:
      // These do nothing here.
      case KeyAction::Circle: break;  // toggles of the scientific page
      case KeyAction::FontLarge: setDisplayFont(DisplayFont::Large); break;
      case KeyAction::FontMedium: setDisplayFont(DisplayFont::Medium); break;
      case KeyAction::FontSmall: setDisplayFont(DisplayFont::Small); break;
      case KeyAction::ModeLocal: currency_->indipClick(); break;
      case KeyAction::ModeEuro: currency_->indieClick(); break;
      case KeyAction::ModeCalculator: currency_->calClick(); break;
      case KeyAction::ViewStandard: views_->Estandard1Click(); break;
      case KeyAction::ViewExtended: views_->Extendida1Click(); break;
      case KeyAction::ViewCompact: views_->Compacta1Click(); break;
      case KeyAction::ViewIconized: views_->Minimizada1Click(); break;
      case KeyAction::StayOnTop: Siemprevisible2Click(); break;
    }
  });
  return used;
}

void TForm1::nume7MouseDown() {
  endDrag();  // a key pressed ends any window drag
  // Painting first lets the active display show white before it takes focus.
  Imagef4->render();  // paints the active display white
  Imagef4->activeDisplay()->setFocus(Qt::MouseFocusReason);
}

void TForm1::redondeo4Click(int decimales, bool requeridos) {
  guarded("redondeo4Click", [&] {
    calc_.setDecimales(decimales, requeridos);
  });
  // Focus returns to Pantae after the rounding changes.
  Imagef4->pantae()->setFocus();
}

void TForm1::setDisplayFont(DisplayFont font) {
  // The font goes to the calculator first so render reads it back from the state.
  calc_.setFont(font);
  render();
}

// ---------------------------------------------------------------- events

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == central_ && event->type() == QEvent::Resize) {
    // Run guarded so a failed layout cannot end the resize.
    widgets::guarded("layoutWindow", [this] { views_->layoutWindow(); });
  }
  // Releasing the mouse on the status label ends any drag.
  if (watched == Estado && event->type() == QEvent::MouseButtonRelease) endDrag();  // EstadoClick
  return frame::FramelessWindow::eventFilter(watched, event);
}

void TForm1::showEvent(QShowEvent* event) {
  frame::FramelessWindow::showEvent(event);
  // Only a show the program asks for, not one from the window system, moves focus to the
  // expression line.
  if (!event->spontaneous()) Imagef4->labelinf()->setFocus();
}

void TForm1::closeEvent(QCloseEvent* event) {
  // Emitted inside a guard, so a failing handler does not stop the window from closing.
  widgets::guarded("FormClose", [this] { emit closing(); });
  frame::FramelessWindow::closeEvent(event);
}

void TForm1::salirclic() { close(); }

// ---------------------------------------------------------------- rendering

void TForm1::render() {
  // The status text comes from the model, so messages set through setStatus survive a repaint.
  Estado->setText(QString::fromStdString(calc_.state().Estado));
  // The font may have been made smaller by the calculator.
  QAction* fontEntry = calc_.state().font == DisplayFont::Large    ? ToolBar1->Fuentegrande1
                       : calc_.state().font == DisplayFont::Medium ? ToolBar1->Fuentemediana1
                                                           : ToolBar1->Fuentepequea1;
  // Checks the menu entry that matches the font the state reports, which may be smaller than the
  // one chosen.
  fontEntry->setChecked(true);
  Imagef4->render();
  currency_->render();
  side_->render();
  memories_->render();
  Panelext->cientifica()->render(calc_.state());
  // The keypad's decimal key shows the calculator's current separator.
  Panel1->setDecimalSeparator(QString::fromStdString(calc_.decimalSeparator()));
}

// ---------------------------------------------------------------- status line

void TForm1::setStatus(const QString& text) {
  // Stored in the calculator as well as on the label, so the next render shows the same text.
  calc_.setStatus(text.toStdString());
  Estado->setText(text);
}

// A control with a hint shows "Numira - " and the hint; leaving it brings
// back "Numira". Other messages of the status line stay until a hint
// replaces them.
void TForm1::showStatusHint(const QString& hint) {
  const QString title = QString::fromLatin1(kStatusTitle);
  // For example, the hint "Copiar" shows "Numira - Copiar". An empty hint restores "Numira" only
  // when the line still starts with "Numira - ", so other messages stay.
  if (!hint.isEmpty()) {
    setStatus(title + " - " + hint);
  } else if (Estado->text().startsWith(title + " - ")) {
    setStatus(title);
  }
}

// ---------------------------------------------------------------- skins and window

void TForm1::setProgramFolder(const QString& folder) { skin_->setProgramFolder(folder); }
void TForm1::applySkin(const QString& name) { skin_->FondoClick(name); }
QString TForm1::skinName() const { return skin_->skinName(); }
void TForm1::setTransparency(int index) { skin_->Transparente1Click(index); }
int TForm1::transparency() const { return skin_->transparency(); }

bool TForm1::stayOnTop() const { return views_->stayOnTop(); }

void TForm1::setStayOnTop(bool on) {
  // The views get the window's current check before each change.
  views_->stayOnTopAllowed = stayOnTopAllowed;
  // setStayOnTop on the views returns false when the change is refused, and a notice is shown.
  if (!views_->setStayOnTop(on)) services_.notice("Su sistema no permite esta función (unsuported)");
}

void TForm1::Siemprevisible2Click() {
  // Toggles from the current state reported by the views.
  widgets::guarded("Siemprevisible2Click", [this] { setStayOnTop(!stayOnTop()); });
}

// ---------------------------------------------------------------- views

void TForm1::setView(View view) { views_->setView(view); }
int TForm1::vistaactual() const { return views_->vistaactual(); }
View TForm1::checkedView() const { return views_->checkedView(); }

}  // namespace numira::shell
