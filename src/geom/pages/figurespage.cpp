/*
 * Builds the formula-sheet page: a row of radio buttons, one per entry in kSheets, above a scroll
 * area that holds a label. Choosing a radio loads that entry's picture from the window's data
 * folder into the label. If the file is missing or cannot be loaded, the label shows a not-found
 * text instead. The first radio is checked at the end, after the connections exist, so the page
 * opens showing its first sheet.
 */
#include "geom/pages/figurespage.h"

#include <QButtonGroup>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPixmap>
#include <QRadioButton>
#include <QScrollArea>

#include "geom/pages/geommodule.h"
#include "modframe/modulewindow.h"
#include "modframe/pageparts.h"
#include "widgets/guard.h"

namespace numira::geom {

namespace {

const QColor kScrollBoxColour(0xd7, 0xd7, 0xd7);  // the formula sheets' background

// One choice: the radio's object name, its caption, and the picture's file name inside the data
// folder.
struct Sheet {
  const char* radio;
  const char* caption;
  const char* file;
};

const Sheet kSheets[] = {
    {"Radio1", "Geométricas / Geometric", "formulario1.png"},
    {"Radio2", "Cónicas 2D - 3D", "formulario2.png"},
    {"Radio3", "Trigonométricas / Trigonometric", "formulario3.png"},
    {"Radio4", "Algebraicas / Algebraic", "formulario4.png"},
};

}  // namespace

void buildFiguresPage(QWidget* sheet, modframe::ModuleWindow& window) {
  sheet->setToolTip(QStringLiteral("Formularios"));
  auto* choices = new QWidget(sheet);
  auto* row = new QHBoxLayout(choices);
  row->setContentsMargins(0, 0, 0, 0);
  auto* buttons = new QButtonGroup(choices);
  for (const Sheet& s : kSheets) {
    auto* radio = new QRadioButton(QString::fromUtf8(s.caption), choices);
    radio->setObjectName(QString::fromLatin1(s.radio));
    buttons->addButton(radio);
    row->addWidget(radio);
  }
  row->addStretch(1);
  sheet->layout()->addWidget(choices);

  auto* box = new QScrollArea(sheet);
  box->setObjectName(QStringLiteral("ScrollBox1"));
  box->setProperty("tag", 0);
  box->setAutoFillBackground(true);
  QPalette palette = box->palette();
  palette.setColor(QPalette::Window, kScrollBoxColour);
  box->setPalette(palette);
  // The browser area: the chosen sheet's picture, or why there is none.
  QLabel* browser = modframe::parts::pageLabel(box, QStringLiteral("WebBrowser1"));
  browser->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  browser->setMargin(6);
  box->setWidget(browser);
  box->setWidgetResizable(true);
  sheet->layout()->addWidget(box);

  // `Radio1Click`: every choice shows its picture from the data folder.
  const auto Radio1Click = [&window, browser](const Sheet& s) {
    widgets::guarded("Radio1Click", [&] {
      const QString file = window.dataFolder() + u'/' + QString::fromLatin1(s.file);
      QPixmap picture;
      // A missing file and an unreadable one end the same way: the old picture is cleared and the
      // window's translated text takes its place.
      if (!QFile::exists(file) || !picture.load(file)) {
        browser->setPixmap({});
        browser->setText(window.text(QStringLiteral("fig_sinarchivo"), QStringLiteral("No se encuntra el archivo")));
        return;
      }
      browser->setPixmap(picture);
    });
  };
  for (const Sheet& s : kSheets) {
    auto* radio = choices->findChild<QRadioButton*>(QString::fromLatin1(s.radio));
    // toggled also fires for the radio being switched off; only the one switched on loads, so each
    // choice loads one picture. s refers into kSheets, which lives for the whole program.
    QObject::connect(radio, &QRadioButton::toggled, radio, [Radio1Click, &s](bool on) {
      if (on) Radio1Click(s);
    });
  }
  // The first sheet is loaded as the page is shown.
  choices->findChild<QRadioButton*>(QStringLiteral("Radio1"))->setChecked(true);
  GeomModule::of(window).adopt(sheet);
}

}  // namespace numira::geom
