// The window's memories, history and scientific-page keys: how TForm1
// connects them to the calculator.

#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "base/historyfile.h"
#include "base/paths.h"
#include "shell/currency.h"
#include "shell/displaypanel.h"
#include "shell/foldpanel.h"
#include "shell/form1.h"
#include "shell/language.h"
#include "shell/memorypanel.h"
#include "shell/pagearea.h"
#include "shell/pages/cientificapage.h"
#include "shell/pages/tabnotaspage.h"
#include "shell/sidepanel.h"
#include "shell/windowskin.h"
#include "shell/windowviews.h"
#include "shell/toolstrip.h"
#include "shell/print/reportprinting.h"
#include "organizer/report.h"
#include <QAction>
#include <QPlainTextEdit>
#include "widgets/guard.h"

namespace numira::shell {

// Prints the display's value (the local-currency display while its key is
// down), or the history under the caption of `lista`, as a note.
void TForm1::Imprimir1Click(bool history) {
  // The last argument runs only when the action fails, and then shows the print-error message; no
  // report reaches the preview in that case.
  widgets::guarded(
      "Imprimir1Click",
      [this, history] {
        organizer::Report report;
        report.layout = organizer::ReportLayout::Note;
        if (history) {
          // The caption of the history key becomes the report title; if no child named "lista" is
          // found, the fixed title "Lista" is used instead.
          const auto* lista = side_->findChild<QAbstractButton*>(QStringLiteral("lista"));
          report.title = lista != nullptr ? lista->text() : QStringLiteral("Lista");
          // The history text is taken from what the memo widget shows, not from the calculator's
          // state.
          report.text = side_->memo1()->toPlainText();
        } else {
          // The local-currency value is chosen only when the conversion panel and its pesetas key
          // both exist and the key is down; in every other case the Pantae display is printed.
          const bool local = currency_->Panelconver != nullptr && currency_->Panelconver->pesetas != nullptr &&
                             currency_->Panelconver->pesetas->isChecked();
          report.title = QString::fromStdString(local ? calc_.state().Pantap : calc_.state().Pantae);
        }
        // Without a printing binding the click does nothing and shows no message.
        if (organizerBinding_.printing != nullptr) organizerBinding_.printing->preview(report);
      },
      [this] { services_.message("Error en impresión - Print error"); });
}

void TForm1::connectMemories() {
  // Every key of the side column goes through runKey, as keypad keys do, so the same rules apply
  // to them.
  side_->onCommand = [this](KeyCommand command) { runKey(command); };
  side_->onKeyDown = [this] { nume7MouseDown(); };
  side_->setStatus = [this](const QString& text) { setStatus(text); };
  side_->onBorrarlista = [this] { guarded("BorrarlistaClick", [this] { calc_.BorrarlistaClick(); }); };
  side_->onBotonpasa4 = [this] {
    // The caret's line in the history memo tells the calculator which history entry to carry to
    // the display.
    guarded("botonpasaClick", [this] { calc_.Botonpasa4Click(side_->caretLine()); });
  };
  side_->onGuardar = [this] { GuardarClick(); };
  side_->onImprimemo = [this] { Imprimir1Click(true); };
  // The history memo shares the notes' menu (copying only).
  side_->memo1()->setContextMenuPolicy(Qt::CustomContextMenu);
  // The menu belongs to the notes page, so that page is built on demand before its popup is used;
  // Memo1ContextPopup must come after ensureBuilt.
  connect(side_->memo1(), &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    guarded("Memo1ContextPopup", [this, at] {
      TabnotasPage* notas = Panelext->notas();
      notas->ensureBuilt();
      notas->Memo1ContextPopup(side_->memo1(), side_->memo1()->mapToGlobal(at));
    });
  });
  connect(ToolBar1->Imprimir1, &QAction::triggered, this, [this] { Imprimir1Click(false); });
  Imagef4->onAns = [this] { guarded("AnsClick", [this] { calc_.AnsClick(); }); };
  // A save with no onMemoriesSaved handler set is dropped without notice.
  memories_->onSaved = [this](const std::vector<std::string>& saved) {
    if (onMemoriesSaved) onMemoriesSaved(saved);
  };
  memories_->onMemorias = [this](bool open) { memoriasClick(open); };
  // Panelext->cientifica() must return a page at this point, because it is dereferenced without a
  // check.
  CientificaPage& scientific = *Panelext->cientifica();
  scientific.onCommand = [this](KeyCommand command) { runKey(command); };
  scientific.onLaunch = [this](LaunchTarget target) {
    if (onLaunch) onLaunch(target);
  };
  // With no launcherHint set, each row's hint is an empty string.
  scientific.launcherHint = [this](int row) { return launcherHint ? launcherHint(row) : QString(); };
  scientific.onSupport = [this] {
    if (onSupport) onSupport();
  };
  scientific.onAngleMode = [this](calc::AngleMode mode) {
    guarded("gradossexClick", [&] { calc_.gradossexClick(mode); });
  };
  scientific.onHiperbolica = [this](bool checked) {
    guarded("gradossexClick", [&] { calc_.hiperbolicaClick(checked); });
  };
  Imagef4->onModeg = [this] { guarded("modegClick", [this] { calc_.modegClick(); }); };
  scientific.onInsertConstant = [this](const std::string& valor, const std::string& rep) {
    guarded("insertacte", [&] { calc_.insertacte(valor, rep); });
  };
  // cierracte: the fold key of the constants panel comes up with it.
  scientific.onCloseConstants = [this] {
    // The fold key is released before Despliega3Click, so the views code finds it up and folds the
    // constants panel away.
    Paneldespliega->Despliega3->setChecked(false);
    views_->Despliega3Click();
  };
}

// The hints of the keys start their history lines and name their dialogs
// and notices; the calculator takes them as translated.
void TForm1::passTextsToCalculator(const QString& code) {
  // These are object names of keys; the tooltip of each one is handed to the calculator as that
  // key's hint.
  static const char* const hinted[] = {
      "cuadrado",   "cubo",     "OPERAIZ",  "operciento", "opeinverso", "masmenos",   "redondeo0",  "M1",
      "Mr1",        "m2",       "mr2",      "mc2",        "guardamem",  "abremem",    "factorial",  "variacion",
      "Combinacion", "Logar",   "expoe",    "x2",         "expo10",     "cuarta",     "quinta",     "loga10",
      "loga2",      "logax",    "modulo",   "redonmenos", "redonmas",   "truncar",    "frac2",      "raiz3",
      "raizy",      "Exponente", "hipo",    "cir_peri",   "circ_area",  "esfe_area",  "esfe_volum", "multi1",
      "multi2",     "multi3",   "multi4",   "multi5",     "Multi6",     "Multi7",     "Multi8",     "Multi9",
      "multi10",    "hexi",     "Bin",      "octal",      "gms",        "expresion",  "expoxy",     "opesen",
      "opecos",     "opetan",   "arcosen",  "arcocoseno", "arcotan",    "AnguloDeg",  "AnguloRad",  "AnguloGra",
      "gradossex",  "Radianes", "Gradoscen"};
  // One walk over the window instead of one search per key.
  QHash<QString, QWidget*> byName;
  // When two controls share an object name, the first one found keeps the entry and later ones are
  // ignored.
  for (QWidget* control : findChildren<QWidget*>()) {
    if (!control->objectName().isEmpty() && !byName.contains(control->objectName()))
      byName.insert(control->objectName(), control);
  }
  for (const char* name : hinted) {
    // A name with no control, or a control with an empty tooltip, is skipped, so the calculator
    // keeps the hint it already had for that key.
    if (QWidget* control = byName.value(QString::fromLatin1(name)); control && !control->toolTip().isEmpty()) {
      calc_.setKeyHint(name, control->toolTip().toStdString());
    }
  }
  if (auto* label = findChild<QLabel*>(QStringLiteral("Labelvalor"))) calc_.setLabelvalor(label->text().toStdString());
  const QString folder = skin_->programFolder();
  // Both notice texts are read from the program folder for the given language code, using the
  // entries named button840 and opediv.
  calc_.setInforTexts(inforText(folder, code, QStringLiteral("button840")).toStdString(),
                      inforText(folder, code, QStringLiteral("opediv")).toStdString());
  // The answer label takes the hint of the Ans key.
  if (auto* ans = findChild<QWidget*>(QStringLiteral("Ans2"))) {
    // The label is updated only when both the Ans2 key and the Ans label exist.
    if (auto* label = findChild<QWidget*>(QStringLiteral("Ans"))) label->setToolTip(ans->toolTip());
  }
}

// The history saved as a text file, one line per entry.
void TForm1::GuardarClick() {
  // A control that cannot be found gives an empty hint instead of failing.
  const auto hint = [this](const char* name) {
    auto* control = findChild<QWidget*>(QString::fromLatin1(name));
    return control != nullptr ? control->toolTip() : QString();
  };
  // For example, a "Guardar" hint of "Save" and a history-key caption of "History" give the dialog
  // title "Save History...".
  const QString title = hint("Guardar") + u' ' + side_->lista()->text() + QStringLiteral("...");
  // The lines come from the calculator's Memo1 state, not from the memo widget, and the user
  // folder is offered as the place to save.
  base::saveHistory(services_, calc_.state().Memo1, title.toStdString(), userFolder_.toStdString());
}

// While the memory list is open it takes the place of the exchange group
// and the rounding group.
void TForm1::memoriasClick(bool open) {
  // Both groups come back when the list closes, because the same flag is used negated.
  currency_->Cajacambio->setVisible(!open);
  side_->groupDecimales()->setVisible(!open);
}

void TForm1::setHistoryListOpen(bool open) {
  // If the key already shows the requested state, nothing happens, so listaClick runs only when
  // the state really changes.
  if (side_->lista()->isChecked() == open) return;
  side_->lista()->setChecked(open);
  // listaClick reads the checked state set on the previous line, so the two steps must stay in
  // this order.
  widgets::guarded("listaClick", [this] { side_->listaClick(); });
}

bool TForm1::historyListOpen() const { return side_->lista()->isChecked(); }

}  // namespace numira::shell
