#include "form1.h"

#include "shell/currency.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHelpEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStringList>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <exception>

#include "widgets/hintstyle.h"
#include "widgets/messages.h"
#include "shell/skins.h"
#include "shell/skinsurface.h"
#include "widgets/tabbar.h"

namespace numira::shell {

namespace {

using calc::DisplayColour;
using calc::DisplayFont;
using calc::EntryKey;

constexpr int kKeyWidth = 46;
constexpr int kKeyHeight = 34;
constexpr int kKeySpacing = 5;
constexpr int kPadMargin = 8;
constexpr int kPanel1Width = 340;      // the keypad panel; the standard view is this wide + 1
constexpr int kSideWidth = kPanel1Width - 2 * kPadMargin - 4 * kKeyWidth - 3 * kKeySpacing - 8;
constexpr int kDisplaysWidth = kPanel1Width - 16;
constexpr int kPantaeHeight = 46;
constexpr int kPantapHeight = 36;      // set again by the large display font
constexpr int kDisplaysMargin = 5;
constexpr int kDisplaysSpacing = 4;
constexpr int kLabelinfHeight = 24;
constexpr int kTitleHeight = 26;       // title strip with the status label
constexpr int kToolBarHeight = 28;
constexpr int kDisplayGap = 8;         // between the tool strip and the display panel
constexpr int kFoldPanelWidth = 28;
constexpr int kWidthHandle = 7;
constexpr int kTabBar1Height = 21;
constexpr int kTabBarHeight = 25;      // TabBar2, TabBar3

const QColor kWindowColour(0xe4, 0xe8, 0xee);
const QColor kPanel1Colour(219, 220, 227);
const QColor kStripColour(0xd5, 0xdb, 0xe4);

const char* const kStatusTitle = "Numira";

// The look of the window's controls. Sizes are set in code so the grid
// stays regular; backgrounds that carry the skin are painted, not styled.
const char* const kKeyStyle = R"(
#trigono { background: transparent; border: none; }
#Panel1 QPushButton, #trigono QPushButton {
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #eef0f4);
  border: 1px solid #aeb4c0; border-radius: 6px; color: #1f2935; font-size: 14pt;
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
#trigono QPushButton { font-size: 12pt; color: #2a3d5c; }
#Estado { background: transparent; color: #f2f5f9; padding: 0px 8px; }
#displays { background: rgba(207, 214, 223, 235); border: 1px solid #a3adba; border-radius: 6px; }
#Labelinf { background: #f7f8fa; border: 1px solid #c3c9d2; border-radius: 4px; padding: 0px 6px; color: #33414f; }
#memobox, #GroupDecimales, #Panelctes {
  background: rgba(247, 248, 250, 215); border: 1px solid #aab3bf; border-radius: 6px;
  margin-top: 9px; padding-top: 4px; font-size: 8pt; color: #33414f;
}
#memobox::title, #GroupDecimales::title, #Panelctes::title {
  subcontrol-origin: margin; left: 8px; padding: 0px 3px;
}
#Imagetitulo2 QToolButton { background: transparent; border: 1px solid transparent; border-radius: 3px; }
#Imagetitulo2 QToolButton:hover { background: rgba(255, 255, 255, 40); border-color: rgba(255, 255, 255, 70); }
#Imagetitulo2 QToolButton:checked { background: rgba(255, 255, 255, 70); border-color: rgba(255, 255, 255, 110); }
#salir2:hover { background: #c8423a; }
#ToolBar1 { background: transparent; border: none; border-bottom: 1px solid #b9c1cc; spacing: 1px; padding: 0px; }
#ToolBar1 QMenuBar { background: transparent; font-size: 9pt; }
#ToolBar1 QMenuBar::item { padding: 2px 8px; margin: 1px 1px; border-radius: 3px; color: #1f2935; }
#ToolBar1 QMenuBar::item:selected { background: rgba(61, 127, 224, 60); }
#PageControl1::pane, #Pagecontrol2::pane, #Pagecontrol3::pane { border: 1px solid #aab3bf; background: #f7f8fa; }
#TabBar1, #TabBar2, #TabBar3 { font-size: 8pt; }
#TabBar1::tab, #TabBar2::tab, #TabBar3::tab {
  background: rgba(247, 248, 250, 150); border: 1px solid #aab3bf; border-bottom: none;
  border-top-left-radius: 4px; border-top-right-radius: 4px; padding: 0px 7px; margin-right: 1px; color: #33414f;
}
#TabBar1::tab:selected, #TabBar2::tab:selected, #TabBar3::tab:selected { background: #f7f8fa; color: #10243f; }
#TabBar1::tab:hover, #TabBar2::tab:hover, #TabBar3::tab:hover { background: #ffffff; }
#Image3 { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #c4ccd7, stop:0.5 #eef1f5, stop:1 #aab3bf); }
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
      .arg(name, active ? QStringLiteral("#ffffff") : QStringLiteral("rgb(225, 225, 225)"), fontColour(colour).name());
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

// Drawn icons of the title strip, the tool strip and the fold panel.
enum class Glyph { Standard, Extended, Compact, Iconized, Minimize, Close, Convert, Units, Clock, Calendar,
                   Addresses, Notes, Fold, History, Constants };

QIcon stripIcon(Glyph glyph, const QColor& colour) {
  const qreal ratio = qApp->devicePixelRatio();
  QPixmap pixmap(QSize(16, 16) * ratio);
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(colour, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  const QColor fill(colour.red(), colour.green(), colour.blue(), 70);
  switch (glyph) {
    case Glyph::Standard:
      p.drawRect(QRectF(4.5, 2.5, 7, 11));
      p.fillRect(QRectF(4.5, 2.5, 7, 3), colour);
      break;
    case Glyph::Extended:
      p.drawRect(QRectF(1.5, 3.5, 13, 9));
      p.fillRect(QRectF(1.5, 3.5, 5, 9), fill);
      p.drawLine(QPointF(6.5, 3.5), QPointF(6.5, 12.5));
      break;
    case Glyph::Compact:
      p.drawRect(QRectF(3.5, 5.5, 9, 5));
      p.fillRect(QRectF(3.5, 5.5, 9, 2), colour);
      break;
    case Glyph::Iconized: p.drawLine(QPointF(4, 12), QPointF(12, 12)); p.drawRect(QRectF(5.5, 4.5, 5, 4)); break;
    case Glyph::Minimize: p.drawLine(QPointF(4, 11), QPointF(12, 11)); break;
    case Glyph::Close:
      p.setPen(QPen(colour, 1.7, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(4.5, 4.5), QPointF(11.5, 11.5));
      p.drawLine(QPointF(11.5, 4.5), QPointF(4.5, 11.5));
      break;
    case Glyph::Convert:
      p.drawLine(QPointF(3, 5.5), QPointF(13, 5.5));
      p.drawLine(QPointF(10, 2.5), QPointF(13, 5.5));
      p.drawLine(QPointF(3, 10.5), QPointF(13, 10.5));
      p.drawLine(QPointF(3, 10.5), QPointF(6, 13.5));
      break;
    case Glyph::Units:
      p.drawRect(QRectF(1.5, 5.5, 13, 5));
      for (int x = 4; x <= 12; x += 2) p.drawLine(QPointF(x, 5.5), QPointF(x, x % 4 == 0 ? 8.5 : 7.5));
      break;
    case Glyph::Clock:
      p.drawEllipse(QPointF(8, 8.5), 5.5, 5.5);
      p.drawLine(QPointF(8, 8.5), QPointF(8, 5));
      p.drawLine(QPointF(8, 8.5), QPointF(10.5, 9.5));
      p.drawLine(QPointF(6.5, 1.5), QPointF(9.5, 1.5));
      break;
    case Glyph::Calendar:
      p.drawRect(QRectF(2.5, 3.5, 11, 10));
      p.fillRect(QRectF(2.5, 3.5, 11, 3), colour);
      for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) p.fillRect(QRectF(4.5 + x * 2.7, 8 + y * 2.5, 1.6, 1.5), colour);
      break;
    case Glyph::Addresses:
      p.drawRoundedRect(QRectF(1.5, 3.5, 13, 9), 1.5, 1.5);
      p.drawEllipse(QPointF(5.5, 7), 1.6, 1.6);
      p.drawLine(QPointF(3.5, 11), QPointF(7.5, 11));
      p.drawLine(QPointF(9.5, 6.5), QPointF(12.5, 6.5));
      p.drawLine(QPointF(9.5, 9), QPointF(12.5, 9));
      break;
    case Glyph::Notes:
      p.drawRect(QRectF(3.5, 1.5, 9, 13));
      for (int y = 5; y <= 11; y += 3) p.drawLine(QPointF(5.5, y), QPointF(10.5, y));
      break;
    case Glyph::Fold:
      p.drawLine(QPointF(10, 3), QPointF(5, 8));
      p.drawLine(QPointF(5, 8), QPointF(10, 13));
      break;
    case Glyph::History:
      for (int y = 4; y <= 12; y += 4) p.drawLine(QPointF(3, y), QPointF(13, y));
      break;
    case Glyph::Constants: {
      QFont font(QStringLiteral("DejaVu Serif"));
      font.setPixelSize(13);
      font.setBold(true);
      p.setFont(font);
      p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, QString(QChar(0x03C0)));
      break;
    }
  }
  p.end();
  return QIcon(pixmap);
}

void nameControl(QObject* control, const char* name, int tag = 0) {
  control->setObjectName(QString::fromLatin1(name));
  control->setProperty("tag", tag);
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
    if (!watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    switch (event->type()) {
      case QEvent::KeyPress: return form_->numeKeyPress(widget, *static_cast<QKeyEvent*>(event));
      // The status line follows the hint of the control under the mouse.
      case QEvent::Enter:
        if (widget->window() == form_) form_->showStatusHint(widget);
        return false;
      case QEvent::Leave:
        if (widget->window() == form_) form_->showStatusHint(nullptr);
        return false;
      case QEvent::ToolTip:
        if (widget->window() != form_) return false;
        return widgets::showHint(widget, static_cast<QHelpEvent*>(event)->globalPos());
      default: return false;
    }
  }

private:
  TForm1* form_;
};

TForm1::TForm1(calc::Calculator& calc, base::Services& services, QWidget* parent)
    : QMainWindow(parent), calc_(calc), services_(services) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QString::fromLatin1(kStatusTitle));
  // No system frame: the window carries its own title strip. The
  // background is translucent so a skin can leave the keypad see-through;
  // every visible part paints itself.
  setWindowFlag(Qt::FramelessWindowHint);
  setAttribute(Qt::WA_TranslucentBackground);
  setMinimumSize(120, 40);
  widgets::installHintStyle(*qApp);

  programFolder_ = QCoreApplication::applicationDirPath();
  chooseFile = [this](const QString& title, const QString& folder, const QString& filter) {
    return QFileDialog::getOpenFileName(this, title, folder, filter);
  };
  stayOnTopAllowed = [] { return !QGuiApplication::platformName().startsWith(QLatin1String("wayland")); };

  central_ = new SkinSurface(this);
  central_->setObjectName(QStringLiteral("central"));
  central_->setColour(kWindowColour);
  central_->setStyleSheet(QString::fromLatin1(kKeyStyle));

  // The dual display's panels; the builders below put them in place.
  currency_ = new CurrencyDisplay(calc_, services_, nullptr, this);
  currency_->build(central_, central_, central_);

  buildTitleStrip(central_);
  buildToolBar(central_);

  calcColumn_ = new QWidget(central_);
  calcColumn_->setObjectName(QStringLiteral("calcColumn"));
  Imagef4 = new SkinSurface(calcColumn_);
  nameControl(Imagef4, "Imagef4");
  Imagef4->setColour(kStripColour);
  buildDisplays(Imagef4);

  Labelinf = new QLineEdit(Imagef4);
  Labelinf->setObjectName(QStringLiteral("Labelinf"));
  Labelinf->setReadOnly(true);
  Labelinf->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Labelinf->setFont(monoFont(10));
  Labelinf->setFixedSize(kDisplaysWidth, kLabelinfHeight);
  Labelinf->setMouseTracking(true);
  Labelinf->installEventFilter(this);

  auto* strip = new QVBoxLayout(Imagef4);
  strip->setContentsMargins(8, kDisplayGap, 8, 6);
  strip->setSpacing(6);
  strip->addWidget(displays, 0, Qt::AlignLeft);
  strip->addWidget(Labelinf, 0, Qt::AlignLeft);
  Imagef4->setFixedHeight(kDisplayGap + displays->height() + 6 + kLabelinfHeight + 6);

  auto* keypad = buildKeypad(calcColumn_);
  auto* column = new QVBoxLayout(calcColumn_);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(Imagef4);
  column->addWidget(keypad);
  column->addStretch();

  Paneldespliega = buildFoldPanel(central_);
  buildPages(central_);

  setCentralWidget(central_);
  central_->installEventFilter(this);

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  struct PopupEntry {
    const char* name;
    const char* caption;
    QAction* view;
  };
  const PopupEntry popupEntries[] = {
      {"Estandar2", "Estándar", estandard1},
      {"Extendida2", "Extendida", extendida1},
      {"Compacta2", "Compacta", compacta1},
      {"Minimizada2", "Iconizada", minimizada1},
  };
  for (const PopupEntry& entry : popupEntries) {
    auto* action = PopupMenu1->addAction(QString::fromUtf8(entry.caption));
    nameControl(action, entry.name);
    connect(action, &QAction::triggered, entry.view, &QAction::trigger);
  }
  PopupMenu1->addSeparator();
  PopupMenu1->addAction(currency_->Pesetas1);
  PopupMenu1->addAction(currency_->Euros1);
  registerNumericBox(currency_->Cajacambio->cambio, false);
  registerNumericBox(currency_->Cajacambio->cambiop, false);

  // The surfaces a left press drags the window by.
  for (QWidget* surface : std::initializer_list<QWidget*>{Imagetitulo2, Estado, ToolBar1, Imagef4, displays, Pantae,
                                                           Pantap, memobox, GroupDecimales}) {
    surface->installEventFilter(this);
  }
  Pantae->setMouseTracking(true);
  Pantap->setMouseTracking(true);

  qApp->installEventFilter(new KeyPreview(this));

  calc_.onChanged = [this] { render(); };
  render();
  applySkin(QString());
  applyButtonPictures();
  Fuentegrande1Click();
  Transparente1Click(0);
  TabBar1->setCurrentIndex(0);
  TabBar2->setCurrentIndex(0);
  Estandard1Click();
}

TForm1::~TForm1() {
  calc_.onChanged = nullptr;
  // The window's own numeric boxes die after its members; their
  // destruction must not reach the emptied box list.
  for (QWidget* box : numericBoxes_.keys()) disconnect(box, &QObject::destroyed, this, nullptr);
}

void TForm1::setExchangeTable(table::Table& cambios) { currency_->setTable(cambios); }

QToolButton* TForm1::makeStripButton(QWidget* parent, const char* name, const QString& caption,
                                     const QString& hint) {
  auto* button = new QToolButton(parent);
  nameControl(button, name);
  button->setText(caption);
  button->setToolTip(hint);
  button->setFocusPolicy(Qt::NoFocus);
  button->setAutoRaise(true);
  return button;
}

void TForm1::buildTitleStrip(QWidget* parent) {
  Imagetitulo2 = new SkinSurface(parent);
  nameControl(Imagetitulo2, "Imagetitulo2");
  Imagetitulo2->setColour(QColor(0x27, 0x37, 0x4d));
  Imagetitulo2->setFixedHeight(kTitleHeight);

  Estado = new QLabel(Imagetitulo2);
  nameControl(Estado, "Estado");
  Estado->setProperty("kind", "other");  // shows status texts, never a translated caption
  QFont estadoFont = Estado->font();
  estadoFont.setBold(true);
  Estado->setFont(estadoFont);
  // A long hint is cut at the buttons rather than widening the window.
  Estado->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

  struct ViewButton {
    const char* name;
    const char* hint;
    Glyph glyph;
    View view;
  };
  const ViewButton buttons[] = {
      {"bestd", "Estándar", Glyph::Standard, View::Standard},
      {"bextd", "Extendida", Glyph::Extended, View::Extended},
      {"bcomp", "Compacta", Glyph::Compact, View::Compact},
      {"Bmini", "Iconizada", Glyph::Iconized, View::Iconized},
  };
  auto* layout = new QHBoxLayout(Imagetitulo2);
  layout->setContentsMargins(0, 0, 3, 0);
  layout->setSpacing(1);
  layout->addWidget(Estado, 1);
  viewButtons_ = new QButtonGroup(this);
  viewButtons_->setExclusive(true);
  const QColor light(0xe9, 0xee, 0xf5);
  for (const ViewButton& def : buttons) {
    QToolButton* button = makeStripButton(Imagetitulo2, def.name, QString(), QString::fromUtf8(def.hint));
    button->setIcon(stripIcon(def.glyph, light));
    button->setCheckable(true);
    button->setFixedSize(22, 20);
    viewButtons_->addButton(button, static_cast<int>(def.view));
    layout->addWidget(button);
    const View view = def.view;
    connect(button, &QToolButton::clicked, this, [this, view] { setView(view); });
  }
  bestd = qobject_cast<QToolButton*>(viewButtons_->button(static_cast<int>(View::Standard)));
  bextd = qobject_cast<QToolButton*>(viewButtons_->button(static_cast<int>(View::Extended)));
  bcomp = qobject_cast<QToolButton*>(viewButtons_->button(static_cast<int>(View::Compact)));
  Bmini = qobject_cast<QToolButton*>(viewButtons_->button(static_cast<int>(View::Iconized)));
  layout->addSpacing(6);

  minimizabutton = makeStripButton(Imagetitulo2, "minimizabutton", QString(), QStringLiteral("Minimizar"));
  minimizabutton->setIcon(stripIcon(Glyph::Minimize, light));
  minimizabutton->setFixedSize(24, 20);
  connect(minimizabutton, &QToolButton::clicked, this, [this] { Minimizada1Click(); });
  salir2 = makeStripButton(Imagetitulo2, "salir2", QString(), QStringLiteral("Salir"));
  salir2->setIcon(stripIcon(Glyph::Close, light));
  salir2->setFixedSize(24, 20);
  connect(salir2, &QToolButton::clicked, this, [this] { salirclic(); });
  layout->addWidget(minimizabutton);
  layout->addWidget(salir2);
}

void TForm1::buildToolBar(QWidget* parent) {
  ToolBar1 = new QToolBar(parent);
  nameControl(ToolBar1, "ToolBar1");
  ToolBar1->setFixedHeight(kToolBarHeight);
  ToolBar1->setIconSize(QSize(16, 16));
  ToolBar1->setFloatable(false);
  ToolBar1->setMovable(false);

  auto addAction = [this](QWidget* owner, const char* name, const char* caption, QKeySequence key = {}) {
    auto* action = new QAction(QString::fromUtf8(caption), owner);
    nameControl(action, name);
    if (!key.isEmpty()) action->setShortcut(key);
    owner->addAction(action);
    return action;
  };

  // The view actions and their keys work in the whole window.
  estandard1 = addAction(this, "estandard1", "Estándar", QKeySequence(Qt::Key_F9));
  extendida1 = addAction(this, "extendida1", "Extendida", QKeySequence(Qt::Key_F10));
  compacta1 = addAction(this, "compacta1", "Compacta", QKeySequence(Qt::Key_F11));
  minimizada1 = addAction(this, "minimizada1", "Iconizada", QKeySequence(Qt::Key_F12));
  Saliraction = addAction(this, "Saliraction", "Salir");
  connect(estandard1, &QAction::triggered, this, [this] { Estandard1Click(); });
  connect(extendida1, &QAction::triggered, this, [this] { Extendida1Click(); });
  connect(compacta1, &QAction::triggered, this, [this] { Compacta1Click(); });
  connect(minimizada1, &QAction::triggered, this, [this] { Minimizada1Click(); });
  connect(Saliraction, &QAction::triggered, this, [this] { salirclic(); });

  auto* bar = new QMenuBar(ToolBar1);
  bar->setObjectName(QStringLiteral("MainMenu1"));
  bar->setNativeMenuBar(false);

  auto* edicion = bar->addMenu(QStringLiteral("Edición"));
  nameControl(edicion, "Edicion1");
  edicion->addActions({currency_->Pesetas2, currency_->Euros2, currency_->Calculadora1});

  auto* vista = bar->addMenu(QStringLiteral("Vista"));
  nameControl(vista, "Vista1");
  struct ViewEntry {
    const char* name;
    const char* caption;
    QAction* action;
    View view;
  };
  const ViewEntry viewEntries[] = {
      {"Estandardmenu", "Estándar", estandard1, View::Standard},
      {"Extendidamenu", "Extendida", extendida1, View::Extended},
      {"Compactamenu", "Compacta", compacta1, View::Compact},
      {"Minimizadamenu", "Iconizada", minimizada1, View::Iconized},
  };
  viewGroup_ = new QActionGroup(this);
  for (const ViewEntry& entry : viewEntries) {
    auto* item = vista->addAction(QString::fromUtf8(entry.caption));
    nameControl(item, entry.name);
    item->setCheckable(true);
    // The key is the view action's; the entry only shows it.
    item->setShortcut(entry.action->shortcut());
    item->setShortcutContext(Qt::WidgetShortcut);
    viewGroup_->addAction(item);
    viewMenu_[static_cast<int>(entry.view) - 1] = item;
    connect(item, &QAction::triggered, entry.action, &QAction::trigger);
  }
  vista->addSeparator();
  Siemprevisible2 = vista->addAction(QStringLiteral("Siempre visible"));
  nameControl(Siemprevisible2, "Siemprevisible2");
  Siemprevisible2->setCheckable(true);
  Siemprevisible2->setShortcut(QKeySequence(Qt::Key_F8));
  this->addAction(Siemprevisible2);  // F8 anywhere in the window
  connect(Siemprevisible2, &QAction::triggered, this, [this] { Siemprevisible2Click(); });
  // The languages live under the view menu so the strip stays narrow
  // enough for the standard view.
  vista->addSeparator();
  buildLanguageMenu(vista);
  vista->addSeparator();
  QAction* salirmenu = vista->addAction(QStringLiteral("Salir"));
  nameControl(salirmenu, "Salirmenu");
  connect(salirmenu, &QAction::triggered, Saliraction, &QAction::trigger);

  auto* fuente = bar->addMenu(QStringLiteral("Fuente"));
  nameControl(fuente, "Fuente1");
  auto* fonts = new QActionGroup(this);
  struct FontEntry {
    const char* name;
    const char* caption;
    Qt::Key key;
    QAction** action;
    void (TForm1::*handler)();
  };
  const FontEntry fontEntries[] = {
      {"Fuentegrande1", "Fuente &grande", Qt::Key_F5, &Fuentegrande1, &TForm1::Fuentegrande1Click},
      {"Fuentemediana1", "Fuente &mediana", Qt::Key_F6, &Fuentemediana1, &TForm1::Fuentemediana1Click},
      {"Fuentepequea1", "Fuente &pequeña", Qt::Key_F7, &Fuentepequea1, &TForm1::Fuentepequea1Click},
  };
  for (const FontEntry& entry : fontEntries) {
    auto* item = fuente->addAction(QString::fromUtf8(entry.caption));
    nameControl(item, entry.name);
    item->setCheckable(true);
    // F5-F7 reach the window's key handling (only while the keypad is
    // shown); the entries just show the keys.
    item->setShortcut(QKeySequence(entry.key));
    item->setShortcutContext(Qt::WidgetShortcut);
    fonts->addAction(item);
    *entry.action = item;
    const auto handler = entry.handler;
    connect(item, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
  }

  auto* fondo = bar->addMenu(QStringLiteral("Fondo"));
  nameControl(fondo, "Fondos1");
  skinGroup_ = new QActionGroup(this);
  struct SkinMenuEntry {
    const char* name;
    const char* caption;
    SkinEntry entry;
  };
  const SkinMenuEntry skinMenu[] = {
      {"Fondo1", "Grises", SkinEntry::Grises},       {"Fondo2", "Mármol", SkinEntry::Marmol},
      {"Fondo3", "Plata", SkinEntry::Plata},         {"Fondo5", "Transparent", SkinEntry::Ninguno},
      {"Fondo4", "Cargar fondo...", SkinEntry::Archivo},
  };
  for (const SkinMenuEntry& entry : skinMenu) {
    if (entry.entry == SkinEntry::Archivo) fondo->addSeparator();
    auto* item = fondo->addAction(QString::fromUtf8(entry.caption));
    nameControl(item, entry.name);
    item->setCheckable(true);
    skinGroup_->addAction(item);
    skinEntries_.insert(item, static_cast<int>(entry.entry));
    connect(item, &QAction::triggered, this, [this, item] { Fondo1Click(item); });
  }
  fondo->addSeparator();
  auto* transparencia = fondo->addMenu(QStringLiteral("Transparencia"));
  nameControl(transparencia, "Transparente1");
  transparencyGroup_ = new QActionGroup(this);
  const char* const transparencyNames[] = {"No1", "N40", "N70"};
  const char* const transparencyCaptions[] = {"No", "40%", "70%"};
  for (int index = 0; index < 3; ++index) {
    auto* item = transparencia->addAction(QString::fromLatin1(transparencyCaptions[index]));
    nameControl(item, transparencyNames[index]);
    item->setCheckable(true);
    transparencyGroup_->addAction(item);
    connect(item, &QAction::triggered, this, [this, index] { Transparente1Click(index); });
  }
  bar->setFixedSize(bar->sizeHint().width(), 22);
  ToolBar1->addWidget(bar);

  auto* spacer = new QWidget(ToolBar1);
  spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  spacer->setAttribute(Qt::WA_TransparentForMouseEvents);
  ToolBar1->addWidget(spacer);

  // The section buttons open the extended view at their page.
  struct SectionButton {
    const char* name;
    const char* hint;
    Glyph glyph;
    int tab;
  };
  const SectionButton sections[] = {
      {"bcu", "Conversor universal", Glyph::Convert, 1},
      {"bunidades", "Sistema internacional", Glyph::Units, 2},
      {"bcrono", "Crono-alarma", Glyph::Clock, 5},
      {"bfechas", "Fechas", Glyph::Calendar, 6},
      {"bagenda", "Direcciones", Glyph::Addresses, 7},
      {"bnotas", "Notas", Glyph::Notes, 8},
  };
  for (const SectionButton& def : sections) {
    QToolButton* button = makeStripButton(ToolBar1, def.name, QString(), QString::fromUtf8(def.hint));
    button->setIcon(stripIcon(def.glyph, QColor(0x22, 0x3a, 0x5e)));
    button->setFixedSize(24, 22);
    stripButtons_.push_back(button);
    sectionTabs_.insert(button, def.tab);
    ToolBar1->addWidget(button);
    connect(button, &QToolButton::clicked, this, [this, button] { botonesClick(button); });
  }
}

void TForm1::buildLanguageMenu(QMenu* parent) {
  Idioma1 = parent->addMenu(QStringLiteral("Idioma"));
  nameControl(Idioma1, "Idioma1");
  Idioma1->menuAction()->setObjectName(QStringLiteral("Idioma1"));
  Idioma1->menuAction()->setProperty("hint", QStringLiteral("Lenguaje"));
  struct Language {
    const char* name;
    const char* code;
    const char* caption;
    bool separatorAfter;
  };
  static const Language languages[] = {
      {"cata", "cata", "Catalán - Català", false},     {"espa", "espa", "Español - Castellano", false},
      {"Gale", "gale", "Gallego - Galician", false},   {"Vasc", "vasc", "Vasco - Basque", false},
      {"Vale", "vale", "Valenciano - Valencian", true}, {"engl", "engl", "Inglés - English", false},
      {"fran", "fran", "Francés - Français", false},   {"port", "port", "Portugués - Portugues", false},
      {"Ital", "ital", "Italiano - Italiano", false},  {"Germ", "germ", "Alemán - Deutch", true},
  };
  for (const Language& language : languages) {
    QAction* item = Idioma1->addAction(QString::fromUtf8(language.caption));
    nameControl(item, language.name);
    const QString code = QString::fromLatin1(language.code);
    connect(item, &QAction::triggered, this, [this, code] {
      guarded([&] {
        if (onLanguageChosen) onLanguageChosen(code);
      });
    });
    if (language.separatorAfter) Idioma1->addSeparator();
  }
  QAction* other = Idioma1->addAction(QStringLiteral("Cargar otro..."));
  nameControl(other, "Otro1");
  other->setProperty("hint", QStringLiteral("Módulos de idioma..."));
  connect(other, &QAction::triggered, this, [this] {
    const QString file = chooseFile ? chooseFile(QStringLiteral("Cargar otro..."), programFolder_ + QStringLiteral("langs"),
                                                 QStringLiteral("Módulo idioma (*.lng)"))
                                    : QString();
    if (file.isEmpty()) return;  // cancelled
    guarded([&] {
      if (onLanguageFileChosen) onLanguageFileChosen(file);
    });
  });
  Idioma1->addSeparator();
  QAction* exportLanguage = Idioma1->addAction(QStringLiteral("Exportar idioma..."));
  nameControl(exportLanguage, "Copialenguaje");
  connect(exportLanguage, &QAction::triggered, this, [this] {
    guarded([&] {
      if (onExportLanguage) onExportLanguage();
    });
  });
}

std::vector<LanguageHook> TForm1::languageHooks() {
  return {[this](const base::IniFile&, const QString&) {
    for (widgets::TabBar* bar : {TabBar1, TabBar2, TabBar3}) {
      if (bar) bar->refreshCaptions();
    }
    // Menu titles change length with the language.
    if (auto* bar = findChild<QMenuBar*>(QStringLiteral("MainMenu1"))) {
      bar->setFixedSize(bar->sizeHint().width(), bar->height());
    }
    // Texts the calculator writes itself follow the translated controls:
    // the rounding status names the decimals group, the clear key's hint
    // opens the expression line after C.
    calc_.setGroupDecimalesCaption(GroupDecimales->title().toStdString());
    if (auto* clear = findChild<QAbstractButton*>(QStringLiteral("cancelar"))) {
      calc_.setCancelarHint(clear->toolTip().toStdString());
    }
    render();
  }};
}

QWidget* TForm1::buildFoldPanel(QWidget* parent) {
  auto* panel = new QWidget(parent);
  nameControl(panel, "Paneldespliega");
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(2, 8, 2, 8);
  layout->setSpacing(4);
  struct FoldKey {
    const char* name;
    const char* hint;
    Glyph glyph;
    QToolButton** key;
    void (TForm1::*handler)();
  };
  const FoldKey keys[] = {
      {"Despliega1", "Extender", Glyph::Fold, &Despliega1, &TForm1::Despliega1Click},
      {"Despliega2", "Historial", Glyph::History, &Despliega2, &TForm1::Despliega2Click},
      {"Despliega3", "Constantes", Glyph::Constants, &Despliega3, &TForm1::Despliega3Click},
  };
  for (const FoldKey& def : keys) {
    QToolButton* key = makeStripButton(panel, def.name, QString(), QString::fromUtf8(def.hint));
    key->setIcon(stripIcon(def.glyph, QColor(0x22, 0x3a, 0x5e)));
    key->setCheckable(true);
    key->setFixedSize(24, 40);
    stripButtons_.push_back(key);
    *def.key = key;
    const auto handler = def.handler;
    connect(key, &QToolButton::clicked, this, [this, handler] { (this->*handler)(); });
    layout->addWidget(key);
  }
  SpeedButtonSI = makeStripButton(panel, "SpeedButtonSI", QStringLiteral("SI"), QStringLiteral("Sistema internacional"));
  SpeedButtonSI->setFixedSize(24, 24);
  QFont small = SpeedButtonSI->font();
  small.setPointSize(7);
  small.setBold(true);
  SpeedButtonSI->setFont(small);
  stripButtons_.push_back(SpeedButtonSI);
  connect(SpeedButtonSI, &QToolButton::clicked, this, [this] { SpeedButtonSIClick(); });
  layout->addWidget(SpeedButtonSI);
  layout->addStretch();
  return panel;
}

void TForm1::buildPages(QWidget* parent) {
  Panelext = new QWidget(parent);
  nameControl(Panelext, "Panelext");

  Imagecabecera = new SkinSurface(Panelext);
  nameControl(Imagecabecera, "Imagecabecera");
  Imagecabecera->setColour(kStripColour);
  TabBar1 = new widgets::TabBar(Imagecabecera);
  nameControl(TabBar1, "TabBar1");
  TabBar1->setFixedHeight(kTabBar1Height);
  auto* header = new QHBoxLayout(Imagecabecera);
  header->setContentsMargins(4, 5, 4, 0);
  header->addWidget(TabBar1, 1, Qt::AlignBottom);
  Imagecabecera->setFixedHeight(kTabBar1Height + 5);

  PageControl1 = new QTabWidget(Panelext);
  nameControl(PageControl1, "PageControl1");
  struct Page {
    const char* name;
    const char* caption;
  };
  const Page pages[] = {
      {"Cientifica", "Científica"}, {"Tabcu", "C. Univ."},    {"TabSI", "C. SI"},
      {"Conversor", "C. Ang."},     {"ofimatica", "C. Ofi."}, {"Tabcrono", "Crono-alarma"},
      {"Fechas", "Fechas"},         {"Tabdirecciones", "Direcciones"}, {"Tabnotas", "Notas"},
      {"TabTareas", "Tareas"},      {"TabCaja", "Caja"},
  };
  for (const Page& page : pages) {
    auto* sheet = new QWidget(PageControl1);
    nameControl(sheet, page.name);
    PageControl1->addTab(sheet, QString::fromUtf8(page.caption));
  }

  // The scientific page keeps the constants panel that Despliega3 folds.
  auto* cientifica = PageControl1->widget(0);
  Panelctes = new QGroupBox(QStringLiteral("Constantes"), cientifica);
  nameControl(Panelctes, "Panelctes");
  Panelctes->setFixedHeight(123);
  auto* cientificaLayout = new QVBoxLayout(cientifica);
  cientificaLayout->setContentsMargins(8, 8, 8, 8);
  cientificaLayout->addWidget(Panelctes);
  cientificaLayout->addWidget(currency_->Cajacambio);
  cientificaLayout->addStretch();

  // A page with its own pages and the tab bar that stands for them.
  auto subPages = [](QWidget* page, const char* controlName, const char* barName, const std::vector<Page>& list,
                     QTabWidget*& control, widgets::TabBar*& bar) {
    control = new QTabWidget(page);
    nameControl(control, controlName);
    for (const Page& sub : list) {
      auto* sheet = new QWidget(control);
      nameControl(sheet, sub.name);
      control->addTab(sheet, QString::fromUtf8(sub.caption));
    }
    bar = new widgets::TabBar(page);
    nameControl(bar, barName);
    bar->setFixedHeight(kTabBarHeight);
    bar->mirror(control);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(0);
    layout->addWidget(bar, 0, Qt::AlignLeft);
    layout->addWidget(control, 1);
  };
  subPages(PageControl1->widget(6), "Pagecontrol2", "TabBar2",
           {{"TabSheet1", "Calendario"}, {"TabPlaning", "Planing"}}, Pagecontrol2, TabBar2);
  subPages(PageControl1->widget(7), "Pagecontrol3", "TabBar3", {{"Tabtelef", "Correo"}, {"tabweb", "Web"}},
           Pagecontrol3, TabBar3);
  TabBar1->mirror(PageControl1);

  Image3 = new QWidget(Panelext);
  nameControl(Image3, "Image3");
  Image3->setAttribute(Qt::WA_StyledBackground);
  Image3->setToolTip(QStringLiteral("Ampliar ancho"));
  Image3->setCursor(Qt::SizeHorCursor);
  Image3->setFixedWidth(kWidthHandle);
  Image3->installEventFilter(this);

  auto* pagesColumn = new QVBoxLayout;
  pagesColumn->setContentsMargins(0, 0, 0, 4);
  pagesColumn->setSpacing(0);
  pagesColumn->addWidget(Imagecabecera);
  pagesColumn->addWidget(PageControl1, 1);
  auto* layout = new QHBoxLayout(Panelext);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  layout->addLayout(pagesColumn, 1);
  layout->addWidget(Image3);
}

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
  Pantae->setFixedHeight(kPantaeHeight);
  Pantap->setFixedHeight(kPantapHeight);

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
  layout->setContentsMargins(kDisplaysMargin, kDisplaysMargin, kDisplaysMargin, kDisplaysMargin);
  layout->setSpacing(kDisplaysSpacing);
  layout->addWidget(Pantae);
  layout->addWidget(Pantap);
  layout->addStretch();
  // The panel keeps its size in every mode; the view sizes derive from it.
  displays->setFixedSize(kDisplaysWidth,
                         2 * kDisplaysMargin + kPantaeHeight + kDisplaysSpacing + kPantapHeight);

  // The mode indicator lies over the lower left corner of the displays.
  QWidget* indicador = currency_->indicador;
  indicador->setParent(displays);
  indicador->adjustSize();
  indicador->move(kDisplaysMargin + 6, displays->height() - kDisplaysMargin - indicador->height() - 4);
  indicador->raise();
  indicador->show();
  currency_->attachDisplays(displays, Pantae, Pantap);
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

  // Panel1 holds the keypad with the scientific row above it and, beside
  // them, the history box and the decimals group. Its picture Imagef0 lies
  // under the keys.
  Panel1 = new SkinSurface(parent);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFixedWidth(kPanel1Width);
  Imagef0 = new SkinSurface(Panel1);
  nameControl(Imagef0, "Imagef0");
  Imagef0->lower();
  Panel1->installEventFilter(this);  // keeps Imagef0 the size of the panel

  trigono = new QGroupBox(Panel1);
  trigono->setObjectName(QStringLiteral("trigono"));
  auto* trigonoGrid = new QGridLayout(trigono);
  trigonoGrid->setContentsMargins(0, 0, 0, 0);
  trigonoGrid->setSpacing(kKeySpacing);
  fill(trigono, trigonoGrid, scientific);
  for (auto* key : trigono->findChildren<QPushButton*>()) key->setFixedHeight(kKeyHeight - 6);

  auto* pad = new QWidget(Panel1);
  pad->setObjectName(QStringLiteral("teclado"));
  auto* grid = new QGridLayout(pad);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(kKeySpacing);
  fill(pad, grid, keypad);
  numecoma = pad->findChild<QPushButton*>(QStringLiteral("numecoma"));

  auto* keys = new QVBoxLayout;
  keys->setSpacing(kKeySpacing + 2);
  keys->addWidget(trigono);
  keys->addWidget(pad);
  keys->addStretch();
  auto* layout = new QHBoxLayout(Panel1);
  layout->setContentsMargins(kPadMargin, kPadMargin, kPadMargin, kPadMargin);
  layout->setSpacing(8);
  layout->addLayout(keys);
  layout->addWidget(buildSidePanel(Panel1), 1);
  return Panel1;
}

QWidget* TForm1::buildSidePanel(QWidget* parent) {
  auto* column = new QWidget(parent);
  column->setFixedWidth(kSideWidth);
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(6);
  memoHome_ = layout;

  memobox = new QGroupBox(QStringLiteral("Historial"), column);
  memobox->setObjectName(QStringLiteral("memobox"));
  Memo1 = new QPlainTextEdit(memobox);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setFont(monoFont(9));
  Memo1->setFrameShape(QFrame::NoFrame);
  auto* memoLayout = new QVBoxLayout(memobox);
  memoLayout->setContentsMargins(3, 3, 3, 3);
  memoLayout->addWidget(Memo1);

  GroupDecimales = new QGroupBox(column);
  GroupDecimales->setObjectName(QStringLiteral("GroupDecimales"));
  Decimales = new QComboBox(GroupDecimales);
  Decimales->setObjectName(QStringLiteral("Decimales"));
  for (const std::string& item : calc::Calculator::decimalesItems()) Decimales->addItem(qs(item));
  redondeorequerido = new QCheckBox(QStringLiteral("Requeridos"), GroupDecimales);
  redondeorequerido->setObjectName(QStringLiteral("redondeorequerido"));
  auto* decimalesLayout = new QVBoxLayout(GroupDecimales);
  decimalesLayout->setContentsMargins(6, 4, 6, 4);
  decimalesLayout->setSpacing(3);
  decimalesLayout->addWidget(Decimales);
  decimalesLayout->addWidget(redondeorequerido);
  connect(Decimales, &QComboBox::currentIndexChanged, this, [this](int) { redondeo4Click(); });
  connect(redondeorequerido, &QCheckBox::toggled, this, [this](bool) { redondeo4Click(); });

  // The history box takes what the keys leave; its own wish is ignored.
  memobox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
  layout->addWidget(currency_->Panelconver);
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
  // A step that stopped half-way: show what the model holds now.
  widgets::guardedCall(action, [this] {
    render();
    services_.message("Error en expresión");
  });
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
  MouseUp();  // a key pressed ends any window drag
  renderDisplays();  // paints the active display white
  activeDisplay()->setFocus(Qt::MouseFocusReason);
}

void TForm1::redondeo4Click() {
  guarded([this] {
    calc_.setDecimales(std::max(0, Decimales->currentIndex()), redondeorequerido->isChecked());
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
    case Qt::Key_F2:
    case Qt::Key_PageUp: currency_->indipClick(); return true;
    case Qt::Key_F3:
    case Qt::Key_PageDown: currency_->indieClick(); return true;
    case Qt::Key_F4: currency_->calClick(); return true;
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
  switch (font) {
    case DisplayFont::Large: Fuentegrande1Click(); break;
    case DisplayFont::Medium: Fuentemediana1Click(); break;
    case DisplayFont::Small: Fuentepequea1Click(); break;
  }
}

// ---------------------------------------------------------------- events

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  try {
    switch (event->type()) {
      case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (watched == Image3) {
          image3PressX_ = qRound(mouse->position().x());
          return true;
        }
        if (watched == Pantae) {
          PantaeClick();
          if (!calc_.state().calculatorMode()) currency_->indieClick();
        } else if (watched == Pantap) {
          currency_->indipClick();
        } else if (std::find(mouseDownKeys_.begin(), mouseDownKeys_.end(), watched) != mouseDownKeys_.end()) {
          nume7MouseDown();
        }
        if (isDragSurface(watched) && mouse->button() == Qt::LeftButton) MouseDown(mouse);
        break;
      }
      case QEvent::MouseButtonDblClick:
        if (watched == Pantae) {
          pantae2DblClick();
          return true;
        }
        if (watched == Pantap) {
          pantap2DblClick();
          return true;
        }
        if (watched == Image3) {
          Extendida1Click();
          return true;
        }
        break;
      case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (watched == Labelinf) LabelinfMouseMove();
        if (watched == Pantae) PantaeMouseMove();
        if (watched == Pantap) PantapMouseMove();
        if (watched == Image3) {
          if (mouse->buttons() & Qt::LeftButton) Image3MouseMove(mouse);
          return true;
        }
        if (isDragSurface(watched) && drag_.active()) {
          MouseMove(mouse);
          // While the window travels the displays select no text.
          if (!dragPending_) return true;
        }
        break;
      }
      case QEvent::MouseButtonRelease:
        if (watched == Image3) {
          Image3MouseUp();
          return true;
        }
        if (watched == Estado) EstadoClick();
        if (isDragSurface(watched)) MouseUp();
        break;
      case QEvent::Resize:
        if (watched == central_) layoutWindow();
        if (watched == Panel1) Imagef0->setGeometry(Panel1->rect());
        break;
      default: break;
    }
  } catch (...) {
    // A fault in window handling must not reach the event loop.
  }
  return QMainWindow::eventFilter(watched, event);
}

bool TForm1::isDragSurface(QObject* watched) const {
  return watched == Imagetitulo2 || watched == Estado || watched == ToolBar1 || watched == Imagef4 ||
         watched == displays || watched == Pantae || watched == Pantap || watched == memobox ||
         watched == GroupDecimales;
}

void TForm1::bringToFront() {
  if (isMinimized() || isHidden()) showNormal();
  raise();
  activateWindow();
}

void TForm1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!event->spontaneous()) Labelinf->setFocus();
}

void TForm1::closeEvent(QCloseEvent* event) {
  try {
    emit closing();
  } catch (...) {
  }
  QMainWindow::closeEvent(event);
}

// ---------------------------------------------------------------- rendering

QLineEdit* TForm1::activeDisplay() const { return calc_.state().pesetasDown() ? Pantap : Pantae; }

void TForm1::render() {
  Estado->setText(qs(calc_.state().Estado));
  // The font may have been made smaller by the calculator.
  QAction* fontEntry = calc_.state().font == DisplayFont::Large    ? Fuentegrande1
                       : calc_.state().font == DisplayFont::Medium ? Fuentemediana1
                                                                   : Fuentepequea1;
  if (fontEntry != nullptr) fontEntry->setChecked(true);
  renderDisplays();
  currency_->render();
  setTextIfChanged(Labelinf, qs(calc_.state().Labelinf));
  renderMemo();
  numecoma->setText(qs(calc_.decimalSeparator()));
  GroupDecimales->setTitle(qs(calc_.state().groupDecimalesCaption));
  {
    const QSignalBlocker blocker(Decimales);
    Decimales->setCurrentIndex(std::clamp(calc_.state().decimales, 0, Decimales->count() - 1));
  }
  {
    const QSignalBlocker blocker(redondeorequerido);
    redondeorequerido->setChecked(calc_.state().redondeorequerido);
  }
}

void TForm1::renderDisplays() {
  setTextIfChanged(Pantae, qs(calc_.state().Pantae));
  setTextIfChanged(Pantap, qs(calc_.state().Pantap));

  // Calculator mode shows a single display; it takes the larger font.
  const bool pantapShown = !calc_.state().calculatorMode();
  Pantap->setVisible(pantapShown);
  Pantap->setEnabled(calc_.state().pantapEnabled && pantapShown);
  // Alone, Pantae takes the height of both displays.
  Pantae->setFixedHeight(pantapShown ? kPantaeHeight : kPantaeHeight + kDisplaysSpacing + Pantap->height());
  const int points = pointSize(calc_.state().font);
  setPointSizeIfChanged(Pantae, calc_.state().font == DisplayFont::Large && !pantapShown ? 40 : points);
  setPointSizeIfChanged(Pantap, points);

  const bool side = calc_.state().calculatorMode();
  setTextIfChanged(cienti, qs(calc_.state().cienti));
  setTextIfChanged(hexa, qs(calc_.state().hexa));
  setTextIfChanged(otronum, qs(calc_.state().otronum));
  for (QLineEdit* display : {cienti, hexa, otronum}) display->setVisible(side);
  Pantae->setTextMargins(0, side ? cienti->sizeHint().height() : 0, 0, 0);

  const QLineEdit* active = activeDisplay();
  setStyleIfChanged(Pantae, displayStyle(Pantae->objectName(), calc_.state().pantaeColour, active == Pantae));
  setStyleIfChanged(Pantap, displayStyle(Pantap->objectName(), calc_.state().pantapColour, active == Pantap));
}

void TForm1::renderMemo() {
  if (calc_.state().Memo1 == shownMemo_) return;
  QStringList lines;
  lines.reserve(static_cast<qsizetype>(calc_.state().Memo1.size()));
  for (const std::string& line : calc_.state().Memo1) lines.append(qs(line));
  Memo1->setPlainText(lines.join(QLatin1Char('\n')));
  shownMemo_ = calc_.state().Memo1;
  Memo1->verticalScrollBar()->setValue(Memo1->verticalScrollBar()->maximum());
}

// ---------------------------------------------------------------- views

void TForm1::layoutWindow() {
  const int width = central_->width();
  const int height = central_->height();
  Imagetitulo2->setGeometry(0, 0, width, kTitleHeight);
  ToolBar1->setGeometry(0, kTitleHeight, width, kToolBarHeight);

  // The display panel's top is the status label and tool strip plus 8
  // (the top margin of the display strip).
  const int top = kTitleHeight + kToolBarHeight;
  const bool folded = !Panel1->isVisibleTo(this);
  // The keypad reaches down to the bottom edge, or is cut there.
  const int columnHeight = folded ? Imagef4->height() : std::max(calcColumn_->sizeHint().height(), height - top);
  calcColumn_->setGeometry(0, top, folded ? width : kPanel1Width, columnHeight);

  // Folded keypad: the pages take the whole width below the display strip.
  int x = folded ? 0 : kPanel1Width;
  const int y = folded ? top + Imagef4->height() : top;
  if (Paneldespliega->isVisibleTo(this)) {
    Paneldespliega->setGeometry(x, y, kFoldPanelWidth, std::max(0, height - y));
    x += kFoldPanelWidth;
  }
  Panelext->setGeometry(x, y, std::max(0, width - x), std::max(0, height - y));
  if (memobox->parentWidget() == Panelext) memobox->setGeometry(PageControl1->geometry());
}

ViewMetrics TForm1::viewMetrics() const {
  ViewMetrics metrics;
  metrics.panel1Width = Panel1->width();
  metrics.displaysWidth = displays->width();
  metrics.displaysHeight = displays->height();
  // Title strip, tool strip and display strip: the compact view shows the
  // displays and nothing below them.
  metrics.compactStripHeight = Imagetitulo2->height() + ToolBar1->height() + Imagef4->height();
  return metrics;
}

void TForm1::setView(View view) {
  switch (view) {
    case View::Standard: Estandard1Click(); break;
    case View::Extended: Extendida1Click(); break;
    case View::Compact: Compacta1Click(); break;
    case View::Iconized: Minimizada1Click(); break;
  }
}

View TForm1::checkedView() const {
  for (int number = 1; number <= 4; ++number) {
    if (viewMenu_[number - 1]->isChecked()) return viewFromNumber(number);
  }
  return View::Standard;
}

void TForm1::Estandard1Click() {
  Paneldespliega->hide();
  Panelext->show();
  finishView(View::Standard);
}

void TForm1::Extendida1Click() {
  TabBar1->show();
  PageControl1->show();
  Panelext->show();
  Paneldespliega->show();
  finishView(View::Extended);
}

void TForm1::Compacta1Click() {
  Panelext->hide();
  Paneldespliega->hide();
  finishView(View::Compact);
  setStatus(QStringLiteral("Use el Bloque Numérico"));
}

void TForm1::Minimizada1Click() { finishView(View::Iconized); }

// What every view does: the check marks, the button, the size and the
// place on the screen.
void TForm1::finishView(View view) {
  const int number = static_cast<int>(view);
  viewMenu_[number - 1]->setChecked(true);
  viewButtons_->button(number)->setChecked(true);
  if (view == View::Iconized) {
    showMinimized();
    return;
  }
  if (isMinimized()) showNormal();
  vistaactual_ = number;
  resize(viewSize(view, viewMetrics(), size()));
  layoutWindow();
  if (const QScreen* screen = this->screen()) {
    move(pushIntoWorkArea(geometry(), screen->availableGeometry(), view == View::Extended));
  }
}

// ---------------------------------------------------------------- fonts

void TForm1::Fuentegrande1Click() {
  calc_.setFont(DisplayFont::Large);
  Pantap->setFixedHeight(kPantapHeight);
  render();
}

void TForm1::Fuentemediana1Click() {
  calc_.setFont(DisplayFont::Medium);
  render();
}

void TForm1::Fuentepequea1Click() {
  calc_.setFont(DisplayFont::Small);
  render();
}

// ---------------------------------------------------------------- skins

void TForm1::setProgramFolder(const QString& folder) {
  programFolder_ = folder;
  applyButtonPictures();
  applySkin(skinName_);
}

QPixmap TForm1::programPicture(const QString& relative) const {
  QPixmap picture;
  picture.load(QDir(programFolder_).filePath(relative));
  return picture;
}

// The title strip and the small buttons wear the shipped pictures; a
// missing picture leaves the plain look.
void TForm1::applyButtonPictures() {
  Imagetitulo2->setPicture(programPicture(QStringLiteral("estado_a.bmp")), true);
  Imagef4->setShadow(displays, programPicture(QStringLiteral("sombra.bmp")));
  const QString shortButton = QDir(programFolder_).filePath(QStringLiteral("boton_ac.bmp"));
  const QString longButton = QDir(programFolder_).filePath(QStringLiteral("boton_al.bmp"));
  QString style;
  if (QFileInfo::exists(shortButton)) {
    style = QStringLiteral(
                "QToolButton { border: 1px solid transparent; border-radius: 3px; background: transparent; }"
                "QToolButton:hover, QToolButton:checked { border-image: url(\"%1\") 3 3 3 3 stretch; border-width: 3px; }"
                "QToolButton:pressed { border-image: url(\"%2\") 3 3 3 3 stretch; border-width: 3px; }")
                .arg(shortButton, QFileInfo::exists(longButton) ? longButton : shortButton);
  }
  for (QToolButton* button : stripButtons_) button->setStyleSheet(style);
}

void TForm1::Fondo1Click(QAction* entry) {
  const auto which = static_cast<SkinEntry>(skinEntries_.value(entry, static_cast<int>(SkinEntry::Grises)));
  QString name = skinNameOf(which);
  if (which == SkinEntry::Archivo) {
    const QDir folder(programFolder_);
    const QString start = folder.filePath(folder.exists(QStringLiteral("Skins")) ? QStringLiteral("Skins")
                                                                                 : QStringLiteral("skins"));
    try {
      if (chooseFile) name = chooseFile(QStringLiteral("Cargar fondo"), start, QStringLiteral("Mapa de bits (*.bmp)"));
    } catch (...) {
      name.clear();
    }
    if (name.isEmpty()) {
      // Cancelled: the skin in use stays, and so does its check mark.
      applySkin(skinName_);
      return;
    }
  }
  if (onSkinChosen) onSkinChosen(name);
  applySkin(name);
}

void TForm1::applySkin(const QString& name) { FondoClick(name); }

void TForm1::FondoClick(const QString& name) {
  skinName_ = name;
  Imagef0->show();
  Panel1->setColour(kPanel1Colour);
  central_->setHole(Panel1, false);

  const SkinEntry entry = skinEntryOf(name);
  QPixmap picture;
  if (entry == SkinEntry::Ninguno) {
    // The keypad area becomes see-through; the keys float on the desktop.
    Imagef0->hide();
    Panel1->setColour(Qt::transparent);
    central_->setHole(Panel1, true);
  } else {
    const QString path = skinPicturePath(name, programFolder_);
    if (!path.isEmpty()) picture.load(path);  // an unreadable picture leaves the plain colours
  }

  for (QAction* item : skinGroup_->actions()) {
    item->setChecked(!name.isEmpty() && skinEntries_.value(item) == static_cast<int>(entry));
  }
  Imagef0->setPicture(picture);
  Imagef4->setPicture(picture);
  Imagecabecera->setPicture(picture);
  Imagetitulo2->setTint(picture, 0.25);
}

// ---------------------------------------------------------------- window

void TForm1::setTransparency(int index) { Transparente1Click(index); }

void TForm1::Transparente1Click(int index) {
  transparency_ = index >= 0 && index <= 2 ? index : 0;
  setWindowOpacity(opacityForTransparency(transparency_));
  transparencyGroup_->actions().at(transparency_)->setChecked(true);
}

bool TForm1::stayOnTop() const { return windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

void TForm1::setStayOnTop(bool on) {
  if (on && stayOnTopAllowed && !stayOnTopAllowed()) {
    Siemprevisible2->setChecked(stayOnTop());
    services_.notice("Su sistema no permite esta función (unsuported)");
    return;
  }
  if (on != stayOnTop()) {
    // Changing the flag takes the window down; it comes back where it was.
    const bool shown = isVisible();
    const bool minimized = isMinimized();
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (shown) minimized ? showMinimized() : show();
  }
  Siemprevisible2->setChecked(on);
}

void TForm1::Siemprevisible2Click() {
  try {
    setStayOnTop(!stayOnTop());
  } catch (...) {
  }
}

void TForm1::salirclic() { close(); }

// ---------------------------------------------------------------- folding and sections

void TForm1::cierralista() {
  if (Despliega2->isChecked()) {
    Despliega2->setChecked(false);
    Despliega2Click();
  }
}

void TForm1::Despliega1Click() {
  const bool down = Despliega1->isChecked();
  Panel1->setVisible(!down);
  TabBar1->setPageShown(0, !down);
  if (down) {
    cierralista();
    if (PageControl1->currentIndex() == 0) TabBar1->setCurrentIndex(1);
  }
  layoutWindow();
}

void TForm1::Despliega2Click() {
  if (Despliega2->isChecked()) {
    Extendida1Click();
    // The history box leaves the keypad panel and covers the page area.
    memobox->setParent(Panelext);
    memobox->setGeometry(PageControl1->geometry());
    memobox->show();
    memobox->raise();
  } else if (memobox->parentWidget() == Panelext) {
    memoHome_->insertWidget(0, memobox, 1);
    memobox->show();
  }
}

void TForm1::Despliega3Click() { Panelctes->setFixedHeight(Despliega3->isChecked() ? 380 : 123); }

void TForm1::botonesClick(QAbstractButton* button) {
  if (!PageControl1->isVisibleTo(this) || !Panelext->isVisibleTo(this) || vistaactual_ != 2) Extendida1Click();
  cierralista();
  TabBar1->setCurrentIndex(sectionTabs_.value(button, 0));
}

void TForm1::SpeedButtonSIClick() {
  QAbstractButton* unidades = nullptr;
  for (auto it = sectionTabs_.cbegin(); it != sectionTabs_.cend(); ++it) {
    if (it.key()->objectName() == QLatin1String("bunidades")) unidades = it.key();
  }
  botonesClick(unidades);
}

// ---------------------------------------------------------------- dragging

void TForm1::MouseDown(QMouseEvent* event) {
  drag_.begin(event->globalPosition().toPoint(), pos());
  dragPending_ = true;
}

void TForm1::MouseMove(QMouseEvent* event) {
  if (!drag_.active() || !(event->buttons() & Qt::LeftButton)) return;
  const QPoint pointer = event->globalPosition().toPoint();
  if (dragPending_) {
    // A press alone is a click; the window moves once the pointer does.
    if ((pointer - drag_.pressedAt()).manhattanLength() < QApplication::startDragDistance()) return;
    dragPending_ = false;
    // Where the window system moves windows itself, it is asked to.
    if (QWindow* handle = windowHandle(); handle != nullptr && handle->startSystemMove()) {
      drag_.end();
      return;
    }
  }
  move(drag_.windowPosFor(pointer));
}

void TForm1::MouseUp() {
  drag_.end();
  dragPending_ = false;
}

void TForm1::EstadoClick() { MouseUp(); }

void TForm1::Image3MouseMove(QMouseEvent* event) {
  if (width() < kMinimumDraggedWidth) return;
  const int offset = qRound(event->position().x()) - image3PressX_;
  if (offset != 0) resize(std::max(kMinimumDraggedWidth, width() + offset), height());
}

void TForm1::Image3MouseUp() {
  if (width() < kMinimumDraggedWidth) Extendida1Click();
}

// ---------------------------------------------------------------- status line

void TForm1::setStatus(const QString& text) {
  calc_.setStatus(text.toStdString());
  Estado->setText(text);
}

// A control with a hint shows "Numira - " and the hint; leaving it brings
// back "Numira". Other messages of the status line stay until a hint
// replaces them.
void TForm1::showStatusHint(QWidget* control) {
  const QString title = QString::fromLatin1(kStatusTitle);
  const QString hint = control != nullptr ? control->toolTip() : QString();
  if (!hint.isEmpty()) {
    setStatus(title + " - " + hint);
  } else if (Estado->text().startsWith(title + " - ")) {
    setStatus(title);
  }
}

void TForm1::PantaeMouseMove() {
  const QString value = Pantae->text();
  Pantae->setToolTip(calc_.state().calculatorMode()
                         ? QStringLiteral("Display: ") + value
                         : QStringLiteral("Display ") + qs(calc_.state().simbolo_basep) + ": " + value);
}

void TForm1::PantapMouseMove() {
  Pantap->setToolTip(QStringLiteral("Display ") + qs(calc_.state().simbolop) + ": " + Pantap->text());
}

}  // namespace numira::shell
