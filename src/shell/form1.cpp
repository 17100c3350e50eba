#include "form1.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStringList>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

namespace numira::shell {

namespace {

using calc::DisplayColour;
using calc::DisplayFont;
using calc::EntryKey;

constexpr int kKeyWidth = 54;
constexpr int kKeyHeight = 42;
constexpr int kKeySpacing = 6;
constexpr int kPadMargin = 8;

// The look of the keypad: plain digit keys, tinted operator keys and a
// coloured equals key. Sizes are set in code so the grid stays regular.
const char* const kKeyStyle = R"(
#Panel1, #trigono { background: rgb(219, 220, 227); border: none; border-radius: 8px; }
#Panel1 QPushButton, #trigono QPushButton {
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #eef0f4);
  border: 1px solid #aeb4c0; border-radius: 6px; color: #1f2935; font-size: 15pt;
}
#Panel1 QPushButton:pressed, #trigono QPushButton:pressed { background: #cfd5df; }
#Panel1 QPushButton[keyKind="function"] { color: #b3261e; font-weight: bold; }
#Panel1 QPushButton[keyKind="operator"] {
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #eef3fb, stop:1 #d8e2f1);
  border-color: #93a5c2;
}
#Panel1 QPushButton[keyKind="operator"]:pressed { background: #bfcde3; }
#Panel1 QPushButton[keyKind="equals"] {
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #3d7fe0, stop:1 #2a63bd);
  border-color: #1f4f99;
}
#Panel1 QPushButton[keyKind="equals"]:pressed { background: #1f4f99; }
#trigono QPushButton { font-size: 13pt; color: #2a3d5c; }
#Estado { background: #27374d; color: #f2f5f9; padding: 5px 10px; }
#displays { background: #cfd6df; border: 1px solid #a3adba; border-radius: 6px; }
#Labelinf { background: #f7f8fa; border: 1px solid #c3c9d2; border-radius: 4px; padding: 2px 6px; color: #33414f; }
)";

QString qs(const std::string& text) { return QString::fromStdString(text); }

QColor fontColour(DisplayColour colour) {
  switch (colour) {
    case DisplayColour::Navy: return QColor(0x00, 0x00, 0x80);
    case DisplayColour::Red: return QColor(0xc0, 0x00, 0x00);
    case DisplayColour::Black: return QColor(0x00, 0x00, 0x00);
  }
  return QColor(0x00, 0x00, 0x00);
}

int pointSize(DisplayFont font) {
  switch (font) {
    case DisplayFont::Large: return 24;
    case DisplayFont::Medium: return 18;
    case DisplayFont::Small: return 14;
  }
  return 24;
}

// The input display is white; the other one sits back in grey.
QString displayStyle(const QString& name, DisplayColour colour, bool active) {
  return QStringLiteral(
             "QLineEdit#%1 { background: %2; color: %3; border: 1px solid #aab3bf; border-radius: 4px;"
             " padding: 0px 8px; }"
             "QLineEdit#%1:disabled { background: #e3e6ea; color: #98a1ab; }")
      .arg(name, active ? QStringLiteral("#ffffff") : QStringLiteral("#e9ecf0"), fontColour(colour).name());
}

QFont displayFont(int points) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSize(points);
  return font;
}

QFont monoFont(int points) {
  QFont font(QStringLiteral("DejaVu Sans Mono"));
  font.setStyleHint(QFont::Monospace);
  font.setPointSize(points);
  return font;
}

// The operator keys show drawn glyphs rather than text, so the minus and
// the times sign look alike in every font.
QIcon glyphIcon(char op, const QColor& colour) {
  const qreal ratio = qApp->devicePixelRatio();
  QPixmap pixmap(QSize(24, 24) * ratio);
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(colour, 2.4, Qt::SolidLine, Qt::RoundCap));
  switch (op) {
    case '+':
      painter.drawLine(QPointF(5, 12), QPointF(19, 12));
      painter.drawLine(QPointF(12, 5), QPointF(12, 19));
      break;
    case '-': painter.drawLine(QPointF(5, 12), QPointF(19, 12)); break;
    case '*':
      painter.drawLine(QPointF(7, 7), QPointF(17, 17));
      painter.drawLine(QPointF(17, 7), QPointF(7, 17));
      break;
    case '/':
      painter.drawLine(QPointF(5, 12), QPointF(19, 12));
      painter.setPen(Qt::NoPen);
      painter.setBrush(colour);
      painter.drawEllipse(QPointF(12, 6.5), 1.9, 1.9);
      painter.drawEllipse(QPointF(12, 17.5), 1.9, 1.9);
      break;
    default:
      painter.drawLine(QPointF(5, 9), QPointF(19, 9));
      painter.drawLine(QPointF(5, 15), QPointF(19, 15));
      break;
  }
  painter.end();
  return QIcon(pixmap);
}

// The character a key press stands for in the calculator's keyboard map:
// Enter, Backspace and Esc as control characters, otherwise the printable
// ASCII character typed; 0 for anything else.
char keyChar(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return '\r';
    case Qt::Key_Backspace: return '\b';
    case Qt::Key_Escape: return '\x1b';
    default: break;
  }
  const QString text = event.text();
  if (text.size() != 1) return 0;
  const char16_t code = text.front().unicode();
  return code >= 0x20 && code < 0x7f ? static_cast<char>(code) : 0;
}

void setTextIfChanged(QLineEdit* edit, const QString& text) {
  if (edit->text() != text) edit->setText(text);
}

void setStyleIfChanged(QWidget* widget, const QString& style) {
  if (widget->styleSheet() != style) widget->setStyleSheet(style);
}

void setPointSizeIfChanged(QWidget* widget, int points) {
  if (widget->font().pointSize() != points) widget->setFont(displayFont(points));
}

}  // namespace

// Key preview for the whole window: an application-wide filter, so the
// calculator sees every key before the control that has the focus.
class TForm1::KeyPreview : public QObject {
public:
  explicit KeyPreview(TForm1* form) : QObject(form), form_(form) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    return form_->numeKeyPress(static_cast<QWidget*>(watched), *static_cast<QKeyEvent*>(event));
  }

private:
  TForm1* form_;
};

TForm1::TForm1(calc::Calculator& calc, base::Services& services, QWidget* parent)
    : QMainWindow(parent), calc_(calc), services_(services) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Numira"));

  auto* central = new QWidget(this);
  central->setObjectName(QStringLiteral("central"));
  central->setStyleSheet(QString::fromLatin1(kKeyStyle));

  Estado = new QLabel(central);
  Estado->setObjectName(QStringLiteral("Estado"));
  QFont estadoFont = Estado->font();
  estadoFont.setBold(true);
  Estado->setFont(estadoFont);

  buildDisplays(central);

  Labelinf = new QLineEdit(central);
  Labelinf->setObjectName(QStringLiteral("Labelinf"));
  Labelinf->setReadOnly(true);
  Labelinf->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Labelinf->setFont(monoFont(11));
  Labelinf->setMouseTracking(true);
  Labelinf->installEventFilter(this);

  auto* lower = new QHBoxLayout;
  lower->setSpacing(10);
  lower->addWidget(buildKeypad(central), 0, Qt::AlignTop);
  lower->addWidget(buildSidePanel(central), 1);

  auto* body = new QVBoxLayout;
  body->setContentsMargins(10, 10, 10, 10);
  body->setSpacing(8);
  body->addWidget(displays);
  body->addWidget(Labelinf);
  body->addLayout(lower);

  auto* outer = new QVBoxLayout(central);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);
  outer->addWidget(Estado);
  outer->addLayout(body);
  setCentralWidget(central);

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));

  qApp->installEventFilter(new KeyPreview(this));

  calc_.onChanged = [this] { render(); };
  render();
}

TForm1::~TForm1() { calc_.onChanged = nullptr; }

void TForm1::buildDisplays(QWidget* parent) {
  displays = new QFrame(parent);
  displays->setObjectName(QStringLiteral("displays"));

  auto makeDisplay = [this](const char* name) {
    auto* display = new QLineEdit(displays);
    display->setObjectName(QString::fromLatin1(name));
    display->setReadOnly(true);
    display->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    display->setFocusPolicy(Qt::ClickFocus);
    display->setFont(displayFont(pointSize(DisplayFont::Large)));
    display->setContextMenuPolicy(Qt::NoContextMenu);
    display->installEventFilter(this);
    return display;
  };
  Pantae = makeDisplay("Pantae");
  Pantap = makeDisplay("Pantap");

  // The side displays of calculator mode sit in a row along the top edge of
  // Pantae, above its number.
  auto makeSide = [this](const char* name, const char* hint) {
    auto* side = new QLineEdit(Pantae);
    side->setObjectName(QString::fromLatin1(name));
    side->setToolTip(QString::fromLatin1(hint));
    side->setReadOnly(true);
    side->setFrame(false);
    side->setFocusPolicy(Qt::NoFocus);
    side->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    side->setFont(monoFont(8));
    side->setStyleSheet(QStringLiteral("background: transparent; color: #4b5866;"));
    side->setFixedWidth(side->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 13);
    side->hide();
    return side;
  };
  cienti = makeSide("cienti", "Scientific");
  hexa = makeSide("hexa", "Hexadecimal");
  otronum = makeSide("otronum", "Rnd. 2");
  auto* sideRow = new QHBoxLayout;
  sideRow->setSpacing(6);
  sideRow->addWidget(cienti);
  sideRow->addWidget(hexa);
  sideRow->addWidget(otronum);
  sideRow->addStretch();
  auto* overlay = new QVBoxLayout(Pantae);
  overlay->setContentsMargins(8, 3, 8, 0);
  overlay->addLayout(sideRow);
  overlay->addStretch();

  auto* layout = new QVBoxLayout(displays);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->setSpacing(5);
  layout->addWidget(Pantae);
  layout->addWidget(Pantap);
}

QPushButton* TForm1::makeKey(QWidget* parent, const char* name, const QString& caption, const char* kind) {
  auto* key = new QPushButton(caption, parent);
  key->setObjectName(QString::fromLatin1(name));
  key->setProperty("keyKind", QString::fromLatin1(kind));
  key->setFocusPolicy(Qt::NoFocus);  // the focus stays on the display
  key->setFixedSize(kKeyWidth, kKeyHeight);
  return key;
}

void TForm1::connectKey(QPushButton* key, KeyAction action, int argument) {
  connect(key, &QPushButton::clicked, this, [this, action, argument] {
    switch (action) {
      case KeyAction::Digit: numeClick(static_cast<EntryKey>(argument)); break;
      case KeyAction::Comma: guarded([this] { calc_.numecomaClick(); }); break;
      case KeyAction::Backspace: guarded([this] { calc_.cancelaentClick(); }); break;
      case KeyAction::Clear: inicia(); break;
      case KeyAction::Operator: operarClick(static_cast<char>(argument)); break;
      case KeyAction::OpenBracket: guarded([this] { calc_.parente1Click(); }); break;
      case KeyAction::CloseBracket: guarded([this] { calc_.Parente2Click(); }); break;
    }
  });
}

QWidget* TForm1::buildKeypad(QWidget* parent) {
  struct KeyDef {
    const char* name;
    const char* caption;  // empty for the operator keys, which show glyphs
    int row, column, rowSpan;
    const char* kind;
    KeyAction action;
    int argument;
    bool mouseDown;  // runs nume7MouseDown
  };
  using A = KeyAction;
  auto digit = [](EntryKey key) { return static_cast<int>(key); };
  const KeyDef keypad[] = {
      {"cancelar", "C", 0, 0, 1, "function", A::Clear, 0, true},
      {"cancelaent", "¬", 0, 1, 1, "function", A::Backspace, 0, true},
      {"opediv", "", 0, 2, 1, "operator", A::Operator, '/', true},
      {"opepor", "", 0, 3, 1, "operator", A::Operator, '*', true},
      {"nume7", "7", 1, 0, 1, "digit", A::Digit, digit(EntryKey::D7), true},
      {"nume8", "8", 1, 1, 1, "digit", A::Digit, digit(EntryKey::D8), true},
      {"nume9", "9", 1, 2, 1, "digit", A::Digit, digit(EntryKey::D9), true},
      {"opemenos", "", 1, 3, 1, "operator", A::Operator, '-', true},
      {"nume4", "4", 2, 0, 1, "digit", A::Digit, digit(EntryKey::D4), true},
      {"nume5", "5", 2, 1, 1, "digit", A::Digit, digit(EntryKey::D5), true},
      {"nume6", "6", 2, 2, 1, "digit", A::Digit, digit(EntryKey::D6), true},
      {"opemas", "", 2, 3, 1, "operator", A::Operator, '+', true},
      {"nume1", "1", 3, 0, 1, "digit", A::Digit, digit(EntryKey::D1), true},
      {"nume2", "2", 3, 1, 1, "digit", A::Digit, digit(EntryKey::D2), true},
      {"nume3", "3", 3, 2, 1, "digit", A::Digit, digit(EntryKey::D3), true},
      {"opeigual", "", 3, 3, 2, "equals", A::Operator, '=', false},
      {"nume0", "0", 4, 0, 1, "digit", A::Digit, digit(EntryKey::D0), true},
      {"nume000", "000", 4, 1, 1, "digit", A::Digit, digit(EntryKey::Triple0), false},
      {"numecoma", "", 4, 2, 1, "digit", A::Comma, 0, true},
  };
  const KeyDef scientific[] = {
      {"parente1", "(", 0, 0, 1, "scientific", A::OpenBracket, 0, false},
      {"Parente2", ")", 0, 1, 1, "scientific", A::CloseBracket, 0, false},
      {"numepi", "π", 0, 2, 1, "scientific", A::Digit, digit(EntryKey::Pi), false},
      {"numee", "e", 0, 3, 1, "scientific", A::Digit, digit(EntryKey::E), false},
  };

  auto fill = [this](QWidget* pad, QGridLayout* grid, const auto& table) {
    for (const KeyDef& def : table) {
      QPushButton* key = makeKey(pad, def.name, QString::fromUtf8(def.caption), def.kind);
      if (def.action == A::Operator) {
        const bool equals = def.argument == '=';
        key->setIcon(glyphIcon(static_cast<char>(def.argument), equals ? QColor(Qt::white) : QColor(0x1f, 0x35, 0x5c)));
        key->setIconSize(QSize(24, 24));
      }
      if (def.rowSpan > 1) key->setFixedHeight(kKeyHeight * def.rowSpan + kKeySpacing * (def.rowSpan - 1));
      if (def.mouseDown) {
        mouseDownKeys_.push_back(key);
        key->installEventFilter(this);
      }
      connectKey(key, def.action, def.argument);
      grid->addWidget(key, def.row, def.column, def.rowSpan, 1);
    }
  };

  auto* column = new QWidget(parent);
  auto* columnLayout = new QVBoxLayout(column);
  columnLayout->setContentsMargins(0, 0, 0, 0);
  columnLayout->setSpacing(8);

  trigono = new QGroupBox(column);
  trigono->setObjectName(QStringLiteral("trigono"));
  auto* trigonoGrid = new QGridLayout(trigono);
  trigonoGrid->setContentsMargins(kPadMargin, kPadMargin, kPadMargin, kPadMargin);
  trigonoGrid->setSpacing(kKeySpacing);
  fill(trigono, trigonoGrid, scientific);
  for (auto* key : trigono->findChildren<QPushButton*>()) key->setFixedHeight(kKeyHeight - 8);

  Panel1 = new QFrame(column);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  auto* grid = new QGridLayout(Panel1);
  grid->setContentsMargins(kPadMargin, kPadMargin, kPadMargin, kPadMargin);
  grid->setSpacing(kKeySpacing);
  fill(Panel1, grid, keypad);
  numecoma = Panel1->findChild<QPushButton*>(QStringLiteral("numecoma"));

  columnLayout->addWidget(trigono);
  columnLayout->addWidget(Panel1);
  return column;
}

QWidget* TForm1::buildSidePanel(QWidget* parent) {
  auto* column = new QWidget(parent);
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(8);

  memobox = new QGroupBox(QStringLiteral("Historial"), column);
  memobox->setObjectName(QStringLiteral("memobox"));
  Memo1 = new QPlainTextEdit(memobox);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setFont(monoFont(10));
  Memo1->setMinimumWidth(170);
  auto* memoLayout = new QVBoxLayout(memobox);
  memoLayout->setContentsMargins(6, 6, 6, 6);
  memoLayout->addWidget(Memo1);

  GroupDecimales = new QGroupBox(column);
  GroupDecimales->setObjectName(QStringLiteral("GroupDecimales"));
  Decimales = new QComboBox(GroupDecimales);
  Decimales->setObjectName(QStringLiteral("Decimales"));
  for (const std::string& item : calc::Calculator::decimalesItems()) Decimales->addItem(qs(item));
  redondeorequerido = new QCheckBox(QStringLiteral("Requeridos"), GroupDecimales);
  redondeorequerido->setObjectName(QStringLiteral("redondeorequerido"));
  auto* decimalesLayout = new QHBoxLayout(GroupDecimales);
  decimalesLayout->setContentsMargins(8, 6, 8, 6);
  decimalesLayout->addWidget(Decimales);
  decimalesLayout->addWidget(redondeorequerido);
  decimalesLayout->addStretch();
  connect(Decimales, &QComboBox::currentIndexChanged, this, [this](int) { redondeo4Click(); });
  connect(redondeorequerido, &QCheckBox::toggled, this, [this](bool) { redondeo4Click(); });

  layout->addWidget(memobox, 1);
  layout->addWidget(GroupDecimales);
  return column;
}

void TForm1::registerNumericBox(QWidget* box, bool keepsDot) {
  numericBoxes_.insert(box, keepsDot);
  connect(box, &QObject::destroyed, this, [this, box] { numericBoxes_.remove(box); });
}

std::optional<bool> TForm1::numericBoxOf(QWidget* widget) const {
  for (; widget != nullptr; widget = widget->parentWidget()) {
    const auto found = numericBoxes_.constFind(widget);
    if (found != numericBoxes_.cend()) return *found;
  }
  return std::nullopt;
}

void TForm1::guarded(const std::function<void()>& action) {
  try {
    action();
    return;
  } catch (const std::exception&) {
  } catch (...) {
  }
  // The operation stopped half-way; show what the model holds now.
  try {
    render();
    services_.message("Error en expresión");
  } catch (...) {
  }
}

// ---------------------------------------------------------------- handlers

void TForm1::numeClick(EntryKey key) {
  guarded([this, key] { calc_.numeClick(key); });
}

void TForm1::operarClick(char op) {
  guarded([this, op] { calc_.operarClick(op); });
}

void TForm1::inicia() {
  guarded([this] { calc_.inicia(); });
}

void TForm1::PantaeClick() { Pantae->setFocus(Qt::MouseFocusReason); }

void TForm1::pantae2DblClick() { showDisplayMenu(); }

void TForm1::pantap2DblClick() { showDisplayMenu(); }

void TForm1::showDisplayMenu() {
  if (PopupMenu1->isEmpty()) return;
  PopupMenu1->popup(displays->mapToGlobal(displays->rect().bottomLeft()));
}

void TForm1::LabelinfMouseMove() { Labelinf->setToolTip(Labelinf->text()); }

void TForm1::nume7MouseDown() {
  renderDisplays();  // paints the active display white
  activeDisplay()->setFocus(Qt::MouseFocusReason);
}

void TForm1::redondeo4Click() {
  guarded([this] {
    calc_.decimales = std::max(0, Decimales->currentIndex());
    calc_.redondeorequerido = redondeorequerido->isChecked();
    calc_.redondeo4Click();
  });
  Pantae->setFocus();
}

bool TForm1::FormKeyDown(const QKeyEvent& event) {
  if (!Panel1->isVisible()) return false;
  switch (event.key()) {
    case Qt::Key_Delete: calc_.inicia(); return true;
    case Qt::Key_F5: setDisplayFont(DisplayFont::Large); return true;
    case Qt::Key_F6: setDisplayFont(DisplayFont::Medium); return true;
    case Qt::Key_F7: setDisplayFont(DisplayFont::Small); return true;
    default: return false;
  }
}

bool TForm1::numeKeyPress(QWidget* target, QKeyEvent& event) {
  if (forwardingKey_) return false;
  const std::optional<bool> keepsDot = numericBoxOf(target);
  if (!keepsDot && target->window() != this) return false;
  if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;

  const char c = keyChar(event);
  bool used = false;
  guarded([&] {
    used = FormKeyDown(event);
    if (c != 0 && calc_.numeKeyPress(c)) used = true;
  });
  if (!keepsDot) return used;

  // A numeric box: the calculator undoes its reaction and the box gets the
  // character it hands back. The key goes to the box here rather than on
  // its way, so a key the box ignores is not seen again by its parents.
  char delivered = c;
  if (c != 0) guarded([&] { delivered = calc_.nonumeros(c, *keepsDot); });
  int key = event.key();
  QString text = event.text();
  if (delivered != c) {
    // Qt's key codes for printable ASCII are the upper-case characters.
    const QChar replacement = QLatin1Char(delivered);
    key = replacement.toUpper().unicode();
    text = QString(replacement);
  }
  QKeyEvent copy(event.type(), key, event.modifiers(), text, event.isAutoRepeat(),
                 static_cast<quint16>(event.count()));
  const QScopedValueRollback<bool> forwarding(forwardingKey_, true);
  QCoreApplication::sendEvent(target, &copy);
  return true;
}

void TForm1::setDisplayFont(DisplayFont font) {
  calc_.font = font;
  render();
}

// ---------------------------------------------------------------- events

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      if (watched == Pantae) {
        PantaeClick();
      } else if (std::find(mouseDownKeys_.begin(), mouseDownKeys_.end(), watched) != mouseDownKeys_.end()) {
        nume7MouseDown();
      }
      break;
    case QEvent::MouseButtonDblClick:
      if (watched == Pantae) {
        pantae2DblClick();
        return true;
      }
      if (watched == Pantap) {
        pantap2DblClick();
        return true;
      }
      break;
    case QEvent::MouseMove:
      if (watched == Labelinf) LabelinfMouseMove();
      break;
    default: break;
  }
  return QMainWindow::eventFilter(watched, event);
}

void TForm1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!event->spontaneous()) Labelinf->setFocus();
}

// ---------------------------------------------------------------- rendering

QLineEdit* TForm1::activeDisplay() const { return calc_.pesetasDown ? Pantap : Pantae; }

void TForm1::render() {
  Estado->setText(qs(calc_.Estado));
  renderDisplays();
  setTextIfChanged(Labelinf, qs(calc_.Labelinf()));
  renderMemo();
  numecoma->setText(qs(calc_.decimalSeparator()));
  GroupDecimales->setTitle(qs(calc_.groupDecimalesCaption));
  {
    const QSignalBlocker blocker(Decimales);
    Decimales->setCurrentIndex(std::clamp(calc_.decimales, 0, Decimales->count() - 1));
  }
  {
    const QSignalBlocker blocker(redondeorequerido);
    redondeorequerido->setChecked(calc_.redondeorequerido);
  }
}

void TForm1::renderDisplays() {
  setTextIfChanged(Pantae, qs(calc_.Pantae));
  setTextIfChanged(Pantap, qs(calc_.Pantap));

  // Calculator mode shows a single display; it takes the larger font.
  const bool pantapShown = !calc_.calculatorMode;
  Pantap->setVisible(pantapShown);
  Pantap->setEnabled(calc_.pantapEnabled);
  const int points = pointSize(calc_.font);
  setPointSizeIfChanged(Pantae, calc_.font == DisplayFont::Large && !pantapShown ? 40 : points);
  setPointSizeIfChanged(Pantap, points);

  const bool side = calc_.calculatorMode;
  setTextIfChanged(cienti, qs(calc_.cienti));
  setTextIfChanged(hexa, qs(calc_.hexa));
  setTextIfChanged(otronum, qs(calc_.otronum));
  for (QLineEdit* display : {cienti, hexa, otronum}) display->setVisible(side);
  Pantae->setTextMargins(0, side ? cienti->sizeHint().height() : 0, 0, 0);

  const QLineEdit* active = activeDisplay();
  setStyleIfChanged(Pantae, displayStyle(Pantae->objectName(), calc_.pantaeColour, active == Pantae));
  setStyleIfChanged(Pantap, displayStyle(Pantap->objectName(), calc_.pantapColour, active == Pantap));
}

void TForm1::renderMemo() {
  if (calc_.Memo1 == shownMemo_) return;
  QStringList lines;
  lines.reserve(static_cast<qsizetype>(calc_.Memo1.size()));
  for (const std::string& line : calc_.Memo1) lines.append(qs(line));
  Memo1->setPlainText(lines.join(QLatin1Char('\n')));
  shownMemo_ = calc_.Memo1;
  Memo1->verticalScrollBar()->setValue(Memo1->verticalScrollBar()->maximum());
}

}  // namespace numira::shell
