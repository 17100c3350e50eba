#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/notation.h"
#include "base/services.h"
#include "expr/parser.h"

namespace numira::calc {

enum class DisplayColour { Navy, Red, Black };
// The decimals choice of a fresh start: index 2 of `Decimales`, one decimal.
inline constexpr int kDefaultDecimales = 2;
// Ordered from large to small: ajustafuente only ever moves down this list.
enum class DisplayFont { Large = 0, Medium = 1, Small = 2 };
// Point size of both displays under each font: 24, 18 and 14.
int displayPoints(DisplayFont font);
// What `Pantae` takes alone in calculator mode: on entering the mode, and
// whenever the large font is chosen there.
inline constexpr int kPantaeAlonePoints = 40;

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

// The last key of the expression line (`ultimaoperacion`): none yet, "=",
// the clear key C, one of + - * / (which one is `operador`), "(" or ")".
// A transfer from the history leaves the line ending with its operand
// (`Operand`), like a closing bracket: the next key does not post the
// display again.
enum class LastKey { None, Equals, Cancel, Operator, OpenBracket, CloseBracket, Operand };

// The seven one-operand keys that BotonesEstandar serves.
enum class StandardKey { cuadrado, cubo, OPERAIZ, operciento, opeinverso, masmenos, redondeo0 };

// The three keys of the memory list, acting on the selected row: "Mi"
// stores, "Mr" recalls, "C" clears.
enum class MemoryKey { m2, mr2, mc2 };

// The keys that factorialClick serves.
enum class CombinatoricsKey { factorial, variacion, Combinacion };

// The keys that cientifica serves (the scientific page), by control name.
enum class ScientificKey {
  Logar, expoe, x2, expo10, cuarta, quinta, loga10, loga2, logax, modulo, redonmenos, redonmas, truncar, frac2,
  raiz3, raizy, Exponente, hipo, cir_peri, circ_area, esfe_area, esfe_volum,
  multi1, multi2, multi3, multi4, multi5, Multi6, Multi7, Multi8, Multi9, multi10,
  hexi, Bin, octal, gms, expresion, expoxy,
};

// The keys that trigonoClick serves.
enum class TrigKey { opesen, opecos, opetan, arcosen, arcocoseno, arcotan, AnguloDeg, AnguloRad, AnguloGra };

// The angle mode: the radio buttons `gradossex`, `Radianes`, `Gradoscen`.
enum class AngleMode { Deg, Rad, Grad };

// Number of rows of the memory list `VLE` ("M2" ... "M12").
inline constexpr int kMemoryRows = 11;

// What the windows render: the texts of the displays, the expression line
// and the history, their colours and font, the status text, the rounding,
// the mode and the exchange row in use. Names as the window's controls.
struct CalculatorState {
  std::string Pantae = "0";
  std::string Pantap = "0";
  std::string cienti, hexa, otronum;  // side displays
  std::string Labelinf;               // expression line, at most kLabelinfLength characters (not bytes)
  std::vector<std::string> Memo1;     // history lines
  DisplayColour pantaeColour = DisplayColour::Navy;
  DisplayColour pantapColour = DisplayColour::Navy;
  DisplayFont font = DisplayFont::Large;  // the chosen font entry
  // Entering calculator mode gave `Pantae` 40 points, whichever font was
  // chosen; the next font chosen or shrunk to replaces them.
  bool pantaeAlone = false;
  int pantapPoints() const { return displayPoints(font); }
  int pantaePoints() const {
    const bool alone = pantaeAlone || (font == DisplayFont::Large && !pantapVisible());
    return alone ? kPantaeAlonePoints : displayPoints(font);
  }
  bool pantapEnabled = true;
  std::string Estado = "Numira";  // the status label

  // Memories: the main memory `Memoria` and the rows of `VLE`, as text.
  std::string Memoria = "0";
  std::vector<std::string> VLE = std::vector<std::string>(kMemoryRows, "0");
  int filamemoria = 0;  // selected row of VLE: 0 for "M2"
  bool memoryOn() const { return Memoria != "0"; }  // the indicator `Modem`

  // The angle modes of the scientific page; every run starts in degrees,
  // circular. `modeg` is the mode label in `Pantae` (calculator mode only).
  AngleMode angleMode = AngleMode::Deg;
  bool hiperbolica = false;
  std::string modeg = "Deg";
  std::string modegHint = "Modo grados sexag.";
  // Captions of the six function keys: "Sin", "Cos", "Tan", or "Sinh",
  // "Cosh", "Tanh" in hyperbolic mode (opesen/arcosen, opecos/arcocoseno,
  // opetan/arcotan).
  std::string sinCaption = "Sin", cosCaption = "Cos", tanCaption = "Tan";

  std::string mascara;
  int decimales = kDefaultDecimales;  // selected index of `Decimales` (0 = "Complet.")
  bool redondeorequerido = true;  // the "Requeridos" box
  std::string groupDecimalesCaption = "Redondeo decimal ";  // title of `GroupDecimales`

  // The mode; the keys and displays that follow it are functions of it.
  DisplayMode mode = DisplayMode::Euro;
  bool calculatorMode() const { return mode == DisplayMode::Calculator; }  // the key `cal` is down
  bool indicDown() const { return mode == DisplayMode::Calculator; }       // the indicator `indic` is down
  bool pesetasDown() const { return mode == DisplayMode::Local; }          // the local-currency key is down
  bool pantapVisible() const { return mode != DisplayMode::Calculator; }

  // The exchange row in use.
  double cambio = 166.386;                         // exchange factor F
  std::string cambiop;                             // the factor as its field shows it (three decimals)
  std::string monedap = "€ -> España - Pesetas";  // description
  std::string simbolo_basep = "€";                 // caption of `euros` and `Indie`
  std::string simbolop = "Pts";                    // caption of `pesetas` and `Indip`
};

// The entry state machine of the keys; no window renders it.
struct EntryState {
  LastKey ultimaoperacion = LastKey::None;
  bool numeronuevo = false;     // the next digit starts a new number
  bool haycoma = false;         // the number being typed holds the separator
  bool operandopuesto = false;  // the display's value is already on the expression line
  int parentesisabiertos = 0;
  bool entradalocal = false;    // values typed go into the local display
  double operandoprevio = 0;    // the value posted by the last operator key (read by %)
  char operador = 0;            // that operator: '+', '-', '*' or '/'
};

// The calculator of numira without its window. Its state is display text:
// keys read and write the texts of the displays, the expression line and the
// history, which the window only renders (state()). Operations keep the
// names the window's handlers have.
class Calculator {
public:
  // Longest text the expression line keeps (its rightmost characters).
  static constexpr std::size_t kLabelinfLength = 47;

  Calculator(base::Notation notation, base::Services& services);

  // ---- what the window renders and what the keys keep
  // Both stay valid for the calculator's life and follow every operation.
  const CalculatorState& state() const { return state_; }
  const EntryState& entry() const { return entry_; }
  DisplayMode mode() const { return state_.mode; }  // state().mode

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

  // ---- standard keys, memories, Ans, history and transfers
  void BotonesEstandar(StandardKey key);
  void Copiar1Click();  // M1: the active display into Memoria and the clipboard
  void Pegar1Click();   // Mr1: the clipboard into Memoria and, when it is a number, the display
  void setMemoria(std::string text);  // typed into `Memoria` (MemoriaChange)
  void m2Click(MemoryKey key);
  void VLESelectCell(int row);
  // A text typed into the value cell of a row of VLE.
  void setMemoryRow(int row, std::string text);
  // The saved memories (settings m1 ... m12): Salva copies the memories
  // out, Carga copies them back; the notice says which.
  // Values are saved in expression notation and only when they read as
  // numbers (a cell that does not keeps its saved value).
  const std::vector<std::string>& guardamem();
  void abremem();
  // The saved memories read at start (settings m1 ... m12), restored into
  // the memories without a notice.
  void loadSavedMemories(const std::vector<std::string>& saved);
  const std::vector<std::string>& savedMemories() const { return savedMemories_; }
  void AnsClick();
  void BorrarlistaClick();
  // Botonpasa4: the history line appended to the expression line, which is
  // then evaluated; a failure tells pidevalor and changes nothing.
  void Botonpasa4Click(const std::string& line);
  // Botonpasa3: the text of the active display, for `valor6`.
  std::string Botonpasa3Click();
  // botonpasa2: the active display's value in plain form, for `ConvValue`.
  std::string botonpasa2Click();
  // botonpasa: a converter result into the active display when it reads as
  // a number; otherwise the notice names `ConvResults` by its hint.
  void botonpasaClick(const std::string& result, const std::string& convResultsHint);
  void factorialClick(CombinatoricsKey key);
  // insertacte: a constant's VALOR text (stored with ",") and its REP.
  void insertacte(const std::string& valor, const std::string& rep);
  // ---- the scientific page
  void cientifica(ScientificKey key);
  void trigonoClick(TrigKey key);
  // gradossexClick for a radio button (checking it) and for the Hyp box.
  void gradossexClick(AngleMode mode);
  void hiperbolicaClick(bool checked);
  void modegClick();  // degrees -> radians -> grads -> degrees

  // Hints of keys whose texts the history lines and notices use, by
  // objectName (cuadrado, cubo, OPERAIZ, operciento, opeinverso, masmenos,
  // redondeo0, M1, Mr1, m2, mr2, mc2, guardamem, abremem, factorial,
  // variacion, Combinacion), and the caption of `Labelvalor`.
  void setKeyHint(const std::string& name, std::string text);
  std::string keyHint(const std::string& name) const;
  void setLabelvalor(std::string text);
  // The information texts of the language file for √ of a negative (Infor16)
  // and division by zero (Infor15).
  void setInforTexts(std::string sqrtNegative, std::string divisionByZero);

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
  // The user typed into the factor field: a text that reads as a number in
  // the current notation (grouping accepted) becomes the factor. Anything
  // else is refused and the factor stays.
  bool setCambiop(const std::string& text);
  // Hints the row in use gives the mode entries and keys: the first four
  // characters of the hint of `cal` and a symbol.
  std::string euros2Hint() const;
  std::string pesetas2Hint() const;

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

  // True when the trimmed text holds only "0123456789,.+-E" (empty passes).
  static bool esnumero(const std::string& text);
  void pidevalor();  // "Especifique un valor numérico"

  // The value a display's text stands for (grouping accepted), if any.
  std::optional<double> displayValue(const std::string& text) const;

  // ---- settings and texts from the window
  // The setters below marked "quiet" do not call onChanged: the window that
  // calls them renders itself afterwards.
  // Selects the decimals (`Decimales` index) and the "Requeridos" box and
  // rebuilds the mask (redondeo4Click). An index outside the list selects
  // kDefaultDecimales.
  void setDecimales(int index, bool requeridos);
  void setFont(DisplayFont font);                // quiet; the font entries and F5-F7
  void setStatus(std::string text);              // quiet; the status label `Estado`
  void setLabelinf(std::string text);            // quiet; applies the 47-character rule
  void setMemo1(std::vector<std::string> lines);  // replaces the whole history
  // Quiet; replaces both display texts as they are (start-up writes "0").
  void setDisplays(std::string pantae, std::string pantap);
  // Texts the language files replace, all quiet: the title of the decimals
  // group (which the rounding status names), the hint of the clear key
  // (which opens the expression line after C), and the hints of `cal` and
  // `indic` (the mode entries and the automatic switch use them).
  void setGroupDecimalesCaption(std::string text);
  void setCancelarHint(std::string text);
  void setCalHint(std::string text);
  void setIndicHint(std::string text);
  // The status words of the modes: `modo` comes before the currency of the
  // local and the euro mode, `modoCalc` is the whole status of calculator
  // mode (each with its trailing blank).
  void setModeTexts(std::string modo, std::string modoCalc);

  base::Notation notation() const { return notation_; }
  // The texts of the decimal key and of `Decimales`.
  std::string decimalSeparator() const { return std::string(1, notation_.decimal); }
  static const std::vector<std::string>& decimalesItems();

  // Called after every operation that changed what the window shows, the
  // quiet setters excepted.
  std::function<void()> onChanged;

private:
  std::string& activeDisplay() { return state_.pesetasDown() ? state_.Pantap : state_.Pantae; }
  std::string& otherDisplay() { return state_.pesetasDown() ? state_.Pantae : state_.Pantap; }
  void Parser1ParserError();
  void changed();
  // muestraenpantalla; `logExtended` false keeps an extended derived value
  // out of the history (the "=" key shows its result twice).
  void show(std::string text, bool logExtended);
  void redondeo4Click();  // rebuilds the mask from the decimals and "Requeridos"
  void showPantap();
  void setFactor(double factor);

  // "Valor x:" from the caption of `Labelvalor`: the prompt of an operand.
  std::string operandPrompt() const;
  // The value-entry dialog through the services; the entered value, or
  // nothing when cancelled or unreadable.
  std::optional<double> entravalor(const std::string& heading, const std::string& prompt, double proposal,
                                   base::ValueFormat format);
  void prepareTransfer();  // what every transfer key does first
  void showExtended(long double value);
  // Shows a computed value: through muestraenpantalla while it fits a
  // double, otherwise through the extended fallback.
  void showResult(long double value);
  // A caption on the expression line ("Cte. g") stands for the line it
  // covers; the next key takes that line back before using it.
  void takeBackLine();
  // Recalled values after "=" or C start a new line, as digits do.
  void startLineIfDone();
  // A recalled text into the active display when it reads as a number.
  bool recall(const std::string& text);
  // The side displays of a value written into a display unformatted.
  void refreshSides(const std::string& text);

  // The angle-mode controls (trigkeys.cpp). checkAngleMode is a radio
  // button checked: the mode label takes its caption and hint and the Hyp box
  // is cleared. setHyperbolic is the Hyp box set: the label and the captions
  // of the six function keys follow it. Neither tells the window.
  void checkAngleMode(AngleMode mode);
  void setHyperbolic(bool checked);
  // The hint a language file gave a control, empty when it gave none.
  std::string givenHint(const std::string& name) const;

  CalculatorState state_;
  EntryState entry_;
  std::map<std::string, std::string> hints_;
  std::string labelvalor_ = "Valor";
  std::string inforSqrt_ = "No existe la raíz cuadrada real de un número negativo.";
  std::string inforDivision_ = "No se puede dividir entre cero.";
  std::optional<std::string> coveredLine_;  // the line under a caption
  double ans_ = 0;                          // the last result of "="
  std::vector<std::string> savedMemories_ = std::vector<std::string>(kMemoryRows + 1, "0");
  std::string calHint_ = "Modo Calculadora";              // hint of `cal`
  std::string indicHint_ = "Modo calculadora automático";  // hint of `indic`
  std::string cancelarHint_;                              // hint of `cancelar`
  std::string localModeWord_ = "Modo ";                   // status before the local symbol
  std::string euroModeWord_ = "Mode ";                    // status before the euro symbol
  std::string calcModeText_ = "Modo Calc. ";              // status in calculator mode
  base::Notation notation_;
  base::Services& services_;
  expr::TParser Parser1;
};

}  // namespace numira::calc
