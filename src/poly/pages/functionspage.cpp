/*
 * Builds the `funciones` page: a form on the left with the function type, the coefficients a and b
 * and a draw button, a formula-sheet picture below it, and on the right a host into which the
 * window-wide SharedGraphPanel is moved. Coefficient edits rewrite the formula labels through
 * formulaLabels, and a draw goes through drawChosen, which sets the zoom caption and asks the
 * shared panel to draw the chosen kind. The panel redraws through the callback funcionesShow hands
 * it, so precision and frame changes reach this page only while it hosts the panel.
 */
#include "poly/pages/functionspage.h"

#include <QBoxLayout>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>

#include "modframe/modulewindow.h"
#include "poly/pages/drawingpage.h"
#include "poly/pages/graphwidget.h"
#include "poly/pages/polyparts.h"
#include "widgets/guard.h"
#include "widgets/numericedit.h"

namespace numira::poly {

namespace {

// Indexed like op_: the radio in row i stands for kKinds[i], so this order must match the captions
// in the constructor.
const FunctionKind kKinds[4] = {FunctionKind::Exponencial, FunctionKind::Logaritmica, FunctionKind::Potencial,
                                FunctionKind::Radical};

}  // namespace

// The page object is parented to the sheet, so it lives and dies with it; addFunctionsPage keeps
// no pointer to it.
FunctionsPage::FunctionsPage(QWidget* sheet, modframe::ModuleWindow& window)
    : QObject(sheet), window_(window), sheet_(sheet) {
  auto* drawing = new DrawingPage(sheet, QStringLiteral("Panel12"));
  Panel12_ = drawing->panel();
  auto* row = new QHBoxLayout(Panel12_);
  row->setContentsMargins(6, 4, 6, 4);
  auto* left = new QVBoxLayout;
  // Stretch 3 against the graph host's 4 gives the form about three sevenths of the row width.
  row->addLayout(left, 3);

  QGridLayout* g = nullptr;
  QGroupBox* basic = parts::group(Panel12_, QStringLiteral("GroupFunciones"),
                                  QStringLiteral("Representación gráfica de funciones básicas"), &g);
  QGridLayout* kinds = nullptr;
  QGroupBox* type = parts::group(basic, QStringLiteral("GroupTipo"), QStringLiteral("Tipo de función: "), &kinds);
  type->setToolTip(QStringLiteral("Escoja función"));
  const char* const captions[4] = {"Exponencial", "Logarítmica", "Potencial", "Radical"};
  // Each type beside its formula with the chosen coefficients written in.
  const char* const formulaNames[4][2] = {{"lop1", "Lop1b"}, {"Lop2", nullptr}, {"Lop3", "Lop3b"}, {"Lop4", "Lop4b"}};
  const char* const formulaShapes[4] = {"y = a^(bx):", "y = a·log(bx):", "y = (ax)^b:", "y = a√(bx):"};
  for (int i = 0; i < 4; ++i) {
    op_[i] = new QRadioButton(QString::fromUtf8(captions[i]), type);
    op_[i]->setObjectName(QStringLiteral("op%1").arg(i + 1));
    kinds->addWidget(op_[i], i, 0);
    kinds->addWidget(parts::label(type, QStringLiteral("Label_forma%1").arg(i + 1), 1012 + i, QString::fromUtf8(formulaShapes[i])), i, 1);
    // Logarítmica has one formula label, so its second slot is null and skipped; the other kinds
    // fill columns 2 and 3.
    for (int k = 0; k < 2; ++k)
      if (formulaNames[i][k] != nullptr)
        kinds->addWidget(parts::pageLabel(type, QString::fromLatin1(formulaNames[i][k])), i, 2 + k);
  }
  // One type is checked from the start; chosenKind still falls back to Exponencial if none is.
  op_[0]->setChecked(true);
  g->addWidget(type, 0, 0, 1, 5);
  g->addWidget(parts::label(basic, QStringLiteral("Label_coeficientes"), 1016, QStringLiteral("Coeficientes:")), 1, 0);
  // Both coefficients share the range -32000 to 32000; the grid places each edit's parent widget
  // rather than the edit itself.
  fun1_ = parts::steppedInput(basic, QStringLiteral("fun1"), -32000, 32000, 2);
  fun2_ = parts::steppedInput(basic, QStringLiteral("fun2"), -32000, 32000, 2);
  g->addWidget(parts::label(basic, QStringLiteral("Label_fun1"), 1017, QStringLiteral("a:")), 1, 1);
  g->addWidget(fun1_->parentWidget(), 1, 2);
  g->addWidget(parts::label(basic, QStringLiteral("Label_fun2"), 1018, QStringLiteral("b:")), 1, 3);
  g->addWidget(fun2_->parentWidget(), 1, 4);
  auto* draw = new QToolButton(basic);
  draw->setObjectName(QStringLiteral("Representar1"));
  draw->setText(QStringLiteral("Representar ->"));
  draw->setToolTip(QStringLiteral("Calcular y representar"));
  g->addWidget(draw, 2, 0, 1, 5, Qt::AlignLeft);
  left->addWidget(basic);

  QGridLayout* s = nullptr;
  QGroupBox* sheets = parts::group(Panel12_, QStringLiteral("GroupFormularios"), QStringLiteral("Formularios"), &s);
  Radio1_ = new QRadioButton(QStringLiteral("Tabla Derivadas/integrales"), sheets);
  Radio1_->setObjectName(QStringLiteral("Radio1"));
  Radio1_->setChecked(true);
  Radio2_ = new QRadioButton(QStringLiteral("Funciones algebraicas"), sheets);
  Radio2_->setObjectName(QStringLiteral("Radio2"));
  s->addWidget(Radio1_, 0, 0);
  s->addWidget(Radio2_, 0, 1);
  WebBrowser1_ = new QTextBrowser(sheets);
  WebBrowser1_->setObjectName(QStringLiteral("WebBrowser1"));
  WebBrowser1_->setProperty("kind", QStringLiteral("other"));
  WebBrowser1_->setMinimumHeight(160);
  s->addWidget(WebBrowser1_, 1, 0, 1, 2);
  left->addWidget(sheets, 1);

  // The shared graph panel is moved into this host when the page is shown.
  auto* host = new QWidget(Panel12_);
  host->setObjectName(QStringLiteral("HostGrafica_funciones"));
  auto* hostLayout = new QVBoxLayout(host);
  hostLayout->setContentsMargins(0, 0, 0, 0);
  row->addWidget(host, 4);

  // If the guarded draw fails, the third callable shows the window's translated data-error text as
  // a message.
  connect(draw, &QToolButton::clicked, this,
          [this] { widgets::guarded("Representar1Click", [this] { Representar1Click(); }, [this] {
            window_.services().message(window_.text(QStringLiteral("graf_dataerror"), QStringLiteral("Data error")).toStdString());
          }); });
  // A change to either coefficient runs the same handler, since fun1Change reads both edits to
  // rebuild every formula label.
  for (widgets::NumericEdit* e : {fun1_, fun2_})
    connect(e, &widgets::NumericEdit::changed, this, [this] { widgets::guarded("fun1Change", [this] { fun1Change(); }); });
  // Both radios run one handler, which reads only Radio1's state to pick the sheet picture.
  for (QRadioButton* r : {Radio1_, Radio2_})
    connect(r, &QRadioButton::clicked, this, [this] { widgets::guarded("Radio1Click", [this] { Radio1Click(); }); });
  // The value list follows the mask the precision selector chooses.
  connect(&window, &modframe::ModuleWindow::precisionChanged, this, [this] {
    // Only the page that currently hosts the shared panel redraws, so a precision change while
    // another page holds the panel does not draw these functions over it; the redraw passes false,
    // so no notice box appears.
    if (SharedGraphPanel::of(window_)->hostPage() == sheet_->objectName())
      widgets::guarded("deci1Change", [this] { drawChosen(false); });
  });
  connect(&window, &modframe::ModuleWindow::pageShown, this, [this](const QString& page) {
    if (page == sheet_->objectName()) widgets::guarded("funcionesShow", [this] { funcionesShow(); });
  });
  // Fills the formula labels and the sheet picture once, before any signal has fired.
  fun1Change();
  Radio1Click();
  // A page is built on its first showing, after that showing was told.
  funcionesShow();
}

FunctionKind FunctionsPage::chosenKind() const {
  // Returns the kind of the first checked radio; the radios share one parent, so they are
  // exclusive and normally only one is checked.
  for (int i = 0; i < 4; ++i)
    if (op_[i]->isChecked()) return kKinds[i];
  return FunctionKind::Exponencial;
}

void FunctionsPage::drawChosen(bool notify) {
  SharedGraphPanel* panel = SharedGraphPanel::of(window_);
  // The caption depends on the current mask and the chosen kind, so it is rebuilt on every draw,
  // quiet or not.
  panel->findChild<QLabel*>(QStringLiteral("labelzoom"))
      ->setText(QString::fromStdString(zoomCaption(windowContext(window_), chosenKind())));
  // The third coefficient is always 0 here; notify decides whether an out-of-range notice also
  // goes to a message box.
  panel->draw(chosenKind(), parts::typedValue(fun1_), parts::typedValue(fun2_), 0, notify);
}

void FunctionsPage::Representar1Click() { drawChosen(true); }

void FunctionsPage::fun1Change() {
  // formulaLabels is given the raw texts, not the typed values, so the formulas show what the user
  // typed; a write naming a label not found under the sheet is skipped.
  for (const Write& w : formulaLabels(fun1_->text().toStdString(), fun2_->text().toStdString()))
    if (auto* l = sheet_->findChild<QLabel*>(QString::fromStdString(w.control))) l->setText(QString::fromStdString(w.text));
}

void FunctionsPage::funcionesShow() {
  auto* host = sheet_->findChild<QWidget*>(QStringLiteral("HostGrafica_funciones"));
  // Redraws quietly on a frame change; the button tells about skipped points.
  SharedGraphPanel::of(window_)->attach(host, sheet_->objectName(), 10, [this] { drawChosen(false); });
}

QString FunctionsPage::sheetFile(const QString& dataFolder, bool derivatives) {
  // Example: folder "/data" with derivatives true gives "/data/derivadas.png"; false gives
  // "/data/formulario4.png".
  return dataFolder + (derivatives ? QStringLiteral("/derivadas.png") : QStringLiteral("/formulario4.png"));
}

void FunctionsPage::Radio1Click() {
  const QString file = sheetFile(window_.dataFolder(), Radio1_->isChecked());
  if (!QFile::exists(file)) {
    // Told in the browser itself: the page opens with a sheet shown, and a
    // missing picture should not stop it with a message box.
    WebBrowser1_->setPlainText(window_.text(QStringLiteral("graf_sinarchivo"), QStringLiteral("No se encuntra el archivo")));
    return;
  }
  // The picture is shown through an img tag pointing at the local file's URL, which the browser
  // loads itself.
  WebBrowser1_->setHtml(QStringLiteral("<img src=\"%1\">").arg(QUrl::fromLocalFile(file).toString()));
}

void addFunctionsPage(modframe::PageFactory& pages) {
  // Registers the builder under the key `funciones`; the page it makes is owned by the sheet
  // through QObject parenting.
  pages.add(QStringLiteral("funciones"),
            [](QWidget* sheet, modframe::ModuleWindow& window) { new FunctionsPage(sheet, window); });
}

}  // namespace numira::poly
