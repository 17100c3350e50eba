/*
 * The "Notas" page is a notebook: the grid `DBGrid1` lists the notes' `TITULO` and the editor
 * `DBRichEdit1` shows the current note's `TEXTO`. A change of row calls `notascambia`, which loads
 * the text through `showCurrentNote` and updates the status bar. Typed text is written back by
 * `DBRichEdit1Exit`, either when the editor loses focus or before any strip key acts, and only if
 * the document is marked modified. `loading_` and `setModified(false)` keep a freshly loaded text
 * from counting as an edit. The strip and the context menu add navigation, insert, delete, print,
 * export, mail, import from a file and the clipboard actions.
 */
#include "tabnotaspage.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QMenu>
#include <QSplitter>
#include <QVBoxLayout>

#include "base/services.h"
#include "base/textbytes.h"
#include "organizer/links.h"
#include "organizer/organizertables.h"
#include "organizer/organizerviews.h"
#include "organizer/report.h"
#include "widgets/tablegrid.h"
#include "widgets/guard.h"

namespace numira::shell {

namespace {

const QString kTitulo = QStringLiteral("TITULO");
const QString kTexto = QStringLiteral("TEXTO");
// Pairs of description and pattern separated by `|`, giving three choices: rtf, txt and lng.
const char* const kImportFilter =
    "Texto enriquecido (*.rtf)|*.rtf|Archivo de texto (*.txt)|*.txt|Archivo de idioma (*.lng)|*.lng";

}  // namespace

// Lines are never wrapped, both scrollbars always show, and Tab types a tab instead of moving
// focus.
NoteEditor::NoteEditor(QWidget* parent) : QPlainTextEdit(parent) {
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setTabChangesFocus(false);
}

// Leaving the editor is when the note gets saved, through `onExit`.
void NoteEditor::focusOutEvent(QFocusEvent* event) {
  QPlainTextEdit::focusOutEvent(event);
  if (onExit) widgets::guarded("DBRichEdit1Exit", [this] { onExit(); });
}

// With `onMenu` unset, no menu appears, because the default menu is not called.
void NoteEditor::contextMenuEvent(QContextMenuEvent* event) {
  if (onMenu) onMenu(event->globalPos());
}

TabnotasPage::TabnotasPage(const OrganizerBinding& binding, QWidget* parent)
    : Page("Tabnotas", QStringLiteral("Notas"), parent), binding_(binding) {}

void TabnotasPage::build() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(2);
  using widgets::Glyph;
  strip_ = new RecordStrip(this, {{"primero3", "", "Primero", Glyph::FirstRecord},
                                  {"anterior3", "", "Anterior", Glyph::PriorRecord},
                                  {"siguiente3", "", "Siguiente", Glyph::NextRecord},
                                  {"ultimo3", "", "Último", Glyph::LastRecord},
                                  {"nueva3", "Nueva", "Crear nueva nota", Glyph::InsertRecord},
                                  {"borrar3", "", "Borrar nota", Glyph::DeleteRecord},
                                  {"impri1", "", "Imprimir", Glyph::PrintPage},
                                  {"Mail2", "", "Enviar nota por E-Mail", Glyph::Mail},
                                  {"Importar1", "Importar...", "Importar texto de un archivo", Glyph::Import},
                                  {"Expo1", "", "Exportar a archivo", Glyph::Export}});
  strip_->onKey = [this](const QString& name) { key(name); };
  layout->addWidget(strip_);
  // The grid takes one third of the width and the note two thirds (stretch 1:2).
  auto* split = new QSplitter(Qt::Horizontal, this);
  DBGrid1 = named(new TableGrid(split), "DBGrid1");
  DBGrid1->setPostOnEnter(true);
  DBRichEdit1 = named(new NoteEditor(split), "DBRichEdit1", "Nota");
  DBRichEdit1->onExit = [this] { DBRichEdit1Exit(); };
  split->addWidget(DBGrid1);
  split->addWidget(DBRichEdit1);
  split->setStretchFactor(0, 1);
  split->setStretchFactor(1, 2);
  layout->addWidget(split, 1);
  StatusNotas = new StatusPanels(this, "StatusNotas");
  layout->addWidget(StatusNotas);

  PopupMenunotas = new QMenu(this);
  PopupMenunotas->setObjectName(QStringLiteral("PopupMenunotas"));
  struct Entry {
    const char* name;
    const char* caption;
    QKeySequence keys;
    void (TabnotasPage::*handler)();
  };
  const Entry entries[] = {{"Cortar1", "Cortar", QKeySequence::Cut, &TabnotasPage::Cortar1Click},
                           {"Copiar3", "Copiar", QKeySequence::Copy, &TabnotasPage::Copiar3Click},
                           {"Pegar3", "Pegar", QKeySequence::Paste, &TabnotasPage::Pegar3Click}};
  for (const Entry& e : entries) {
    QAction* action = PopupMenunotas->addAction(QString::fromUtf8(e.caption));
    action->setObjectName(QLatin1String(e.name));
    action->setShortcut(e.keys);
    // Because the actions live on the menu, `Qt::WidgetShortcut` keeps these keys active only
    // while the menu has focus; the editor keeps its own cut, copy and paste keys.
    action->setShortcutContext(Qt::WidgetShortcut);
    // The handler and the name are captured by value; `name` points at a string literal, so it
    // outlives the loop.
    const auto handler = e.handler;
    const char* name = e.name;
    connect(action, &QAction::triggered, this, [this, handler, name] { widgets::guarded(name, [this, handler] { (this->*handler)(); }); });
  }
  DBRichEdit1->onMenu = [this](const QPoint& at) { Memo1ContextPopup(DBRichEdit1, at); };
  // Typing in the editor stays in it; "." is kept.
  addNumericBox(DBRichEdit1, true);
}

// `menuTarget_` is remembered for `Copiar3Click`. Cut and paste act only on `DBRichEdit1`, so they
// are disabled for any other target, while copy stays enabled.
void TabnotasPage::Memo1ContextPopup(QPlainTextEdit* target, const QPoint& globalPos) {
  menuTarget_ = target;
  const bool onEditor = target == DBRichEdit1;
  for (const char* name : {"Cortar1", "Pegar3"}) {
    if (auto* action = PopupMenunotas->findChild<QAction*>(QLatin1String(name))) action->setEnabled(onEditor);
  }
  PopupMenunotas->exec(globalPos);
}

void TabnotasPage::showEvent(QShowEvent* event) {
  Page::showEvent(event);
  widgets::guarded("TabnotasShow", [this] { TabnotasShow(); });
}

void TabnotasPage::TabnotasShow() {
  if (binding_.data == nullptr || DBGrid1 == nullptr) return;
  table::Table& notas = binding_.data->Notas;
  QString error;
  // A failed open is reported, but the page still binds the grid and shows an empty note.
  if (!notas.isOpen() && !notas.open(&error)) binding_.services->message(error.toStdString());
  // The grid is bound and hooked to `notascambia` only once.
  if (!bound_) {
    bound_ = true;
    DBGrid1->bind(notas, {kTitulo}, {{kTitulo, QStringLiteral("Titulo")}});
    DBGrid1->onCurrentChanged = [this] { notascambia(); };
  }
  // Putting the current record in edit lets a later `DBRichEdit1Exit` write to it.
  if (notas.isOpen() && !notas.isEmpty()) notas.edit();
  showCurrentNote();
  StatusNotas->setText(0, caption());
  StatusNotas->setText(1, organizer::countText(notas.recordCount()));
  DBGrid1->setFocus();
}

void TabnotasPage::showCurrentNote() {
  if (binding_.data == nullptr) return;
  table::Table& notas = binding_.data->Notas;
  // `DBRichEdit1Exit` writes nothing while `loading_` is set.
  loading_ = true;
  DBRichEdit1->setPlainText(notas.isOpen() && !notas.isEmpty() ? notas.value(kTexto).toString() : QString());
  // Clears the modified flag, so the loaded text is not saved back as if it had been typed.
  DBRichEdit1->document()->setModified(false);
  loading_ = false;
}

void TabnotasPage::notascambia() {
  if (binding_.data == nullptr) return;
  table::Table& notas = binding_.data->Notas;
  showCurrentNote();
  const QString title = notas.isOpen() && !notas.isEmpty() ? notas.value(kTitulo).toString() : QString();
  // Shows the editor's tooltip, the record number and the title; with no notes, the title is
  // empty.
  StatusNotas->setText(0, organizer::noteStatus(DBRichEdit1->toolTip(), notas.recNo(), title));
  StatusNotas->setText(1, organizer::countText(notas.recordCount()));
}

void TabnotasPage::DBRichEdit1Exit() {
  // Returns unless the text was typed or imported since the last load or save.
  if (binding_.data == nullptr || loading_ || !DBRichEdit1->document()->isModified()) return;
  table::Table& notas = binding_.data->Notas;
  if (!notas.isOpen()) return;
  // A text typed into an empty notebook starts its first note.
  if (notas.isEmpty() && !notas.append()) return;
  // If `append` failed, the function has already returned and the text stays modified, so the next
  // exit tries again.
  notas.edit();
  notas.setValue(kTexto, DBRichEdit1->toPlainText());
  // Once saved, the same text is not written again on the next focus loss.
  DBRichEdit1->document()->setModified(false);
}

organizer::Report TabnotasPage::report() const {
  table::Table& notas = binding_.data->Notas;
  const QString title = notas.isOpen() && !notas.isEmpty() ? notas.value(kTitulo).toString() : QString();
  return organizer::noteReport(title, DBRichEdit1->toPlainText());
}

void TabnotasPage::key(const QString& k) {
  if (binding_.data == nullptr) return;
  // The keys take no focus: what was typed reaches the note first.
  DBRichEdit1Exit();
  table::Table& notas = binding_.data->Notas;
  base::Services& services = *binding_.services;
  if (!notas.isOpen()) return;
  if (k == QLatin1String("primero3")) notas.first();
  if (k == QLatin1String("anterior3")) notas.prior();
  if (k == QLatin1String("siguiente3")) notas.next();
  if (k == QLatin1String("ultimo3")) notas.last();
  // A new note is created only after the user confirms; the question uses the "nueva2" caption and
  // the grid's first column title.
  if (k == QLatin1String("nueva3")) {
    DBGrid1->setFocus();
    const QString newCaption = captionOf(binding_, "nueva2", QStringLiteral("Nueva"));
    if (services.askYesNo(organizer::newNoteQuestion(newCaption, DBGrid1->columnTitle(0)).toStdString())) notas.append();
  }
  // Delete is ignored on an empty notebook; otherwise it asks first and names the note by its
  // title.
  if (k == QLatin1String("borrar3") && !notas.isEmpty()) {
    const QString hint = hintOf(binding_, "Borrarmoneda", QStringLiteral("Eliminar la entrada"));
    const QString question =
        organizer::deleteNoteQuestion(hint, DBGrid1->columnTitle(0), notas.value(kTitulo).toString());
    if (services.askYesNo(question.toStdString())) notas.remove();
  }
  if (k == QLatin1String("impri1")) previewReport(binding_, report());
  if (k == QLatin1String("Expo1")) exportReport(binding_, report(), strip_->key("Expo1")->toolTip(), caption());
  if (k == QLatin1String("Mail2")) Mail2Click();
  if (k == QLatin1String("Importar1")) Exportar1KKClick();
  // Runs after every key, so the editor and status bar follow any move, insert or delete.
  notascambia();
}

// Despite its name, this handler is the "Importar1" key: it replaces the current note's text with
// a file's contents.
void TabnotasPage::Exportar1KKClick() {
  base::Services& services = *binding_.services;
  table::Table& notas = binding_.data->Notas;
  // The user confirms overwriting before a file is chosen; saying no, or cancelling the file
  // dialog, changes nothing.
  if (!services.askYesNo("¿Sobreecribir el texto de esta nota?")) return;
  const std::optional<std::string> chosen =
      services.askOpenFile(strip_->key("Importar1")->toolTip().toStdString(), binding_.folder.toStdString(), kImportFilter);
  if (!chosen) return;
  // The note keeps its text unless the file was read whole.
  QFile file(QString::fromStdString(*chosen));
  if (!file.open(QIODevice::ReadOnly)) {
    services.message((file.fileName() + QStringLiteral(": ") + file.errorString()).toStdString());
    return;
  }
  // A read error after a successful open is also reported, and the editor keeps its old text.
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    services.message((file.fileName() + QStringLiteral(": ") + file.errorString()).toStdString());
    return;
  }
  // How the bytes become text is decided by `base::decodeFileText`.
  DBRichEdit1->setPlainText(base::decodeFileText(bytes));
  // Marked modified so that `DBRichEdit1Exit` saves the imported text. In an empty notebook it
  // appends a first note.
  DBRichEdit1->document()->setModified(true);
  if (notas.isOpen() && !notas.isEmpty()) notas.edit();
  DBRichEdit1Exit();
}

void TabnotasPage::Mail2Click() {
  base::Services& services = *binding_.services;
  table::Table& notas = binding_.data->Notas;
  // Offers the last recipient as the default; cancelling sends nothing and keeps the old
  // recipient.
  const std::optional<std::string> address =
      services.askText(QString::fromUtf8("Dirección de E-Mail").toStdString(), "Para:", lastRecipient_.toStdString(), false);
  if (!address) return;
  // Remembered for the next mail during this page's lifetime.
  lastRecipient_ = QString::fromStdString(*address);
  const QString text = DBRichEdit1->toPlainText();
  // Splitting an empty string would give one empty line, so an empty note sends no lines.
  const QStringList lines = text.isEmpty() ? QStringList() : text.split(u'\n');
  // With no notes, the mail has no title.
  const QString title = notas.isEmpty() ? QString() : notas.value(kTitulo).toString();
  // A refusal of the desktop is not reported.
  services.openUrl(organizer::noteMailto(lastRecipient_, title, lines).toStdString());
}

// Cut always acts on the editor, whatever `menuTarget_` holds.
void TabnotasPage::Cortar1Click() {
  QTextCursor cursor = DBRichEdit1->textCursor();
  if (!cursor.hasSelection()) {
    binding_.services->notice(QString::fromUtf8("Selccione antes una porción de texto").toStdString());
    return;
  }
  // `selectedText` marks line breaks with U+2029; these become `\n` before going to the clipboard.
  binding_.services->setClipboardText(cursor.selectedText().replace(QChar::ParagraphSeparator, u'\n').toStdString());
  cursor.removeSelectedText();
}

void TabnotasPage::Copiar3Click() {
  // Copies from the widget the menu was opened on, or from the editor when no menu has been opened
  // yet.
  const QPlainTextEdit* from = menuTarget_ != nullptr ? menuTarget_ : DBRichEdit1;
  const QTextCursor cursor = from->textCursor();
  // With no selection, copy does nothing and shows no notice, unlike cut.
  if (cursor.hasSelection()) {
    binding_.services->setClipboardText(
        QString(cursor.selectedText()).replace(QChar::ParagraphSeparator, u'\n').toStdString());
  }
}

void TabnotasPage::Pegar3Click() {
  // Pastes at the editor's cursor whatever text `clipboardText` returns.
  DBRichEdit1->insertPlainText(QString::fromStdString(binding_.services->clipboardText()));
}

}  // namespace numira::shell
