/*
 * Builds the configuration panel and moves settings between its form and a Settings record. The
 * constructor lays out every control once and forwards each user action to one of the public
 * std::function members. showSettings fills the form and switches to settings mode; showHelp hides
 * the form and shows the help viewer in its place. readBack copies the form into a record and does
 * not touch any other state. setPosition and setPositionRange keep the position fields and the
 * arrows in step.
 */
#include "configpanel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

#include "shell/pages/page.h"
#include "widgets/guard.h"
#include "widgets/updown.h"

namespace numira::shell {

namespace {

// Wraps a new label in `named` so that it carries an object name, which the language files use to
// replace its text.
QLabel* caption(QWidget* parent, const char* name, const char* text) {
  return named(new QLabel(QString::fromUtf8(text), parent), name);
}

// Every handler below runs through this under its own handler name, so a failure inside a callback
// is caught and reported under that name instead of leaving the slot.
void guarded(const char* handler, const std::function<void()>& work) { widgets::guarded(handler, work); }

}  // namespace

// Group boxes are named the same way as captions; the UTF-8 title keeps the accented Spanish text
// intact.
QGroupBox* ConfigPanel::group(QWidget* parent, const char* name, const char* title) {
  return named(new QGroupBox(QString::fromUtf8(title), parent), name);
}

// `named` with a third argument also sets a hint on the widget; the panel's own hint is
// "Configuración".
ConfigPanel::ConfigPanel(QWidget* parent) : QFrame(parent) {
  named(this, "Panelconfig", "Configuración");
  setFrameShape(QFrame::StyledPanel);
  auto* whole = new QVBoxLayout(this);
  whole->setContentsMargins(4, 4, 4, 4);
  whole->setSpacing(4);

  auto* head = new QHBoxLayout;
  tituloconfig = caption(this, "tituloconfig", "Configuración");
  QFont bold = tituloconfig->font();
  bold.setBold(true);
  tituloconfig->setFont(bold);
  Infor1 = named(new QToolButton(this), "Infor1", "Información");
  Infor1->setText(QStringLiteral("i"));
  Infor1->setAutoRaise(true);
  salirconfig = named(new QPushButton(QStringLiteral("&Aceptar"), this), "salirconfig");
  head->addWidget(tituloconfig, 1);
  head->addWidget(Infor1);
  head->addWidget(salirconfig);
  whole->addLayout(head);

  WebBrowser1 = named(new QTextBrowser(this), "WebBrowser1");
  WebBrowser1->setOpenExternalLinks(true);
  WebBrowser1->hide();
  whole->addWidget(WebBrowser1, 1);

  auto* scroll = new QScrollArea(this);
  // Kept as a plain widget so that showSettings and showHelp can show or hide the whole scrolling
  // form in one call.
  form_ = scroll;
  scroll->setObjectName(QStringLiteral("Configscroll"));
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  // configBox is the scroll area's widget and holds the form's grid, so a form taller than the
  // panel scrolls instead of squeezing the help viewer.
  configBox = group(scroll, "configBox", "Propiedades de inicio predeterminadas");
  scroll->setWidget(configBox);
  whole->addWidget(scroll, 1);
  auto* form = new QGridLayout(configBox);
  form->setHorizontalSpacing(6);
  form->setVerticalSpacing(4);

  // Views.
  QGroupBox* vistas = group(configBox, "GroupVistas", "Vistas:");
  auto* vistasLayout = new QVBoxLayout(vistas);
  vistasLayout->addWidget(caption(vistas, "LabelRadiovista", "Seleccione vista:"));
  vistas_ = new QButtonGroup(this);
  // The names and captions are matched by index. The captions here are placeholders, because
  // showSettings rewrites them from viewCaptions every time it runs.
  const char* const viewNames[] = {"Radiovista0", "Radiovista1", "Radiovista2", "Radiovista3"};
  const char* const viewTexts[] = {"1.- Estándar", "2.- Extendida", "3.- Compacta", "4.- Iconizada"};
  for (int k = 0; k < 4; ++k) {
    Radiovista[static_cast<std::size_t>(k)] = named(new QRadioButton(QString::fromUtf8(viewTexts[k]), vistas), viewNames[k]);
    // The button ids are 1 to 4, the same numbering as Settings::vista, so readBack can store
    // checkedId directly.
    vistas_->addButton(Radiovista[static_cast<std::size_t>(k)], k + 1);
    vistasLayout->addWidget(Radiovista[static_cast<std::size_t>(k)]);
  }
  form->addWidget(vistas, 0, 0);

  // Design: the dual display, the exchange address, the history.
  QGroupBox* diseno = group(configBox, "GroupDiseno", "Diseño:");
  auto* disenoLayout = new QGridLayout(diseno);
  ComboModo = named(new QComboBox(diseno), "ComboModo");
  // The texts are the values of Settings::modo: showSettings finds the stored text in this list,
  // and readBack stores the current text.
  ComboModo->addItems({QStringLiteral("Conversor"), QStringLiteral("Calculadora"), QStringLiteral("Auto")});
  Editwebconsul = named(new QLineEdit(diseno), "Editwebconsul");
  CheckLista = named(new QCheckBox(QStringLiteral("Lista/historial visible"), diseno), "CheckLista");
  disenoLayout->addWidget(caption(diseno, "LabelComboModo", "Display dual/sencillo:"), 0, 0);
  disenoLayout->addWidget(ComboModo, 0, 1);
  disenoLayout->addWidget(caption(diseno, "LabelEditwebconsul", "Web consulta cambio:"), 1, 0, 1, 2);
  disenoLayout->addWidget(Editwebconsul, 2, 0, 1, 2);
  disenoLayout->addWidget(CheckLista, 3, 0, 1, 2);
  form->addWidget(diseno, 0, 1);

  // Number format.
  QGroupBox* formato = group(configBox, "GroupFormato", "Formato de número:");
  auto* formatoLayout = new QGridLayout(formato);
  Combodecimales = named(new QComboBox(formato), "Combodecimales");
  // The index is what gets stored. Index 0 is "No" and index k+1 means k decimals, so a stored 3
  // selects "2".
  Combodecimales->addItems({QStringLiteral("No"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                            QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
                            QStringLiteral("7"), QStringLiteral("8")});
  Redondeorequerido2 = named(new QCheckBox(QStringLiteral("Requeridos"), formato), "Redondeorequerido2");
  QGroupBox* regional = group(formato, "RadioRegional", "Configuración regional decimal ");
  auto* regionalLayout = new QVBoxLayout(regional);
  // The group makes the two radio buttons exclusive. readBack looks only at the first button and
  // stores "E" when it is checked and "A" otherwise.
  auto* regionalGroup = new QButtonGroup(this);
  const char* const regionNames[] = {"RadioRegional0", "RadioRegional1"};
  const char* const regionTexts[] = {"Europeo - European (9.999,99)", "Americano - American (9,999.99)"};
  for (int k = 0; k < 2; ++k) {
    RadioRegional[static_cast<std::size_t>(k)] =
        named(new QRadioButton(QString::fromUtf8(regionTexts[k]), regional), regionNames[k]);
    regionalGroup->addButton(RadioRegional[static_cast<std::size_t>(k)], k);
    regionalLayout->addWidget(RadioRegional[static_cast<std::size_t>(k)]);
  }
  formatoLayout->addWidget(caption(formato, "LabelCombodecimales", "Redondeo decimal:"), 0, 0);
  formatoLayout->addWidget(Combodecimales, 0, 1);
  formatoLayout->addWidget(Redondeorequerido2, 0, 2);
  formatoLayout->addWidget(regional, 1, 0, 1, 3);
  form->addWidget(formato, 1, 0, 1, 2);

  // Special: language, start at logon.
  QGroupBox* especial = group(configBox, "GroupEspecial", "Especial: ");
  auto* especialLayout = new QHBoxLayout(especial);
  Lenguaje = named(new QToolButton(especial), "Lenguaje", "Idioma");
  Lenguaje->setText(QStringLiteral("Idioma"));
  Copialenguaje = named(new QToolButton(especial), "Copialenguaje", "Exportar idioma...");
  Copialenguaje->setText(QStringLiteral("Exportar idioma..."));
  Iniciawin = named(new QCheckBox(QString::fromUtf8("Ejecutar Numira al iniciar la sesión"), especial), "Iniciawin");
  especialLayout->addWidget(Lenguaje);
  especialLayout->addWidget(Copialenguaje);
  especialLayout->addWidget(Iniciawin, 1);
  form->addWidget(especial, 2, 0, 1, 2);

  // Window position and state.
  QGroupBox* ventana = group(configBox, "GroupVentana", "Posición inicial y estado de la ventana:");
  auto* ventanaLayout = new QGridLayout(ventana);
  Izquierda = named(new QLineEdit(ventana), "Izquierda");
  Superior = named(new QLineEdit(ventana), "Superior");
  for (QLineEdit* field : {Izquierda, Superior}) {
    // The validator accepts only integers from -10000 to 100000, so toInt in readBack sees a
    // number or an empty or partly typed field (a lone "-"), and both of those give 0.
    field->setValidator(new QIntValidator(-10000, 100000, field));
    field->setMaximumWidth(70);
  }
  izquierdaf = named(new widgets::UpDown(ventana), "izquierdaf");
  superiorf = named(new widgets::UpDown(ventana), "superiorf");
  ventanaactual = named(new QPushButton(QStringLiteral("La actual"), ventana), "ventanaactual");
  SiempreVisible1 = named(new QCheckBox(QStringLiteral("Siempre visible"), ventana), "SiempreVisible1");
  combotransparente = named(new QComboBox(ventana), "combotransparente");
  // The indexes 0 to 2 are the stored Settings::Transparente values; showSettings clamps any other
  // stored value into this range.
  combotransparente->addItems({QStringLiteral("No"), QStringLiteral("40%"), QStringLiteral("70%")});
  ventanaLayout->addWidget(caption(ventana, "LabelIzquierda", "Posición izquierda:"), 0, 0);
  ventanaLayout->addWidget(Izquierda, 0, 1);
  ventanaLayout->addWidget(izquierdaf, 0, 2);
  ventanaLayout->addWidget(caption(ventana, "LabelSuperior", "Posición superior:"), 1, 0);
  ventanaLayout->addWidget(Superior, 1, 1);
  ventanaLayout->addWidget(superiorf, 1, 2);
  ventanaLayout->addWidget(caption(ventana, "Labelpixels", "(pixels)"), 0, 3);
  ventanaLayout->addWidget(ventanaactual, 1, 3);
  ventanaLayout->addWidget(SiempreVisible1, 2, 0, 1, 2);
  ventanaLayout->addWidget(caption(ventana, "Labeltransparente", "Transparencia :"), 3, 0);
  ventanaLayout->addWidget(combotransparente, 3, 1, 1, 2);
  ventanaLayout->setColumnStretch(4, 1);
  form->addWidget(ventana, 3, 0, 1, 2);

  // Every button calls its callback only when one has been assigned, so a panel with no callbacks
  // set does nothing when a button is pressed.
  connect(salirconfig, &QPushButton::clicked, this, [this] { guarded("salirconfigClick", [this] { if (onAccept) onAccept(); }); });
  connect(Infor1, &QToolButton::clicked, this, [this] { guarded("Infor1Click", [this] { if (onInfo) onInfo(); }); });
  connect(Lenguaje, &QToolButton::clicked, this, [this] { guarded("LenguajeClick", [this] { if (onLanguageMenu) onLanguageMenu(); }); });
  connect(Copialenguaje, &QToolButton::clicked, this,
          [this] { guarded("CopialenguajeClick", [this] { if (onExportLanguage) onExportLanguage(); }); });
  connect(ventanaactual, &QPushButton::clicked, this,
          [this] { guarded("ventanaactualClick", [this] { if (onCurrentPosition) onCurrentPosition(); }); });
  // While an arrow is pressed the window moves at once to the arrows' place.
  for (widgets::UpDown* arrows : {izquierdaf, superiorf}) {
    // Both arrow controls share one handler, which writes both fields and reports both positions.
    // Its handler name is the same whichever arrow moved.
    connect(arrows, &widgets::UpDown::positionChanged, this, [this](int) {
      guarded("superiorfChanging", [this] {
        Izquierda->setText(QString::number(izquierdaf->position()));
        Superior->setText(QString::number(superiorf->position()));
        if (onPositionArrows) onPositionArrows(izquierdaf->position(), superiorf->position());
      });
    });
  }
  // `activated` fires only when the user picks an entry, so the setCurrentIndex call in
  // showSettings does not apply a transparency by itself.
  connect(combotransparente, &QComboBox::activated, this,
          [this](int index) { guarded("Transparente1Click", [this, index] { if (onTransparency) onTransparency(index); }); });
}

// Always returns the panel to settings mode, even if help was showing, and then fills every
// control from the record.
void ConfigPanel::showSettings(const Settings& settings, const QString& title,
                               const std::array<QString, 4>& viewCaptions, const QString& onTopCaption) {
  tituloconfig->setText(title);
  WebBrowser1->hide();
  form_->show();
  Infor1->show();
  SiempreVisible1->setText(onTopCaption);
  for (std::size_t k = 0; k < 4; ++k) {
    // The numbers count from 1, so the captions become "1.- " plus the first caption, and so on up
    // to "4.- ".
    Radiovista[k]->setText(QStringLiteral("%1.- ").arg(k + 1) + viewCaptions[k]);
  }
  // A stored view outside 1 to 4 shows the first view checked; this changes the record only if
  // readBack later stores the form.
  const int vista = settings.vista >= 1 && settings.vista <= 4 ? settings.vista : 1;
  Radiovista[static_cast<std::size_t>(vista - 1)]->setChecked(true);
  // findText returns -1 for an unknown mode, and std::max turns that into 0, so "Conversor" is
  // shown.
  ComboModo->setCurrentIndex(std::max(0, ComboModo->findText(settings.modo)));
  // Only "E" selects the European format; any other value, including an empty one, shows the
  // American button.
  RadioRegional[settings.regional == QStringLiteral("E") ? 0 : 1]->setChecked(true);
  CheckLista->setChecked(settings.lista);
  Editwebconsul->setText(settings.webconsul);
  // The upper bound is count()-1, which is 9 here. For example, a stored 12 shows "8" and a stored
  // -1 shows "No".
  Combodecimales->setCurrentIndex(std::clamp(settings.decimales, 0, Combodecimales->count() - 1));
  Redondeorequerido2->setChecked(settings.redondeo);
  Iniciawin->setChecked(settings.iniciar);
  SiempreVisible1->setChecked(settings.Delante);
  combotransparente->setCurrentIndex(std::clamp(settings.Transparente, 0, 2));
  // Goes through setPosition so that the arrows take the stored place without moving the window.
  setPosition(settings.Izquierda, settings.Superior);
}

// Hides Infor1 along with the form, so help cannot be opened again from inside help.
void ConfigPanel::showHelp(const QString& title, const QUrl& page) {
  tituloconfig->setText(title);
  form_->hide();
  Infor1->hide();
  WebBrowser1->show();
  WebBrowser1->setSource(page);
}

// isVisibleTo(this) depends only on the viewer's own shown or hidden state within the panel, so
// the answer is still right while the panel itself is hidden.
bool ConfigPanel::helpMode() const { return WebBrowser1->isVisibleTo(this); }

// Reads from the text fields, not from the arrows. A position typed by hand is therefore stored
// even if the arrows were never moved.
void ConfigPanel::readBack(Settings& settings) const {
  settings.Izquierda = Izquierda->text().toInt();
  settings.Superior = Superior->text().toInt();
  settings.Delante = SiempreVisible1->isChecked();
  settings.modo = ComboModo->currentText();
  settings.lista = CheckLista->isChecked();
  settings.webconsul = Editwebconsul->text();
  settings.decimales = Combodecimales->currentIndex();
  settings.redondeo = Redondeorequerido2->isChecked();
  settings.regional = RadioRegional[0]->isChecked() ? QStringLiteral("E") : QStringLiteral("A");
  settings.iniciar = Iniciawin->isChecked();
  settings.Transparente = combotransparente->currentIndex();
  // checkedId is -1 when no view button is checked, and in that case the record keeps its current
  // view.
  if (const int vista = vistas_->checkedId(); vista >= 1) settings.vista = vista;
}

// The fields are set before the arrows. The signal blockers stop the arrows from emitting
// positionChanged, whose handler would pass the position to onPositionArrows.
void ConfigPanel::setPosition(int left, int top) {
  Izquierda->setText(QString::number(left));
  Superior->setText(QString::number(top));
  const QSignalBlocker a(izquierdaf), b(superiorf);
  izquierdaf->setPosition(left);
  superiorf->setPosition(top);
}

void ConfigPanel::setPositionRange(int maxLeft, int maxTop) {
  // Negative maxima become 0, so a screen smaller than the window gives an empty range instead of
  // an inverted one.
  izquierdaf->setRange(0, std::max(0, maxLeft));
  superiorf->setRange(0, std::max(0, maxTop));
  // Each arrow step moves 10 pixels.
  izquierdaf->setIncrement(10);
  superiorf->setIncrement(10);
}

}  // namespace numira::shell
