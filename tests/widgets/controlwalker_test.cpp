/*
 * Tests the control walker, which turns a QObject tree into a list of Control records giving each
 * control's name, kind, tag and object, together with the helpers that map kinds to names and read
 * or write captions and hints. A Fixture builds one window of Qt and project widgets. Some of them
 * carry a "kind" property that changes or removes the kind their class alone would give.
 * expectWalk filters a walk down to the names a test cares about and compares their order and
 * kinds. The tests cover creation order, a page added after the window was built, unnamed
 * controls, kind-name round trips, and captions and hints written through every kind.
 */
#include "widgets/controlwalker.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include "shell/qtenvironment.h"
#include "widgets/collapsiblegroupbox.h"
#include "widgets/numericedit.h"
#include "widgets/updown.h"

namespace {

using namespace numira::widgets;
using K = ControlKind;

// Evaluated during static initialisation, so the call runs before any fixture creates a widget.
const bool kQt = numira::testing::useQApplication();

// A small window with a few kinds of control, two page controls, and a page
// that is added to the second one after the window was built.
struct Fixture {
  Fixture() {
    window.setObjectName("Form1");
    named(new QLabel("Título", &window), "titulo");
    // The "kind" property overrides the class: a plain QLabel walks as Label, but this one walks
    // as StaticText, and capitalLabel below walks as LabeledEdit.
    named(new QLabel("Texto fijo", &window), "nota")->setProperty("kind", "statictext");
    named(new QLabel("Capital:", &window), "capitalLabel")->setProperty("kind", "editlabel");
    named(new QLineEdit(&window), "capital");
    auto* group = named(new QGroupBox("Historial", &window), "memobox");
    named(new QRadioButton("Grados", group), "grados");
    named(new CollapsibleGroupBox("Datos", &window), "datos");
    // The "tag" property is what the walk reports as Control::tag.
    named(new NumericEdit(&window), "valor")->setProperty("tag", 1);
    named(new UpDown(&window), "flechas");
    named(new QComboBox(&window), "Decimales");
    // The menu and its actions both walk as MenuItem, except the separator, which the first test
    // expects to be left out.
    auto* menu = named(new QMenu("Idioma", &window), "Idioma1");
    menu->addAction("Configuración")->setObjectName("config1");
    menu->addSeparator()->setObjectName("separador");
    auto* view = named(new QAction("Estándar", &window), "estandard1");
    view->setProperty("kind", "action");
    // With kind "image" this label, like "Estado" with kind "other", is left out of the walk.
    named(new QLabel(&window), "fondo")->setProperty("kind", "image");
    named(new QLabel("Estado", &window), "Estado")->setProperty("kind", "other");
    named(new QFrame(&window), "Panel1")->setProperty("kind", "panel");
    tabs = named(new QTabWidget(&window), "PageControl1");
    // The page is created without a parent; addTab moves it into the tab widget's own stack, and
    // its caption is the tab text.
    tabs->addTab(named(new QWidget, "TabSheet1"), "Hoja");
    pages = named(new QStackedWidget(&window), "PageControl2");
    // This page is a plain widget whose window title serves as its caption, "Ficha".
    auto* sheet = named(new QWidget(pages), "TabSheet2");
    sheet->setWindowTitle("Ficha");
    pages->addWidget(sheet);
    // The only unnamed label under pages, which UnnamedControlsAreKeptOnlyWhenAsked counts.
    new QLabel("sin nombre", sheet);
    named(new QSplitter(&window), "Splitterdisplays");
    // A QPushButton walks as SpeedButton.
    named(new QPushButton("7", &window), "nume7")->setProperty("tag", 2);
  }

  // The page built when first shown.
  QWidget* addLatePage() {
    // The "tag" of 4 is read back in the walk, and the window title "Tarde" becomes the page's
    // caption.
    auto* sheet = named(new QWidget(pages), "TabSheet3");
    sheet->setWindowTitle("Tarde");
    sheet->setProperty("kind", "tabsheet");
    sheet->setProperty("tag", 4);
    auto* layout = new QVBoxLayout(sheet);
    layout->addWidget(named(new QLabel("Media:", sheet), "media"));
    layout->addWidget(named(new NumericEdit(sheet), "resultado"));
    pages->addWidget(sheet);
    return sheet;
  }

  // Sets the object name and returns the same pointer with its own type, so calls such as
  // setProperty can be chained.
  template <typename T>
  T* named(T* object, const char* name) {
    object->setObjectName(name);
    return object;
  }

  QWidget window;
  QTabWidget* tabs = nullptr;
  QStackedWidget* pages = nullptr;
};

struct Expected {
  const char* name;
  ControlKind kind;
};

// Walks `root` and compares the named controls it finds to `expected`, in
// order. Only the names of `expected` and `absent` are looked at, which
// leaves out the parts Qt builds inside its own controls (a tab widget's bar
// and stack); the names of `absent` must not be found.
void expectWalk(QObject* root, const std::vector<Expected>& expected, const std::vector<const char*>& absent = {}) {
  // Names of controls created inside Qt's own widgets are not in this set, so they are dropped
  // before the comparison.
  QSet<QString> ours;
  for (const Expected& e : expected) ours.insert(QString::fromLatin1(e.name));
  for (const char* name : absent) ours.insert(QString::fromLatin1(name));
  std::vector<std::pair<QString, ControlKind>> got;
  for (const Control& c : collectControls(root, Unnamed::Skip)) {
    if (ours.contains(c.name)) got.emplace_back(c.name, c.kind);
  }
  // ASSERT stops the test here when the counts differ, before the loop indexes expected past its
  // end.
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(got[i].first, QString::fromLatin1(expected[i].name));
    EXPECT_EQ(got[i].second, expected[i].kind) << kindName(got[i].second).toStdString();
  }
}

// Listed in creation order, which the walk is expected to follow; the later-page test splits this
// list just before its last entry, TabSheet2.
const std::vector<Expected> kWindow = {
    {"titulo", K::Label},          {"nota", K::StaticText},      {"capitalLabel", K::LabeledEdit},
    {"capital", K::TextField},     {"memobox", K::GroupBox},     {"grados", K::RadioButton},
    {"datos", K::CollapsibleGroupBox}, {"valor", K::NumericEdit}, {"flechas", K::UpDown},
    {"Decimales", K::List},        {"Idioma1", K::MenuItem},     {"config1", K::MenuItem},
    {"estandard1", K::Action},     {"Panel1", K::Panel},         {"TabSheet1", K::TabSheet},
    {"TabSheet2", K::TabSheet},
};
// The controls created after both page controls.
const std::vector<Expected> kAfterPages = {{"Splitterdisplays", K::Splitter}, {"nume7", K::SpeedButton}};

// Concatenates the parts in the order given, keeping the order within each part.
std::vector<Expected> joined(std::initializer_list<std::vector<Expected>> parts) {
  std::vector<Expected> out;
  for (const std::vector<Expected>& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

TEST(ControlWalker, WindowControlsInCreationOrderWithTheirKinds) {
  Fixture f;
  // Pictures, "other", separators and the window itself are left out.
  expectWalk(&f.window, joined({kWindow, kAfterPages}), {"fondo", "Estado", "separador", "Form1"});
}

TEST(ControlWalker, APageBuiltLaterIsWalkedAloneAndInItsPlace) {
  Fixture f;
  QWidget* late = f.addLatePage();

  // The page alone: the page first, then what it holds.
  expectWalk(late, {{"TabSheet3", K::TabSheet}, {"media", K::Label}, {"resultado", K::NumericEdit}});
  // Walking from the page itself puts the page first, with its tag and its own object pointer.
  const std::vector<Control> page = collectControls(late, Unnamed::Skip);
  ASSERT_EQ(page.size(), 3u);
  EXPECT_EQ(page[0].tag, 4);
  EXPECT_EQ(page[0].object, late);

  // The whole window: the new page is walked within its page control, before
  // the controls created after that page control. Qt stacks a page it adds
  // under the earlier ones, and the walk follows Qt's order of children.
  std::vector<Expected> beforePages(kWindow.begin(), kWindow.end() - 1);
  expectWalk(&f.window,
             joined({beforePages,
                     {{"TabSheet3", K::TabSheet}, {"media", K::Label}, {"resultado", K::NumericEdit}},
                     {kWindow.back()}, kAfterPages}));
}

TEST(ControlWalker, UnnamedControlsAreKeptOnlyWhenAsked) {
  Fixture f;
  // Counts labels with empty names among the controls under pages; only "sin nombre" qualifies, so
  // Skip gives 0 and Keep gives 1.
  auto count = [&f](Unnamed unnamed) {
    int labels = 0;
    for (const Control& c : collectControls(f.pages, unnamed)) labels += c.name.isEmpty() && c.kind == K::Label;
    return labels;
  };
  EXPECT_EQ(count(Unnamed::Skip), 0);
  EXPECT_EQ(count(Unnamed::Keep), 1);
  // A null root yields an empty list rather than a walk.
  EXPECT_TRUE(collectControls(nullptr, Unnamed::Keep).empty());
}

TEST(ControlWalker, KindNamesReadBack) {
  // Covers every value from 0 through Other, which relies on Other being the last enumerator and
  // on the values being contiguous; kindOf must read each kindName back to the same kind.
  for (int k = 0; k <= static_cast<int>(K::Other); ++k) {
    const auto kind = static_cast<ControlKind>(k);
    SCOPED_TRACE(kindName(kind).toStdString());
    QObject object;
    object.setProperty("kind", kindName(kind));
    EXPECT_EQ(kindOf(&object), kind);
  }
  // A "kind" text that matches no kind name falls back to Other.
  QObject unknown;
  unknown.setProperty("kind", "nada");
  EXPECT_EQ(kindOf(&unknown), K::Other);
}

TEST(ControlWalker, CaptionsAndHintsRoundTripForEveryKind) {
  Fixture f;
  f.addLatePage();
  struct Case {
    const char* name;
    const char* caption;  // before; empty: the kind has no caption
  };
  const Case cases[] = {
      {"titulo", "Título"},    {"nota", "Texto fijo"},   {"capitalLabel", "Capital:"},
      {"capital", ""},         {"memobox", "Historial"}, {"grados", "Grados"},
      {"datos", "Datos"},      {"valor", ""},            {"flechas", ""},
      {"Decimales", ""},       {"Idioma1", "Idioma"},    {"config1", "Configuración"},
      {"estandard1", "Estándar"}, {"Panel1", ""},        {"TabSheet1", "Hoja"},
      {"TabSheet2", "Ficha"},  {"TabSheet3", "Tarde"},   {"media", "Media:"},
      {"Splitterdisplays", ""}, {"nume7", "7"},
  };
  // Walked once after the late page was added, so TabSheet3 and media are among the controls.
  const std::vector<Control> controls = collectControls(&f.window, Unnamed::Skip);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto it = std::find_if(controls.begin(), controls.end(),
                                 [&](const Control& x) { return x.name == QLatin1String(c.name); });
    ASSERT_NE(it, controls.end());
    EXPECT_EQ(captionOf(*it), QString::fromUtf8(c.caption));
    // No control in the fixture starts with a hint.
    EXPECT_EQ(hintOf(*it), QString());

    const QString caption = QStringLiteral("caption of ") + it->name;
    const QString hint = QStringLiteral("hint of ") + it->name;
    setCaption(*it, caption);
    setHint(*it, hint);
    // For kinds without a caption, setCaption has no visible effect and captionOf stays empty;
    // hints are written for every kind.
    EXPECT_EQ(captionOf(*it), QString::fromUtf8(c.caption).isEmpty() ? QString() : caption);
    EXPECT_EQ(hintOf(*it), hint);
  }

  // What the round trips wrote, seen through the controls themselves.
  auto* datos = f.window.findChild<CollapsibleGroupBox*>("datos");
  EXPECT_EQ(datos->caption(), "caption of datos");
  EXPECT_EQ(datos->title(), datos->expandedGlyph() + " caption of datos");  // the glyph stays apart
  // A tab page's caption goes both to its tab text and to its window title.
  EXPECT_EQ(f.tabs->tabText(0), "caption of TabSheet1");
  EXPECT_EQ(f.window.findChild<QWidget*>("TabSheet1")->windowTitle(), "caption of TabSheet1");
  EXPECT_EQ(f.window.findChild<QWidget*>("TabSheet2")->windowTitle(), "caption of TabSheet2");
  // On a label the hint is its tool tip.
  EXPECT_EQ(f.window.findChild<QLabel*>("capitalLabel")->toolTip(), "hint of capitalLabel");
  auto* menu = f.window.findChild<QMenu*>("Idioma1");
  EXPECT_EQ(menu->title(), "caption of Idioma1");
  auto* view = f.window.findChild<QAction*>("estandard1");
  // On an action the hint is written to both the tool tip and the status tip.
  EXPECT_EQ(view->toolTip(), "hint of estandard1");
  EXPECT_EQ(view->statusTip(), "hint of estandard1");
}

}  // namespace
