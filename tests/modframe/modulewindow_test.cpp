/*
 * Exercises ModuleWindow and its helpers against the three modules' real page factories. It covers
 * translation from ini-style language files, the deci1 precision selector and how it reaches
 * NumericEdit fields, the scientific switch of registered result edits, the width grip, the print
 * flow, help anchors, building pages on first show, and the calculator dialog. Most tests build a
 * Harness, which owns an empty temporary folder, fake services and a recording print service, and
 * constructs the window over them. Tests that need a language in force write Numira.ini and a
 * langs file before constructing the window, because they check translated texts right after
 * construction.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

#include "modframe/calculatordialog.h"
#include "modframe/modulewindow.h"
#include "modframe/printview.h"
#include "modframe/translate.h"
#include "geom/pages/geompages.h"
#include "poly/pages/polypages.h"
#include "stats/pages/statspages.h"
#include "shell/qtenvironment.h"
#include "support/fakeservices.h"
#include "widgets/collapsiblegroupbox.h"
#include "widgets/numericedit.h"
#include "widgets/tabbar.h"
#include "widgets/updown.h"

namespace {

using namespace numira::modframe;
using numira::widgets::DisplayFormat;
using numira::widgets::NumericEdit;

// Initialised at namespace scope so the call runs when the test binary loads, before any test body
// creates a widget.
const bool kQt = numira::testing::useQApplication();

// QFile does not create directories, so the parent folders are made first. ASSERT_TRUE inside a
// void helper returns only from the helper: a failed open fails the test, but the caller carries
// on.
void write(const QString& path, const QByteArray& text) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text);
}

// Records what would go to the printer, and whether the title bar was
// hidden at that moment.
class FakePrintService : public PrintService {
public:
  // Reports success without printing. The title strip is looked up among parent's descendants at
  // the moment of printing, so titleHidden captures whether the print view had hidden it then. If
  // no such child exists, titleHidden keeps its previous value.
  bool printImage(QWidget* parent, const QImage& image) override {
    images.push_back(image);
    if (QWidget* title = parent->findChild<QWidget*>(QStringLiteral("Paneltitulo"))) titleHidden = title->isHidden();
    return true;
  }
  // One entry per printImage call, in order; tests use its size to count print jobs.
  std::vector<QImage> images;
  bool titleHidden = false;
};

// The module's pages, as its program supplies them.
PageFactory pagesOf(Module module) {
  // Each Module enumerator shown has a case; the trailing return gives an empty factory for any
  // other value.
  switch (module) {
    case Module::Estadistica: return numira::stats::pageFactory();
    case Module::Polinomio: return numira::poly::pageFactory();
    case Module::Geometria: return numira::geom::pageFactory();
  }
  return {};
}

// Declaration order matters. folder, services and printer are declared before window, so they
// already exist when the window's constructor receives them, and they are destroyed after it. The
// folder starts empty, so the window runs with its built-in texts, e.g. "Estadística" in the
// status label.
struct Harness {
  explicit Harness(Module module) : window(module, pagesOf(module), folder.path(), services, printer) {}
  QTemporaryDir folder;
  numira::testing::FakeServices services;
  FakePrintService printer;
  ModuleWindow window;

  template <typename T = QWidget>
  T* find(const char* name) {
    // A missing child records a non-fatal failure naming it, and the caller still gets nullptr.
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  // The page must already have a layout, or layout() returns null. In the tests below, tag 0 marks
  // an input field and tag 1 a result field, and these react differently to the precision
  // selector.
  NumericEdit* addEdit(const char* page, int tag, int decimals) {
    auto* edit = new NumericEdit(window.page(QString::fromLatin1(page)));
    edit->setTag(tag);
    edit->setDecimals(decimals);
    window.page(QString::fromLatin1(page))->layout()->addWidget(edit);
    return edit;
  }
};

// Uses a bare widget tree instead of a ModuleWindow to show that the pass keys its rules on the
// "tag" and "kind" properties. l5 sets the text of a label tagged 5, Tab3 the title of a tabsheet
// tagged 3, and G2 the caption and hint of a collapsible group tagged 2. An untagged label gets
// its own text as tooltip, and a NumericEdit tagged 1 gets "Resultado".
TEST(ModuleWindowLanguage, RulesApplyToAFixtureWindowByKindAndTag) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* label = new QLabel(QStringLiteral("Nombre"), &window);
  label->setProperty("tag", 5);
  auto* plain = new QLabel(QStringLiteral("Media:"), &window);
  auto* sheet = new QWidget(&window);
  sheet->setProperty("kind", QStringLiteral("tabsheet"));
  sheet->setProperty("tag", 3);
  sheet->setWindowTitle(QStringLiteral("Momentos"));
  auto* result = new NumericEdit(&window);
  result->setTag(1);
  auto* group = new numira::widgets::CollapsibleGroupBox(QStringLiteral("Grupo"), &window);
  group->setTag(2);
  for (QWidget* w : {static_cast<QWidget*>(label), static_cast<QWidget*>(plain), sheet,
                     static_cast<QWidget*>(result), static_cast<QWidget*>(group)})
    layout->addWidget(w);

  // Keys sit under [ESTADISTICA] because the pass below is run for Module::Estadistica.
  const auto file = numira::base::IniFile::parse("[ESTADISTICA]\nl5=Nom\nTab3=Moments\nG2=Grup\n");
  applyTranslationPass(&window, Module::Estadistica, file);
  EXPECT_EQ(label->text(), QStringLiteral("Nom"));
  EXPECT_EQ(plain->toolTip(), QStringLiteral("Media:"));
  EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Moments"));
  EXPECT_EQ(result->toolTip(), QStringLiteral("Resultado"));
  EXPECT_EQ(group->caption(), QStringLiteral("Grup"));
  EXPECT_EQ(group->toolTip(), QStringLiteral("Grup"));
  // Fold handlers: the hand while folded, the arrow while open.
  group->setCollapsed(true);
  EXPECT_EQ(group->cursor().shape(), Qt::OpenHandCursor);
  group->setCollapsed(false);
  EXPECT_EQ(group->cursor().shape(), Qt::ArrowCursor);
  EXPECT_FALSE(group->expandedGlyph().isEmpty());
}

// Translating one page must leave its siblings alone: the identical tag-5 label on TabSheet1 keeps
// "Nombre", and that sheet keeps its caption. TabSheet2's caption comes from estadistica1
// ("Taula"), not estadistica2. The edit's tooltip is read from the [INFOR] section, not the
// module's own.
TEST(ModuleWindowLanguage, APageFilledLaterIsTranslatedAlone) {
  Harness h(Module::Estadistica);
  QWidget* sheet = h.window.page(QStringLiteral("TabSheet2"));
  QWidget* other = h.window.page(QStringLiteral("TabSheet1"));
  const QString otherCaption = other->windowTitle();
  auto* label = new QLabel(QStringLiteral("Nombre"), sheet);
  label->setProperty("tag", 5);
  NumericEdit* edit = h.addEdit("TabSheet2", 0, 2);
  auto* outside = new QLabel(QStringLiteral("Nombre"), other);
  outside->setProperty("tag", 5);

  const auto file = numira::base::IniFile::parse(
      "[ESTADISTICA]\nl5=Nom\nestadistica1=Taula\nestadistica2=Altra\n[INFOR]\nvalorinput=Escriu\n");
  // Texts and page captions are applied by two separate calls, and both run here on the same
  // sheet.
  applyTranslationPass(sheet, Module::Estadistica, file);
  applyPageCaptions(sheet, Module::Estadistica, file);
  EXPECT_EQ(label->text(), QStringLiteral("Nom"));
  EXPECT_EQ(edit->toolTip(), QStringLiteral("Escriu"));
  EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Taula"));
  EXPECT_EQ(outside->text(), QStringLiteral("Nombre"));
  EXPECT_EQ(other->windowTitle(), otherCaption);
}

// Each case writes Numira.ini naming the language and a module file, then builds a fresh window.
// Geometria supplies only geometria0, so its first tab keeps its built-in caption "Áreas".
// Polinomio's single key is expected on both the title and the first tab.
TEST(ModuleWindowLanguage, WindowTakesTitleAndTabsFromTheModuleFile) {
  struct Case {
    Module module;
    const char* file;
    const char* text;
    const char* title;
    const char* firstTab;
  };
  const Case cases[] = {
      {Module::Estadistica, "cata_mod.lng", "[ESTADISTICA]\nestadistica0=Estadística CA\nestadistica1=Taula de valors\n",
       "Estadística CA", "Taula de valors"},
      {Module::Polinomio, "vale_mod.lng", "[POLINOMIOS]\npolinomios0=Polinomis\n", "Polinomis", "Polinomis"},
      {Module::Geometria, "cata_mod.lng", "[GEOMETRIA]\ngeometria0=Geometria CA\n", "Geometria CA", "Áreas"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    QTemporaryDir folder;
    // Must exist before the window is constructed, since the translated title is checked right
    // after construction.
    write(folder.path() + "/Numira.ini", "[Inicio]\nidioma=VALE\n");
    write(folder.path() + "/langs/" + c.file, c.text);
    numira::testing::FakeServices services;
    FakePrintService printer;
    ModuleWindow window(c.module, pagesOf(c.module), folder.path(), services, printer);
    EXPECT_EQ(window.moduleTitle(), QString::fromUtf8(c.title));
    EXPECT_EQ(window.tabBar(QStringLiteral("TabBar1"))->tabText(0), QString::fromUtf8(c.firstTab));
    // The status label begins with the module title; a hint, when shown, follows it, as the next
    // test traces.
    EXPECT_TRUE(window.findChild<QLabel*>(QStringLiteral("Estado"))->text().startsWith(QString::fromUtf8(c.title)));
  }
}

// DisplayHint("Precisión") gives "Estadística - Precisión": the title, a dash, then the hint. The
// tooltip keeps the window-moving hint.
TEST(ModuleWindowLanguage, StatusLabelShowsTheHint) {
  Harness h(Module::Estadistica);
  h.window.DisplayHint(QStringLiteral("Precisión"));
  EXPECT_EQ(h.find<QLabel>("Estado")->text(), QStringLiteral("Estadística - Precisión"));
  EXPECT_EQ(h.find<QLabel>("Estado")->toolTip(), QStringLiteral("Mover ventana"));
}

// deci1 starts at "6", yet fields keep their designed decimals until the selector changes. In
// Estadistica, choosing "4" reaches both the tag-0 and the tag-1 field. Text that is not a number
// ("abc"), too large ("16"), fractional ("2,5") or empty is refused: fields and precisionDecimals
// stay at 4. Finishing the edit puts "4" back in the box. "11" is accepted.
TEST(ModuleWindowPrecision, EstadisticaAppliesOnChangeAndRefusesBrokenText) {
  Harness h(Module::Estadistica);
  NumericEdit* input = h.addEdit("TabSheet2", 0, 2);
  NumericEdit* result = h.addEdit("TabSheet2", 1, 3);
  auto* deci1 = h.find<QComboBox>("deci1");
  EXPECT_EQ(deci1->currentText(), QStringLiteral("6"));
  EXPECT_EQ(input->decimals(), 2);  // designed decimals until the selector changes

  deci1->setCurrentIndex(deci1->findText(QStringLiteral("4")));
  EXPECT_EQ(input->decimals(), 4);
  EXPECT_EQ(result->decimals(), 4);

  for (const char* broken : {"abc", "16", "2,5", ""}) {
    SCOPED_TRACE(broken);
    deci1->setEditText(QString::fromLatin1(broken));
    EXPECT_EQ(input->decimals(), 4);
    EXPECT_EQ(h.window.precisionDecimals(), 4);
  }
  // Emitting the signal directly stands in for the user leaving the box, without needing focus
  // events.
  emit deci1->lineEdit()->editingFinished();
  EXPECT_EQ(deci1->currentText(), QStringLiteral("4"));

  deci1->setEditText(QStringLiteral("11"));
  EXPECT_EQ(input->decimals(), 11);
}

// Polinomio starts at "2" with the mask "#,##0.##", one '#' per decimal, so choosing 6 gives six.
// Only tag-0 edits follow; the tag-1 edit keeps 2. Typing "5", which has no list entry, switches
// tag-0 edits to scientific and leaves the mask at the last list choice. Choosing "3" from the
// list brings them back to fixed with 3 decimals.
TEST(ModuleWindowPrecision, PolinomioSetsMaskAndTagZeroEdits) {
  Harness h(Module::Polinomio);
  NumericEdit* plain = h.addEdit("TabSheet3", 0, 2);
  NumericEdit* tagged = h.addEdit("TabSheet3", 1, 2);
  auto* deci1 = h.find<QComboBox>("deci1");
  EXPECT_EQ(deci1->currentText(), QStringLiteral("2"));
  EXPECT_EQ(h.window.displayMask(), QStringLiteral("#,##0.##"));

  deci1->setCurrentIndex(deci1->findText(QStringLiteral("6")));
  EXPECT_EQ(h.window.displayMask(), QStringLiteral("#,##0.######"));
  EXPECT_EQ(plain->decimals(), 6);
  EXPECT_EQ(tagged->decimals(), 2);

  deci1->setEditText(QStringLiteral("5"));  // typed: no list entry
  EXPECT_EQ(plain->displayFormat(), DisplayFormat::Scientific);
  EXPECT_EQ(tagged->displayFormat(), DisplayFormat::Fixed);
  EXPECT_EQ(h.window.displayMask(), QStringLiteral("#,##0.######"));

  deci1->setEditText(QStringLiteral("x"));  // refused
  EXPECT_EQ(plain->displayFormat(), DisplayFormat::Scientific);
  emit deci1->lineEdit()->editingFinished();
  EXPECT_EQ(deci1->currentText(), QStringLiteral("5"));

  deci1->setCurrentIndex(deci1->findText(QStringLiteral("3")));
  EXPECT_EQ(plain->displayFormat(), DisplayFormat::Fixed);
  EXPECT_EQ(plain->decimals(), 3);
}

// The limit is strict. 999999999 stays fixed as "999999999,000", with its 3 decimals and a comma
// separator. 1000000000 turns into "1,000E+09". A later 12.5 returns to fixed, so the format is
// decided again on every setValue.
TEST(ModuleWindowResults, ResultsAbove999999999AreScientific) {
  Harness h(Module::Estadistica);
  NumericEdit* suma1 = h.addEdit("TabSheet2", 1, 3);
  h.window.registerResultEdit(suma1);
  suma1->setValue(999999999);
  EXPECT_EQ(suma1->displayFormat(), DisplayFormat::Fixed);
  EXPECT_EQ(suma1->text(), QStringLiteral("999999999,000"));
  suma1->setValue(1000000000);
  EXPECT_EQ(suma1->displayFormat(), DisplayFormat::Scientific);
  EXPECT_EQ(suma1->text(), QStringLiteral("1,000E+09"));
  suma1->setValue(12.5);
  EXPECT_EQ(suma1->displayFormat(), DisplayFormat::Fixed);
}

// For moves, button must be NoButton, while buttons carries the held state. sendEvent delivers
// synchronously, so the effect is visible when the call returns.
void mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, at, w->mapToGlobal(at), button, buttons, {});
  QCoreApplication::sendEvent(w, &event);
}

// While dragging grip Image5, the width is expected to be 810 plus moveBy, clamped to at least 1:
// −760 gives 50 and −200 gives 610. On release, a width under 100 resets to 810, while 610 is
// kept.
TEST(ModuleWindowResults, WidthDragBelow100ResetsTo810) {
  struct Case {
    int moveBy;
    int want;
  };
  const Case cases[] = {{-760, 810}, {-200, 610}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moveBy);
    Harness h(Module::Estadistica);
    h.window.show();
    h.window.resize(810, 600);
    QWidget* grip = h.find("Image5");
    mouse(grip, QEvent::MouseButtonPress, {3, 10}, Qt::LeftButton);
    mouse(grip, QEvent::MouseMove, {c.moveBy, 10}, Qt::LeftButton);
    EXPECT_EQ(h.window.width(), std::max(1, 810 + c.moveBy));
    mouse(grip, QEvent::MouseButtonRelease, {c.moveBy, 10}, Qt::NoButton);
    EXPECT_EQ(h.window.width(), c.want);
  }
}

// Everything the print view may touch, to compare before and after: every
// widget of the window but Qt's own scroll-bar containers, which come and go
// with the layout.
struct Look {
  QPalette palette;
  // Whether the palette was set explicitly (WA_SetPalette). An inherited palette and an own
  // palette with the same colours compare differently, so a restore must bring back both.
  bool ownPalette;
  bool autoFill;
  bool hidden;
  // Compares all four fields member-wise; a defaulted == needs C++20.
  bool operator==(const Look&) const = default;
};
// The snapshot is keyed by widget pointer and includes the window itself. Objects named "qt_…" are
// skipped. Widgets created after the snapshot are simply absent from it.
std::map<QWidget*, Look> looks(QWidget* window) {
  std::map<QWidget*, Look> all;
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  widgets.append(window);
  for (QWidget* w : widgets) {
    if (w->objectName().startsWith(QLatin1String("qt_"))) continue;
    all[w] = {w->palette(), w->testAttribute(Qt::WA_SetPalette), w->autoFillBackground(), w->isHidden()};
  }
  return all;
}

// For each module, answering no to the question prints nothing and leaves every snapshotted widget
// exactly as it was. Answering yes prints one image and restores everything afterwards. The title
// strip is hidden during printing in Estadistica and Geometria but not in Polinomio. Geometria's
// print button has its own name.
TEST(ModuleWindowPrint, AnswerNoLeavesEveryColourAndControlAsItWas) {
  struct Case {
    Module module;
    const char* button;
  };
  const Case cases[] = {{Module::Estadistica, "impri1"}, {Module::Polinomio, "impri1"}, {Module::Geometria, "SpeedButton8"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    Harness h(c.module);
    h.window.show();
    const auto before = looks(&h.window);
    // One answer, for the single question each click is expected to ask.
    h.services.answers = {false};
    h.find<QToolButton>(c.button)->click();
    ASSERT_EQ(h.services.questions.size(), 1u);
    EXPECT_EQ(h.services.questions[0], "¿Imprimir esta vista?");
    EXPECT_TRUE(h.printer.images.empty());
    const auto after = looks(&h.window);
    for (const auto& [widget, look] : before) {
      SCOPED_TRACE(widget->objectName().toStdString());
      // at() throws if a widget from the first snapshot no longer exists; gtest reports that as a
      // failure of this test.
      EXPECT_TRUE(after.at(widget) == look);
    }

    // Yes prints the window as the print view shows it, then restores it.
    h.services.answers = {true};
    h.find<QToolButton>(c.button)->click();
    ASSERT_EQ(h.printer.images.size(), 1u);
    EXPECT_EQ(h.printer.titleHidden, c.module != Module::Polinomio);
    EXPECT_FALSE(h.find("Paneltitulo")->isHidden());
    const auto printed = looks(&h.window);
    for (const auto& [widget, look] : before) {
      SCOPED_TRACE(widget->objectName().toStdString() + " " + widget->metaObject()->className());
      EXPECT_TRUE(printed.at(widget) == look);
    }
  }
}

// The help file is written after the harness exists but before any page is shown. Each Infor
// button is expected to switch PageControl1 to TabSheet4 and load estadistica.htm at its own
// anchor. Resetting to index 0 before every click makes the switch observable.
TEST(ModuleWindowHelp, TopicButtonsOpenConceptsAtTheirAnchor) {
  Harness h(Module::Estadistica);
  write(h.folder.path() + "/estadistica.htm",
        "<html><body><a name=\"forma\"></a>F<a name=\"financiera\"></a>M<a name=\"bidimensional\"></a>B</body></html>");
  // Pages are built the first time they are shown: show the ones the test touches.
  for (const char* shown : {"TabSheet13", "TabSheet5", "bidimensional", "TabSheet4"})
    h.window.showPage(QString::fromLatin1(shown));
  auto* browser = h.find<QTextBrowser>("WebBrowser1");
  auto* pages = h.window.pageControl(QStringLiteral("PageControl1"));
  const std::pair<const char*, const char*> cases[] = {
      {"Infor1", "financiera"}, {"Infor2", "forma"}, {"Infor3", "bidimensional"}};
  for (auto [button, anchor] : cases) {
    SCOPED_TRACE(button);
    pages->setCurrentIndex(0);
    h.find<QToolButton>(button)->click();
    EXPECT_EQ(pages->currentWidget()->objectName(), QStringLiteral("TabSheet4"));
    EXPECT_EQ(browser->source().fragment(), QString::fromLatin1(anchor));
    EXPECT_EQ(QFileInfo(browser->source().toLocalFile()).fileName(), QStringLiteral("estadistica.htm"));
  }
  // Showing the page by its tab opens the page at its top.
  pages->setCurrentIndex(0);
  // Choosing the help page through its tab loads the file with an empty fragment, i.e. at the top.
  h.window.tabBar(QStringLiteral("TabBar1"))->setCurrentIndex(7);
  EXPECT_TRUE(browser->source().fragment().isEmpty());
}

// Before showPage, the page's control does not exist and isPageBuilt is false; showPage returns
// the page and builds it. Pages lying between the start and the target (TabSheet9, recta) stay
// unbuilt. Showing the page again leaves exactly one control of that name. atStart checks that the
// pages shown at start are already built by the constructor.
TEST(ModuleWindowPages, APageIsBuiltTheFirstTimeItIsShown) {
  struct Case {
    Module module;
    const char* page;
    const char* control;   // built with the page
    const char* passedBy;  // a page on the way that must stay unbuilt (nullptr: none)
    const char* atStart;   // a control of the pages shown at start
  };
  const Case cases[] = {
      {Module::Estadistica, "TabSheet4", "WebBrowser1", nullptr, "Panel_tabla1"},
      {Module::Estadistica, "TabSheet13", "Infor2", "TabSheet9", "Panel_tabla1"},
      {Module::Polinomio, "funciones", "Panel12", "recta", "Panel7"},
      {Module::Geometria, "TabSheet8", "ScrollBox1", nullptr, "gb1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    Harness h(c.module);
    EXPECT_NE(h.window.findChild<QWidget*>(QString::fromLatin1(c.atStart)), nullptr);
    const QString page = QString::fromLatin1(c.page);
    const QString control = QString::fromLatin1(c.control);
    EXPECT_FALSE(h.window.isPageBuilt(page));
    EXPECT_EQ(h.window.findChild<QWidget*>(control), nullptr);

    EXPECT_EQ(h.window.showPage(page), h.window.page(page));
    EXPECT_TRUE(h.window.isPageBuilt(page));
    ASSERT_NE(h.window.findChild<QWidget*>(control), nullptr);
    EXPECT_TRUE(h.window.page(page)->isAncestorOf(h.window.findChild<QWidget*>(control)));
    if (c.passedBy != nullptr) {
      EXPECT_FALSE(h.window.isPageBuilt(QString::fromLatin1(c.passedBy)));
    }

    // Shown again, it is not built again.
    h.window.pageControl(QStringLiteral("PageControl1"))->setCurrentIndex(0);
    h.window.showPage(page);
    EXPECT_EQ(h.window.findChildren<QWidget*>(control).size(), 1);
  }
}

// Replaces the real factory with one builder, for the page at index tab of the first page control,
// and counts its runs. A precision typed before the page exists must reach it when it is built:
// Estadistica gets 4 decimals, fixed; Polinomio's typed "5" gives scientific with 2 decimals kept;
// Geometria has no selector. Only Estadistica hints the plain group and switches the result field.
// The UpDown hint comes from [INFOR] in Polinomio and from the built-in text in Geometria.
TEST(ModuleWindowPages, APageBuiltLaterIsTranslatedAndTakesThePrecisionInForce) {
  struct Case {
    Module module;
    const char* language;   // the module language file
    int tab;                // the fixture page on TabBar1
    const char* precision;  // typed into deci1 before the page is shown (nullptr: no selector)
    const char* caption;    // of the label with tag 5
    int decimals;           // of the field with tag 0
    DisplayFormat format;
    const char* groupHint;  // a plain group box takes its caption in the first hint pass
    bool resultSwitch;      // the tag-1 field turns scientific above 999999999
    const char* upDownHint;
  };
  const Case cases[] = {
      {Module::Estadistica, "[ESTADISTICA]\nl5=Nom\n", 4, "4", "Nom", 4, DisplayFormat::Fixed, "Grupo", true, ""},
      {Module::Polinomio, "[POLINOMIOS]\nl5=Nom\n[INFOR]\nvalorinput=Valor\n", 2, "5", "Nom", 2,
       DisplayFormat::Scientific, "", false, "Valor"},
      {Module::Geometria, "[GEOMETRIA]\nl5=Nom\n", 2, nullptr, "Nom", 2, DisplayFormat::Fixed, "", false,
       "Incremento de valor"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    QTemporaryDir folder;
    write(folder.path() + "/Numira.ini", "[Inicio]\nidioma=cata\n");
    write(folder.path() + "/langs/cata_mod.lng", c.language);
    // Taken from moduleInfo, so the fixture replaces whichever page sits at that tab.
    const QString pageName = moduleInfo(c.module).pageControls.front().pages[c.tab].name;
    int builds = 0;
    PageFactory pages;
    // Captures builds by reference, which is sound here because the window is destroyed within the
    // same iteration.
    pages.add(pageName, [&builds](QWidget* sheet, ModuleWindow&) {
      ++builds;
      auto* label = new QLabel(QStringLiteral("Nombre"), sheet);
      label->setObjectName(QStringLiteral("label5"));
      label->setProperty("tag", 5);
      auto* group = new QGroupBox(QStringLiteral("Grupo"), sheet);
      group->setObjectName(QStringLiteral("group"));
      auto* input = new NumericEdit(sheet);
      input->setObjectName(QStringLiteral("input"));
      input->setDecimals(2);
      auto* result = new NumericEdit(sheet);
      result->setObjectName(QStringLiteral("result"));
      result->setTag(1);
      result->setDecimals(2);
      auto* arrows = new numira::widgets::UpDown(sheet);
      arrows->setObjectName(QStringLiteral("arrows"));
      for (QWidget* w : {static_cast<QWidget*>(label), static_cast<QWidget*>(group), static_cast<QWidget*>(input),
                         static_cast<QWidget*>(result), static_cast<QWidget*>(arrows)})
        sheet->layout()->addWidget(w);
    });
    numira::testing::FakeServices services;
    FakePrintService printer;
    ModuleWindow window(c.module, std::move(pages), folder.path(), services, printer);
    window.show();
    if (c.precision != nullptr)
      window.findChild<QComboBox*>(QStringLiteral("deci1"))->setEditText(QString::fromLatin1(c.precision));
    EXPECT_EQ(builds, 0);
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("label5")), nullptr);

    window.tabBar(QStringLiteral("TabBar1"))->setCurrentIndex(c.tab);
    EXPECT_EQ(builds, 1);
    auto* label = window.findChild<QLabel*>(QStringLiteral("label5"));
    auto* input = window.findChild<NumericEdit*>(QStringLiteral("input"));
    auto* result = window.findChild<NumericEdit*>(QStringLiteral("result"));
    ASSERT_TRUE(label != nullptr && input != nullptr && result != nullptr);
    EXPECT_EQ(label->text(), QString::fromLatin1(c.caption));
    EXPECT_EQ(window.findChild<QGroupBox*>(QStringLiteral("group"))->toolTip(), QString::fromLatin1(c.groupHint));
    EXPECT_EQ(input->decimals(), c.decimals);
    EXPECT_EQ(input->displayFormat(), c.format);
    // 1e10 lies above 999999999, the limit traced in ResultsAbove999999999AreScientific.
    result->setValue(1e10);
    EXPECT_EQ(result->displayFormat(), c.resultSwitch ? DisplayFormat::Scientific : DisplayFormat::Fixed);
    EXPECT_EQ(window.findChild<QWidget*>(QStringLiteral("arrows"))->toolTip(), QString::fromUtf8(c.upDownHint));

    // Leaving the page and coming back must not run the builder again.
    window.tabBar(QStringLiteral("TabBar1"))->setCurrentIndex(0);
    window.tabBar(QStringLiteral("TabBar1"))->setCurrentIndex(c.tab);
    EXPECT_EQ(builds, 1);
  }
}

// Clicking 1, 2, +, 3, = enters 12 + 3, so value() is 15. The Pantae label mirrors the model's
// Pantae string.
TEST(ModuleWindowCalculator, DialogForwardsKeysToTheCalculatorModel) {
  numira::testing::FakeServices services;
  CalculatorDialog dialog(services);
  EXPECT_EQ(dialog.objectName(), QStringLiteral("JvCalculator1"));
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Calculadora / Calculator"));
  for (const char* key : {"key_1", "key_2", "key_+", "key_3", "key_="})
    dialog.findChild<QPushButton*>(QString::fromLatin1(key))->click();
  ASSERT_TRUE(dialog.value().has_value());
  EXPECT_DOUBLE_EQ(*dialog.value(), 15.0);
  EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("Pantae"))->text(),
            QString::fromStdString(dialog.calculator().state().Pantae));
}

// Typed through the keyboard. The expected display uses ',' as a placeholder, which is replaced by
// the calculator's own separator before comparing. 1/3 shows 15 decimal digits.
TEST(ModuleWindowCalculator, DialogIsAPlainCalculatorWithEveryDecimal) {
  struct Case {
    const char* typed;
    const char* shown;  // "," stands for the decimal separator in force
    double value;
  };
  const Case cases[] = {
      {"1/8=", "0,125", 0.125},
      {"1/3=", "0,333333333333333", 0.333333333333333},  // 15 digits, as shown
      {"2,5*4=", "10", 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    numira::testing::FakeServices services;
    CalculatorDialog dialog(services);
    EXPECT_EQ(dialog.calculator().mode(), numira::calc::DisplayMode::Calculator);
    QTest::keyClicks(&dialog, QString::fromLatin1(c.typed));
    QString shown = QString::fromLatin1(c.shown);
    shown.replace(QLatin1Char(','), QString::fromStdString(dialog.calculator().decimalSeparator()));
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("Pantae"))->text(), shown);
    ASSERT_TRUE(dialog.value().has_value());
    EXPECT_DOUBLE_EQ(*dialog.value(), c.value);
  }
}

}  // namespace
