/*
 * Builds the calculator's narrow side column: the standard keys with a Lista toggle, the history
 * box (memo plus its tool keys) and the decimals group, stacked in a vertical layout. Each user
 * action goes out through an optional std::function member that is checked before it is called,
 * and some calls are wrapped in widgets::guarded under a name. The Lista toggle switches the
 * column between keys and history through arrange. When the history box has another parent,
 * arrange leaves it alone, and takeBackHistory puts it back. render pulls the calculator's state
 * into the widgets, rebuilding the memo only when its lines change and blocking signals so that
 * showing a value is never reported as a user change.
 */
#include "sidepanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStringList>
#include <QTextBlock>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "widgets/glyphs.h"
#include "widgets/guard.h"

namespace numira::shell {

namespace {

constexpr int kKeyHeight = 23;
constexpr int kKeySpacing = 4;

QString qs(const std::string& text) { return QString::fromStdString(text); }

// The Monospace hint lets font matching fall back to another fixed-width font where the named one
// is missing.
QFont monoFont(int points) {
  QFont font(QStringLiteral("DejaVu Sans Mono"));
  font.setStyleHint(QFont::Monospace);
  font.setPointSize(points);
  return font;
}

// Presses on the standard keys give the focus back to the display, as the
// keypad's keys do.
class KeyDownFilter : public QObject {
public:
  // Holds a reference to the panel's onKeyDown member, not a copy, so a callback assigned after
  // the keys are built is the one that gets called.
  KeyDownFilter(QObject* parent, std::function<void()>& onKeyDown) : QObject(parent), onKeyDown_(onKeyDown) {}

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress && onKeyDown_) {
      widgets::guarded("nume7MouseDown", [this] { onKeyDown_(); });
    }
    // The press is only observed: the base filter returns false, so the button still receives its
    // press and its click.
    return QObject::eventFilter(watched, event);
  }

private:
  std::function<void()>& onKeyDown_;
};

}  // namespace

SidePanel::SidePanel(calc::Calculator& calc, QWidget* modeKeys, QWidget* parent) : QWidget(parent), calc_(calc) {
  setFixedWidth(kWidth);
  column_ = new QVBoxLayout(this);
  column_->setContentsMargins(0, 0, 0, 0);
  column_->setSpacing(6);

  // Both builders run first, so Panelestandar, lista_ and memobox_ exist before the column adds
  // them and before arrange reads them.
  buildStandardKeys();
  buildHistoryBox();

  GroupDecimales = new QGroupBox(this);
  GroupDecimales->setObjectName(QStringLiteral("GroupDecimales"));
  Decimales = new QComboBox(GroupDecimales);
  Decimales->setObjectName(QStringLiteral("Decimales"));
  // A combo index is a position in decimalesItems; onRounding and render both pass that index as
  // the number of decimals.
  for (const std::string& item : calc::Calculator::decimalesItems()) Decimales->addItem(qs(item));
  redondeorequerido = new QCheckBox(QStringLiteral("Requeridos"), GroupDecimales);
  redondeorequerido->setObjectName(QStringLiteral("redondeorequerido"));
  auto* decimalesLayout = new QVBoxLayout(GroupDecimales);
  decimalesLayout->setContentsMargins(6, 4, 6, 4);
  decimalesLayout->setSpacing(3);
  decimalesLayout->addWidget(Decimales);
  decimalesLayout->addWidget(redondeorequerido);
  auto rounding = [this] {
    // Either control reports both values together. currentIndex is -1 on an empty combo, so it is
    // raised to 0.
    if (onRounding) onRounding(std::max(0, Decimales->currentIndex()), redondeorequerido->isChecked());
  };
  connect(Decimales, &QComboBox::currentIndexChanged, this, rounding);
  connect(redondeorequerido, &QCheckBox::toggled, this, rounding);

  column_->addWidget(modeKeys);
  column_->addWidget(Panelestandar);
  // Stretch factor 1 gives the history box the column's spare height.
  column_->addWidget(memobox_, 1);
  column_->addWidget(GroupDecimales);
  column_->addStretch();
  // lista_ starts unchecked, so the keys and the decimals show and the history box is hidden.
  arrange();
}

void SidePanel::buildStandardKeys() {
  Panelestandar = new QWidget(this);
  Panelestandar->setObjectName(QStringLiteral("Panelestandar"));
  auto* grid = new QGridLayout(Panelestandar);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(kKeySpacing);
  // Three keys per row share the width less two gaps: for a width of 200 each key is (200 - 8) / 3
  // = 64 pixels, with the remainder dropped.
  const int keyWidth = (kWidth - 2 * kKeySpacing) / 3;
  // One filter serves every key whose definition asks for mouseDown.
  auto* keyDown = new KeyDownFilter(this, onKeyDown);
  for (const KeypadButton& def : buttonsOf(Pad::Standard)) {
    auto* button = new QPushButton(QString::fromUtf8(def.caption), Panelestandar);
    button->setObjectName(QString::fromLatin1(def.name));
    button->setProperty("keyKind", QString::fromLatin1(def.kind));
    if (def.hint != nullptr) button->setToolTip(QString::fromUtf8(def.hint));
    // Keys never take the focus, so the display keeps it while they are clicked.
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(keyWidth, kKeyHeight);
    if (def.mouseDown) button->installEventFilter(keyDown);
    // Copied into the lambda so that each button sends its own command.
    const KeyCommand command = def.command;
    connect(button, &QPushButton::clicked, this, [this, command] {
      if (onCommand) onCommand(command);
    });
    grid->addWidget(button, def.row, def.column);
  }
  // The history key: a toggle as wide as two keys beside Ans.
  lista_ = new QPushButton(QStringLiteral("Lista"), Panelestandar);
  lista_->setObjectName(QStringLiteral("lista"));
  lista_->setProperty("keyKind", QStringLiteral("memory"));
  lista_->setToolTip(QStringLiteral("Historial"));
  lista_->setCheckable(true);
  lista_->setFocusPolicy(Qt::NoFocus);
  lista_->setFixedSize(2 * keyWidth + kKeySpacing, kKeyHeight);
  connect(lista_, &QPushButton::clicked, this, [this] { widgets::guarded("listaClick", [this] { listaClick(); }); });
  // Row 3, columns 1 and 2: two key widths plus the spacing between them fill exactly those two
  // cells.
  grid->addWidget(lista_, 3, 1, 1, 2);
}

void SidePanel::buildHistoryBox() {
  memobox_ = new QGroupBox(QStringLiteral("Historial"), this);
  memobox_->setObjectName(QStringLiteral("memobox"));
  Memo1 = new QPlainTextEdit(memobox_);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  // Long lines wrap in the narrow column; each entry stays one block.
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setFont(monoFont(9));
  Memo1->setFrameShape(QFrame::NoFrame);
  // Read-only, the memo still shows its caret: it marks the line that
  // Botonpasa4 puts on the display.
  Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

  // Each tool key names a pointer to one of the panel's std::function members, so the callback is
  // looked up at click time and may be assigned after construction.
  struct Key {
    const char* name;
    const char* hint;
    widgets::Glyph glyph;
    std::function<void()> SidePanel::*handler;
  };
  const Key keys[] = {
      {"Botonpasa4", "Poner valor en display", widgets::Glyph::ToDisplay, &SidePanel::onBotonpasa4},
      {"Borrarlista", "Borrar la lista", widgets::Glyph::ClearList, &SidePanel::onBorrarlista},
      {"Guardar", "Guardar", widgets::Glyph::Save, &SidePanel::onGuardar},
      {"imprimemo", "Imprimir la lista", widgets::Glyph::PrintPage, &SidePanel::onImprimemo},
  };
  auto* keysRow = new QHBoxLayout;
  keysRow->setContentsMargins(0, 0, 0, 0);
  keysRow->setSpacing(2);
  const QColor ink(0x1f, 0x35, 0x5c);
  for (const Key& key : keys) {
    auto* button = new QToolButton(memobox_);
    button->setObjectName(QString::fromLatin1(key.name));
    button->setToolTip(QString::fromUtf8(key.hint));
    button->setIcon(widgets::glyphIcon(key.glyph, ink));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    const auto handler = key.handler;
    const char* name = key.name;
    connect(button, &QToolButton::clicked, this, [this, handler, name] {
      widgets::guarded(name, [&] {
        // A handler that was never set makes the click do nothing.
        if (this->*handler) (this->*handler)();
      });
    });
    keysRow->addWidget(button);
  }
  keysRow->addStretch();
  // Kept only as a child of memobox_; no member refers to it.
  auto* Cierralista = new QToolButton(memobox_);
  Cierralista->setObjectName(QStringLiteral("Cierralista"));
  Cierralista->setText(QStringLiteral("X"));
  Cierralista->setToolTip(QStringLiteral("Cerrar el historial"));
  Cierralista->setAutoRaise(true);
  Cierralista->setFocusPolicy(Qt::NoFocus);
  connect(Cierralista, &QToolButton::clicked, this,
          [this] { widgets::guarded("CierralistaClick", [this] { cierralista(); }); });
  keysRow->addWidget(Cierralista);

  auto* memoLayout = new QVBoxLayout(memobox_);
  memoLayout->setContentsMargins(3, 3, 3, 3);
  memoLayout->setSpacing(2);
  memoLayout->addWidget(Memo1, 1);
  memoLayout->addLayout(keysRow);
  // The history box takes what the column leaves; its own wish is ignored.
  memobox_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
}

void SidePanel::arrange() {
  const bool inColumn = memobox_->parentWidget() == this;
  // When memobox_ has another parent, history counts as off, so the keys and decimals show in the
  // column and the box's own visibility is not touched.
  const bool history = inColumn && lista_->isChecked();
  Panelestandar->setVisible(!history);
  GroupDecimales->setVisible(!history);
  if (inColumn) memobox_->setVisible(history);
}

void SidePanel::takeBackHistory() {
  memobox_->setParent(this);
  // Index 2 is its slot after the mode keys and the standard keys, with stretch 1 restored.
  column_->insertWidget(2, memobox_, 1);
  arrange();
}

// Reached after the toggle has already changed state, so isChecked is the new state.
void SidePanel::listaClick() {
  const QString caption = lista_->text();
  arrange();
  if (lista_->isChecked()) {
    // For a caption of "Lista" the status reads "Lista (use teclado) "; the memo takes the focus
    // so the keyboard moves its caret.
    if (setStatus) setStatus(caption + QStringLiteral(" (use teclado) "));
    Memo1->setFocus(Qt::OtherFocusReason);
  } else if (setStatus) {
    setStatus(caption);
  }
}

void SidePanel::cierralista() {
  if (!lista_->isChecked()) return;
  // setChecked does not emit clicked, so the click path is run by hand to update the column and
  // the status.
  lista_->setChecked(false);
  listaClick();
}

// Each history entry is one block, so a wrapped entry is returned whole, not just the visual line
// under the caret.
std::string SidePanel::caretLine() const { return Memo1->textCursor().block().text().toStdString(); }

void SidePanel::render() {
  // Comparing with the last shown copy avoids rebuilding an unchanged history, which would move
  // the caret the user placed.
  if (calc_.state().Memo1 != shownMemo_) {
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(calc_.state().Memo1.size()));
    for (const std::string& line : calc_.state().Memo1) lines.append(qs(line));
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
    shownMemo_ = calc_.state().Memo1;
    // The caret follows the newest line, which a transfer takes unless the
    // user moves it.
    Memo1->moveCursor(QTextCursor::End);
    // Scrolled to the bottom so the newest line is in view.
    Memo1->verticalScrollBar()->setValue(Memo1->verticalScrollBar()->maximum());
  }
  GroupDecimales->setTitle(qs(calc_.state().groupDecimalesCaption));
  {
    // Blocked so that setting the index here does not run the rounding lambda and send the value
    // back as the user's change.
    const QSignalBlocker blocker(Decimales);
    // Clamped into the list: with 5 items, a stored 9 shows index 4 and -1 shows index 0.
    Decimales->setCurrentIndex(std::clamp(calc_.state().decimales, 0, Decimales->count() - 1));
  }
  {
    const QSignalBlocker blocker(redondeorequerido);
    redondeorequerido->setChecked(calc_.state().redondeorequerido);
  }
}

// Only item 0's text changes, so its index, as passed by onRounding, stays 0.
void SidePanel::setCompleteItem(const QString& text) { Decimales->setItemText(0, text); }

}  // namespace numira::shell
