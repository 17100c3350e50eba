/*
 * Exercises the language functions on a small window built by hand rather than on the real form.
 * Fixture creates one control of each kind the passes treat differently, with tags 0, 1 and 2,
 * plus a temporary folder whose "langs" subfolder holds the files each test writes. The tests
 * either call Idiomaclick, which reads a file from that folder and applies it to the whole window,
 * or parse a file in memory and hand it to applyLanguageTo for one subtree. They then read
 * captions and hints back through controlRegistry, captionOf and hintOf, or straight from the
 * widgets. The rest covers exportTemplate, codeOfLanguageFile, inforText, informodulos and the SI
 * unit lists.
 */
#include "shell/language.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QTemporaryDir>
#include <QToolButton>

#include "shell/qtenvironment.h"

using namespace numira::shell;

namespace {

// A small window with one control of each kind the passes tell apart.
struct Fixture {
  // The root is named "Form1". The three buttons carry tags 0, 1 and 2 so that one language file
  // can show all three tag rules at once, and the edits valor1 to valor3 do the same for input
  // hints.
  Fixture() {
    root.setObjectName("Form1");
    button("nume7", "7", "siete", 0);
    button("bcu", "Conv", "h", 1);
    button("bx", "X", "keep", 2);
    auto* label = new QLabel("Título", &root);
    label->setObjectName("titulo");
    auto* group = new QGroupBox("Historial", &root);
    group->setObjectName("memobox");
    edit("valor1", 0);
    edit("valor2", 1);
    // valor3 has tag 2 and a tooltip of its own, and the case table expects "mine" to survive a
    // language change.
    edit("valor3", 2)->setToolTip("mine");
    auto* list = new QComboBox(&root);
    list->setObjectName("Decimales");
    auto* menu = new QMenu("Idioma", &root);
    menu->setObjectName("Idioma1");
    menu->addAction("Configuración")->setObjectName("config1");
    auto* view = new QAction("Estándar", &root);
    view->setObjectName("estandard1");
    // This bare QAction is marked only by the dynamic "kind" and "hint" properties. The case table
    // expects its hint to end up equal to its translated caption.
    view->setProperty("kind", "action");
    view->setProperty("hint", "Vista estándar");
    auto* exitButton = new QToolButton(&root);
    exitButton->setObjectName("Salir");
    exitButton->setText("Salir");
    // The menu action "Salirmenu" is a separate object from the "Salir" tool button. The files
    // only ever give a key for "Salir".
    menu->addAction("Salir")->setObjectName("Salirmenu");
    auto* splitter = new QSplitter(&root);
    // The file's HINTS key for this splitter is "split", not its object name, yet the case table
    // expects its hint to be "Drag".
    splitter->setObjectName("Splitterdisplays");
  }

  QPushButton* button(const char* name, const char* caption, const char* hint, int tag) {
    auto* b = new QPushButton(caption, &root);
    b->setObjectName(name);
    b->setToolTip(hint);
    // The tag rules the tests check are stored on each control as the dynamic "tag" property.
    b->setProperty("tag", tag);
    return b;
  }
  QLineEdit* edit(const char* name, int tag) {
    auto* e = new QLineEdit(&root);
    e->setObjectName(name);
    e->setProperty("tag", tag);
    return e;
  }
  // Writes into <tempdir>/langs/, the folder Idiomaclick searches under folder(). The result of
  // open is not checked here.
  void writeFile(const QString& name, const QByteArray& text) {
    QDir(dir.path()).mkpath("langs");
    QFile f(dir.path() + "/langs/" + name);
    f.open(QIODevice::WriteOnly);
    f.write(text);
  }
  // Returns the temporary folder with a trailing slash: the parent of "langs", not the "langs"
  // folder itself.
  QString folder() const { return dir.path() + u'/'; }
  template <typename T>
  T* child(const char* name) {
    return root.findChild<T*>(name);
  }

  QTemporaryDir dir;
  // Every widget the fixture makes is parented to root, so all of them are deleted with it.
  QWidget root;
};

// Mixes several layouts on purpose: a header framed by "==========" lines, spaces around '=' in
// "nume7 = Seven", and mixed-case "[Hints]" and "[Infor]". It also holds a key for the tag-2
// button bx that must not apply.
const QByteArray kEnglish =
    "==========\n[CAPTIONS]\n==========\n"
    "nume7 = Seven\nbcu=Converter\ntitulo=Title\nmemobox=History\nconfig1=User options\n"
    "estandard1=Standard\nSalir=Exit\n"
    "[Hints]\nnume7=seven key\nbcu=conv key\nbx=should not apply\nDecimales=Pick decimals\nsplit=Drag\n"
    "[EXTRAS]\nentradato=Type text\nentradatonum=Type a number\n"
    "[Infor]\nInfor2=About the exchange\n";

}  // namespace

TEST(Language, CaptionAndHintPasses) {
  Fixture f;
  f.writeFile("ENGL.lng", kEnglish);  // file names are found without regard to case
  Idiomaclick(&f.root, f.folder(), "engl");

  struct Case {
    const char* name;
    QString caption, hint;
  };
  // valor1 and valor2 have tags 0 and 1 and take entradato and entradatonum respectively, while
  // valor3 with tag 2 keeps its own tooltip. Controls that have no caption are expected to show an
  // empty string.
  const Case cases[] = {
      {"nume7", "Seven", "seven key"},
      {"bcu", "Conv", "conv key"},      // tag 1: hint only
      {"bx", "X", "keep"},              // tag 2: neither
      {"titulo", "Title", "Title"},     // a label's hint follows its caption
      {"memobox", "History", "History"},
      {"valor1", "", "Type text"},
      {"valor2", "", "Type a number"},
      {"valor3", "", "mine"},
      {"Decimales", "", "Pick decimals"},
      {"config1", "User options", "User options"},
      {"estandard1", "Standard", "Standard"},
      {"Splitterdisplays", "", "Drag"},
  };
  const std::vector<Control> controls = controlRegistry(&f.root);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Looks each case up by object name in the registry. The ASSERT ends that case if a control
    // was not registered at all.
    const auto it = std::find_if(controls.begin(), controls.end(), [&](const Control& x) { return x.name == c.name; });
    ASSERT_NE(it, controls.end());
    EXPECT_EQ(captionOf(*it), c.caption);
    EXPECT_EQ(hintOf(*it), c.hint);
  }
}

// Tool buttons (picture keys) take their hints from HINTS like speed
// buttons; section buttons take the titles of their sections; the exchange
// fields their EXTRAS hints; a read-only display keeps a hint of its own.
TEST(Language, ToolButtonsSectionButtonsExchangeFieldsAndDisplays) {
  Fixture f;
  // Does the same job as Fixture::button, but for QToolButton, the picture keys.
  auto tool = [&f](const char* name, const char* hint, int tag) {
    auto* b = new QToolButton(&f.root);
    b->setObjectName(name);
    b->setToolTip(hint);
    b->setProperty("tag", tag);
    return b;
  };
  tool("salir2", "Salir", 0);
  tool("Despliega1", "Extender", 0);
  tool("bkeep", "mío", 2);
  tool("bfechas", "Fechas", 0);
  tool("bunidades", "SI", 0);
  auto* title = new QLabel("Sistema internacional", &f.root);
  title->setObjectName("TituloSMI");
  auto* symbol = f.edit("simbolo", 0);
  symbol->setText("Pts");
  auto* base = f.edit("simbolo_base", 0);
  base->setText("€");
  auto* scale = new QLabel("Moneda/escala/factor:", &f.root);
  scale->setObjectName("Moneda_escala");
  f.edit("moneda", 0);
  auto* hexa = f.edit("hexa", 0);
  hexa->setReadOnly(true);
  hexa->setToolTip("Hexadecimal");
  auto* cienti = f.edit("cienti", 0);
  cienti->setReadOnly(true);
  cienti->setToolTip("Scientific");

  // Parsed in memory and applied with applyLanguageTo, so no file or folder is involved here.
  const auto file = numira::base::IniFile::parse(
      "[CAPTIONS]\ntitulofechas=Dates\n"
      "[HINTS]\nsalir2=Exit\nDespliega1=Extend\nbkeep=no\nbfechas=wrong\nhexa=Hex\n"
      "[EXTRAS]\nentradato=Type text\nsimbolo=Local symbol\n");
  applyLanguageTo(&f.root, file, "engl");
  struct Case {
    const char* name;
    QString hint;
  };
  const Case cases[] = {
      {"salir2", "Exit"},
      {"Despliega1", "Extend"},
      {"bkeep", QString::fromUtf8("mío")},           // tag 2 keeps its hint
      {"bfechas", "Dates"},                           // section not built: its title from the file
      {"bunidades", "Sistema internacional"},         // section built: its title as shown
      {"simbolo", "Local symbol"},                    // EXTRAS
      {"simbolo_base", QString::fromUtf8("€")},       // no key: what the field holds
      {"moneda", "Moneda/escala/factor:"},            // no key: the caption of Moneda_escala
      {"hexa", "Hex"},                                // read-only: HINTS, not the input hint
      {"cienti", "Scientific"},                       // read-only without a key keeps its own
      {"valor1", "Type text"},                        // an input field asks for input
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Reads the tooltips straight from the widgets rather than through hintOf.
    auto* w = f.root.findChild<QWidget*>(c.name);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->toolTip(), c.hint);
  }
}

TEST(Language, SwitchingKeepsEarlierTextsAndValencianSaysEixida) {
  Fixture f;
  f.writeFile("engl.lng", kEnglish);
  // The French file has no key for nume7 or entradato. This lets the test show which texts persist
  // across a switch and which fall back.
  f.writeFile("fran.lng", "[CAPTIONS]\ntitulo=Titre\n");
  f.writeFile("cata.lng", "[CAPTIONS]\nSalir=Sortir\ntitulo=Títol\n");
  Idiomaclick(&f.root, f.folder(), "engl");
  Idiomaclick(&f.root, f.folder(), "fran");
  EXPECT_EQ(f.child<QPushButton>("nume7")->text(), "Seven");  // not back to Spanish
  EXPECT_EQ(f.child<QLabel>("titulo")->text(), "Titre");
  // The input hint is restored to its fixed default of "" because the French file lacks entradato,
  // whereas nume7 keeps its English caption.
  EXPECT_EQ(f.child<QLineEdit>("valor1")->toolTip(), "");    // fixed defaults fall back

  // The code is given in upper case and cata.lng is what gets read. Salir is expected to show
  // "Eixida" rather than the "Sortir" that cata.lng gives it.
  Idiomaclick(&f.root, f.folder(), "VALE");
  EXPECT_EQ(f.child<QLabel>("titulo")->text(), QString::fromUtf8("Títol"));
  EXPECT_EQ(f.child<QToolButton>("Salir")->text(), "Eixida");

  // A missing file changes nothing.
  Idiomaclick(&f.root, f.folder(), "germ");
  EXPECT_EQ(f.child<QLabel>("titulo")->text(), QString::fromUtf8("Títol"));
}

TEST(Language, ExportTemplate) {
  Fixture f;
  const QStringList first = exportTemplate(&f.root);
  // Two exports of an unchanged window must be identical.
  EXPECT_EQ(first, exportTemplate(&f.root));
  const QStringList expectedStart = {"==========", "[CAPTIONS]", "==========", "nume7=7", "titulo=Título",
                                     "memobox=Historial"};
  EXPECT_EQ(first.mid(0, 6), expectedStart);
  EXPECT_TRUE(first.contains("config1=Configuración"));
  // The tag-1 button bcu appears only under its hint. The tag-2 button bx appears nowhere.
  EXPECT_FALSE(first.contains("bcu=Conv"));  // tag 1: hints only
  EXPECT_TRUE(first.contains("bcu=h"));
  EXPECT_FALSE(first.contains("bx=keep"));
  // EXTRAS keys with no control of their own are exported with tab separators and an empty value.
  EXPECT_TRUE(first.contains("entradatonum\t=\t"));
  // The template ends with empty framed INFOR and FIELDS sections.
  EXPECT_EQ(first.mid(first.size() - 6),
            (QStringList{"==========", "[INFOR]", "==========", "==========", "[FIELDS]", "=========="}));
}

TEST(Language, APageBuiltLaterTakesTheLanguageInUse) {
  Fixture f;
  auto* page = new QWidget(&f.root);
  page->setObjectName("Pagina");
  auto* mean = new QLabel("Media", page);
  mean->setObjectName("media");
  auto* value = new QLineEdit(page);
  value->setObjectName("valor9");
  value->setProperty("tag", 1);
  const auto file = numira::base::IniFile::parse(
      "[CAPTIONS]\nmedia=Mean\ntitulo=Title\n[EXTRAS]\nentradatonum=Type a number\n");
  // Only the subtree under page is touched. The label's hint follows its new caption, and the
  // tag-1 field takes entradatonum.
  applyLanguageTo(page, file, "vale");
  EXPECT_EQ(mean->text(), "Mean");
  EXPECT_EQ(mean->toolTip(), "Mean");
  EXPECT_EQ(value->toolTip(), "Type a number");
  // The rest of the window is left as it was.
  EXPECT_EQ(f.child<QLabel>("titulo")->text(), QString::fromUtf8("Título"));
  EXPECT_EQ(f.child<QToolButton>("Salir")->text(), "Salir");
}

TEST(Language, ChosenFilesNoticesAndLauncherHints) {
  const std::pair<const char*, std::optional<QString>> files[] = {
      {"/x/englnuevo.lng", QString("engl")},
      {"ENGL.LNG", std::nullopt},
      {"fran.txt", std::nullopt},
  };
  // A lowercase ".lng" name carrying a suffix after the code yields that code. A name with an
  // upper-case extension, or with any other extension, yields no code.
  for (const auto& [file, code] : files) EXPECT_EQ(codeOfLanguageFile(file), code) << file;

  Fixture f;
  f.writeFile("engl.lng", kEnglish);
  f.writeFile("vale.lng", "[Infor]\nInfor2=Valencià\n");
  f.writeFile("engl_mod.lng", "[ESTADISTICA]\nestadistica1=  Mean \nestadistica3=Regression\n");
  EXPECT_EQ(inforText(f.folder(), "engl", "Infor2"), "About the exchange");
  // vale.lng is read for notices even though captions come from the Catalan file.
  EXPECT_EQ(inforText(f.folder(), "vale", "Infor2"), QString::fromUtf8("Valencià"));  // notices: own file
  // Keys that the file lacks return fixed built-in texts, not an empty string.
  EXPECT_EQ(inforText(f.folder(), "engl", "Infor3"),
            QString::fromUtf8("No se encuentra módulo de ayuda de idioma - Language module not found"));
  EXPECT_EQ(inforText(f.folder(), "engl", "Inicio"), "Pare el crono para utilizar la alarma-temporizada");
  EXPECT_EQ(inforText(f.folder(), "engl", "inforcte"),
            QString::fromUtf8("Puede modificar o crear nuevas constantes desde el módulo de física"));
  // Module 4 collects the values of ESTADISTICA in engl_mod.lng, trims them and joins them with
  // '\r'. Module 1 has no section in that file and gives "".
  EXPECT_EQ(informodulos(f.folder(), "engl", 4), "Mean\rRegression");
  EXPECT_EQ(informodulos(f.folder(), "engl", 1), "");
}

TEST(Language, SiMultipleListsFollowTheUnitWords) {
  // With an empty MAGNITUDES section the built-in word endings show through.
  const auto empty = siMultipleLists(siWords(numira::base::IniFile::parse("[MAGNITUDES]\n")));
  // With an empty MAGNITUDES section the first list still holds 13 entries.
  EXPECT_EQ(empty[0].mid(0, 2), (QStringList{"giga-tro", "mega-tro"}));
  EXPECT_EQ(empty[0].size(), 13);

  const auto spanish = siMultipleLists(siWords(numira::base::IniFile::parse(
      "[MAGNITUDES]\nmetro=metro\ngramo=gramo\nlitro=litro\ncuadrado=cuadrado\ncubico=cúbico\n")));
  // The expected text keeps its trailing space exactly as written.
  EXPECT_EQ(spanish[1][1], "hecto-metro cuadrado = hectarea ");
  EXPECT_EQ(spanish[2][4], "deci-metro cúbico = litro");
  EXPECT_EQ(spanish[3][0], "tonelada metr.");
  EXPECT_EQ(spanish[4][0], "kilo-litro = metro cúbico");  // item 3 of the volume list
  EXPECT_EQ(spanish[4][6], "mili-litro = centimetro cúbico");
}
