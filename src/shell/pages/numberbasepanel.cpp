/*
 * Builds the number-base panel: a decimal value field with a key that fetches the calculator's
 * display text, and six read-only result fields, set out as a grid of captions and fields.
 * valor6Change runs on every text change of the value field and once at the end of construction.
 * It asks calc::numberBases for all results at once, writes them into the fields and emits
 * valor6Changed. The key only sets the value's text; the results then follow through that same
 * textChanged path.
 */
#include "numberbasepanel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "calc/calculator.h"
#include "calc/numberbases.h"
#include "shell/pages/page.h"
#include "widgets/glyphs.h"
#include "widgets/guard.h"

namespace numira::shell {

namespace {


// A plain caption with tag 0 and no hint; the text is read as UTF-8 because several captions carry
// accented characters.
QLabel* caption(QWidget* parent, const char* name, const char* text) {
  return named(new QLabel(QString::fromUtf8(text), parent), name);
}

// A read-only result; the language files name it by its hint.
QLineEdit* resultField(QWidget* parent, const char* name, const char* hint = nullptr) {
  // Read-only, so the panel's output can't be edited; with ClickFocus the field takes focus only
  // from a click, never from Tab.
  auto* field = named(new QLineEdit(parent), name, hint);
  field->setReadOnly(true);
  field->setFocusPolicy(Qt::ClickFocus);
  return field;
}

// The widest result: 64 binary digits and a sign.
constexpr int kResultChars = 66;

}  // namespace

NumberBasePanel::NumberBasePanel(calc::Calculator& calc, QWidget* parent) : QWidget(parent), calc_(calc) {
  setObjectName(QStringLiteral("PanelBases"));
  setProperty("tag", 0);

  // The value starts as "1" so the results are filled on the first build; the text is set before
  // the connect below, so no textChanged fires for it.
  valor6 = named(new QLineEdit(QStringLiteral("1"), this), "valor6");
  valor6->setProperty("tag", 1);  // a number field: its hint asks for a number
  Botonpasa3 = named(new QToolButton(this), "Botonpasa3", "Traer valor del display");
  Botonpasa3->setIcon(widgets::glyphIcon(widgets::Glyph::Calculator, QColor(0x30, 0x40, 0x58), QSize(16, 16)));
  Botonpasa3->setAutoRaise(true);
  Editascii = resultField(this, "Editascii", "Carácter ASCII");
  Edithex = resultField(this, "Edithex", "Valor Hexadecimal");
  Editoctal = resultField(this, "Editoctal", "Valor octal");
  Editbin = resultField(this, "Editbin", "Valor Binario");
  Editromano = resultField(this, "Editromano", "Núm. Romanos");
  numprimo = resultField(this, "numprimo");

  // One short field for the value, the character and the answer; the radix
  // and Roman texts get the rest of the row.
  const int shortWidth = valor6->fontMetrics().horizontalAdvance(QStringLiteral("00000000000000000000")) + 12;
  // The short fields are capped at the width of twenty zeros in their own font, plus 12 pixels of
  // padding.
  for (QLineEdit* field : {valor6, Editascii, numprimo}) field->setMaximumWidth(shortWidth);
  // The radix and Roman fields are at least as wide as the short ones and at most kResultChars
  // zeros wide plus padding.
  for (QLineEdit* field : {Edithex, Editoctal, Editbin, Editromano}) {
    field->setMinimumWidth(shortWidth);
    field->setMaximumWidth(field->fontMetrics().horizontalAdvance(QString(kResultChars, u'0')) + 12);
  }

  // Column 0 holds the captions and column 1 the fields: row 0 the value, row 1 the character,
  // rows 2 to 5 the radix and Roman texts, row 6 the prime answer.
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(4, 4, 4, 4);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(3);
  auto* valueRow = new QHBoxLayout;
  valueRow->setSpacing(2);
  valueRow->addWidget(valor6, 1);
  valueRow->addWidget(Botonpasa3);
  valueRow->addStretch();
  grid->addWidget(caption(this, "Lvalor6", "(Valor decimal)"), 0, 0);
  grid->addLayout(valueRow, 0, 1);
  auto* asciiRow = new QHBoxLayout;
  asciiRow->setSpacing(6);
  asciiRow->addWidget(Editascii, 1);
  asciiRow->addWidget(caption(this, "Lascii2", "(entre 32 y 255)"));
  asciiRow->addStretch();
  grid->addWidget(caption(this, "Lascii", "Valor ASCII"), 1, 0);
  grid->addLayout(asciiRow, 1, 1);
  // Kept in the same order as radixFields: pair k is shown on row k + 2 beside field k.
  const std::pair<const char*, const char*> radixCaptions[] = {
      {"Lhex", "Hexadecimal"}, {"Loctal", "Octal"}, {"Lbin", "Binario"}, {"Lromanos", "Nº Romanos"}};
  QLineEdit* radixFields[] = {Edithex, Editoctal, Editbin, Editromano};
  for (int k = 0; k < 4; ++k) {
    grid->addWidget(caption(this, radixCaptions[k].first, radixCaptions[k].second), k + 2, 0);
    grid->addWidget(radixFields[k], k + 2, 1);
  }
  auto* primeRow = new QHBoxLayout;
  primeRow->setSpacing(6);
  primeRow->addWidget(numprimo, 1);
  primeRow->addWidget(caption(this, "Lprimo2", "(Divisible por sí mismo y por 1)"));
  primeRow->addStretch();
  grid->addWidget(caption(this, "Lprimo", "Número primo:"), 6, 0);
  grid->addLayout(primeRow, 6, 1);
  // Only the field column takes extra width; the captions keep their own size.
  grid->setColumnStretch(1, 1);

  // textChanged fires both for typing and for the setText in Botonpasa3Click, so both paths reach
  // valor6Change through the guard.
  connect(valor6, &QLineEdit::textChanged, this, [this] { widgets::guarded("valor6Change", [this] { valor6Change(); }); });
  connect(Botonpasa3, &QToolButton::clicked, this,
          [this] { widgets::guarded("Botonpasa3Click", [this] { Botonpasa3Click(); }); });
  // Called directly, because the initial "1" raised no signal.
  valor6Change();
}

void NumberBasePanel::valor6Change() {
  // Every result comes in one call, with the calculator's notation passed along with the typed
  // text.
  const calc::NumberBases results = calc::numberBases(valor6->text().toStdString(), calc_.notation());
  // Pairs each field with its string in `results`; the pointers are used only while `results`
  // lives.
  const std::pair<QLineEdit*, const std::string*> shown[] = {
      {Editascii, &results.Editascii}, {Edithex, &results.Edithex},       {Editoctal, &results.Editoctal},
      {Editbin, &results.Editbin},     {Editromano, &results.Editromano}, {numprimo, &results.numprimo}};
  for (const auto& [field, text] : shown) {
    field->setText(QString::fromStdString(*text));
    field->setCursorPosition(0);  // a long binary text shows its first digits
  }
  // Emitted only after every field shows the new results, so listeners such as the page's byte row
  // see a finished panel.
  emit valor6Changed();
}

// Only the text is set; the results follow through the textChanged connection.
void NumberBasePanel::Botonpasa3Click() { valor6->setText(QString::fromStdString(calc_.Botonpasa3Click())); }

}  // namespace numira::shell
