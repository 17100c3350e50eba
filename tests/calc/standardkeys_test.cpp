// The keys around the entry machinery: one-operand keys, memories, Ans,
// history transfers, factorials and constants, as key sequences.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "calc/calculator.h"
#include "support/fakeservices.h"

using numira::base::Notation;
using numira::calc::Calculator;
using numira::calc::CombinatoricsKey;
using numira::calc::DisplayMode;
using numira::calc::EntryKey;
using numira::calc::MemoryKey;
using numira::calc::StandardKey;

namespace {

// A calculator as numira starts it: calculator mode, every decimal shown,
// the "=" pressed once.
struct Keys {
  explicit Keys(Notation notation = Notation::european()) : calc(notation, services) {
    calc.setInforTexts("raiz negativa", "division por cero");
    calc.calClick();
    calc.setDecimales(0, false);
    calc.operarClick('=');
  }

  // Keys separated by blanks: numbers typed digit by digit ("sep" for the
  // separator), + - * / = ( ) C, and the words of the keys under test.
  void press(const std::string& keys) {
    std::istringstream in(keys);
    std::string key;
    while (in >> key) {
      if (key == "sep") calc.numecomaClick();
      else if (key == "C") calc.inicia();
      else if (key == "(") calc.parente1Click();
      else if (key == ")") calc.Parente2Click();
      else if (key == "x2") calc.BotonesEstandar(StandardKey::cuadrado);
      else if (key == "x3") calc.BotonesEstandar(StandardKey::cubo);
      else if (key == "sqrt") calc.BotonesEstandar(StandardKey::OPERAIZ);
      else if (key == "%") calc.BotonesEstandar(StandardKey::operciento);
      else if (key == "1/x") calc.BotonesEstandar(StandardKey::opeinverso);
      else if (key == "+/-") calc.BotonesEstandar(StandardKey::masmenos);
      else if (key == "Ent") calc.BotonesEstandar(StandardKey::redondeo0);
      else if (key == "M1") calc.Copiar1Click();
      else if (key == "Mr1") calc.Pegar1Click();
      else if (key == "Mi") calc.m2Click(MemoryKey::m2);
      else if (key == "Mr") calc.m2Click(MemoryKey::mr2);
      else if (key == "Mc") calc.m2Click(MemoryKey::mc2);
      else if (key == "Ans") calc.AnsClick();
      else if (key == "n!") calc.factorialClick(CombinatoricsKey::factorial);
      else if (key == "V") calc.factorialClick(CombinatoricsKey::variacion);
      else if (key == "Cnm") calc.factorialClick(CombinatoricsKey::Combinacion);
      else if (key.size() == 1 && std::string("+-*/=").find(key[0]) != std::string::npos) calc.operarClick(key[0]);
      else
        for (char c : key) calc.numeClick(static_cast<EntryKey>(c - '0'));
    }
  }

  const std::string& display() const { return calc.state().Pantae; }
  const std::string& line() const { return calc.state().Labelinf; }

  numira::testing::FakeServices services;
  Calculator calc;
};

struct Sequence {
  const char* keys;
  std::vector<std::optional<std::string>> answers;  // value dialog answers in order
  const char* display;
  const char* line;
  std::vector<std::string> notices;
};

void PrintTo(const Sequence& s, std::ostream* os) { *os << s.keys; }

class KeySequence : public ::testing::TestWithParam<Sequence> {};

TEST_P(KeySequence, GivesTheDisplayTheLineAndTheNotices) {
  const Sequence& s = GetParam();
  Keys k;
  for (const auto& answer : s.answers) k.services.valueAnswers.push_back(answer);
  k.press(s.keys);
  EXPECT_EQ(k.display(), s.display);
  EXPECT_EQ(k.line(), s.line);
  EXPECT_EQ(k.services.notices, s.notices);
}

const std::string kRange = "Debe ser valor entero entre 1 y 1753";
const std::string kOver = "n debe ser un valor inferior al valor en display m";

INSTANTIATE_TEST_SUITE_P(
    StandardKeys, KeySequence,
    ::testing::Values(
        // Percent of the pending operand after + or -, of 1 otherwise.
        Sequence{"200 + 10 %", {}, "20", "200+", {}}, Sequence{"200 + 10 % =", {}, "220", "200+20", {}},
        Sequence{"200 * 10 %", {}, "0,1", "200*", {}}, Sequence{"50 %", {}, "0,5", "", {}},
        // Right after an operator the key asks for its operand.
        Sequence{"5 + sqrt", {"16"}, "4", "5+", {}}, Sequence{"5 + sqrt =", {"16"}, "9", "5+4", {}},
        Sequence{"5 + sqrt", {std::nullopt}, "5", "5+", {}},
        Sequence{"2 sep 5 Ent", {}, "2", "", {}}, Sequence{"3 sep 5 Ent", {}, "4", "", {}},
        Sequence{"12 x2", {}, "144", "", {}}, Sequence{"3 x3", {}, "27", "", {}},
        Sequence{"7 +/-", {}, "-7", "", {}}, Sequence{"8 1/x", {}, "0,125", "", {}},
        Sequence{"0 1/x", {}, "0", "", {"division por cero"}},
        Sequence{"9 +/- sqrt", {}, "0", "", {"raiz negativa"}},
        // A square beyond the double range goes to the extended display.
        Sequence{"10 x3 x3 x3 x3 x3 x2", {}, "1E486", "", {}},
        // Factorials, variations and combinations.
        Sequence{"5 n!", {}, "120", "", {}}, Sequence{"1 n!", {}, "1", "", {}},
        Sequence{"2 sep 5 n!", {}, "2", "", {"Redondeo entero. Valor 2"}},
        Sequence{"3 sep 5 n!", {}, "24", "", {"Redondeo entero. Valor 4"}},
        Sequence{"0 n!", {}, "0", "", {kRange}}, Sequence{"1754 n!", {}, "1754", "", {kRange}},
        Sequence{"171 n!", {}, "1,24101807021767E309", "", {}},
        Sequence{"10 V", {"3"}, "720", "", {}}, Sequence{"10 Cnm", {"3"}, "120", "", {}},
        Sequence{"10 Cnm", {"10"}, "1", "", {}}, Sequence{"10 Cnm", {"0"}, "1", "", {}},
        Sequence{"10 V", {"0"}, "1", "", {}}, Sequence{"5 V", {"6"}, "5", "", {kOver}},
        Sequence{"5 V", {"-1"}, "5", "", {"m debe ser un valor entero entre 0 y n"}},
        Sequence{"10 V", {std::nullopt}, "10", "", {}},
        // C(1000, 500) has no intermediate overflow.
        Sequence{"1000 Cnm", {"500"}, "2,7028824E+299", "", {}}));

TEST(StandardKeys, TheOperandDialogNamesTheKeyAndStartsFromTheDisplay) {
  Keys k;
  k.calc.setLabelvalor("Valor:");
  k.press("5 + sqrt");
  ASSERT_EQ(k.services.valueQuestions.size(), 1u);
  EXPECT_EQ(k.services.valueQuestions[0], "sqrt|Valor x:|5");
}

TEST(StandardKeys, EachKeyLogsItsHintAndOperand) {
  Keys k;
  k.press("25 sqrt 3 x2");
  const auto& memo = k.calc.state().Memo1;
  ASSERT_GE(memo.size(), 2u);
  EXPECT_EQ(memo[memo.size() - 2], "sqrt 25");
  EXPECT_EQ(memo.back(), "^2 3");
}

// Outside calculator mode with few decimals the reciprocal of a middling
// value adds a decimal and says so on the status line; the expression line
// stays an expression (5 + 250 1/x = is 5+0.004).
TEST(StandardKeys, ReciprocalAddsADecimalOnTheStatusLineOnly) {
  numira::testing::FakeServices services;
  Calculator calc(Notation::european(), services);
  calc.setDecimales(3, true);  // "2"
  calc.operarClick('=');
  for (char c : std::string("5+250")) calc.numeKeyPress(c);
  calc.BotonesEstandar(StandardKey::opeinverso);
  EXPECT_EQ(calc.state().decimales, 4);
  EXPECT_EQ(calc.state().Estado, "Redondeo decimal  incr. :3");
  calc.operarClick('=');
  EXPECT_EQ(calc.state().Labelinf, "5+0.004");
  EXPECT_TRUE(services.messages.empty());

  // A large value switches to calculator mode instead.
  calc.numeKeyPress('\x1b');
  calc.setDecimales(3, true);
  for (char c : std::string("2000")) calc.numeKeyPress(c);
  calc.BotonesEstandar(StandardKey::opeinverso);
  EXPECT_EQ(calc.mode(), DisplayMode::Calculator);
  EXPECT_EQ(calc.state().Pantae, "0,0005");
}

TEST(Memories, StoreAndRecallGoThroughTheClipboard) {
  Keys k;
  k.press("12 sep 5 M1");
  EXPECT_EQ(k.calc.state().Memoria, "12,5");
  EXPECT_EQ(k.services.clipboard, "12,5");
  EXPECT_TRUE(k.calc.state().memoryOn());

  // Only text that reads as a number enters the display; Memoria keeps it.
  struct Paste {
    const char* clipboard;
    const char* display;
  };
  for (const Paste& p : {Paste{"abc", "7"}, Paste{"1-2", "7"}, Paste{"E", "7"}, Paste{"", "7"},
                         Paste{"12\r\n", "12"}, Paste{" 3,25 ", "3,25"}, Paste{"1.234,5", "1.234,5"}}) {
    Keys fresh;
    fresh.press("7");
    fresh.services.clipboard = p.clipboard;
    fresh.press("Mr1");
    EXPECT_EQ(fresh.display(), p.display) << p.clipboard;
    EXPECT_EQ(fresh.calc.state().Memoria, p.clipboard);
  }
}

// A recalled value after "=" or C starts a new line, as a digit does, and
// the next digit starts a new number.
TEST(Memories, RecallAnsAndConstantsAfterEqualsStartANewLine) {
  for (const char* key : {"Mr1", "Mr", "Ans", "cte"}) {
    Keys k;
    k.services.clipboard = "4";
    k.calc.setMemoryRow(0, "4");
    k.press("1 + 3 =");
    if (std::string(key) == "cte") k.calc.insertacte("4", "c");
    else k.press(key);
    EXPECT_EQ(k.display(), "4") << key;
    k.press("+ 1 =");
    EXPECT_EQ(k.line(), "4+1") << key;
    EXPECT_EQ(k.display(), "5") << key;
  }
}

TEST(Memories, TheListActsOnTheSelectedRow) {
  Keys k;
  k.calc.VLESelectCell(3);
  EXPECT_EQ(k.calc.state().filamemoria, 3);
  k.press("42 Mi C Mr");
  EXPECT_EQ(k.calc.state().VLE[3], "42");
  EXPECT_EQ(k.display(), "42");
  EXPECT_EQ(k.calc.state().Memo1.back(), "Recupera la memoria M5 42");
  k.press("Mc");
  EXPECT_EQ(k.calc.state().VLE[3], "0");
  // A typed cell that does not read as a number is refused by "Mr".
  k.calc.setMemoryRow(3, "1-2");
  k.press("7 Mr");
  EXPECT_EQ(k.display(), "7");
  EXPECT_EQ(k.services.beeps, 1);
}

// Saved memories are written in expression notation and only when they
// read as numbers, so runs of either notation read each other's memories.
TEST(Memories, SavedInExpressionNotationAndLoadedInTheRunsOwn) {
  Keys european;
  european.press("2 sep 5 M1");
  european.calc.setMemoryRow(0, "1.234,5");
  european.calc.setMemoryRow(1, "nada");
  const std::vector<std::string> saved = european.calc.guardamem();
  EXPECT_EQ(saved[0], "2.5");
  EXPECT_EQ(saved[1], "1234.5");
  EXPECT_EQ(saved[2], "0");  // "nada" kept the value saved before
  EXPECT_EQ(european.services.notices.back(), "Salva las memorias: Ok");

  Keys american(Notation::american());
  american.calc.loadSavedMemories(saved);
  EXPECT_EQ(american.calc.state().Memoria, "2.5");
  EXPECT_EQ(american.calc.state().VLE[0], "1234.5");
  american.calc.setMemoryRow(0, "9");
  american.calc.abremem();
  EXPECT_EQ(american.calc.state().VLE[0], "1234.5");
  EXPECT_EQ(american.services.notices.back(), "Carga las memorias : OK");

  // Older files wrote the notation of their run.
  Keys older;
  older.calc.loadSavedMemories({"12,5", "x"});
  EXPECT_EQ(older.calc.state().Memoria, "12,5");
  EXPECT_EQ(older.calc.state().VLE[0], "0");
}

struct Transfer {
  const char* keys;
  const char* historyLine;
  const char* after;  // keys pressed after the transfer
  const char* display;
  const char* line;
};

void PrintTo(const Transfer& t, std::ostream* os) { *os << t.keys << " [" << t.historyLine << "] " << t.after; }

class HistoryTransfer : public ::testing::TestWithParam<Transfer> {};

// The line goes on in expression notation and already ends with its
// operand: "=" or an operator does not post the display again.
TEST_P(HistoryTransfer, AppendsTheLineAndEvaluates) {
  const Transfer& t = GetParam();
  Keys k;
  k.press(t.keys);
  k.calc.Botonpasa4Click(t.historyLine);
  k.press(t.after);
  EXPECT_EQ(k.display(), t.display);
  EXPECT_EQ(k.line(), t.line);
  EXPECT_TRUE(k.services.notices.empty());
}

INSTANTIATE_TEST_SUITE_P(Transfers, HistoryTransfer,
                         ::testing::Values(Transfer{"7 *", "5", "=", "35", "7*5"},
                                           Transfer{"7 *", "2,5", "", "17,5", "7*2.5"},
                                           Transfer{"7 *", "2,5", "+ 1 =", "18,5", "7*2.5+1"},
                                           Transfer{"1 + 1 =", "3*4", "=", "12", "3*4"},
                                           Transfer{"2 * (", "1+2", "", "6", "2*(1+2"}));

TEST(HistoryTransfer, ALineThatFailsChangesNothing) {
  for (const char* bad : {"Pts", "Extended value - valor muy grande", ""}) {
    Keys k;
    k.press("7 *");
    k.calc.Botonpasa4Click(bad);
    EXPECT_EQ(k.display(), "7") << bad;
    EXPECT_EQ(k.line(), "7*") << bad;
    EXPECT_EQ(k.services.notices, std::vector<std::string>{"Especifique un valor numérico"}) << bad;
    k.press("3 =");
    EXPECT_EQ(k.display(), "21") << bad;
  }
}

TEST(HistoryTransfer, ClearingTheListEmptiesTheLineToo) {
  Keys k;
  k.press("1 + 2");
  k.calc.BorrarlistaClick();
  EXPECT_TRUE(k.calc.state().Memo1.empty());
  EXPECT_EQ(k.line(), "");
}

TEST(ConverterTransfers, TakeAndGiveTheDisplay) {
  Keys k;
  k.press("1 + 2 sep 5 =");
  EXPECT_EQ(k.calc.Botonpasa3Click(), "3,5");
  EXPECT_EQ(k.line(), "");  // after "=" the line starts anew
  EXPECT_EQ(k.calc.botonpasa2Click(), "3,5");

  k.calc.botonpasaClick("1,25", "Lista de resultados");
  EXPECT_EQ(k.display(), "1,25");
  k.calc.botonpasaClick("12 m", "Lista de resultados");
  EXPECT_EQ(k.display(), "1,25");
  EXPECT_EQ(k.services.notices, std::vector<std::string>{"Click Lista de resultados"});
}

TEST(Constants, ShownInTheRunsNotationAndTheCaptionIsNotEvaluated) {
  struct Case {
    Notation notation;
    const char* shown;
  };
  for (const Case& c : {Case{Notation::european(), "9,80665"}, Case{Notation::american(), "9.80665"}}) {
    Keys k(c.notation);
    k.press("2 +");
    k.calc.insertacte("9,80665", "g");
    EXPECT_EQ(k.display(), c.shown);
    EXPECT_EQ(k.line(), "Cte. g");
    EXPECT_EQ(k.calc.state().Memo1.back(), "Cte. g");
    // The side displays follow the constant, not the value before it.
    EXPECT_EQ(k.calc.state().otronum, c.notation.decimal == ',' ? "9,81" : "9.81");
    k.press("=");
    EXPECT_EQ(k.line(), "2+9.80665");
    EXPECT_EQ(k.display(), c.notation.decimal == ',' ? "11,80665" : "11.80665");
  }
  // Outside calculator mode the key switches to it.
  numira::testing::FakeServices services;
  Calculator calc(Notation::european(), services);
  calc.insertacte("6,62607015E-34", "h");
  EXPECT_EQ(calc.mode(), DisplayMode::Calculator);
  EXPECT_EQ(calc.state().Pantae, "6,62607015E-34");
}

TEST(Ans, BringsBackTheLastResult) {
  Keys k;
  k.press("6 * 7 = C 1 + Ans =");
  EXPECT_EQ(k.line(), "1+42");
  EXPECT_EQ(k.display(), "43");
}

}  // namespace
