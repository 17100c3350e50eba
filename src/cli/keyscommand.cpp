/*
 * Replays key words on a calculator and prints what it shows. The keys command first parses
 * options into KeysOptions, then turns every operand word into a Key closure, so no key is pressed
 * unless all words parse. After that it builds a Calculator over StreamServices, which echoes
 * dialogs to the error stream and answers them from the queued --answer/--cancel list. It then
 * replays numira's start-up and runs each Key in order against one shared Session. The Session
 * carries the caret line and a lazily opened data module, so memo1: and cte: words affect the keys
 * after them.
 */
#include "keyscommand.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string_view>

#include <QDir>

#include "base/historyfile.h"
#include "base/paths.h"
#include "base/services.h"
#include "calc/calculator.h"
#include "cli/options.h"
#include "organizer/organizertables.h"

namespace numira::cli {

namespace {

using calc::Calculator;

// Defaults when no option is given: American notation, calculator mode, the settings' decimals and
// exact rounding.
struct KeysOptions {
  base::Notation notation = base::Notation::american();
  calc::DisplayMode mode = calc::DisplayMode::Calculator;
  // Holds a list index from decimalesIndex, not a count of decimals; empty keeps
  // calc::kDefaultDecimales.
  std::optional<int> decimales;
  // True for "--rounding exact", false for "upto"; passed with every setDecimales at start-up.
  bool requeridos = true;
  // Dialog answers in order: a text is OK with that text, nothing cancels.
  std::deque<std::optional<std::string>> answers;
  std::vector<std::string> operands;
};

// The decimals list holds "Complet." and then 0 to 8 decimals: "all" is
// index 0, N decimals index N + 1.
std::optional<int> decimalesIndex(const std::string& value) {
  if (value == "all") return 0;
  // A single digit maps one past itself: "3" gives 4, while "9" or "10" are rejected.
  if (value.size() == 1 && value[0] >= '0' && value[0] <= '8') return value[0] - '0' + 1;
  return std::nullopt;
}

// Reads options from args[1] on, with args[0] being the command word, and gathers the rest as
// operands. Returns an empty text on success, otherwise the problem.
std::string parseKeysOptions(const std::vector<std::string>& args, KeysOptions& options) {
  const auto use = [](const std::string& name) {
    // --cancel is the only flag; it reaches take's last branch, which queues a cancel.
    if (name == "--cancel") return OptionUse::Flag;
    const bool takesValue =
        name == "--notation" || name == "--mode" || name == "--decimals" || name == "--rounding" || name == "--answer";
    return takesValue ? OptionUse::Value : OptionUse::Unknown;
  };
  const auto take = [&options](const std::string& name, const std::string& value) -> std::string {
    if (name == "--notation") {
      if (std::string problem = takeNotation(value, options.notation); !problem.empty()) return problem;
    } else if (name == "--mode") {
      if (value == "calc") options.mode = calc::DisplayMode::Calculator;
      else if (value == "euro") options.mode = calc::DisplayMode::Euro;
      else if (value == "local") options.mode = calc::DisplayMode::Local;
      else return "mode must be calc, euro or local";
    } else if (name == "--decimals") {
      // Stored before testing, but a bad value returns the problem, so the empty index is never
      // used.
      options.decimales = decimalesIndex(value);
      if (!options.decimales) return "decimals must be 0 to 8 or all";
    } else if (name == "--rounding") {
      if (value == "exact") options.requeridos = true;
      else if (value == "upto") options.requeridos = false;
      else return "rounding must be exact or upto";
    } else if (name == "--answer") {
      // --answer and --cancel share one queue in the order given: "--answer 5 --cancel" answers
      // the first value dialog with 5 and cancels the second.
      options.answers.emplace_back(value);
    } else {
      options.answers.emplace_back(std::nullopt);  // --cancel
    }
    return {};
  };
  return scanOptions(args, 1, use, take, options.operands);
}

// What the calculator would show in its notice window, message boxes and
// dialogs goes to the error stream; dialogs take the queued answers.
class StreamServices : public base::Services {
public:
  // The answers are taken by value, so consuming them leaves the options' deque unchanged.
  StreamServices(std::ostream& err, std::deque<std::optional<std::string>> answers)
      : err_(err), answers_(std::move(answers)) {}
  void notice(const std::string& text) override { err_ << "notice: " << text << "\n"; }
  void message(const std::string& text) override { err_ << "message: " << text << "\n"; }
  // Yes/no questions are always answered no, and askText always cancels; neither consumes a queued
  // answer.
  bool askYesNo(const std::string& question) override {
    err_ << "question: " << question << "\n";
    return false;
  }
  std::optional<std::string> askText(const std::string&, const std::string& prompt, const std::string&,
                                     bool) override {
    err_ << "question: " << prompt << "\n";
    return std::nullopt;
  }
  std::optional<std::string> askValue(const base::ValueQuestion& question) override {
    return dialog(question.heading, question.prompt, question.proposal);
  }
  // Uses the same queue as value dialogs, with the folder shown as the prompt and the name as the
  // proposal.
  std::optional<std::string> askSaveFile(const std::string& title, const std::string& folder, const std::string& name,
                                         const std::string&) override {
    const std::optional<std::string> answer = dialog(title, folder, name);
    if (!answer) return std::nullopt;
    // The answer is joined to the folder, so folder "/tmp" and answer "h.txt" give "/tmp/h.txt".
    return QDir(QString::fromStdString(folder)).filePath(QString::fromStdString(*answer)).toStdString();
  }
  // The clipboard lives only in this object, so a clip: word is what a later paste key reads
  // within the same run.
  void setClipboardText(const std::string& text) override { clipboard_ = text; }
  std::string clipboardText() override { return clipboard_; }
  // No sound, and opening a file or a URL always reports failure.
  void beep() override {}
  bool openFile(const std::string&) override { return false; }
  bool openUrl(const std::string&) override { return false; }

private:
  // Echoes the dialog and answers it: the next queued answer, or OK on its
  // default when none is left.
  std::optional<std::string> dialog(const std::string& heading, const std::string& prompt,
                                    const std::string& proposal) {
    err_ << "dialog: " << heading << " | " << prompt << " | " << proposal << "\n";
    // With the queue used up, the dialog is OKed on its proposal.
    if (answers_.empty()) return proposal;
    std::optional<std::string> answer = answers_.front();
    answers_.pop_front();
    return answer;
  }

  std::ostream& err_;
  std::deque<std::optional<std::string>> answers_;
  std::string clipboard_;
};

// numira's start-up as the calculator sees it: the settings' decimals and
// "Requeridos", calculator mode unless the converter was chosen, both
// displays "0", an empty expression line, and one "=" press. Decimals asked
// for in calculator mode are chosen in the list after the mode, as a user
// does, because entering the mode replaces the mask.
void startAsNumira(Calculator& calculator, const KeysOptions& options) {
  // First pass: the asked decimals, or the default index, with the asked rounding.
  calculator.setDecimales(options.decimales.value_or(calc::kDefaultDecimales), options.requeridos);
  if (options.mode == calc::DisplayMode::Calculator) {
    // Entering calculator mode replaces the mask, so asked decimals are applied again afterwards;
    // euro mode takes neither branch and keeps the first setDecimales.
    calculator.calClick();
    if (options.decimales) calculator.setDecimales(*options.decimales, options.requeridos);
  }
  // Both displays are set to "0" and the expression line is cleared before the one "=" press.
  calculator.setDisplays("0", "0");
  calculator.setLabelinf({});
  calculator.operarClick('=');
  // Local mode is entered after "=", by the same click a user would make.
  if (options.mode == calc::DisplayMode::Local) calculator.pesetasClick();
}

// What a key word needs besides the calculator.
struct Session {
  Calculator& calculator;
  base::Services& services;
  std::ostream& out;
  // Read only by botonpasa4; a memo1: word sets it, and it counts against the history as it is
  // when that key runs.
  int caretLine = -1;  // the history line the caret stands on: 1 first, -1 last
  // Built on the first cte: word and reused by every later one.
  std::optional<organizer::DataModule1> data;
};

using Key = std::function<bool(Session&)>;  // false stops the run with an error already printed

// Wraps a press that cannot fail, so the resulting Key always returns true.
Key plain(std::function<void(Calculator&)> press) {
  return [press = std::move(press)](Session& s) {
    press(s.calculator);
    return true;
  };
}

Key scientific(calc::ScientificKey key) {
  return plain([key](Calculator& c) { c.cientifica(key); });
}

Key trig(calc::TrigKey key) {
  return plain([key](Calculator& c) { c.trigonoClick(key); });
}

// Built once on first call; words match exactly and case-sensitively, and the transparent
// comparator lets find take the word without copying.
const std::map<std::string, Key, std::less<>>& namedKeys() {
  using calc::CombinatoricsKey;
  using calc::EntryKey;
  using calc::MemoryKey;
  using calc::StandardKey;
  static const std::map<std::string, Key, std::less<>> keys = {
      {"back", plain([](Calculator& c) { c.cancelaentClick(); })},
      {"clear", plain([](Calculator& c) { c.inicia(); })},
      {"pi", plain([](Calculator& c) { c.numeClick(EntryKey::Pi); })},
      {"e", plain([](Calculator& c) { c.numeClick(EntryKey::E); })},
      {"000", plain([](Calculator& c) { c.numeClick(EntryKey::Triple0); })},
      {"%", plain([](Calculator& c) { c.BotonesEstandar(StandardKey::operciento); })},
      {"operciento", plain([](Calculator& c) { c.BotonesEstandar(StandardKey::operciento); })},
      {"cuadrado", plain([](Calculator& c) { c.BotonesEstandar(StandardKey::cuadrado); })},
      {"cubo", plain([](Calculator& c) { c.BotonesEstandar(StandardKey::cubo); })},
      {"operaiz", plain([](Calculator& c) { c.BotonesEstandar(StandardKey::OPERAIZ); })},
      {"opeinverso", plain([](Calculator& c) { c.BotonesEstandar(StandardKey::opeinverso); })},
      {"masmenos", plain([](Calculator& c) { c.BotonesEstandar(StandardKey::masmenos); })},
      {"redondeo0", plain([](Calculator& c) { c.BotonesEstandar(StandardKey::redondeo0); })},
      {"m1", plain([](Calculator& c) { c.Copiar1Click(); })},
      {"mr1", plain([](Calculator& c) { c.Pegar1Click(); })},
      {"m2", plain([](Calculator& c) { c.m2Click(MemoryKey::m2); })},
      {"mr2", plain([](Calculator& c) { c.m2Click(MemoryKey::mr2); })},
      {"mc2", plain([](Calculator& c) { c.m2Click(MemoryKey::mc2); })},
      {"guardamem", plain([](Calculator& c) { c.guardamem(); })},
      {"abremem", plain([](Calculator& c) { c.abremem(); })},
      {"ans", plain([](Calculator& c) { c.AnsClick(); })},
      {"borrarlista", plain([](Calculator& c) { c.BorrarlistaClick(); })},
      {"requeridos", plain([](Calculator& c) {
         // Flips only the rounding and keeps the current decimals index.
         c.setDecimales(c.state().decimales, !c.state().redondeorequerido);
       })},
      {"cal", plain([](Calculator& c) { c.calClick(); })},
      {"euros", plain([](Calculator& c) { c.eurosClick(); })},
      {"pesetas", plain([](Calculator& c) { c.pesetasClick(); })},
      {"factorial", plain([](Calculator& c) { c.factorialClick(CombinatoricsKey::factorial); })},
      {"variacion", plain([](Calculator& c) { c.factorialClick(CombinatoricsKey::variacion); })},
      {"combinacion", plain([](Calculator& c) { c.factorialClick(CombinatoricsKey::Combinacion); })},
      // The scientific page: its keys, the trigonometric keys and the modes.
      {"logar", scientific(calc::ScientificKey::Logar)},
      {"expoe", scientific(calc::ScientificKey::expoe)},
      {"x2", scientific(calc::ScientificKey::x2)},
      {"expo10", scientific(calc::ScientificKey::expo10)},
      {"cuarta", scientific(calc::ScientificKey::cuarta)},
      {"quinta", scientific(calc::ScientificKey::quinta)},
      {"loga10", scientific(calc::ScientificKey::loga10)},
      {"loga2", scientific(calc::ScientificKey::loga2)},
      {"logax", scientific(calc::ScientificKey::logax)},
      {"modulo", scientific(calc::ScientificKey::modulo)},
      {"redonmenos", scientific(calc::ScientificKey::redonmenos)},
      {"redonmas", scientific(calc::ScientificKey::redonmas)},
      {"truncar", scientific(calc::ScientificKey::truncar)},
      {"frac2", scientific(calc::ScientificKey::frac2)},
      {"raiz3", scientific(calc::ScientificKey::raiz3)},
      {"raizy", scientific(calc::ScientificKey::raizy)},
      {"exponente", scientific(calc::ScientificKey::Exponente)},
      {"hipo", scientific(calc::ScientificKey::hipo)},
      {"cir_peri", scientific(calc::ScientificKey::cir_peri)},
      {"circ_area", scientific(calc::ScientificKey::circ_area)},
      {"esfe_area", scientific(calc::ScientificKey::esfe_area)},
      {"esfe_volum", scientific(calc::ScientificKey::esfe_volum)},
      {"multi1", scientific(calc::ScientificKey::multi1)},
      {"multi2", scientific(calc::ScientificKey::multi2)},
      {"multi3", scientific(calc::ScientificKey::multi3)},
      {"multi4", scientific(calc::ScientificKey::multi4)},
      {"multi5", scientific(calc::ScientificKey::multi5)},
      {"multi6", scientific(calc::ScientificKey::Multi6)},
      {"multi7", scientific(calc::ScientificKey::Multi7)},
      {"multi8", scientific(calc::ScientificKey::Multi8)},
      {"multi9", scientific(calc::ScientificKey::Multi9)},
      {"multi10", scientific(calc::ScientificKey::multi10)},
      {"hexi", scientific(calc::ScientificKey::hexi)},
      {"bin", scientific(calc::ScientificKey::Bin)},
      {"octal", scientific(calc::ScientificKey::octal)},
      {"gms", scientific(calc::ScientificKey::gms)},
      {"expresion", scientific(calc::ScientificKey::expresion)},
      {"expoxy", scientific(calc::ScientificKey::expoxy)},
      {"opesen", trig(calc::TrigKey::opesen)},
      {"opecos", trig(calc::TrigKey::opecos)},
      {"opetan", trig(calc::TrigKey::opetan)},
      {"arcosen", trig(calc::TrigKey::arcosen)},
      {"arcocoseno", trig(calc::TrigKey::arcocoseno)},
      {"arcotan", trig(calc::TrigKey::arcotan)},
      {"angulodeg", trig(calc::TrigKey::AnguloDeg)},
      {"angulorad", trig(calc::TrigKey::AnguloRad)},
      {"angulogra", trig(calc::TrigKey::AnguloGra)},
      {"gradossex", plain([](Calculator& c) { c.gradossexClick(calc::AngleMode::Deg); })},
      {"radianes", plain([](Calculator& c) { c.gradossexClick(calc::AngleMode::Rad); })},
      {"gradoscen", plain([](Calculator& c) { c.gradossexClick(calc::AngleMode::Grad); })},
      // The Hyp box is a toggle: each word ticks or unticks it.
      {"hiperbolica", plain([](Calculator& c) { c.hiperbolicaClick(!c.state().hiperbolica); })},
      {"modeg", plain([](Calculator& c) { c.modegClick(); })},
      {"botonpasa4",
       [](Session& s) {
         const std::vector<std::string>& lines = s.calculator.state().Memo1;
         const int count = static_cast<int>(lines.size());
         // Positive lines count from the top and negative ones from the bottom: caretLine 1 gives
         // index 0; -1 with 5 lines gives 4.
         const int index = s.caretLine > 0 ? s.caretLine - 1 : count + s.caretLine;
         // An index outside the history, or an empty history, passes an empty line: caretLine 7
         // with 5 lines gives index 6, so "" is sent.
         s.calculator.Botonpasa4Click(index >= 0 && index < count ? lines[static_cast<std::size_t>(index)] : "");
         return true;
       }},
      {"guardar",
       [](Session& s) {
         // The save dialog is answered from the queue like other dialogs; the folder offered is
         // the program folder.
         base::saveHistory(s.services, s.calculator.state().Memo1, "Guardar Lista...",
                           base::programFolder().toStdString());
         return true;
       }},
  };
  return keys;
}

// At most 6 characters including a '-', so the largest value is 999999 and result cannot overflow.
// "+" is not accepted, a lone "-" is rejected, and value is left untouched on failure.
bool isWhole(std::string_view text, int& value) {
  if (text.empty() || text.size() > 6) return false;
  std::size_t k = text[0] == '-' ? 1 : 0;
  if (k == text.size()) return false;
  int result = 0;
  for (; k < text.size(); ++k) {
    if (text[k] < '0' || text[k] > '9') return false;
    result = result * 10 + (text[k] - '0');
  }
  value = text[0] == '-' ? -result : result;
  return true;
}

// Turns a word into its key; a problem text when the word is not a key.
std::optional<Key> keyOf(const std::string& word, std::string& problem) {
  // Named words win over the colon forms and the digit form.
  if (const auto found = namedKeys().find(word); found != namedKeys().end()) return found->second;
  const auto colon = word.find(':');
  if (colon != std::string::npos) {
    // Only the first colon splits; anything after it, colons included, stays in rest.
    const std::string name = word.substr(0, colon), rest = word.substr(colon + 1);
    if (name == "clip") {
      return Key([rest](Session& s) {
        s.services.setClipboardText(rest);
        return true;
      });
    }
    if (name == "vle") {
      const auto second = rest.find(':');
      int row = 0;
      // substr(0, npos) takes all of rest when there is no second colon. Rows 2 to 12 map to cells
      // 0 to 10: "vle:3" selects cell 1, and "vle:3:12,5" also types "12,5" into it.
      if (!isWhole(rest.substr(0, second), row) || row < 2 || row > 12) {
        problem = "vle takes a memory from 2 to 12";
        return std::nullopt;
      }
      const std::optional<std::string> typed =
          second == std::string::npos ? std::nullopt : std::optional<std::string>(rest.substr(second + 1));
      return Key([row, typed](Session& s) {
        s.calculator.VLESelectCell(row - 2);
        if (typed) s.calculator.setMemoryRow(row - 2, *typed);
        return true;
      });
    }
    if (name == "memo1") {
      int line = 0;
      if (!isWhole(rest, line) || line == 0) {
        problem = "memo1 takes a line number: 1 first, -1 last";
        return std::nullopt;
      }
      return Key([line](Session& s) {
        s.caretLine = line;
        return true;
      });
    }
    if (name == "decimales") {
      const std::optional<int> index = decimalesIndex(rest);
      if (!index) {
        problem = "decimales takes 0 to 8 or all";
        return std::nullopt;
      }
      return Key([index](Session& s) {
        // Keeps the current rounding, unlike the --decimals option, which uses --rounding.
        s.calculator.setDecimales(*index, s.calculator.state().redondeorequerido);
        return true;
      });
    }
    if (name == "cte") {
      return Key([rest](Session& s) {
        // The data module is built from the program folder on the first cte: word.
        if (!s.data) s.data.emplace(base::programFolder());
        table::Table& constants = s.data->Tablectes;
        QString error;
        // A table that fails to open prints the reason on out and stops the run.
        if (!constants.open(&error)) {
          s.out << "error: " << error.toStdString() << "\n";
          return false;
        }
        // The first row whose REP equals rest inserts its VALOR; when no row matches, the run
        // stops with an error.
        for (constants.first(); !constants.eof(); constants.next()) {
          if (constants.value(QStringLiteral("REP")).toString().toStdString() == rest) {
            s.calculator.insertacte(constants.value(QStringLiteral("VALOR")).toString().toStdString(), rest);
            return true;
          }
        }
        s.out << "error: no constant " << rest << "\n";
        return false;
      });
    }
  }
  // Any other word must consist only of these characters, each pressed in turn: "12+3=" gives five
  // presses. An unknown colon form fails here, because ':' is not among them.
  for (char ch : word) {
    if (std::string_view("0123456789,.+-*/=()").find(ch) == std::string_view::npos) {
      problem = word.size() == 1 ? std::string("unknown key ") + ch : "unknown key " + word;
      return std::nullopt;
    }
  }
  return Key([word](Session& s) {
    for (char ch : word) s.calculator.numeKeyPress(ch);
    return true;
  });
}

}  // namespace

// Returns usageError's status for a bad option or word, 1 when a key fails, and 0 after printing.
int keysCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                const std::function<int(std::ostream&, const std::string&)>& usageError) {
  KeysOptions options;
  if (const std::string problem = parseKeysOptions(args, options); !problem.empty()) return usageError(err, problem);

  // Every key is checked before any is pressed, so a typo prints nothing.
  std::vector<Key> keys;
  for (const std::string& word : options.operands) {
    std::string problem;
    std::optional<Key> key = keyOf(word, problem);
    if (!key) return usageError(err, problem);
    keys.push_back(std::move(*key));
  }

  // The services and calculator are built only after every word has been checked.
  StreamServices services(err, options.answers);
  Calculator calculator(options.notation, services);
  startAsNumira(calculator, options);
  // The caret starts on the last line, and no data module is open yet.
  Session session{calculator, services, out, -1, std::nullopt};
  for (const Key& key : keys) {
    // The first failing key ends the run without printing the displays.
    if (!key(session)) return 1;
  }
  const calc::CalculatorState& shown = calculator.state();
  // The input display: the local-currency one in local mode.
  out << (shown.pesetasDown() ? shown.Pantap : shown.Pantae) << "\n" << shown.Labelinf << "\n";
  // Each history line follows the input display and the expression line.
  for (const std::string& line : shown.Memo1) out << line << "\n";
  return 0;
}

}  // namespace numira::cli
