// The keys of the scientific page as key sequences: results, notices and
// message boxes, the value dialogs they open, cancels and the extended
// fallback.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "calc/calculator.h"
#include "support/fakeservices.h"

using numira::base::Notation;
using numira::calc::Calculator;
using numira::calc::DisplayMode;
using numira::calc::EntryKey;
using numira::calc::LastKey;
using numira::calc::ScientificKey;
using numira::calc::StandardKey;

namespace {

// The scientific keys by their control names.
const std::map<std::string, ScientificKey>& scientificWords() {
  using K = ScientificKey;
  static const std::map<std::string, ScientificKey> words = {
      {"Logar", K::Logar}, {"expoe", K::expoe}, {"x2", K::x2}, {"expo10", K::expo10}, {"cuarta", K::cuarta},
      {"quinta", K::quinta}, {"loga10", K::loga10}, {"loga2", K::loga2}, {"logax", K::logax},
      {"modulo", K::modulo}, {"redonmenos", K::redonmenos}, {"redonmas", K::redonmas}, {"truncar", K::truncar},
      {"frac2", K::frac2}, {"raiz3", K::raiz3}, {"raizy", K::raizy}, {"Exponente", K::Exponente},
      {"hipo", K::hipo}, {"cir_peri", K::cir_peri}, {"circ_area", K::circ_area}, {"esfe_area", K::esfe_area},
      {"esfe_volum", K::esfe_volum}, {"multi1", K::multi1}, {"multi2", K::multi2}, {"multi3", K::multi3},
      {"multi4", K::multi4}, {"multi5", K::multi5}, {"Multi6", K::Multi6}, {"Multi7", K::Multi7},
      {"Multi8", K::Multi8}, {"Multi9", K::Multi9}, {"multi10", K::multi10}, {"hexi", K::hexi}, {"Bin", K::Bin},
      {"octal", K::octal}, {"gms", K::gms}, {"expresion", K::expresion}, {"expoxy", K::expoxy},
  };
  return words;
}

// A calculator as numira starts it: calculator mode, every decimal shown,
// the "=" pressed once.
struct Keys {
  explicit Keys(Notation notation = Notation::european()) : calc(notation, services) {
    calc.calClick();
    calc.setDecimales(0, false);
    calc.operarClick('=');
  }

  // Keys separated by blanks: numbers typed digit by digit ("sep" for the
  // separator), + - * / = ( ) C, "neg" for the sign key and the scientific keys
  // by control name.
  void press(const std::string& keys) {
    std::istringstream in(keys);
    std::string key;
    while (in >> key) {
      if (key == "sep") calc.numecomaClick();
      else if (key == "C") calc.inicia();
      else if (key == "neg") calc.BotonesEstandar(StandardKey::masmenos);
      else if (key == "(") calc.parente1Click();
      else if (key == ")") calc.Parente2Click();
      else if (const auto found = scientificWords().find(key); found != scientificWords().end())
        calc.cientifica(found->second);
      else if (key.size() == 1 && std::string("+-*/=").find(key[0]) != std::string::npos) calc.operarClick(key[0]);
      else
        for (char c : key) calc.numeClick(static_cast<EntryKey>(c - '0'));
    }
  }

  const std::string& display() const { return calc.state().Pantae; }
  const std::vector<std::string>& history() const { return calc.state().Memo1; }

  numira::testing::FakeServices services;
  Calculator calc;
};

struct Sequence {
  const char* keys;
  std::vector<std::optional<std::string>> answers;  // value dialog answers in order; nothing cancels
  const char* display;
  std::vector<std::string> notices;
  std::vector<std::string> messages;  // message boxes
};

void PrintTo(const Sequence& s, std::ostream* os) { *os << s.keys; }

class ScientificSequence : public ::testing::TestWithParam<Sequence> {};

TEST_P(ScientificSequence, ShowsTheResultAndTheNotices) {
  const Sequence& s = GetParam();
  Keys k;
  for (const auto& answer : s.answers) k.services.valueAnswers.push_back(answer);
  k.press(s.keys);
  EXPECT_EQ(k.display(), s.display);
  EXPECT_EQ(k.services.notices, s.notices);
  EXPECT_EQ(k.services.messages, s.messages);
  EXPECT_TRUE(k.services.valueAnswers.empty()) << "answers left over";
}

const std::string kNotPositive = "No es posible valor nulo o negativo";
const std::string kNoCalc = "No se calcula";
const std::string kFormat = "Error en el formato";

INSTANTIATE_TEST_SUITE_P(
    Results, ScientificSequence,
    ::testing::Values(
        // Logarithms; what has none is refused with a notice and shown again.
        Sequence{"100 loga10", {}, "2", {}, {}}, Sequence{"8 loga2", {}, "3", {}, {}},
        Sequence{"1 expoe Logar", {}, "1", {}, {}}, Sequence{"5 neg Logar", {}, "-5", {kNotPositive}, {}},
        Sequence{"0 loga10", {}, "0", {kNotPositive}, {}},
        Sequence{"81 logax", {"3"}, "4", {}, {}},
        Sequence{"81 logax", {"1"}, "81", {"Valor de base no se calcula"}, {}},
        Sequence{"81 logax", {"0"}, "81", {"Valor de base no se calcula"}, {}},
        Sequence{"81 logax", {"3 neg"}, "81", {}, {kNoCalc}},  // an unreadable base
        Sequence{"81 logax", {"-3"}, "81", {}, {kNoCalc}},
        Sequence{"5 neg logax", {"10"}, "-5", {kNotPositive}, {}},
        // Powers and roots.
        Sequence{"3 x2", {}, "8", {}, {}}, Sequence{"3 expo10", {}, "1000", {}, {}},
        Sequence{"3 cuarta", {}, "81", {}, {}}, Sequence{"2 quinta", {}, "32", {}, {}},
        Sequence{"2 neg quinta", {}, "-32", {}, {}}, Sequence{"3 neg expo10", {}, "0,001", {}, {}},
        Sequence{"27 neg raiz3", {}, "-3", {}, {}}, Sequence{"8 raiz3", {}, "2", {}, {}},
        Sequence{"32 neg raizy", {"5"}, "-2", {}, {}}, Sequence{"8 raizy", {"3"}, "2", {}, {}},
        Sequence{"16 neg raizy", {"4"}, "-16", {"No posible num. negativo en raíz par"}, {}},
        Sequence{"16 raizy", {"0"}, "16", {}, {}}, Sequence{"16 raizy", {"2 neg"}, "16", {}, {kNoCalc}},
        Sequence{"16 neg raizy", {"0,5"}, "-16", {}, {kNoCalc}},
        Sequence{"16 raizy", {"-2"}, "0,25", {}, {}},
        Sequence{"2 sep 5 Exponente", {"3"}, "2500", {}, {}},
        Sequence{"2 sep 5 Exponente", {"301"}, "2,5", {"Exponente muy grande, no se calcula"}, {}},
        Sequence{"2 sep 5 Exponente", {"-3"}, "0,0025", {}, {}},
        // x^y raises the value shown to the next one, read as the expression line
        // reads it (the power before the sum).
        Sequence{"7 expoxy", {}, "7", {}, {}}, Sequence{"2 expoxy 10 =", {}, "1024", {}, {}},
        Sequence{"2 expoxy 1 neg =", {}, "0,5", {}, {}}, Sequence{"2 + 1 expoxy 2 =", {}, "3", {}, {}},
        // Rounding keys work on the double itself.
        Sequence{"2 sep 5 neg redonmenos", {}, "-3", {}, {}}, Sequence{"2 sep 5 neg redonmas", {}, "-2", {}, {}},
        Sequence{"2 sep 5 neg truncar", {}, "-2", {}, {}}, Sequence{"2 sep 5 neg frac2", {}, "-0,5", {}, {}},
        Sequence{"1 Exponente redonmenos", {"20"}, "1,0000000E+020", {}, {}},
        Sequence{"3 Exponente redonmas", {"30"}, "3,0000000E+030", {}, {}},
        Sequence{"7 modulo", {}, "7", {}, {}}, Sequence{"7 neg modulo", {}, "7", {}, {}},
        Sequence{"0 modulo", {}, "0", {}, {}},
        // Circle and sphere, unit multipliers.
        Sequence{"1 cir_peri", {}, "6,28318530717959", {}, {}}, Sequence{"2 circ_area", {}, "12,5663706143592", {}, {}},
        Sequence{"1 esfe_area", {}, "12,5663706143592", {}, {}},
        Sequence{"3 esfe_volum", {}, "113,097335529233", {}, {}},
        Sequence{"2 multi3", {}, "2000", {}, {}}, Sequence{"2 multi4", {}, "0,002", {}, {}},
        Sequence{"2 Multi7", {}, "200", {}, {}}, Sequence{"2 Multi8", {}, "20", {}, {}},
        Sequence{"2 Multi9", {}, "0,2", {}, {}}, Sequence{"2 Multi6", {}, "2,0000000E+012", {}, {}},
        Sequence{"2 multi10", {}, "2E-9", {}, {}},
        // The base keys read the text digit by digit.
        Sequence{"hexi", {"ff"}, "255", {}, {}}, Sequence{"octal", {"777"}, "511", {}, {}},
        Sequence{"Bin", {"1010"}, "10", {}, {}}, Sequence{"9 Bin", {""}, "0", {}, {}},
        Sequence{"9 Bin", {"102"}, "9", {}, {kFormat}}, Sequence{"9 hexi", {"-1"}, "9", {}, {kFormat}},
        Sequence{"9 octal", {"8"}, "9", {}, {kFormat}}, Sequence{"9 hexi", {"G"}, "9", {}, {kFormat}},
        // Beyond 32 and 53 bits the value is read as any long number.
        Sequence{"hexi", {"FFFFFFFFFFFF"}, "2,8147498E+014", {}, {}},
        Sequence{"hexi", {"FFFFFFFFFFFFFFFF"}, "1,8446744E+019", {}, {}},
        // Sexagesimal degrees, the hypotenuse.
        Sequence{"12 sep 5 gms", {"12", "30", "36"}, "12,51", {}, {}},
        Sequence{"hipo", {"3", "4"}, "5", {}, {}}, Sequence{"hipo", {"x", "4"}, "4", {}, {}},
        Sequence{"hipo", {"1E300", "1E300"}, "1,4142136E+300", {}, {}},
        // Typed formulas.
        Sequence{"expresion", {"2*(3+4)"}, "14", {}, {}},
        Sequence{"5 expresion", {"1 + 2"}, "0", {"Error en la expresión"}, {}},
        Sequence{"5 expresion", {"1/0"}, "5", {}, {kNoCalc}},
        // The formula stands as after "=": its line is what "=" evaluates,
        // and an operator starts a new chain with its value.
        Sequence{"7 expresion =", {"2*3"}, "6", {}, {}}, Sequence{"7 expresion + 1 =", {"2*3"}, "7", {}, {}},
        // After an operator the key asks for its operand.
        Sequence{"9 + loga10 =", {"100"}, "11", {}, {}}, Sequence{"9 + loga10", {std::nullopt}, "9", {}, {}},
        Sequence{"9 + loga10", {"abc"}, "9", {}, {kNoCalc}},
        // Results beyond 1e301 go to the extended fallback; beyond the
        // extended range the key faults and shows its operand.
        Sequence{"10 Exponente", {"300"}, "1,0000000E+301", {}, {}},
        Sequence{"100 Exponente", {"300"}, "1E302", {}, {}},
        Sequence{"400 expo10", {}, "1E400", {}, {}}, Sequence{"1000 x2", {}, "1,07150860718627E301", {}, {}},
        Sequence{"800 expoe", {}, "2,72637457211257E347", {}, {}},
        Sequence{"20000 expo10", {}, "20000", {}, {kNoCalc}},
        Sequence{"1 Exponente Multi6", {"300"}, "1E312", {}, {}},
        Sequence{"1 Exponente circ_area", {"200"}, "3,14159265358979E400", {}, {}},
        Sequence{"1 Exponente cuarta", {"100"}, "1E400", {}, {}},
        Sequence{"1 Exponente", {"-400"}, "0", {}, {}}));

TEST(ScientificKeys, DialogsAskWithTheirHeadingsPromptsAndDefaults) {
  struct Case {
    const char* keys;
    std::vector<std::optional<std::string>> answers;
    std::vector<std::string> questions;  // heading|prompt|default
  };
  const Case cases[] = {
      {"9 + loga10", {"100"}, {"log|Valor x:|9"}},
      {"81 logax", {"3"}, {"logx|Base del logaritmo:|10"}},
      {"8 raizy", {"3"}, {"root|Grado de la raíz:|1"}},
      {"2 sep 5 Exponente", {"3"}, {"Exp (2,5E000)|Valor exponente base 10:|10"}},
      {"hipo",
       {"3", "4"},
       {"Cateto 1 (1er lado corto del triángulo rectángulo)| cateto 1:|1",
        "Cateto 2 (2º lado corto del triángulo rectángulo)| cateto 2:|1"}},
      {"255 hexi", {"1"}, {"Hexadecimal|Valor sistema Hexadecimal (0-F): |FF"}},
      {"5 Bin", {"1"}, {"Binario|Valor sistema Binario (0-1):|101"}},
      {"8 octal", {"1"}, {"Octal|Valor en sistema octal (0-7):|10"}},
      // The low 32 bits of the rounded value, as a two's-complement word.
      {"1 neg hexi", {"1"}, {"Hexadecimal|Valor sistema Hexadecimal (0-F): |FFFFFFFF"}},
      {"2 sep 5 hexi", {"1"}, {"Hexadecimal|Valor sistema Hexadecimal (0-F): |2"}},
      {"4294967297 hexi", {"1"}, {"Hexadecimal|Valor sistema Hexadecimal (0-F): |1"}},
      {"12 sep 5 gms",
       {"12", "30", "36"},
       {"Grados sexagesimales: 12º 30 ' 0 '' |º grados (g):|12",
        "Grados sexagesimales: 12º 30 ' 0 '' | ' minutos (m):|30",
        "Grados sexagesimales: 12º 30 ' 0 '' | '' segundos (s):|0"}},
      // 10 + 33/64 degrees: 30 minutes and 56.25 seconds, cut to tenths.
      {"10 sep 515625 gms",
       {"11", "5", "9"},
       {"Grados sexagesimales: 10º 30 ' 56,2 '' |º grados (g):|10",
        "Grados sexagesimales: 11º 30 ' 56,2 '' | ' minutos (m):|30",
        "Grados sexagesimales: 11º 5 ' 56,2 '' | '' segundos (s):|56,2"}},
      {"1 + 2 expresion", {"3"}, {"Formula/expresion:|Ex: sqr(2) + sqrt(2^3+9)|1+"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Keys k;
    for (const auto& answer : c.answers) k.services.valueAnswers.push_back(answer);
    k.press(c.keys);
    EXPECT_EQ(k.services.valueQuestions, c.questions);
  }
}

// Every key logs its hint and operand; gms logs the degrees entered, the
// formula key its line and its value.
TEST(ScientificKeys, HistoryLines) {
  struct Case {
    const char* keys;
    std::vector<std::optional<std::string>> answers;
    std::vector<std::string> lines;  // the lines the key adds
  };
  const Case cases[] = {
      {"100 loga10", {}, {"log 100"}},
      {"5 neg Logar", {}, {"ln -5"}},
      {"9 + loga10", {"1000"}, {"log 1000"}},
      {"12 sep 5 gms", {"12", "30", "36"}, {"Grados sexagesimales 12"}},
      {"expresion", {"2*(3+4)"}, {"2*(3+4)", "Formula/expresion 14"}},
      {"81 logax", {"1"}, {"logx 81"}},
      {"100 Exponente", {"300"}, {"Exp 100", "Extended value - valor muy grande"}},
      // A cancelled dialog logs nothing.
      {"9 + loga10", {std::nullopt}, {}},
      {"16 raizy", {std::nullopt}, {}},
      {"12 sep 5 gms", {"12", std::nullopt}, {}},
      {"hipo", {"3", std::nullopt}, {}},
      {"expresion", {std::nullopt}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Keys k;
    for (const auto& answer : c.answers) k.services.valueAnswers.push_back(answer);
    const std::string keys = c.keys;
    const auto last = keys.find_last_of(' ');
    if (last != std::string::npos) k.press(keys.substr(0, last));
    const std::size_t before = k.history().size();
    k.press(last == std::string::npos ? keys : keys.substr(last + 1));
    const std::vector<std::string> added(k.history().begin() + static_cast<long>(before), k.history().end());
    EXPECT_EQ(added, c.lines);
  }
}

// A cancelled dialog leaves the display, the line and the entry state as
// they were, but the switch to calculator mode and the line emptied after C
// stay.
TEST(ScientificKeys, CancelKeepsOnlyTheModeSwitchAndTheEmptiedLine) {
  numira::testing::FakeServices services;
  Calculator calc(Notation::european(), services);
  calc.setDecimales(3, true);
  calc.operarClick('=');
  ASSERT_EQ(calc.mode(), DisplayMode::Euro);
  calc.inicia();
  calc.numeClick(EntryKey::D8);
  services.valueAnswers.push_back(std::nullopt);
  calc.cientifica(ScientificKey::raizy);
  EXPECT_EQ(calc.mode(), DisplayMode::Calculator);
  EXPECT_EQ(calc.state().Labelinf, "");
  EXPECT_EQ(calc.state().Pantae, "8");
  EXPECT_FALSE(calc.entry().numeronuevo);
  EXPECT_EQ(calc.state().Memo1.back(), "Modo calculadora automático");
}

// Outside calculator mode the key switches to it; a local amount being
// typed (the euro display empty meanwhile) is the operand.
TEST(ScientificKeys, LocalAmountBeingTypedIsTheOperand) {
  numira::testing::FakeServices services;
  Calculator calc(Notation::european(), services);
  calc.operarClick('=');
  calc.pesetasClick();
  for (const EntryKey digit : {EntryKey::D1, EntryKey::D0, EntryKey::D0}) calc.numeClick(digit);
  ASSERT_EQ(calc.state().Pantae, "");
  calc.cientifica(ScientificKey::loga10);
  EXPECT_EQ(calc.mode(), DisplayMode::Calculator);
  EXPECT_EQ(calc.state().Pantae, "2");
  EXPECT_EQ(calc.state().Memo1.back(), "log 100");
}

// The formula key leaves the entry state as "=" does.
TEST(ScientificKeys, FormulaLeavesTheStateOfEquals) {
  Keys k;
  k.press("7 * ( 2 +");
  ASSERT_EQ(k.calc.entry().parentesisabiertos, 1);
  k.services.valueAnswers.push_back("40+2");
  k.press("expresion");
  EXPECT_EQ(k.calc.state().Labelinf, "40+2");
  EXPECT_EQ(k.calc.entry().ultimaoperacion, LastKey::Equals);
  EXPECT_TRUE(k.calc.entry().operandopuesto);
  EXPECT_TRUE(k.calc.entry().numeronuevo);
  EXPECT_EQ(k.calc.entry().parentesisabiertos, 0);
  // A text longer than the line keeps its rightmost 47 characters, and that
  // is what is evaluated.
  k.services.valueAnswers.push_back("1000000+" + std::string(40, '0') + "+5");
  k.press("expresion");
  EXPECT_EQ(k.calc.state().Labelinf, "0000+" + std::string(40, '0') + "+5");
  EXPECT_EQ(k.display(), "5");
}

// Hints are translatable texts: the multipliers keep their factors, the
// dialogs and history take the translated hints.
TEST(ScientificKeys, TranslatedHintsNeverChangeAFactor) {
  Keys k;
  k.calc.setKeyHint("Multi6", "x 1 000 000 000 000");
  k.calc.setKeyHint("Multi7", "Hecto (x100)");
  k.calc.setKeyHint("Multi8", "");
  k.calc.setKeyHint("M", "minutes");
  k.press("2 Multi7 Multi8 Multi6");
  EXPECT_EQ(k.display(), "2,0000000E+015");
  EXPECT_EQ(k.history().back(), "x 1 000 000 000 000 2000");
  k.services.valueAnswers = {"1", std::nullopt};
  k.press("gms");
  ASSERT_EQ(k.services.valueQuestions.size(), 2u);
  EXPECT_NE(k.services.valueQuestions[1].find("| ' minutes (m):|"), std::string::npos);
}

TEST(ScientificKeys, PositiveModulusSaysSoOnTheStatusLine) {
  Keys k;
  k.calc.setLabelvalor("Wert:");
  k.press("7 modulo");
  EXPECT_EQ(k.calc.state().Estado, "Wert ya es positivo [+] ");
  k.press("7 neg modulo");
  EXPECT_EQ(k.display(), "7");
}

// American notation: dialogs, the formula's value and the fallback follow
// the run's notation.
TEST(ScientificKeys, AmericanNotation) {
  Keys k(Notation::american());
  k.services.valueAnswers = {"2.5"};
  k.press("8 + raizy");
  EXPECT_EQ(k.services.valueQuestions.front(), "root|Valor x:|8");
  k.press("=");
  EXPECT_EQ(k.display(), "10.5");
  k.services.valueAnswers = {"3"};
  k.press("1 sep 5 Exponente");
  EXPECT_EQ(k.services.valueQuestions.back(), "Exp (1.5E000)|Valor exponente base 10:|10");
  EXPECT_EQ(k.display(), "1500");
}

}  // namespace
