/*
 * Describes the three modules for the shared frame. One builder per module fills a ModuleInfo with
 * its program and lock names, language section and key prefixes, precision selector, page
 * controls, title buttons, print-view panels and feature switches. moduleInfo hands them out from
 * a static array built on its first call. pageKey derives the language key of a page from the
 * module, the page control's position and the page's position.
 */
#include "moduleinfo.h"

namespace numira::modframe {

namespace {

ModuleInfo estadistica() {
  // The positional initializer follows ModuleInfo's field order. estadistica opens "Cata" for
  // "vale", reads label keys "l" + tag, has no static-text keys, reads group keys "G" + tag, uses
  // tab-tag keys, and has a precision selector that starts at "6".
  ModuleInfo m{Module::Estadistica,
               QStringLiteral("estadistica"),
               QStringLiteral("estadistica"),
               QStringLiteral("ESTADISTICA"),
               QStringLiteral("estadistica0"),
               QStringLiteral("Estadística"),
               true,
               QStringLiteral("l"),
               QString(),
               QStringLiteral("G"),
               true,
               true,
               QStringLiteral("6"),
               {}};
  // The main pages read "estadistica" + number; the result pages read
  // "Tab" + tag, so each carries a tag of its own.
  m.pageControls = {
      {QStringLiteral("PageControl1"), QStringLiteral("TabBar1"), QString(),
       {{QStringLiteral("TabSheet2"), QStringLiteral("Tabla valores")},
        {QStringLiteral("TabSheet1"), QStringLiteral("Tabla frecuencias - Discreta")},
        {QStringLiteral("TabSheet3"), QStringLiteral("Tabla frecuencias - Contínua")},
        {QStringLiteral("bidimensional"), QStringLiteral("Distribución bidimensional")},
        {QStringLiteral("TabSheet5"), QStringLiteral("Financiera")},
        {QStringLiteral("TabSheet15"), QStringLiteral("Progresiones")},
        {QStringLiteral("TabSheet16"), QStringLiteral("Tabla distribución")},
        {QStringLiteral("TabSheet4"), QStringLiteral("Conceptos")}}},
      {QStringLiteral("Pagecontrol2"), QStringLiteral("TabBar2"), QStringLiteral("TabSheet2"),
       {{QStringLiteral("TabSheet6"), QStringLiteral("Medidas de posición"), 1},
        {QStringLiteral("TabSheet7"), QStringLiteral("Medidas de dispersión"), 2},
        {QStringLiteral("TabSheet8"), QStringLiteral("Momentos"), 3}}},
      {QStringLiteral("Pagecontrol3"), QStringLiteral("TabBar3"), QStringLiteral("TabSheet1"),
       {{QStringLiteral("TabSheet9"), QStringLiteral("Medidas posición"), 4},
        {QStringLiteral("TabSheet12"), QStringLiteral("Medidas dispersión"), 5},
        {QStringLiteral("TabSheet13"), QStringLiteral("M. forma"), 6}}},
      {QStringLiteral("Pagecontrol4"), QStringLiteral("TabBar4"), QStringLiteral("TabSheet3"),
       {{QStringLiteral("TabSheet10"), QStringLiteral("Medidas posición"), 7},
        {QStringLiteral("TabSheet11"), QStringLiteral("Medidas dispersión"), 8},
        {QStringLiteral("Mforma"), QStringLiteral("M. de forma"), 9}}},
      {QStringLiteral("PageControl5"), QStringLiteral("TabBar5"), QStringLiteral("bidimensional"),
       {{QStringLiteral("TabSheet17"), QStringLiteral("Parámetros marginales"), 10},
        {QStringLiteral("TabSheet18"), QStringLiteral("Parámetros correlación"), 11}}},
  };
  // The order is print name, print hint, calculator, minimize name, maximize, exit hint.
  // estadistica is the only module with the calculator button.
  m.titleButtons = {QStringLiteral("impri1"), QStringLiteral("Imprimir ventana"), true,
                    QStringLiteral("Minimizada1"), true, QStringLiteral("Salir")};
  // These are the main panel and the table panels; a name no child carries is skipped when the
  // print view is built.
  m.printView.whiten = {QStringLiteral("Panel1"),       QStringLiteral("Panel_tabla1"), QStringLiteral("Panel_tabla2"),
                        QStringLiteral("Panel_tabla3"), QStringLiteral("Panel_Tabla4"), QStringLiteral("panel_tabla5"),
                        QStringLiteral("Panel_Tabla6")};
  // The title strip, the main tab bar and three panels are hidden while printing.
  m.printView.hide = {QStringLiteral("Paneltitulo"), QStringLiteral("TabBar1"), QStringLiteral("Panel6"),
                      QStringLiteral("Panel8"), QStringLiteral("Panel11")};
  // Of the three modules only estadistica turns on the width grip, the first hint pass and the
  // switch of tag-1 result fields to scientific display.
  m.widthGrip = true;
  m.firstHintPass = true;
  m.resultFieldsSwitch = true;
  return m;
}

// polinomio keeps a lock name ("polinomios") that differs from its program name, never reads
// "Cata", has no tab-tag keys, and starts its selector at "2". Its group prefix equals its label
// prefix, so a label and a collapsible group with the same tag read the same key.
ModuleInfo polinomio() {
  // The form's own caption is a designer leftover ("Form1"); the title
  // shows "Polinomios" when no language file names it.
  ModuleInfo m{Module::Polinomio,
               QStringLiteral("polinomio"),
               QStringLiteral("polinomios"),
               QStringLiteral("POLINOMIOS"),
               QStringLiteral("polinomios0"),
               QStringLiteral("Polinomios"),
               false,
               QStringLiteral("l"),
               QString(),
               QStringLiteral("l"),
               false,
               true,
               QStringLiteral("2"),
               {}};
  // None of these pages carry tags; their captions come from the keys pageKey builds for all three
  // page controls.
  m.pageControls = {
      {QStringLiteral("PageControl1"), QStringLiteral("TabBar1"), QString(),
       {{QStringLiteral("TabSheet1"), QStringLiteral("Polinomios y Ruffini")},
        {QStringLiteral("TabSheet2"), QStringLiteral("Ecuaciones y funciones")},
        {QStringLiteral("TabSheet3"), QStringLiteral("Fracciones")},
        {QStringLiteral("TabSheet6"), QStringLiteral("Decimales")},
        {QStringLiteral("TabSheet4"), QStringLiteral("Determinantes")},
        {QStringLiteral("TabSheet11"), QStringLiteral("Matrices")},
        {QStringLiteral("TabSheet13"), QStringLiteral("Nº Complejos")}}},
      {QStringLiteral("PageControl2"), QStringLiteral("TabBar2"), QStringLiteral("TabSheet1"),
       {{QStringLiteral("TabSheet7"), QStringLiteral("Valor del polinomio y Ruffini")},
        {QStringLiteral("TabSheet8"), QStringLiteral("Binomios y notables")}}},
      {QStringLiteral("PageControl3"), QStringLiteral("TabBar3"), QStringLiteral("TabSheet2"),
       {{QStringLiteral("recta"), QStringLiteral("Ecuación 1er grado y de la recta")},
        {QStringLiteral("grado2"), QStringLiteral("Ecuación de 2º grado")},
        {QStringLiteral("sistemas"), QStringLiteral("Sistemas de ecuaciones")},
        {QStringLiteral("funciones"), QStringLiteral("Funciones gráficas")}}},
  };
  // No calculator button here, but maximize stays on; the exit hint holds both languages.
  m.titleButtons = {QStringLiteral("impri1"), QStringLiteral("Imprimir ventana"), false,
                    QStringLiteral("Minimiza"), true, QStringLiteral("Salir/Exit")};
  m.printView.whiten = {QStringLiteral("Paneltitulo")};
  m.printView.hide = {QStringLiteral("Imagetitulo"), QStringLiteral("Panelsistema")};
  // The window and every panel with tag 0 are also painted white, besides the title strip named
  // above.
  m.printView.whitenWindowAndPanels = true;
  // The selector then reaches only tag-0 fields, and a typed precision switches those fields to
  // scientific display.
  m.precisionTarget = PrecisionTarget::TagZeroOrScientific;
  // The title and page captions are read before the translation pass, the reverse of the other two
  // modules.
  m.titleFirst = true;
  return m;
}

ModuleInfo geometria() {
  // geometria has no precision selector, so its precision text is empty. It reads static-text keys
  // "S" + tag and shares "l" between labels and groups.
  ModuleInfo m{Module::Geometria,
               QStringLiteral("geometria"),
               QStringLiteral("geometria"),
               QStringLiteral("GEOMETRIA"),
               QStringLiteral("geometria0"),
               QStringLiteral("Geometría"),
               true,
               QStringLiteral("l"),
               QStringLiteral("S"),
               QStringLiteral("l"),
               false,
               false,
               QString(),
               {}};
  // Only the main page control has language keys; the 2D and 3D sub-pages keep their built-in
  // captions.
  m.pageControls = {
      {QStringLiteral("PageControl1"), QStringLiteral("TabBar1"), QString(),
       {{QStringLiteral("TabSheet1"), QStringLiteral("Áreas")},
        {QStringLiteral("TabSheet2"), QStringLiteral("Volúmenes")},
        {QStringLiteral("TabSheet3"), QStringLiteral("Ángulos")},
        {QStringLiteral("TabSheet4"), QStringLiteral("Trigonometría")},
        {QStringLiteral("TabSheet5"), QStringLiteral("Geometría 2D")},
        {QStringLiteral("TabSheet6"), QStringLiteral("Geometria 3D")},
        {QStringLiteral("TabSheet7"), QStringLiteral("Cónicas")},
        {QStringLiteral("TabSheet8"), QStringLiteral("Figuras")}}},
      {QStringLiteral("PageControl2"), QStringLiteral("TabBar2"), QStringLiteral("TabSheet5"),
       {{QStringLiteral("TabSheet9"), QStringLiteral("2D-I")}, {QStringLiteral("TabSheet10"), QStringLiteral("2D-II")}}},
      {QStringLiteral("PageControl3"), QStringLiteral("TabBar3"), QStringLiteral("TabSheet6"),
       {{QStringLiteral("TabSheet11"), QStringLiteral("3D-I")}, {QStringLiteral("TabSheet12"), QStringLiteral("3D-II")}}},
  };
  // The print button has its own name here, and there is neither a calculator nor a maximize
  // button.
  m.titleButtons = {QStringLiteral("SpeedButton8"), QStringLiteral("Imprimir vista"), false,
                    QStringLiteral("Minimizada1"), false, QStringLiteral("Salir")};
  m.printView.whiten = {QStringLiteral("gb1"), QStringLiteral("gb2"), QStringLiteral("gb3"), QStringLiteral("gb4"),
                        QStringLiteral("ScrollBox1")};
  m.printView.hide = {QStringLiteral("TabBar1"), QStringLiteral("Paneltitulo")};
  // Only geometria sets this. applyUpDownHint returns at once on an empty hint, so the other
  // modules leave their arrows' hints alone.
  m.upDownHint = QStringLiteral("Incremento de valor");
  return m;
}

}  // namespace

const ModuleInfo& moduleInfo(Module module) {
  // The array is indexed by the enum's value, so its order must follow the enum: Estadistica,
  // Polinomio, Geometria.
  static const ModuleInfo modules[] = {estadistica(), polinomio(), geometria()};
  return modules[static_cast<int>(module)];
}

QString pageKey(Module module, int control, int page) {
  switch (module) {
    case Module::Estadistica:
      // Pages count from 0 and keys from 1: page 0 reads "estadistica1". The sub-controls have no
      // page keys.
      return control == 0 ? QStringLiteral("estadistica%1").arg(page + 1) : QString();
    case Module::Polinomio:
      // The first main page shares "polinomios0" with the module title.
      if (control == 0) return QStringLiteral("polinomios%1").arg(page);
      // Sub-page 0 of the second control reads "polinomios01".
      if (control == 1) return QStringLiteral("polinomios0%1").arg(page + 1);
      // Sub-page 3 of the third control reads "polinomios14".
      if (control == 2) return QStringLiteral("polinomios1%1").arg(page + 1);
      // polinomio has only three page controls, so a higher control number has no key.
      return {};
    case Module::Geometria:
      // Main page 7 reads "geometria8"; the sub-pages of the second and third controls get no key.
      return control == 0 ? QStringLiteral("geometria%1").arg(page + 1) : QString();
  }
  // Reached only for a value outside the three enumerators.
  return {};
}

}  // namespace numira::modframe
