/*
 * Exercises the module language layer: which language file each module opens for a code, where the
 * code comes from, and how translationPass, firstHintPass, moduleTitle and pageCaption pick a
 * translated text or keep the built-in Spanish one. Files are written into temporary folders with
 * the layout the code reads, langs/<code>_mod.lng beside Numira.ini, and most rule tests share one
 * parsed IniFile. Each table case is traced with its module, so a failure names the rule that
 * broke.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "base/languagefiles.h"
#include "modframe/language.h"

namespace {

using namespace numira::modframe;
using numira::base::IniFile;

// Creates the parent folders first; an ASSERT inside this void helper ends only the helper, not
// the calling test.
void write(const QString& path, const QByteArray& text) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text);
}

TEST(ModuleLanguage, EachModuleOpensTheFileOfItsCode) {
  QTemporaryDir folder;
  const QString langs = folder.path() + QStringLiteral("/langs/");
  write(langs + "cata_mod.lng", "[ESTADISTICA]\n");
  // The Polinomio file is stored in upper case, and the cases below find it for "vale" and "Vale"
  // as well.
  write(langs + "VALE_mod.lng", "[POLINOMIOS]\n");
  write(langs + "engl_mod.lng", "[GEOMETRIA]\n");

  struct Case {
    Module module;
    const char* code;
    const char* file;  // empty: none
  };
  // "vale" in any case opens the Catalan file for Estadistica and Geometria but Polinomio's own
  // VALE file; a code with no file, or an empty code, gives an empty path.
  const Case cases[] = {
      {Module::Estadistica, "vale", "cata_mod.lng"}, {Module::Estadistica, "Vale", "cata_mod.lng"},
      {Module::Estadistica, "VALE", "cata_mod.lng"}, {Module::Geometria, "vale", "cata_mod.lng"},
      {Module::Geometria, "VALE", "cata_mod.lng"},   {Module::Polinomio, "vale", "VALE_mod.lng"},
      {Module::Polinomio, "Vale", "VALE_mod.lng"},   {Module::Estadistica, "ENGL", "engl_mod.lng"},
      {Module::Polinomio, "engl", "engl_mod.lng"},   {Module::Geometria, "germ", ""},
      {Module::Polinomio, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " in module " + std::to_string(static_cast<int>(c.module)));
    // moduleLanguageName turns the code into that module's language name, and moduleLanguageFile
    // looks for its file under the folder.
    const QString path =
        numira::base::moduleLanguageFile(folder.path(), moduleLanguageName(c.module, QString::fromLatin1(c.code)));
    EXPECT_EQ(path.isEmpty() ? QString() : QFileInfo(path).fileName(), QString::fromLatin1(c.file));
  }
}

TEST(ModuleLanguage, CodeComesFromTheSettingsOrIsSpanish) {
  QTemporaryDir folder;
  // With no Numira.ini the code is espa.
  EXPECT_EQ(languageCode(folder.path()), QStringLiteral("espa"));
  write(folder.path() + "/Numira.ini", "[Inicio]\nidioma=Vale\n");
  // The code comes back as written, with its case.
  EXPECT_EQ(languageCode(folder.path()), QStringLiteral("Vale"));

  // Valencian reads the Catalan texts in estadistica, its own in polinomio.
  write(folder.path() + "/langs/cata_mod.lng", "[ESTADISTICA]\nestadistica0=Estadística (ca)\n");
  write(folder.path() + "/langs/vale_mod.lng", "[POLINOMIOS]\npolinomios0=Polinomis\n");
  EXPECT_EQ(moduleTitle(Module::Estadistica, loadModuleLanguage(folder.path(), Module::Estadistica)),
            QStringLiteral("Estadística (ca)"));
  EXPECT_EQ(moduleTitle(Module::Polinomio, loadModuleLanguage(folder.path(), Module::Polinomio)),
            QStringLiteral("Polinomis"));
  // No file for geometria's code: the built-in Spanish stays.
  EXPECT_EQ(moduleTitle(Module::Geometria, loadModuleLanguage(folder.path(), Module::Geometria)),
            QStringLiteral("Geometría"));
}

// An installed copy: the code is the user's, the files are the program's.
TEST(ModuleLanguage, CodeFromTheUsersSettingsFilesFromTheProgramFolder) {
  QTemporaryDir program;
  QTemporaryDir settings;
  write(program.path() + "/Numira.ini", "[Inicio]\nidioma=espa\n");
  write(program.path() + "/langs/engl_mod.lng", "[POLINOMIOS]\npolinomios0=Polynomials\n");
  write(settings.path() + "/Numira.ini", "[Inicio]\nidioma=engl\n");
  // The settings folder's engl wins over the program folder's espa, while the English file itself
  // is read from the program folder.
  EXPECT_EQ(moduleTitle(Module::Polinomio, loadModuleLanguage(program.path(), Module::Polinomio, settings.path())),
            QStringLiteral("Polynomials"));
}

// Parsed once on the first call and shared by every case; the "no" values are keys that exist but
// that the cases below show ignored for that module.
const IniFile& fixture() {
  static const IniFile file = IniFile::parse(
      "[ESTADISTICA]\nl5=Etiqueta cinc\nTab3=Pestanya tres\nG2=Grup dos\nS4=no\n"
      "[POLINOMIOS]\nl5=Label five\nl2=Group two\nTab3=no\n"
      "[GEOMETRIA]\nl5=Etiqueta geo\nS4=Static four\nl2=Grupo geo\n"
      "[INFOR]\nvalorinput=Escriba un valor\n");
  return file;
}

TEST(ModuleLanguage, TranslationRulesByModuleKindAndTag) {
  using K = ControlKind;
  struct Case {
    Module module;
    ControlKind kind;
    int tag;
    const char* caption;
    const char* hint;
    const char* wantCaption;
    const char* wantHint;
  };
  const Case cases[] = {
      // estadistica
      {Module::Estadistica, K::Label, 5, "Nombre", "", "Etiqueta cinc", ""},
      {Module::Estadistica, K::Label, 7, "Sin clave", "", "Sin clave", ""},
      {Module::Estadistica, K::Label, 0, "Media:", "", "Media:", "Media:"},
      {Module::Estadistica, K::Label, 0, "x", "", "x", ""},
      {Module::Estadistica, K::TabSheet, 3, "Momentos", "", "Pestanya tres", ""},
      {Module::Estadistica, K::TabSheet, 0, "Momentos", "", "Momentos", ""},
      {Module::Estadistica, K::LabeledEdit, 0, "Capital:", "", "Capital:", "Capital:"},
      {Module::Estadistica, K::NumericEdit, 1, "", "", "", "Resultado"},
      {Module::Estadistica, K::NumericEdit, 0, "", "", "", "Escriba un valor"},
      {Module::Estadistica, K::NumericEdit, 1, "", "Pendiente", "", "Pendiente"},
      {Module::Estadistica, K::CollapsibleGroupBox, 2, "Grupo", "", "Grup dos", "Grup dos"},
      {Module::Estadistica, K::CollapsibleGroupBox, 0, "", "viejo", "", "viejo"},
      {Module::Estadistica, K::StaticText, 4, "Texto", "", "Texto", ""},
      {Module::Estadistica, K::UpDown, 0, "", "", "", ""},
      // polinomio
      {Module::Polinomio, K::Label, 5, "Nombre", "", "Label five", ""},
      {Module::Polinomio, K::NumericEdit, 1, "", "", "", "Escriba un valor"},
      {Module::Polinomio, K::UpDown, 0, "", "Otra", "", "Escriba un valor"},
      {Module::Polinomio, K::CollapsibleGroupBox, 2, "Grupo", "", "Group two", "Group two"},
      {Module::Polinomio, K::TabSheet, 3, "Hoja", "", "Hoja", ""},
      // geometria
      {Module::Geometria, K::Label, 5, "Nombre", "", "Etiqueta geo", ""},
      {Module::Geometria, K::StaticText, 4, "Texto", "", "Static four", ""},
      {Module::Geometria, K::NumericEdit, 1, "", "", "", "Escriba un valor"},
      {Module::Geometria, K::CollapsibleGroupBox, 2, "Grupo", "", "Grupo geo", "Grupo geo"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.caption) + "/" + std::to_string(c.tag) + " in module " +
                 std::to_string(static_cast<int>(c.module)));
    // One control per case, passed in a vector because translationPass rewrites the texts in
    // place.
    std::vector<ControlTexts> controls = {
        {c.kind, c.tag, QString::fromUtf8(c.caption), QString::fromUtf8(c.hint)}};
    translationPass(c.module, fixture(), controls);
    EXPECT_EQ(controls[0].caption, QString::fromUtf8(c.wantCaption));
    EXPECT_EQ(controls[0].hint, QString::fromUtf8(c.wantHint));
  }
}

TEST(ModuleLanguage, MissingKeysAndFilesKeepTheSpanishTexts) {
  std::vector<ControlTexts> controls = {{ControlKind::NumericEdit, 0, {}, {}},
                                        {ControlKind::Label, 9, QStringLiteral("Varianza:"), {}}};
  // An empty IniFile stands for a missing file, so only built-in texts apply, such as "Introduzca
  // valor" for an untagged numeric edit.
  translationPass(Module::Estadistica, IniFile(), controls);
  EXPECT_EQ(controls[0].hint, QStringLiteral("Introduzca valor"));
  EXPECT_EQ(controls[1].caption, QStringLiteral("Varianza:"));
  EXPECT_EQ(moduleTitle(Module::Estadistica, IniFile()), QStringLiteral("Estadística"));
  EXPECT_EQ(pageCaption(Module::Geometria, IniFile(), 0, 2, QStringLiteral("Ángulos")), QStringLiteral("Ángulos"));
}

TEST(ModuleLanguage, FirstHintPassOfEstadistica) {
  std::vector<ControlTexts> controls = {{ControlKind::Label, 0, QStringLiteral("Media"), {}},
                                        {ControlKind::Label, 2, QStringLiteral("Media"), {}},
                                        {ControlKind::GroupBox, 0, QStringLiteral("Datos"), {}},
                                        {ControlKind::GroupBox, 0, {}, QStringLiteral("antes")}};
  // Only tag-0 labels and group boxes take their caption as hint; a tagged label stays without
  // one, and an empty caption leaves the old hint.
  firstHintPass(controls);
  EXPECT_EQ(controls[0].hint, QStringLiteral("Media"));
  EXPECT_EQ(controls[1].hint, QString());
  EXPECT_EQ(controls[2].hint, QStringLiteral("Datos"));
  EXPECT_EQ(controls[3].hint, QStringLiteral("antes"));
}

TEST(ModuleLanguage, PageKeysOfEachModule) {
  // Keys as pinned below: Polinomio control 1 page 0 reads polinomios01, control 2 page 0 reads
  // polinomios11 and control 0 page 3 reads polinomios3, while Estadistica's first page reads
  // estadistica1, not estadistica0.
  const IniFile file = IniFile::parse(
      "[POLINOMIOS]\npolinomios0=Polinomis\npolinomios01=Valor\npolinomios11=Recta\npolinomios3=Decimals\n"
      "[ESTADISTICA]\nestadistica1=Taula\nestadistica0=Estadística\n"
      "[GEOMETRIA]\ngeometria1=Àrees\n");
  struct Case {
    Module module;
    int control, page;
    const char* want;
  };
  const Case cases[] = {
      {Module::Polinomio, 0, 0, "Polinomis"},     // shared with the title
      {Module::Polinomio, 1, 0, "Valor"},         // PageControl2, counted from 1
      {Module::Polinomio, 2, 0, "Recta"},         // PageControl3, counted from 1
      {Module::Polinomio, 0, 3, "Decimals"},
      {Module::Estadistica, 0, 0, "Taula"},       // counted from 1
      {Module::Estadistica, 1, 0, "antes"},       // sub-pages go by tag
      {Module::Geometria, 0, 0, "Àrees"},
      {Module::Geometria, 1, 0, "antes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.want);
    // The fallback "antes" comes back whenever no key is read for that page.
    EXPECT_EQ(pageCaption(c.module, file, c.control, c.page, QStringLiteral("antes")), QString::fromUtf8(c.want));
  }
  // polinomios0 gives both the title and the first page's caption.
  EXPECT_EQ(moduleTitle(Module::Polinomio, file), QStringLiteral("Polinomis"));
}

}  // namespace
