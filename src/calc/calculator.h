#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/notation.h"
#include "base/services.h"
#include "expr/parser.h"

namespace numira::calc {

enum class DisplayColour { Navy, Red, Black };
// Ordered from large to small: ajustafuente only ever moves down this list.
enum class DisplayFont { Large = 0, Medium = 1, Small = 2 };

// The three display modes: euro input with the local currency derived, local
// input with the euro derived, and the calculator alone with side displays.
enum class DisplayMode { Euro, Local, Calculator };

// One row of the exchange table as the dual display uses it.
struct ExchangeRow {
  std::string descripcio;  // DESCRIPCIO
  std::string simbolo2;    // euro-side symbol
  std::string simbolo1;    // local symbol
  double valor = 0;        // local units for one euro-side unit
};

// The keys that numeClick serves; the sender tells them apart.
enum class EntryKey { D0, D1, D2, D3, D4, D5, D6, D7, D8, D9, Triple0, Pi, E, Backspace };

// The calculator of numira without its window. Its state is display text:
// keys read and write the texts of the displays, the expression line and the
// history, which the window only renders. Operations keep the names the
// window's handlers have.
class Calculator {
public:
  // Longest text the expression line keeps (its rightmost characters).
  static constexpr std::size_t kLabelinfLength = 47;

  Calculator(base::Notation notation, base::Services& services);

  // ---- keys (the entry state machine)
  void numeClick(EntryKey key);
  void cancelaentClick() { numeClick(EntryKey::Backspace); }
  void numecomaClick();
  // op is '+', '-', '*', '/' or '=' (the equals key).
  void operarClick(char op);
  void parente1Click();
  void Parente2Click();
  void inicia();  // the clear key C
  void calcu();   // evaluates the expression line and shows the result

  // Keyboard map of the main window (key preview): digits, "," and ".",
  // operators, "=", "(", ")". Enter, Backspace and Esc come as '\r', '\b'
  // and '\x1b'. Returns false for characters the calculator does not use.
  bool numeKeyPress(char c);

  // Undoes the calculator's reaction to a key typed into one of the numeric
  // boxes of other pages and returns the character the box should receive
  // ("." becomes the decimal separator unless `keepsDot`).
  char nonumeros(char c, bool keepsDot);

  // ---- display modes
  void pesetasClick();      // local-currency input
  void eurosClick();        // euro input
  void calClick();          // calculator mode
  // The calculator key pressed on the user's behalf by keys that need it;
  // the window shows the key pressed for a moment.
  void pasaacalculadora();
  // Told when pasaacalculadora switches on the user's behalf, before the
  // switch, so the window can show the calculator key pressed for a moment.
  std::function<void()> onPasaacalculadora;
  // Makes a row of the exchange table the one in use.
  void aplicacambio(const ExchangeRow& row);
  DisplayMode mode() const { return mode_; }
  // The factor as its field shows it: three decimals with grouping.
  std::string cambiop() const;
  // The user typed into the factor field: a text that reads as a number in
  // the current notation (grouping accepted) becomes the factor. Anything
  // else is refused and the factor stays.
  bool setCambiop(const std::string& text);
  // Hints the row in use gives the mode entries and keys.
  std::string euros2Hint() const { return calHint.substr(0, 4) + " " + simbolo_basep; }
  std::string pesetas2Hint() const { return calHint.substr(0, 4) + " " + simbolop; }

  // ---- display formatting
  // Shows a value: writes it into the input display, fills the side
  // displays, derives the other display and rewrites both through the mask.
  void muestraenpantalla(double value);
  // The same for a text holding a number in the current notation; the text
  // goes into the input display unchanged. Throws std::invalid_argument for
  // a text that does not read as a number.
  void muestraenpantalla(std::string text);
  void muestraenpantallanumero(double value);
  void ajustafuente();
  // Rebuilds the mask from the decimals list and the "Requeridos" box.
  void redondeo4Click();

  // True when the trimmed text holds only "0123456789,.+-E" (empty passes).
  static bool esnumero(const std::string& text);
  void pidevalor();  // "Especifique un valor numérico"

  // The value a display's text stands for (grouping accepted), if any.
  std::optional<double> displayValue(const std::string& text) const;

  // ---- state (read by the window; names as the window's controls)
  std::string Pantae = "0";
  std::string Pantap = "0";
  std::string cienti, hexa, otronum;
  const std::string& Labelinf() const { return labelinf_; }
  void setLabelinf(std::string text);  // applies the 47-character rule
  std::vector<std::string> Memo1;      // history lines
  void setMemo1(std::vector<std::string> lines);  // replaces the whole history

  std::string ultimaoperacion;
  bool numeronuevo = false;
  bool haycoma = false;
  bool operandopuesto = false;
  int parentesisabiertos = 0;
  double operandoprevio = 0;
  bool entradalocal = false;

  std::string mascara;
  int decimales = 2;              // selected index of `Decimales` (0 = "Complet.")
  bool redondeorequerido = true;  // the "Requeridos" box
  DisplayColour pantaeColour = DisplayColour::Navy;
  DisplayColour pantapColour = DisplayColour::Navy;
  DisplayFont font = DisplayFont::Large;
  bool pantapEnabled = true;
  std::string Estado = "Numira";  // the status label

  // Dual display. The three flags follow the mode (set by the mode keys).
  double cambio = 166.386;       // exchange factor F of the row in use
  bool calculatorMode = false;   // the key `cal` is down
  bool indicDown = false;        // the calculator-mode indicator `indic`
  bool pesetasDown = false;      // the local-currency key is down
  bool pantapVisible = true;
  bool splitterVisible = true;   // `Splitterdisplays`
  bool decimalesEnabled = true;
  std::string monedap = "€ -> España - Pesetas";
  std::string simbolo_basep = "€";  // caption of `euros` and `Indie`
  std::string simbolop = "Pts";     // caption of `pesetas` and `Indip`
  std::string calHint = "Modo Calculadora";              // hint of `cal`
  std::string indicHint = "Modo calculadora automático";  // hint of `indic`
  double siScratch = 0;          // value shared with the SI converter

  // Texts the language files replace.
  std::string cancelarHint;                           // hint of `cancelar`
  std::string groupDecimalesCaption = "Redondeo decimal ";

  base::Notation notation() const { return notation_; }
  // The texts of the decimal key and of `Decimales`.
  std::string decimalSeparator() const { return std::string(1, notation_.decimal); }
  static const std::vector<std::string>& decimalesItems();

  // Called after every operation that changed what the window shows.
  std::function<void()> onChanged;

  expr::TParser Parser1;

private:
  std::string& activeDisplay() { return pesetasDown ? Pantap : Pantae; }
  std::string& otherDisplay() { return pesetasDown ? Pantae : Pantap; }
  void Parser1ParserError();
  void changed();

  void showPantap();

  DisplayMode mode_ = DisplayMode::Euro;
  base::Notation notation_;
  base::Services& services_;
  std::string labelinf_;
};

}  // namespace numira::calc
