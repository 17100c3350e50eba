#include "modulewindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QToolTip>
#include <QUrl>
#include <QVBoxLayout>
#include <exception>
#include <functional>

#include "base/paths.h"
#include "frame/skinsurface.h"
#include "frame/titlestrip.h"
#include "widgets/guard.h"
#include "modframe/calculatordialog.h"
#include "widgets/hintstyle.h"
#include "modframe/language.h"
#include "modframe/printview.h"
#include "modframe/translate.h"
#include "widgets/numericedit.h"
#include "widgets/tabbar.h"
#include "widgets/updown.h"

namespace numira::modframe {

namespace {

// Application cursors 1 ("dedo") and 2 ("Manoa").
constexpr Qt::CursorShape kDedo = Qt::PointingHandCursor;
constexpr Qt::CursorShape kManoa = Qt::OpenHandCursor;

const QColor kTitleDark(0x1d, 0x3f, 0x6e);
const QColor kTitleLight(0x4a, 0x78, 0xb0);
const QColor kPanelColour(0xe6, 0xec, 0xf4);
const QColor kPageColour(0xf6, 0xf8, 0xfb);
const QColor kScrollBoxColour(0xd7, 0xd7, 0xd7);  // 14145495 in the form

// The glyphs of the title-bar buttons, drawn in white on the title bar.
QIcon titleIcon(const QString& what) {
  QPixmap pixmap(18, 18);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  if (what == QLatin1String("close")) {
    p.drawLine(QPointF(4.5, 4.5), QPointF(13.5, 13.5));
    p.drawLine(QPointF(13.5, 4.5), QPointF(4.5, 13.5));
  } else if (what == QLatin1String("max")) {
    p.drawRect(QRectF(4, 4, 10, 10));
    p.drawLine(QPointF(4, 5.5), QPointF(14, 5.5));
  } else if (what == QLatin1String("restore")) {
    p.drawRect(QRectF(3.5, 6.5, 8, 8));
    p.drawPolyline(QPolygonF({QPointF(6.5, 6.5), QPointF(6.5, 3.5), QPointF(14.5, 3.5), QPointF(14.5, 11.5),
                              QPointF(11.5, 11.5)}));
  } else if (what == QLatin1String("min")) {
    p.drawLine(QPointF(4, 13), QPointF(14, 13));
  } else if (what == QLatin1String("print")) {
    p.drawRect(QRectF(5.5, 2.5, 7, 4));
    p.drawRoundedRect(QRectF(2.5, 6.5, 13, 6), 1.5, 1.5);
    p.drawRect(QRectF(5.5, 10.5, 7, 5));
  } else if (what == QLatin1String("calc")) {
    p.drawRoundedRect(QRectF(4, 2.5, 10, 13), 1.5, 1.5);
    p.drawRect(QRectF(6, 4.5, 6, 3));
    for (int r = 0; r < 2; ++r)
      for (int c = 0; c < 3; ++c) p.drawPoint(QPointF(6.3 + c * 2.7, 10 + r * 3));
  }
  return QIcon(pixmap);
}

QFrame* panel(QWidget* parent, const QString& name, int tag = 0) {
  auto* f = new QFrame(parent);
  f->setObjectName(name);
  f->setProperty("tag", tag);
  f->setProperty("kind", QStringLiteral("panel"));
  f->setFrameShape(QFrame::StyledPanel);
  f->setFrameShadow(QFrame::Sunken);
  f->setAutoFillBackground(true);
  QPalette palette = f->palette();
  palette.setColor(QPalette::Window, kPanelColour);
  f->setPalette(palette);
  return f;
}

// The "?" buttons that open the help page at their topic.
QToolButton* inforButton(QWidget* parent, const QString& name, const QString& hint) {
  auto* b = new QToolButton(parent);
  b->setObjectName(name);
  b->setProperty("tag", 0);
  b->setText(QStringLiteral("?"));
  b->setToolTip(hint);
  b->setCursor(kDedo);
  b->setFixedSize(22, 22);
  return b;
}

// Every handler of the frame runs guarded; a fault leaves things as they
// were and is written to the diagnostic output.
void guarded(const char* handler, const std::function<void()>& work) { widgets::guarded(handler, work); }

}  // namespace

frame::FrameBehaviour moduleFrame() {
  frame::FrameBehaviour behaviour;
  behaviour.snapDistance = 10;
  behaviour.hintFromParents = true;
  behaviour.clearHintOnLeave = false;
  return behaviour;
}

ModuleWindow::ModuleWindow(Module module, QString programFolder, base::Services& services, PrintService& printer,
                           QWidget* parent)
    : frame::FramelessWindow(moduleFrame(), parent),
      module_(module),
      folder_(std::move(programFolder)),
      services_(services),
      printer_(printer),
      precision_(module) {
  if (!folder_.isEmpty() && !folder_.endsWith(u'/')) folder_ += u'/';
  const ModuleInfo& info = moduleInfo(module_);
  setObjectName(QStringLiteral("Form1"));
  setProperty("tag", 0);
  setWindowTitle(info.caption);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, kPanelColour);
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
  resize(810, 600);
  FormCreate();
}

ModuleWindow::~ModuleWindow() = default;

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
  auto add = [this](const QString& name, const QString& hint, const QString& glyph) {
    QToolButton* button = Paneltitulo_->addButton(name, hint, titleIcon(glyph), QSize(26, 24), QSize(18, 18));
    button->setCursor(kDedo);
    return button;
  };
  QToolButton* print = add(buttons.printName, buttons.printHint, QStringLiteral("print"));
  connect(print, &QToolButton::clicked, this, [this] { guarded("impri1Click", [this] { impri1Click(); }); });
  if (buttons.calculator) {
    QToolButton* calculator =
        add(QStringLiteral("Calculator1"), QStringLiteral("Calculadora / Calculator"), QStringLiteral("calc"));
    connect(calculator, &QToolButton::clicked, this,
            [this] { guarded("Calculator1Click", [this] { Calculator1Click(); }); });
  }
  QToolButton* minimize = add(buttons.minimizeName, QStringLiteral("Minimizar"), QStringLiteral("min"));
  connect(minimize, &QToolButton::clicked, this, [this] { guarded("Minimizar", [this] { showMinimized(); }); });
  if (buttons.maximize) {
    Maximizar_ = add(QStringLiteral("Maximizar"), QStringLiteral("Maximizar / Restaurar"), QStringLiteral("max"));
    connect(Maximizar_, &QToolButton::clicked, this, [this] { guarded("MaximizarClick", [this] { MaximizarClick(); }); });
  }
  QToolButton* exit = add(QStringLiteral("salir2"), buttons.exitHint, QStringLiteral("close"));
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
  QFrame* mainPanel = panel(this, QStringLiteral("Panel1"));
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
      palette.setColor(QPalette::Window, kPageColour);
      sheet->setPalette(palette);
      auto* sheetLayout = new QVBoxLayout(sheet);
      sheetLayout->setContentsMargins(6, 6, 6, 6);
      sheetLayout->setSpacing(4);
      pages->addWidget(sheet);
    }
    connect(pages, &QStackedWidget::currentChanged, this, [this, pages](int index) {
      if (QWidget* shown = pages->widget(index)) emit pageShown(shown->objectName());
    });
    if (host->layout() == nullptr) new QVBoxLayout(host);
    auto* hostLayout = static_cast<QBoxLayout*>(host->layout());
    hostLayout->setContentsMargins(control.parentPage.isEmpty() ? 4 : 6, 4, 4, 4);
    hostLayout->setSpacing(0);
    hostLayout->addWidget(bar);
    hostLayout->addWidget(pages, 1);
  }

  switch (module_) {
    case Module::Estadistica: buildEstadisticaPages(); break;
    case Module::Polinomio: buildPolinomioPages(); break;
    case Module::Geometria: buildGeometriaPages(); break;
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

// Until the pages' own issues fill them, the pages hold the panels the
// frame works on: the table panels and record bars the print view paints
// or hides, and the topic buttons of the help page.
void ModuleWindow::buildEstadisticaPages() {
  struct TablePage {
    const char* page;
    const char* tablePanel;
    const char* recordBar;
  };
  const TablePage tables[] = {
      {"TabSheet2", "Panel_tabla1", "Panel6"}, {"TabSheet1", "Panel_tabla2", "Panel8"},
      {"TabSheet3", "Panel_tabla3", "Panel11"}, {"bidimensional", "Panel_Tabla4", nullptr},
      {"TabSheet5", "panel_tabla5", nullptr},   {"TabSheet15", "Panel_Tabla6", nullptr},
  };
  for (const TablePage& t : tables) {
    QWidget* sheet = page(QString::fromLatin1(t.page));
    auto* sheetLayout = static_cast<QBoxLayout*>(sheet->layout());
    int at = 0;
    QFrame* table = panel(sheet, QString::fromLatin1(t.tablePanel));
    table->setMinimumHeight(120);
    sheetLayout->insertWidget(at++, table, 2);
    if (t.recordBar != nullptr) {
      QFrame* bar = panel(sheet, QString::fromLatin1(t.recordBar));
      bar->setFixedHeight(28);
      sheetLayout->insertWidget(at++, bar);
    }
    if (sheetLayout->count() > at) sheetLayout->setStretch(sheetLayout->count() - 1, 1);
  }

  struct Topic {
    const char* button;
    const char* page;
    const char* hint;
  };
  const Topic topics[] = {
      {"Infor2", "TabSheet13", "Conceptos: medidas de forma"},
      {"Infor1", "TabSheet5", "Conceptos: matemática financiera"},
      {"Infor3", "bidimensional", "Conceptos: distribución bidimensional"},
  };
  for (const Topic& t : topics) {
    QWidget* sheet = page(QString::fromLatin1(t.page));
    QWidget* host = sheet;
    if (QWidget* table = sheet->findChild<QWidget*>(QStringLiteral("panel_tabla5"), Qt::FindDirectChildrenOnly))
      host = table;
    if (host->layout() == nullptr) new QHBoxLayout(host);
    QToolButton* button = inforButton(host, QString::fromLatin1(t.button), QString::fromUtf8(t.hint));
    auto* hostLayout = static_cast<QBoxLayout*>(host->layout());
    hostLayout->insertWidget(0, button, 0, Qt::AlignRight | Qt::AlignTop);
    connect(button, &QToolButton::clicked, this, [this, button] { guarded("Infor2Click", [this, button] { Infor2Click(button); }); });
  }

  // The page "Conceptos" shows the help page.
  QWidget* concepts = page(QStringLiteral("TabSheet4"));
  browser_ = new QTextBrowser(concepts);
  browser_->setObjectName(QStringLiteral("WebBrowser1"));
  browser_->setProperty("tag", 0);
  browser_->setToolTip(QStringLiteral("Conceptos básicos"));
  browser_->setOpenLinks(true);
  browser_->setOpenExternalLinks(false);
  concepts->layout()->addWidget(browser_);
  connect(this, &ModuleWindow::pageShown, this, [this](const QString& name) {
    if (name == QLatin1String("TabSheet4")) guarded("pageShown", [this] { openHelp({}); });
  });
}

void ModuleWindow::buildPolinomioPages() {
  // Each main page draws on a panel of its own (tag 0: the print view
  // paints it white).
  const PageControlInfo& main = moduleInfo(module_).pageControls.front();
  int number = 2;
  for (const PageInfo& p : main.pages) {
    QWidget* sheet = page(p.name);
    if (sheet->findChild<QStackedWidget*>()) continue;  // pages with sub-pages draw on those
    QFrame* area = panel(sheet, QStringLiteral("Panel%1").arg(number++));
    sheet->layout()->addWidget(area);
  }
  for (const char* sub : {"TabSheet7", "TabSheet8", "recta", "grado2", "sistemas", "funciones"}) {
    QWidget* sheet = page(QString::fromLatin1(sub));
    QFrame* area = panel(sheet, QStringLiteral("Panel%1").arg(number++));
    sheet->layout()->addWidget(area);
  }
}

void ModuleWindow::buildGeometriaPages() {
  // The groups and the formula box the print view of `geometria` works on.
  struct Group {
    const char* name;
    const char* page;
    const char* caption;
  };
  const Group groups[] = {
      {"gb1", "TabSheet1", "Áreas"},
      {"gb2", "TabSheet2", "Volúmenes"},
      {"gb3", "TabSheet4", "Trigonometría"},
      {"gb4", "TabSheet9", "Geometría métrica plana I"},
  };
  for (const Group& g : groups) {
    QWidget* sheet = page(QString::fromLatin1(g.page));
    auto* box = new QGroupBox(QString::fromUtf8(g.caption), sheet);
    box->setObjectName(QString::fromLatin1(g.name));
    box->setProperty("tag", 0);
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, kPageColour);
    box->setPalette(palette);
    sheet->layout()->addWidget(box);
  }
  QWidget* figures = page(QStringLiteral("TabSheet8"));
  figures->setToolTip(QStringLiteral("Formularios"));
  auto* scroll = new QScrollArea(figures);
  scroll->setObjectName(QStringLiteral("ScrollBox1"));
  scroll->setProperty("tag", 0);
  scroll->setAutoFillBackground(true);
  QPalette palette = scroll->palette();
  palette.setColor(QPalette::Window, kScrollBoxColour);
  scroll->setPalette(palette);
  figures->layout()->addWidget(scroll);
  page(QStringLiteral("TabSheet1"))->setToolTip(QStringLiteral("Áreas y perímetros"));
  page(QStringLiteral("TabSheet5"))->setToolTip(QStringLiteral("Geometría plana"));
}

// Window creation: hints, language, title and tab bars, in the order of
// each module.
void ModuleWindow::FormCreate() {
  const ModuleInfo& info = moduleInfo(module_);
  if (info.firstHintPass) applyFirstHintPass(this);
  const base::IniFile file = loadModuleLanguage(folder_, module_);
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

  if (info.resultFieldsSwitch) {
    for (widgets::NumericEdit* edit : findChildren<widgets::NumericEdit*>()) {
      if (edit->tag() == 1) registerResultEdit(edit);
    }
  }
  DisplayHint({});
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

void ModuleWindow::DisplayHint(const QString& hint) {
  if (Estado_ != nullptr) Estado_->setText(statusText(titulo_, hint));
}

void ModuleWindow::deci1Change() {
  if (deci1_ == nullptr) return;
  const QString text = deci1_->currentText();
  const std::optional<PrecisionChange> change = precision_.change(text, deci1_->findText(text.trimmed()));
  if (!change) return;  // refused: the last valid precision stays in force
  const bool tagZeroOnly = moduleInfo(module_).precisionTarget == PrecisionTarget::TagZeroOrScientific;
  for (widgets::NumericEdit* edit : findChildren<widgets::NumericEdit*>()) {
    if (tagZeroOnly) {
      if (edit->tag() != 0) continue;
      if (change->scientific) {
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
    edit->setDecimals(change->decimals);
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
  if (services_.askYesNo("¿Imprimir esta vista?")) printer_.printImage(this, grab().toImage());
  state.restore();
}

void ModuleWindow::MaximizarClick() {
  if (isMaximized()) showNormal();
  else showMaximized();
  updateMaximizeIcon();
}

void ModuleWindow::updateMaximizeIcon() {
  if (Maximizar_ != nullptr) Maximizar_->setIcon(titleIcon(isMaximized() ? QStringLiteral("restore") : QStringLiteral("max")));
}

void ModuleWindow::salir2Click() { close(); }

void ModuleWindow::Calculator1Click() {
  CalculatorDialog dialog(services_, this);
  dialog.exec();
}

void ModuleWindow::Infor2Click(QObject* sender) {
  if (sender == nullptr || browser_ == nullptr) return;
  static const QHash<QString, QString> anchors = {{QStringLiteral("Infor2"), QStringLiteral("forma")},
                                                 {QStringLiteral("Infor1"), QStringLiteral("financiera")},
                                                 {QStringLiteral("Infor3"), QStringLiteral("bidimensional")}};
  QStackedWidget* main = pageControl(QStringLiteral("PageControl1"));
  main->setCurrentWidget(page(QStringLiteral("TabSheet4")));
  openHelp(anchors.value(sender->objectName()));
}

void ModuleWindow::openHelp(const QString& anchor) {
  const QString path = base::findFileNoCase(folder_, QStringLiteral("estadistica.htm"));
  if (path.isEmpty()) {
    browser_->setHtml(QStringLiteral("<p>No se encuentra la página de conceptos «estadistica.htm».</p>"));
    return;
  }
  QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
  if (!anchor.isEmpty()) url.setFragment(anchor);
  browser_->setSource(url);
  if (!anchor.isEmpty()) browser_->scrollToAnchor(anchor);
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
    const QString& upDownHint = moduleInfo(module_).upDownHint;
    if (!upDownHint.isEmpty()) {
      for (widgets::UpDown* arrows : findChildren<widgets::UpDown*>()) arrows->setToolTip(upDownHint);
    }
  });
}

void ModuleWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) guarded("changeEvent", [this] { updateMaximizeIcon(); });
}

}  // namespace numira::modframe
