#pragma once

#include <QPlainTextEdit>

#include "shell/pages/organizerparts.h"
#include "shell/pages/page.h"

class QMenu;

namespace numira::widgets {
class TableGrid;
}

namespace numira::shell {

using widgets::TableGrid;

// The note editor `DBRichEdit1`: plain text, both scroll bars, tabs typed;
// leaving it keeps its text in the current note.
class NoteEditor : public QPlainTextEdit {
  Q_OBJECT

public:
  explicit NoteEditor(QWidget* parent = nullptr);
  std::function<void()> onExit;
  std::function<void(const QPoint& globalPos)> onMenu;

protected:
  void focusOutEvent(QFocusEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
};

// The page "Notas": the titles `DBGrid1` over the data module's `Notas`,
// the editor `DBRichEdit1` of the current note's text, the tool strip (with
// mail, import, print and export) and the status bar `StatusNotas`.
class TabnotasPage : public Page {
  Q_OBJECT

public:
  explicit TabnotasPage(const OrganizerBinding& binding, QWidget* parent = nullptr);

  void TabnotasShow();
  // The notes' status: the current note and the count.
  void notascambia();
  // The editor's text into the current note (kept until the cursor moves).
  void DBRichEdit1Exit();
  void Exportar1KKClick();
  void Mail2Click();
  // The note menu's entries on the editor.
  void Cortar1Click();
  void Copiar3Click();
  void Pegar3Click();
  // Opens the note menu on `target` (the editor, or the history memo that
  // shares it): "Cortar" and "Pegar" act on the editor only.
  void Memo1ContextPopup(QPlainTextEdit* target, const QPoint& globalPos);

  TableGrid* grid() const { return DBGrid1; }
  NoteEditor* editor() const { return DBRichEdit1; }

protected:
  void build() override;
  void showEvent(QShowEvent* event) override;

private:
  void key(const QString& k);
  void showCurrentNote();
  organizer::Report report() const;

  const OrganizerBinding& binding_;
  RecordStrip* strip_ = nullptr;
  TableGrid* DBGrid1 = nullptr;
  NoteEditor* DBRichEdit1 = nullptr;
  StatusPanels* StatusNotas = nullptr;
  QMenu* PopupMenunotas = nullptr;
  bool bound_ = false;
  bool loading_ = false;
  QString lastRecipient_;
  QPlainTextEdit* menuTarget_ = nullptr;
};

}  // namespace numira::shell
