/*
 * Builds the calculator's display panel: the input display Pantae, the local-currency display
 * Pantap, the side displays and labels shown over Pantae in calculator mode, and the operations
 * line Labelinf. The constructor takes the currency display's indicator and lays it over the
 * displays, so CurrencyDisplay's panels must already exist when a DisplayPanel is made. render()
 * copies the calculator state into the widgets, touching only what differs, and shrinks fonts to
 * fit. eventFilter turns clicks, double-clicks, copy/paste shortcuts and pointer moves on the
 * displays into the handlers below and the currency display's handlers.
 */
#include "displaypanel.h"

#include <QAction>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

#include "shell/currency.h"
#include "shell/toolstrip.h"
#include "widgets/guard.h"

namespace numira::shell {

namespace {

using calc::DisplayColour;
using calc::DisplayFont;

constexpr int kPanel1Width = 340;
// 16 is the strip's left and right content margins of 8 pixels each, so the displays fill the
// panel's width: 340 - 16 = 324.
constexpr int kDisplaysWidth = kPanel1Width - 16;
constexpr int kDisplaysMargin = 5;
constexpr int kDisplaysSpacing = 4;
constexpr int kLabelinfHeight = 24;
constexpr int kDisplayGap = 8;  // between the tool strip and the display panel
const QColor kStripColour(0xd5, 0xdb, 0xe4);

// fromStdString reads the calculator's strings as UTF-8.
QString qs(const std::string& text) { return QString::fromStdString(text); }

QColor fontColour(DisplayColour colour) {
  switch (colour) {
    case DisplayColour::Navy: return QColor(0x00, 0x00, 0x80);
    case DisplayColour::Red: return QColor(0xc0, 0x00, 0x00);
    case DisplayColour::Black: return QColor(0x00, 0x00, 0x00);
  }
  // Reached only for a value outside the three enumerators.
  return QColor(0x00, 0x00, 0x00);
}

// The input display is white; the other one sits back in grey.
QString displayStyle(const QString& name, DisplayColour colour, bool active) {
  // %1 is the display's object name, so each display's rules apply to it alone; the disabled rule
  // takes effect when render() disables Pantap.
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

// render() runs on every calculator change; setting only what differs avoids needless relayouts
// and repaints.
template <typename Control>
void setTextIfChanged(Control* control, const QString& text) {
  if (control->text() != text) control->setText(text);
}

void setStyleIfChanged(QWidget* widget, const QString& style) {
  if (widget->styleSheet() != style) widget->setStyleSheet(style);
}

// Only the point size is compared; a change always restores the displayFont family.
void setPointSizeIfChanged(QWidget* widget, int points) {
  if (widget->font().pointSize() != points) widget->setFont(displayFont(points));
}

constexpr int kSmallestPoints = 6;

// The largest point size up to `points` at which `text` fits `width`
// pixels in `base`'s family: a display never cuts what it shows.
int fittingPoints(const QFont& base, const QString& text, int width, int points) {
  QFont font = base;
  for (; points > kSmallestPoints; --points) {
    font.setPointSize(points);
    if (QFontMetrics(font).horizontalAdvance(text) <= width) break;
  }
  return points;
}

// The room a display's text has: its width less padding and margins, and
// less whatever part of `cover` (the mode indicator) lies over it.
int roomFor(const QLineEdit* edit, const QWidget* cover) {
  // Not laid out yet: the display is measured again when it is shown.
  if (!edit->isVisible()) return std::numeric_limits<int>::max();
  const QMargins margins = edit->textMargins();
  // 16 is the style sheet's 8-pixel padding on both sides, plus 4 pixels of slack: a 314-pixel
  // display with no text margins has 314 - 16 - 4 = 294.
  int room = edit->width() - 16 - margins.left() - margins.right() - 4;
  if (cover != nullptr && cover->isVisible()) {
    // The indicator's rectangle in the edit's coordinates; its right edge plus one is how far in
    // from the left it reaches, e.g. x 6 and width 40 give right 45 and take 46 pixels off the
    // room.
    const QRect over(edit->mapFrom(cover->parentWidget(), cover->pos()), cover->size());
    if (over.intersects(edit->rect())) room -= std::max(0, over.right() + 1);
  }
  return std::max(0, room);
}

}  // namespace

DisplayPanel::DisplayPanel(calc::Calculator& calc, CurrencyDisplay& currency, QWidget* parent)
    : frame::SkinSurface(parent), calc_(calc), currency_(currency) {
  setObjectName(QStringLiteral("Imagef4"));
  setProperty("tag", 0);
  setColour(kStripColour);
  buildDisplays();

  Labelinf = new QLineEdit(this);
  Labelinf->setObjectName(QStringLiteral("Labelinf"));
  Labelinf->setReadOnly(true);
  Labelinf->setToolTip(QString::fromUtf8("Línea de operaciones"));
  Labelinf->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Labelinf->setFont(monoFont(10));
  Labelinf->setFixedSize(kDisplaysWidth, kLabelinfHeight);
  Labelinf->setMouseTracking(true);
  // Filtered so a pointer move refreshes the tooltip with the full operations line.
  Labelinf->installEventFilter(this);

  auto* strip = new QVBoxLayout(this);
  strip->setContentsMargins(8, kDisplayGap, 8, 6);
  strip->setSpacing(6);
  strip->addWidget(displays_, 0, Qt::AlignLeft);
  strip->addWidget(Labelinf, 0, Qt::AlignLeft);
  // Top gap, displays, the strip's 6-pixel spacing, Labelinf and the 6-pixel bottom margin; the
  // layout needs exactly this height.
  setFixedHeight(kDisplayGap + displays_->height() + 6 + kLabelinfHeight + 6);
}

void DisplayPanel::buildDisplays() {
  displays_ = new QFrame(this);
  displays_->setObjectName(QStringLiteral("displays"));

  auto makeDisplay = [this](const char* name) {
    auto* display = new QLineEdit(displays_);
    display->setObjectName(QString::fromLatin1(name));
    display->setReadOnly(true);
    display->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    display->setFocusPolicy(Qt::ClickFocus);
    // A starting size only; render() sets the calculator's sizes.
    display->setFont(displayFont(calc::displayPoints(DisplayFont::Large)));
    display->setContextMenuPolicy(Qt::NoContextMenu);
    display->setMouseTracking(true);
    // The panel filters the displays' presses, double-clicks, shortcut overrides and pointer
    // moves.
    display->installEventFilter(this);
    return display;
  };
  Pantae = makeDisplay("Pantae");
  Pantap = makeDisplay("Pantap");
  // What each display is, for screen readers and the language files; a
  // pointer over a display shows its value instead.
  Pantae->setToolTip(QStringLiteral("Display"));
  Pantap->setToolTip(QStringLiteral("Display moneda local"));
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
    // Room for at least eleven digits before the row squeezes a side display.
    side->setMinimumWidth(side->fontMetrics().horizontalAdvance(QLatin1Char(u'0')) * 11);
    side->hide();
    return side;
  };
  cienti = makeSide("cienti", "Scientific");
  hexa = makeSide("hexa", "Hexadecimal");
  otronum = makeSide("otronum", "Rnd. 2");
  // The memory indicator and the answer label close the row.
  Modem = new QLabel(QStringLiteral("M"), Pantae);
  Modem->setObjectName(QStringLiteral("Modem"));
  Modem->setFont(monoFont(8));
  Modem->hide();
  Ans = new QLabel(QStringLiteral("Ans"), Pantae);
  Ans->setObjectName(QStringLiteral("Ans"));
  Ans->setToolTip(QString::fromUtf8("Último resultado"));
  Ans->setFont(monoFont(8));
  Ans->setStyleSheet(QStringLiteral("color: #1f355c;"));
  Ans->setCursor(Qt::PointingHandCursor);
  // Filtered so a left click calls onAns instead of reaching the label.
  Ans->installEventFilter(this);
  Ans->hide();
  modeg = new QLabel(QStringLiteral("Deg"), Pantae);
  modeg->setObjectName(QStringLiteral("modeg"));
  modeg->setToolTip(QStringLiteral("Modo grados sexag."));
  modeg->setFont(monoFont(8));
  modeg->setStyleSheet(QStringLiteral("color: #8a3b12;"));
  modeg->setCursor(Qt::PointingHandCursor);
  modeg->installEventFilter(this);
  modeg->hide();
  auto* sideRow = new QHBoxLayout;
  sideRow->setSpacing(5);
  sideRow->addWidget(modeg);
  sideRow->addWidget(cienti);
  sideRow->addWidget(hexa);
  sideRow->addWidget(otronum, 1);  // the two-decimal form grows longest
  sideRow->addWidget(Modem);
  sideRow->addWidget(Ans);
  // The overlay puts the side row along Pantae's top edge; the stretch below keeps it there
  // whatever Pantae's height.
  auto* overlay = new QVBoxLayout(Pantae);
  overlay->setContentsMargins(8, 3, 8, 0);
  overlay->addLayout(sideRow);
  overlay->addStretch();

  auto* layout = new QVBoxLayout(displays_);
  layout->setContentsMargins(kDisplaysMargin, kDisplaysMargin, kDisplaysMargin, kDisplaysMargin);
  layout->setSpacing(kDisplaysSpacing);
  layout->addWidget(Pantae);
  layout->addWidget(Pantap);
  layout->addStretch();
  // The panel keeps its size in every mode; the view sizes derive from it.
  displays_->setFixedSize(kDisplaysWidth, 2 * kDisplaysMargin + kPantaeHeight + kDisplaysSpacing + kPantapHeight);

  // The mode indicator lies over the lower left corner of the displays.
  QWidget* indicador = currency_.indicador;
  // Reparented into the displays frame so it moves with it and can overlap both displays; raise()
  // draws it above them.
  indicador->setParent(displays_);
  indicador->adjustSize();
  indicador->move(kDisplaysMargin + 6, displays_->height() - kDisplaysMargin - indicador->height() - 4);
  indicador->raise();
  indicador->show();
  // Gives the currency side the displays whose hints and pointers it sets by mode.
  currency_.attachDisplays(displays_, Pantae, Pantap);
}

void DisplayPanel::showEvent(QShowEvent* event) {
  frame::SkinSurface::showEvent(event);
  // roomFor measures only visible displays, so the fit done before the first show is redone here.
  render();  // the displays are measured now that they are laid out
}

// Pantap takes input while the pesetas key is down; otherwise Pantae does.
QLineEdit* DisplayPanel::activeDisplay() const { return calc_.state().pesetasDown() ? Pantap : Pantae; }

void DisplayPanel::render() {
  // Texts are set first, since the fitting below measures text().
  setTextIfChanged(Pantae, qs(calc_.state().Pantae));
  setTextIfChanged(Pantap, qs(calc_.state().Pantap));

  // Calculator mode shows a single display; it takes the larger font.
  const bool pantapShown = !calc_.state().calculatorMode();
  Pantap->setVisible(pantapShown);
  Pantap->setEnabled(calc_.state().pantapEnabled && pantapShown);
  // Alone, Pantae takes the height of both displays.
  Pantae->setFixedHeight(pantapShown ? kPantaeHeight : kPantaeHeight + kDisplaysSpacing + Pantap->height());
  const int points = calc_.state().pantapPoints();
  const int pantaePoints = calc_.state().pantaePoints();
  // The sizes the calculator chose are the most a display takes; a text
  // that would not fit gets a smaller one.
  setPointSizeIfChanged(Pantae, fittingPoints(Pantae->font(), Pantae->text(), roomFor(Pantae, currency_.indicador),
                                              pantaePoints));
  setPointSizeIfChanged(Pantap, fittingPoints(Pantap->font(), Pantap->text(), roomFor(Pantap, currency_.indicador),
                                              points));

  const bool side = calc_.state().calculatorMode();
  setTextIfChanged(cienti, qs(calc_.state().cienti));
  setTextIfChanged(hexa, qs(calc_.state().hexa));
  setTextIfChanged(otronum, qs(calc_.state().otronum));
  // Each side display starts at 8 points and shrinks to fit its width; one not yet visible (panel
  // hidden) keeps its font until the next render.
  for (QLineEdit* display : {cienti, hexa, otronum}) {
    display->setVisible(side);
    if (!side || !display->isVisible()) continue;
    QFont font = display->font();
    font.setPointSize(fittingPoints(font, display->text(), display->width() - 4, 8));
    if (font != display->font()) display->setFont(font);
  }
  // A top text margin as tall as the side row keeps Pantae's number below it in calculator mode.
  Pantae->setTextMargins(0, side ? cienti->sizeHint().height() : 0, 0, 0);
  // The memory indicator: black while the main memory holds a value.
  const bool memoryOn = calc_.state().memoryOn();
  Modem->setVisible(side);
  Ans->setVisible(side);
  modeg->setVisible(side);
  setTextIfChanged(modeg, qs(calc_.state().modeg));
  // The hint follows the angle mode the calculator reports.
  if (modeg->toolTip() != qs(calc_.state().modegHint)) modeg->setToolTip(qs(calc_.state().modegHint));
  setStyleIfChanged(Modem, memoryOn ? QStringLiteral("color: #000000; font-weight: bold;")
                                    : QStringLiteral("color: #c0c0c0;"));
  const QString modemHint = memoryOn ? QStringLiteral("Memory ON") : QStringLiteral("Memory OFF");
  if (Modem->toolTip() != modemHint) Modem->setToolTip(modemHint);

  const QLineEdit* active = activeDisplay();
  // The active display gets the white background, the other grey.
  setStyleIfChanged(Pantae, displayStyle(Pantae->objectName(), calc_.state().pantaeColour, active == Pantae));
  setStyleIfChanged(Pantap, displayStyle(Pantap->objectName(), calc_.state().pantapColour, active == Pantap));
  setTextIfChanged(Labelinf, qs(calc_.state().Labelinf));
}

bool DisplayPanel::eventFilter(QObject* watched, QEvent* event) {
  bool consumed = false;
  widgets::guarded("displays", [&] {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) break;
        // Clicks on Ans and modeg are consumed; presses on the displays pass on so the line edit
        // still takes focus and selection.
        if (watched == Ans || watched == modeg) {
          const auto& click = watched == Ans ? onAns : onModeg;
          if (click) click();
          consumed = true;
        } else if (watched == Pantae) {
          PantaeClick();
          // Outside calculator mode a click on Pantae also selects the Pantae-side mode on the
          // indicator, as a click on Pantap selects the local one.
          if (!calc_.state().calculatorMode()) currency_.indieClick();
        } else if (watched == Pantap) {
          currency_.indipClick();
        }
        break;
      case QEvent::ShortcutOverride: {
        // Copy and paste on a display are the main memory's keys (M1, Mr),
        // not the line edit's own.
        auto* key = static_cast<QKeyEvent*>(event);
        // Ignoring the override while consuming it keeps QLineEdit from claiming the key, so the
        // window's memory shortcuts receive Copy and Paste.
        if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Paste)) {
          event->ignore();
          consumed = true;
        }
        break;
      }
      case QEvent::MouseButtonDblClick:
        if (watched == Pantae || watched == Pantap) {
          showDisplayMenu();
          consumed = true;
        }
        break;
      case QEvent::MouseMove:
        if (watched == Labelinf) LabelinfMouseMove();
        if (watched == Pantae) PantaeMouseMove();
        if (watched == Pantap) PantapMouseMove();
        break;
      default: break;
    }
  });
  // Events not consumed go on to the surface's own filter.
  return consumed || frame::SkinSurface::eventFilter(watched, event);
}

// Each call makes a new menu; menu_ keeps the last one for showDisplayMenu.
QMenu* DisplayPanel::buildDisplayMenu(ToolStrip& menus, CurrencyDisplay& currency) {
  menu_ = new QMenu(this);
  menu_->setObjectName(QStringLiteral("PopupMenu1"));
  struct Entry {
    const char* name;
    const char* caption;
    QAction* view;
  };
  const Entry entries[] = {
      {"Estandar2", "Estándar", menus.estandard1},
      {"Extendida2", "Extendida", menus.extendida1},
      {"Compacta2", "Compacta", menus.compacta1},
      {"Minimizada2", "Iconizada", menus.minimizada1},
  };
  for (const Entry& entry : entries) {
    auto* action = menu_->addAction(QString::fromUtf8(entry.caption));
    action->setObjectName(QString::fromLatin1(entry.name));
    action->setProperty("tag", 0);
    // View entries only trigger the tool strip's actions, so the view choice stays with the tool
    // strip.
    connect(action, &QAction::triggered, entry.view, &QAction::trigger);
  }
  menu_->addSeparator();
  // The currency entries are the CurrencyDisplay's own actions, so they stay in its pop-up group.
  menu_->addAction(currency.Pesetas1);
  menu_->addAction(currency.Euros1);
  return menu_;
}

void DisplayPanel::PantaeClick() { Pantae->setFocus(Qt::MouseFocusReason); }

void DisplayPanel::showDisplayMenu() {
  // Until buildDisplayMenu has run, a double-click shows nothing.
  if (menu_ == nullptr || menu_->isEmpty()) return;
  // The menu opens at the displays' lower left corner, mapped to screen coordinates.
  menu_->popup(displays_->mapToGlobal(displays_->rect().bottomLeft()));
}

// The tooltip shows the whole operations line, which may be wider than the field.
void DisplayPanel::LabelinfMouseMove() { Labelinf->setToolTip(Labelinf->text()); }

void DisplayPanel::PantaeMouseMove() {
  const QString value = Pantae->text();
  // Outside calculator mode the base symbol names the display: simbolo_basep "X" and text "12,5"
  // give "Display X: 12,5".
  Pantae->setToolTip(calc_.state().calculatorMode() ? QStringLiteral("Display: ") + value
                                          : QStringLiteral("Display ") + qs(calc_.state().simbolo_basep) + ": " + value);
}

void DisplayPanel::PantapMouseMove() {
  Pantap->setToolTip(QStringLiteral("Display ") + qs(calc_.state().simbolop) + ": " + Pantap->text());
}

}  // namespace numira::shell
