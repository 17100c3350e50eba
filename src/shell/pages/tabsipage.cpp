/*
 * Builds the SI conversion page: a bold title with an information key, a row of headings lined up
 * with the row panels' columns, and five SiRowPanel rows made from the calculator and the
 * services. Unit names set before the build are held in names_ and handed to each row as it is
 * made; names set later go straight to the rows that exist. The information key calls the showInfo
 * hook, when one is set, with its own name inside a guard.
 */
#include "tabsipage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "shell/pages/sirowpanel.h"
#include "widgets/guard.h"

namespace numira::shell {

TabSIPage::TabSIPage(calc::Calculator& calc, base::Services& services, QWidget* parent)
    : Page("TabSI", QStringLiteral("C. SI"), parent), calc_(calc), services_(services) {}

void TabSIPage::build() {
  QFont small = font();
  small.setPointSizeF(8);
  setFont(small);

  TituloSMI = named(new QLabel(QStringLiteral("Conversor SI"), this), "TituloSMI");
  QFont bold = TituloSMI->font();
  bold.setBold(true);
  TituloSMI->setFont(bold);
  infor12 = named(new QToolButton(this), "infor12", "Información");
  infor12->setText(QStringLiteral("?"));
  infor12->setFocusPolicy(Qt::NoFocus);
  infor12->setAutoRaise(true);
  infor12->setFixedSize(24, 22);
  auto* title = new QHBoxLayout;
  title->setSpacing(2);
  title->addWidget(TituloSMI, 1);
  title->addWidget(infor12);

  // The headings stand over the rows' columns: none over the labels, then
  // value, names, symbols, multipliers and results.
  struct Heading {
    const char* name;
    const char* text;
  };
  const Heading headings[] = {{"Staticvalor", "Valor"},
                              {"Staticmagnitud", "Magnitud"},
                              {"Staticsimb", "Símb"},
                              {"Staticmultiplic", "Multiplic. base"},
                              {"Staticresultados", "Resultados"}};
  const QFontMetrics metrics = fontMetrics();
  auto* heads = new QHBoxLayout;
  heads->setSpacing(4);
  // The leading gap is the label column's width plus one spacing, so the first heading starts over
  // the value column.
  heads->addSpacing(SiRowPanel::columnWidth(SiRowPanel::kLabelColumn, metrics) + heads->spacing());
  for (int k = 0; k < 5; ++k) {
    auto* label = named(new QLabel(QString::fromUtf8(headings[k].text), this), headings[k].name);
    // The first four headings take their column's minimum width; the fifth, "Resultados", gets no
    // minimum and the stretch factor 1, so it fills the rest.
    if (k < 4) label->setMinimumWidth(SiRowPanel::columnWidth(k, metrics));
    heads->addWidget(label, k < 4 ? 0 : 1);
  }

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 2, 4, 2);
  layout->setSpacing(4);
  layout->addLayout(title);
  layout->addLayout(heads);
  for (int k = 0; k < 5; ++k) {
    rows_[k] = new SiRowPanel(convert::siRowKinds()[k], calc_, services_, this);
    // Before the build rows_ is all null, so setNames can only store the names; they are applied
    // here as each row is made.
    if (names_) rows_[k]->setNames((*names_)[k]);
    addNumericBox(rows_[k]->valueField(), false);
    layout->addWidget(rows_[k]);
  }
  layout->addStretch(1);

  connect(infor12, &QToolButton::clicked, this, [this] {
    widgets::guarded("Infor1Click", [this] {
      if (showInfo) showInfo(QStringLiteral("infor12"));
    });
  });
}

void TabSIPage::setNames(const std::array<std::vector<std::string>, 5>& names) {
  names_ = names;
  for (std::size_t k = 0; k < rows_.size(); ++k) {
    if (rows_[k] != nullptr) rows_[k]->setNames(names[k]);
  }
}

}  // namespace numira::shell
