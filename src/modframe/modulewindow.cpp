#include "modulewindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <functional>

#include "base/paths.h"
#include "frame/skinsurface.h"
#include "frame/titlestrip.h"
#include "widgets/glyphs.h"
#include "widgets/guard.h"
#include "modframe/calculatordialog.h"
#include "widgets/hintstyle.h"
#include "modframe/language.h"
#include "modframe/pagestyle.h"
#include "modframe/printview.h"
#include "modframe/translate.h"
#include "widgets/accessiblenames.h"
#include "widgets/numericedit.h"
#include "widgets/qttranslations.h"
#include "widgets/tabbar.h"
#include "widgets/updown.h"

namespace numira::modframe {

namespace {

const QColor kTitleDark(0x1d, 0x3f, 0x6e);
const QColor kTitleLight(0x4a, 0x78, 0xb0);

// The glyphs of the title-bar buttons, drawn in white on the title bar.
QIcon titleIcon(widgets::Glyph glyph) { return QIcon(widgets::drawGlyph(glyph, Qt::white)); }

// Every handler of the frame runs guarded; a fault leaves things as they
// were and is written to the diagnostic output.
void guarded(const char* handler, const std::function<void()>& work) { widgets::guarded(handler, work); }

// The modules' window: its background filled, snapped to the screen edges
// while dragged, hints taken from the nearest control that has one.
frame::FrameBehaviour moduleFrame() {
  frame::FrameBehaviour behaviour;
  behaviour.snapDistance = 10;
  behaviour.hintFromParents = true;
  behaviour.clearHintOnLeave = false;
  return behaviour;
}

}  // namespace

ModuleWindow::ModuleWindow(Module module, PageFactory pages, QString programFolder, base::Services& services,
                           PrintService& printer, QWidget* parent, QString settingsFolder, QString dataFolder)
    : frame::FramelessWindow(moduleFrame(), parent),
      module_(module),
      pages_(std::move(pages)),
      folder_(std::move(programFolder)),
      settingsFolder_(settingsFolder.isEmpty() ? folder_ : std::move(settingsFolder)),
      dataFolder_(std::move(dataFolder)),
      services_(services),
      printer_(printer),
      precision_(module) {
  if (!folder_.isEmpty() && !folder_.endsWith(u'/')) folder_ += u'/';
  const ModuleInfo& info = moduleInfo(module_);
  setObjectName(QStringLiteral("Form1"));
  setProperty("tag", 0);
  setWindowTitle(info.caption);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, panelColour());
  setPalette(palette);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(1, 1, 1, 1);
  layout->setSpacing(0);
  buildTitleBar();
  buildPages();

  if (info.widthGrip) {
    // The width grip may shrink the window below what the pages need; the
    // grip's rule then gives it its width back.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    setMinimumSize(0, 0);
  }
  // estadistica shows a table, its chart and its results at once: it
  // starts larger, within the screen's working area.
  QSize start(810, 600);
  if (module_ == Module::Estadistica) {
    start = QSize(900, 740);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
      start.setHeight(std::min(start.height(), screen->availableGeometry().height() - 40));
    start.setHeight(std::max(start.height(), 600));
  }
  resize(start);
  FormCreate();
}

ModuleWindow::~ModuleWindow() {
  // Hidden while the window is still whole: hiding moves the focus out of
  // the field that has it, and that field's handlers (the precision field's
  // "editing finished") must find the window alive, not half destroyed.
  hide();
}

void ModuleWindow::buildTitleBar() {
  const ModuleInfo& info = moduleInfo(module_);
  frame::TitleStripLook look;
  look.height = 30;
  look.surfaceName = QStringLiteral("Imagetitulo");
  look.buttonsName = QStringLiteral("Panelsistema");
  look.margins = QMargins(8, 0, 4, 0);
  look.spacing = 2;
  Paneltitulo_ = new frame::TitleStrip(QStringLiteral("Paneltitulo"), look, this);

  // The picture behind the title bar: "estado_a.bmp" when shipped, over a
  // drawn gradient.
  frame::SkinSurface* picture = Paneltitulo_->surface();
  picture->setToolTip(QStringLiteral("Arrastre el mouse para mover"));
  picture->setGradient(kTitleDark, kTitleLight);
  const QString file = base::findFileNoCase(folder_, QStringLiteral("estado_a.bmp"));
  if (!file.isEmpty()) picture->setPicture(QPixmap(file), true);

  Estado_ = Paneltitulo_->status();
  Estado_->setToolTip(QStringLiteral("Mover ventana"));
  Estado_->setCursor(kManoa);
  QPalette estadoPalette = Estado_->palette();
  estadoPalette.setColor(QPalette::WindowText, Qt::white);
  Estado_->setPalette(estadoPalette);
  Estado_->setMinimumWidth(40);
  addDragSurface(Estado_);

  if (info.hasPrecision) {
    deci1_ = new QComboBox;
    deci1_->setObjectName(QStringLiteral("deci1"));
    deci1_->setProperty("tag", 0);
    deci1_->setToolTip(QStringLiteral("Precisión"));
    deci1_->setEditable(true);
    deci1_->setInsertPolicy(QComboBox::NoInsert);
    deci1_->addItems(PrecisionSelector::items());
    deci1_->setCurrentIndex(static_cast<int>(PrecisionSelector::items().indexOf(info.precisionText)));
    deci1_->setFixedWidth(52);
    deci1_->setFocusPolicy(Qt::ClickFocus);
    connect(deci1_, &QComboBox::currentTextChanged, this, [this] { guarded("deci1Change", [this] { deci1Change(); }); });
    connect(deci1_->lineEdit(), &QLineEdit::editingFinished, this,
            [this] { guarded("deci1Exit", [this] { restoreTypedPrecision(); }); });
    Paneltitulo_->addWidget(deci1_);
    Paneltitulo_->addSpacing(6);
  }

  const TitleButtonsInfo& buttons = info.titleButtons;
  auto add = [this](const QString& name, const QString& hint, widgets::Glyph glyph) {
    QToolButton* button = Paneltitulo_->addButton(name, hint, titleIcon(glyph), QSize(26, 24), QSize(18, 18));
    button->setCursor(kDedo);
    return button;
  };
  QToolButton* print = add(buttons.printName, buttons.printHint, widgets::Glyph::Print);
  connect(print, &QToolButton::clicked, this, [this] { guarded("impri1Click", [this] { impri1Click(); }); });
  if (buttons.calculator) {
    QToolButton* calculator =
        add(QStringLiteral("Calculator1"), QStringLiteral("Calculadora / Calculator"), widgets::Glyph::Calculator);
    connect(calculator, &QToolButton::clicked, this,
            [this] { guarded("Calculator1Click", [this] { Calculator1Click(); }); });
  }
  QToolButton* minimize = add(buttons.minimizeName, QStringLiteral("Minimizar"), widgets::Glyph::TitleMinimize);
  connect(minimize, &QToolButton::clicked, this, [this] { guarded("Minimizar", [this] { showMinimized(); }); });
  if (buttons.maximize) {
    Maximizar_ = add(QStringLiteral("Maximizar"), QStringLiteral("Maximizar / Restaurar"), widgets::Glyph::Maximize);
    connect(Maximizar_, &QToolButton::clicked, this, [this] { guarded("MaximizarClick", [this] { MaximizarClick(); }); });
  }
  QToolButton* exit = add(QStringLiteral("salir2"), buttons.exitHint, widgets::Glyph::TitleClose);
  connect(exit, &QToolButton::clicked, this, [this] { guarded("salir2Click", [this] { salir2Click(); }); });

  layout()->addWidget(Paneltitulo_);
}

// Each page control is a stack of pages under the tab bar that stands for
// its tabs; a page's caption is its window title.
void ModuleWindow::buildPages() {
  const ModuleInfo& info = moduleInfo(module_);
  auto* body = new QHBoxLayout;
  body->setContentsMargins(0, 0, 0, 0);
  body->setSpacing(0);
  QFrame* mainPanel = makePanel(this, QStringLiteral("Panel1"));
  mainPanel->setFrameShape(QFrame::NoFrame);
  Panel1_ = mainPanel;
  body->addWidget(Panel1_, 1);

  for (const PageControlInfo& control : info.pageControls) {
    QWidget* host = control.parentPage.isEmpty() ? Panel1_ : page(control.parentPage);
    if (host == nullptr) continue;
    auto* bar = new widgets::TabBar(host);
    bar->setObjectName(control.tabBar);
    bar->setProperty("tag", 0);
    auto* pages = new QStackedWidget(host);
    pages->setObjectName(control.name);
    pages->setProperty("tag", 0);
    for (const PageInfo& p : control.pages) {
      auto* sheet = new QWidget(pages);
      sheet->setObjectName(p.name);
      sheet->setProperty("tag", p.tag);
      sheet->setProperty("kind", QStringLiteral("tabsheet"));
      sheet->setWindowTitle(p.caption);
      sheet->setAutoFillBackground(true);
      QPalette palette = sheet->palette();
      palette.setColor(QPalette::Window, pageColour());
      sheet->setPalette(palette);
      auto* sheetLayout = new QVBoxLayout(sheet);
      sheetLayout->setContentsMargins(6, 6, 6, 6);
      sheetLayout->setSpacing(4);
      pages->addWidget(sheet);
    }
    connect(pages, &QStackedWidget::currentChanged, this, [this, pages](int index) {
      guarded("pageShown", [this, pages, index] {
        QWidget* shown = pages->widget(index);
        if (shown == nullptr) return;
        buildShownPages();
        emit pageShown(shown->objectName());
      });
    });
    if (host->layout() == nullptr) new QVBoxLayout(host);
    auto* hostLayout = static_cast<QBoxLayout*>(host->layout());
    hostLayout->setContentsMargins(control.parentPage.isEmpty() ? 4 : 6, 4, 4, 4);
    hostLayout->setSpacing(0);
    hostLayout->addWidget(bar);
    hostLayout->addWidget(pages, 1);
  }

  if (info.widthGrip) {
    // The width grip at the right edge of the main panel.
    Image5_ = new QLabel(this);
    Image5_->setObjectName(QStringLiteral("Image5"));
    Image5_->setProperty("tag", 0);
    Image5_->setProperty("kind", QStringLiteral("image"));
    Image5_->setToolTip(QStringLiteral("Ampliar ancho"));
    Image5_->setFixedWidth(7);
    Image5_->setCursor(Qt::SizeHorCursor);
    Image5_->setAutoFillBackground(true);
    QPalette palette = Image5_->palette();
    palette.setColor(QPalette::Window, kTitleLight.lighter(150));
    Image5_->setPalette(palette);
    body->addWidget(Image5_);
    frame::WidthGrip grip;
    grip.fromPressPoint = false;
    grip.minimumWidth = 1;
    grip.released = [this] { resize(widthAfterDrag(width()), height()); };
    setWidthGrip(Image5_, grip);
  }
  static_cast<QBoxLayout*>(layout())->addLayout(body, 1);
}

// Window creation: hints, language, title and tab bars, in the order of
// each module; then the pages shown at start are built.
void ModuleWindow::FormCreate() {
  const ModuleInfo& info = moduleInfo(module_);
  if (info.firstHintPass) applyFirstHintPass(this);
  language_ = loadModuleLanguage(folder_, module_, settingsFolder_);
  const base::IniFile& file = language_;
  // Qt's own dialogs (the printer dialog, message boxes) speak the suite's language.
  widgets::useQtTranslations(languageCode(settingsFolder_));
  if (info.titleFirst) {
    titulo_ = modframe::moduleTitle(module_, file);
    applyPageCaptions(this, module_, file);
    applyTranslationPass(this, module_, file);
  } else {
    applyTranslationPass(this, module_, file);
    applyPageCaptions(this, module_, file);
    titulo_ = modframe::moduleTitle(module_, file);
  }

  for (const PageControlInfo& control : info.pageControls) {
    widgets::TabBar* bar = tabBar(control.tabBar);
    QStackedWidget* pages = pageControl(control.name);
    if (bar == nullptr || pages == nullptr) continue;
    bar->mirror(pages);
    pages->setCurrentIndex(0);
    bar->setCurrentIndex(0);
    bar->setFixedHeight(control.parentPage.isEmpty() ? 24 : 21);
    bar->refreshCaptions();
  }

  applyNamePass(this, module_, file);
  translateFrame();
  if (pages_.create()) (*pages_.create())(*this);
  buildShownPages();
  DisplayHint({});
}

// The frame's own texts: the hints of the title bar and of the width grip,
// the notice of the status label, the window title.
void ModuleWindow::translateFrame() {
  QList<QWidget*> controls = Paneltitulo_->findChildren<QWidget*>();
  if (Image5_ != nullptr) controls.append(Image5_);
  for (QWidget* control : controls) {
    if (control->objectName().isEmpty() || control->toolTip().isEmpty()) continue;
    control->setToolTip(frameText(language_, control->objectName(), control->toolTip()));
  }
  aviso_ = frameText(language_, QStringLiteral("aviso"), statusNotice());
  setWindowTitle(titulo_);
  widgets::nameForScreenReaders(this);
}

QStackedWidget* ModuleWindow::pageControl(const QString& name) const { return findChild<QStackedWidget*>(name); }
widgets::TabBar* ModuleWindow::tabBar(const QString& name) const { return findChild<widgets::TabBar*>(name); }

QWidget* ModuleWindow::page(const QString& name) const {
  for (QStackedWidget* pages : findChildren<QStackedWidget*>()) {
    for (int i = 0; i < pages->count(); ++i) {
      if (pages->widget(i)->objectName() == name) return pages->widget(i);
    }
  }
  return nullptr;
}

const PageControlInfo* ModuleWindow::controlOf(const QWidget* sheet) const {
  const QWidget* pages = sheet->parentWidget();
  if (pages == nullptr) return nullptr;
  for (const PageControlInfo& control : moduleInfo(module_).pageControls) {
    if (control.name == pages->objectName()) return &control;
  }
  return nullptr;
}

QWidget* ModuleWindow::holderOf(const QWidget* sheet) const {
  const PageControlInfo* control = controlOf(sheet);
  return control == nullptr || control->parentPage.isEmpty() ? nullptr : page(control->parentPage);
}

bool ModuleWindow::isShown(const QWidget* sheet) const {
  for (const QWidget* s = sheet; s != nullptr; s = holderOf(s)) {
    const auto* pages = qobject_cast<const QStackedWidget*>(s->parentWidget());
    if (pages == nullptr || pages->currentWidget() != s) return false;
  }
  return true;
}

QWidget* ModuleWindow::showPage(const QString& name) {
  QWidget* sheet = page(name);
  if (sheet == nullptr) return nullptr;
  // From the page outwards: the sub-page is current before its holder is
  // shown, so no other sub-page is built on the way.
  for (QWidget* s = sheet; s != nullptr; s = holderOf(s)) {
    if (auto* pages = qobject_cast<QStackedWidget*>(s->parentWidget())) pages->setCurrentWidget(s);
  }
  buildShownPages();
  return sheet;
}

// Page controls are described holders first, so a page is built before the
// sub-pages it holds.
void ModuleWindow::buildShownPages() {
  for (const PageControlInfo& control : moduleInfo(module_).pageControls) {
    QStackedWidget* pages = pageControl(control.name);
    if (pages == nullptr) continue;
    QWidget* sheet = pages->currentWidget();
    if (sheet != nullptr && isShown(sheet)) buildPage(sheet);
  }
}

void ModuleWindow::buildPage(QWidget* sheet) {
  const QString name = sheet->objectName();
  if (built_.contains(name)) return;
  // Marked first: a page that shows another page while it is built is
  // never built twice.
  built_.insert(name);
  const PageFactory::Builder* build = pages_.builder(name);
  if (build == nullptr) return;
  (*build)(sheet, *this);
  pageBuilt(sheet);
}

// What creation does to the window's controls, done to a page built later:
// the first hint pass and the translation, the result fields, the
// precision in force and the hint of the up-down arrows. A page is built
// before the sub-pages it holds, so the passes meet only its new controls
// and the empty sheets of its sub-pages, whose captions read the same again.
void ModuleWindow::pageBuilt(QWidget* page) {
  const ModuleInfo& info = moduleInfo(module_);
  if (info.firstHintPass) applyFirstHintPass(page);
  applyTranslationPass(page, module_, language_);
  applyNamePass(page, module_, language_);
  if (info.resultFieldsSwitch) {
    for (widgets::NumericEdit* edit : page->findChildren<widgets::NumericEdit*>()) {
      if (edit->tag() == 1) registerResultEdit(edit);
    }
  }
  if (precisionApplied_) applyPrecision(page, *precisionApplied_);
  // Before the first show the window gives every arrow its hint itself.
  if (centred_) applyUpDownHint(page);
  widgets::nameForScreenReaders(page);
}

QString ModuleWindow::text(const QString& key, const QString& builtIn) const {
  return language_.value(textsSection(module_), key, builtIn);
}

void ModuleWindow::closeEvent(QCloseEvent* event) {
  guarded("FormClose", [this] { emit closing(); });
  frame::FramelessWindow::closeEvent(event);
}

void ModuleWindow::DisplayHint(const QString& hint) {
  if (Estado_ != nullptr) Estado_->setText(statusText(titulo_, hint, aviso_));
}

void ModuleWindow::deci1Change() {
  if (deci1_ == nullptr) return;
  const QString text = deci1_->currentText();
  const std::optional<PrecisionChange> change = precision_.change(text, deci1_->findText(text.trimmed()));
  if (!change) return;  // refused: the last valid precision stays in force
  precisionApplied_ = *change;
  applyPrecision(this, *change);
  emit precisionChanged(change->decimals);
}

void ModuleWindow::applyPrecision(QWidget* root, const PrecisionChange& change) {
  const bool tagZeroOnly = moduleInfo(module_).precisionTarget == PrecisionTarget::TagZeroOrScientific;
  for (widgets::NumericEdit* edit : root->findChildren<widgets::NumericEdit*>()) {
    if (tagZeroOnly) {
      if (edit->tag() != 0) continue;
      if (change.scientific) {
        if (edit->displayFormat() != widgets::DisplayFormat::Scientific)
          edit->setProperty("formatBeforeScientific", static_cast<int>(edit->displayFormat()));
        edit->setDisplayFormat(widgets::DisplayFormat::Scientific);
        continue;
      }
      const QVariant before = edit->property("formatBeforeScientific");
      if (before.isValid()) {
        edit->setDisplayFormat(static_cast<widgets::DisplayFormat>(before.toInt()));
        edit->setProperty("formatBeforeScientific", QVariant());
      }
    }
    edit->setDecimals(change.decimals);
  }
}

// Leaving a typed precision that was refused puts the last valid one back.
void ModuleWindow::restoreTypedPrecision() {
  if (deci1_ == nullptr || deci1_->currentText().trimmed() == precision_.lastValidText()) return;
  const QSignalBlocker blocker(deci1_);
  const int index = deci1_->findText(precision_.lastValidText());
  if (index >= 0) deci1_->setCurrentIndex(index);
  deci1_->setEditText(precision_.lastValidText());
  services_.beep();
}

void ModuleWindow::registerResultEdit(widgets::NumericEdit* edit) {
  if (edit == nullptr || edit->property("suma1Change").toBool()) return;
  edit->setProperty("suma1Change", true);
  connect(edit, &widgets::NumericEdit::changed, this, [this, edit] { guarded("suma1Change", [this, edit] { suma1Change(edit); }); });
  suma1Change(edit);
}

void ModuleWindow::suma1Change(widgets::NumericEdit* edit) {
  if (edit == nullptr || edit->holdsFreeText()) return;
  edit->setDisplayFormat(showsScientific(edit->value()) ? widgets::DisplayFormat::Scientific
                                                        : widgets::DisplayFormat::Fixed);
}

void ModuleWindow::impri1Click() {
  const PrintViewInfo& view = moduleInfo(module_).printView;
  QList<QWidget*> whiten;
  QList<QWidget*> hide;
  if (view.whitenWindowAndPanels) {
    whiten.append(this);
    for (QFrame* f : findChildren<QFrame*>()) {
      if (f->property("kind").toString() == QLatin1String("panel") && f->property("tag").toInt() == 0) whiten.append(f);
    }
  }
  for (const QString& name : view.whiten) {
    if (auto* w = findChild<QWidget*>(name)) whiten.append(w);
  }
  for (const QString& name : view.hide) {
    if (auto* w = findChild<QWidget*>(name)) hide.append(w);
  }
  PrintViewState state(whiten, hide);
  repaint();
  const QString question = frameText(language_, QStringLiteral("imprimir"), QStringLiteral("¿Imprimir esta vista?"));
  if (services_.askYesNo(question.toStdString())) printer_.printImage(this, grab().toImage());
  state.restore();
}

void ModuleWindow::MaximizarClick() {
  if (isMaximized()) showNormal();
  else showMaximized();
  updateMaximizeIcon();
}

void ModuleWindow::updateMaximizeIcon() {
  if (Maximizar_ != nullptr) Maximizar_->setIcon(titleIcon(isMaximized() ? widgets::Glyph::Restore : widgets::Glyph::Maximize));
}

void ModuleWindow::salir2Click() { close(); }

void ModuleWindow::Calculator1Click() {
  CalculatorDialog dialog(services_, this);
  dialog.exec();
}

void ModuleWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  guarded("showEvent", [this] {
    if (!centred_) {
      centred_ = true;
      if (QScreen* s = screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(s->availableGeometry().center());
        move(frame.topLeft());
      }
    }
    applyUpDownHint(this);
    widgets::nameForScreenReaders(this);
  });
}

void ModuleWindow::applyUpDownHint(QWidget* root) {
  const QString& builtIn = moduleInfo(module_).upDownHint;
  if (builtIn.isEmpty()) return;
  const QString upDownHint = frameText(language_, QStringLiteral("incremento"), builtIn);
  for (widgets::UpDown* arrows : root->findChildren<widgets::UpDown*>()) arrows->setToolTip(upDownHint);
}

void ModuleWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) guarded("changeEvent", [this] { updateMaximizeIcon(); });
}

}  // namespace numira::modframe
