/*
 * Exercises Calculator as the program drives it. Started builds one in a chosen notation, shows
 * all decimals and presses '=' once, and press turns a blank-separated key string into the
 * matching calls. Tests then read the public state (Pantae, Pantap, Labelinf, Memo1, masks, fonts,
 * colours), the entry flags, and the notices and messages gathered by the services object.
 * Together they cover key sequences, display formatting, over-range values, fonts, masks, keyboard
 * input, currency modes and the exchange factor.
 */
#include "calc/calculator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "support/fakeservices.h"
#include "support/usemask.h"

using numira::base::Notation;
using numira::calc::Calculator;
using numira::calc::DisplayColour;
using numira::calc::DisplayFont;
using numira::calc::EntryKey;
using numira::calc::LastKey;
using numira::testing::useMask;

namespace {

// A calculator as numira starts it (the "=" pressed once), with all
// decimals shown unless a test chooses a mask.
struct Started {
  // Index 0 selects the empty mask, as the RoundingMasks table shows, so values show unmasked; the
  // '=' press logs the two start-up history lines.
  explicit Started(Notation notation = Notation::european()) : calc(notation, services) {
    calc.setDecimales(0, false);
    calc.operarClick('=');
  }

  // Keys separated by blanks: digits and "000", the operators, "(", ")",
  // and the words sep, back, C, pi, e.
  void press(const std::string& keys) {
    // Keys are read word by word, and the named words are tested before the one-character rule, so
    // 'C' and 'e' never reach operarClick.
    std::istringstream in(keys);
    std::string key;
    while (in >> key) {
      if (key == "sep") calc.numecomaClick();
      else if (key == "back") calc.cancelaentClick();
      else if (key == "C") calc.inicia();
      else if (key == "pi") calc.numeClick(EntryKey::Pi);
      else if (key == "e") calc.numeClick(EntryKey::E);
      else if (key == "000") calc.numeClick(EntryKey::Triple0);
      else if (key == "(") calc.parente1Click();
      else if (key == ")") calc.Parente2Click();
      else if (key.size() == 1 && key[0] >= '0' && key[0] <= '9') calc.numeClick(static_cast<EntryKey>(key[0] - '0'));
      else if (key.size() == 1) calc.operarClick(key[0]);
      else for (char c : key) calc.numeClick(static_cast<EntryKey>(c - '0'));  // a number typed digit by digit
    }
  }

  // History lines added after start-up ("0" and "0").
  std::vector<std::string> newHistory() const {
    // This skips the two start-up lines, so Memo1 must hold at least two.
    const std::vector<std::string>& memo = calc.state().Memo1;
    return std::vector<std::string>(memo.begin() + 2, memo.end());
  }

  // Declared before calc, so it is constructed before calc's initialiser passes it in, and
  // destroyed after calc.
  numira::testing::FakeServices services;
  Calculator calc;
};

}  // namespace

TEST(Calculator, StartUpPressShowsZeroAndLogsTwoLines) {
  Started s;
  EXPECT_EQ(s.calc.state().Pantae, "0");
  EXPECT_EQ(s.calc.state().Labelinf, "0");
  EXPECT_EQ(s.calc.state().Memo1, (std::vector<std::string>{"0", "0"}));
  EXPECT_EQ(s.calc.entry().ultimaoperacion, LastKey::Equals);
  EXPECT_TRUE(s.calc.entry().operandopuesto);
}

TEST(Calculator, KeySequences) {
  struct Case {
    std::string keys;
    std::string pantae;
    std::string labelinf;
    std::vector<std::string> history;  // lines added after start-up
    std::vector<std::string> notices;
  };
  // Ten additions exceed Labelinf's 47 characters, so only the last eight terms remain; the result
  // 98760 is 8 × 12345, so the cut expression is the one evaluated and logged.
  const std::string chain = "12345 + 12345 + 12345 + 12345 + 12345 + 12345 + 12345 + 12345 + 12345 + 12345 =";
  const std::string cut = "12345+12345+12345+12345+12345+12345+12345+12345";
  // A repeated '=' logs the result again, and an operator with nothing after it reuses the shown
  // value ('5 + =' is 5+5). Labelinf keeps the expression with '.' as the decimal point whatever
  // the notation, while Pantae uses the notation's separator.
  const Case cases[] = {
      {"1 + 2 =", "3", "1+2", {"1+2", "3"}, {}},
      {"1 + 2 = =", "3", "1+2", {"1+2", "3", "3"}, {}},
      {"5 + =", "10", "5+5", {"5+5", "10"}, {}},
      {"2 - 5 = - 1 =", "-4", "-3-1", {"2-5", "-3", "-3-1", "-4"}, {}},
      {"5 + *", "5", "5+5*", {}, {}},
      {"( =", "0", "()", {"(", "0"}, {"Error en la expresión"}},
      {"( ( ( ( 1 =", "1", "((((1", {"((((1"}, {"Parentesis no coinciden"}},
      {"( C 2 + 3 =", "5", "2+3", {"2+3", "5"}, {}},
      {"( 2 + 0 sep 5 ) =", "2,5", "(2+0.5)", {"(2+0.5)", "2,5"}, {}},
      {"7 + sep 5", "5", "7+", {}, {}},
      {"0 sep 5 back back 5", "05", "", {}, {}},
      {"12 pi", "123,14159265358979", "", {"Pi"}, {}},
      {"pi * 2 =", "6,28318530717958", "3.14159265358979*2", {"Pi", "3.14159265358979*2", "6,28318530717958"}, {}},
      {"2 * ( 3 + 4 ) =", "14", "2*(3+4)", {"2*(3+4)", "14"}, {}},
      // An operator after ")" posts only itself.
      {"( 2 + 3 ) * 4 =", "20", "(2+3)*4", {"(2+3)*4", "20"}, {}},
      {"( 2 + 3 =", "5", "(2+3)", {"(2+3", "5"}, {}},
      {chain, "98760", cut, {cut, "98760"}, {}},
      {"9 back", "0", "", {}, {}},
      {"123 back back", "1", "", {}, {}},
      {"000", "000", "", {}, {}},
      {"C", "0", "- Cancel ", {}, {}},
      {"C 7", "7", "", {}, {}},  // the first digit clears the cancel text
      {"C =", "0", "0", {"0", "0"}, {}},
  };
  // Each row gets a fresh calculator, so history and notices hold only that row's keys.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Started s;
    s.press(c.keys);
    EXPECT_EQ(s.calc.state().Pantae, c.pantae);
    EXPECT_EQ(s.calc.state().Labelinf, c.labelinf);
    EXPECT_EQ(s.newHistory(), c.history);
    EXPECT_EQ(s.services.notices, c.notices);
  }
}

// Pantae keeps the typed 0, and history holds '1/0' with no result after it; the one message comes
// through the services.
TEST(Calculator, FaultsKeepTheDisplaysAndLogNoResult) {
  Started s;
  s.press("7 = 1 / 0 =");
  EXPECT_EQ(s.services.messages, std::vector<std::string>{"Error en expresión"});
  EXPECT_EQ(s.calc.state().Pantae, "0");
  EXPECT_EQ(s.newHistory(), (std::vector<std::string>{"7", "1/0"}));
}

TEST(Calculator, DerivedDisplayBeyondTheDoubleRangeFallsBack) {
  // The result is valid; only the other currency's display cannot be formed
  // as a double. It shows the extended value in plain form, logged once.
  struct Case {
    const char* factor;
    bool local;
    std::string digits;
    std::string pantae, pantap;
  };
  // Typing 1 and 307 zeros gives 1E307 euros, whose local value of 1,66386E309 is past the double
  // range; in local mode, 1,5E308 divided by 0,5 is 3E308 euros. The over-range side is shown in
  // plain E form.
  const Case cases[] = {
      {"166,386", false, "1" + std::string(307, '0'), "1,0000000E+307", "1,66386E309"},
      {"0,5", true, "15" + std::string(307, '0'), "3E308", "1,5E308"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pantap);
    Started s;
    s.calc.setCambiop(c.factor);
    if (c.local) s.calc.pesetasClick();
    s.press(c.digits + " =");
    EXPECT_TRUE(s.services.messages.empty());
    EXPECT_EQ(s.calc.state().Pantae, c.pantae);
    EXPECT_EQ(s.calc.state().Pantap, c.pantap);
    const std::vector<std::string> history = s.newHistory();
    EXPECT_EQ(std::count(history.begin(), history.end(), "Extended value - valor muy grande"), 1);
    ASSERT_FALSE(history.empty());
    EXPECT_EQ(history.back(), c.local ? "1,5E308" : "1E307");  // the result is logged
  }

  // Shown directly, a negative over-range value keeps its sign, and Pantap turns red.
  Started negative;
  negative.calc.muestraenpantalla(-1e307);
  EXPECT_EQ(negative.calc.state().Pantae, "-1,0000000E+307");
  EXPECT_EQ(negative.calc.state().Pantap, "-1,66386E309");
  EXPECT_EQ(negative.calc.state().pantapColour, DisplayColour::Red);
}

// Forty ones, a '+' and ten twos make 51 characters, so the first four ones drop.
TEST(Calculator, LabelinfKeepsItsLast47Characters) {
  Started s;
  s.calc.setLabelinf(std::string(40, '1') + "+" + std::string(10, '2'));
  EXPECT_EQ(s.calc.state().Labelinf, std::string(36, '1') + "+" + std::string(10, '2'));

  // Characters, not bytes: "ñ" and "€" count once and are never split.
  const std::string fits = "€" + std::string(46, '1');  // 47 characters, 49 bytes
  s.calc.setLabelinf(fits);
  EXPECT_EQ(s.calc.state().Labelinf, fits);
  // The clear key writes the hint of C (from a language file) before "- Cancel ".
  const std::string hint = "Borrar: pulse de nuevo para la línea ñ €€ ";  // 42 characters
  s.calc.setCancelarHint(hint);
  // Escape acts as the clear key: the 42-character hint and the 9 characters of '- Cancel ' make
  // 51, so 'Borr' drops.
  s.calc.numeKeyPress('\x1b');
  EXPECT_EQ(s.calc.state().Labelinf, "ar: pulse de nuevo para la línea ñ €€ - Cancel ");
}

TEST(Calculator, ShowingValues) {
  struct Case {
    double value;
    std::string mask;
    std::string pantae;
    DisplayColour colour;
  };
  // Mask separators are written as ',' and '.' but come out in the notation's own ('#,##0.##'
  // shows 1.234,5). Values such as 12345678901 and 1e-10 go to seven decimals and a three-digit
  // exponent, and 12345678500 rounds its half away from zero to 1,2345679. Negatives, even -0, are
  // shown in red.
  const Case cases[] = {
      {1234.5, "#,##0.##", "1.234,5", DisplayColour::Navy},
      {1234.567, "#,##0.##", "1.234,57", DisplayColour::Navy},
      {5, "#,##0.##", "5", DisplayColour::Navy},
      {5, "#,##0.00", "5,00", DisplayColour::Navy},
      {0.125, "#,##0.##", "0,13", DisplayColour::Navy},
      {-0.125, "#,##0.##", "-0,13", DisplayColour::Red},
      {-0.001, "#,##0.##", "-0", DisplayColour::Red},  // rounds to zero, keeps its sign
      {1.0 / 3, "", "0,333333333333333", DisplayColour::Navy},
      {12345678901, "#,##0.##", "1,2345679E+010", DisplayColour::Navy},
      {12345678500, "#,##0.##", "1,2345679E+010", DisplayColour::Navy},  // halves away from zero
      {9999999999, "#,##0", "9.999.999.999", DisplayColour::Navy},
      {1e-10, "#,##0.##", "1,0000000E-010", DisplayColour::Navy},
      {0, "#,##0.00", "0,00", DisplayColour::Navy},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    Started s;
    useMask(s.calc, c.mask);
    s.calc.muestraenpantalla(c.value);
    EXPECT_EQ(s.calc.state().Pantae, c.pantae);
    EXPECT_EQ(s.calc.state().pantaeColour, c.colour);
  }
}

TEST(Calculator, SideAndDerivedDisplays) {
  struct Case {
    double value;
    std::string cienti, hexa, otronum, pantap;
  };
  // cienti has five decimals, hexa holds the integer part in hex (FFFFFFFF for -1), and Pantap is
  // the value times the starting factor: 254,5 × 166,386 = 42.345,237, shown as 42.345,24.
  const Case cases[] = {
      {254.5, "2,54500E+002", "FE", "254,50", "42.345,24"},
      {0.0005, "5,00000E-004", "0", "5,0E-004", "0,08"},
      {0, "0,00000E+000", "0", "0,00", "0"},
      {-1, "-1,00000E+000", "FFFFFFFF", "-1,00", "-166,39"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    Started s;
    useMask(s.calc, "#,##0.##");
    s.calc.muestraenpantalla(c.value);
    EXPECT_EQ(s.calc.state().cienti, c.cienti);
    EXPECT_EQ(s.calc.state().hexa, c.hexa);
    EXPECT_EQ(s.calc.state().otronum, c.otronum);
    EXPECT_EQ(s.calc.state().Pantap, c.pantap);
  }

  // Local input derives the euro display by dividing; calculator mode derives nothing.
  Started local;
  // Local mode divides instead: 166,386 / 166,386 gives a Pantae of 1.
  local.calc.pesetasClick();
  useMask(local.calc, "#,##0.##");
  local.calc.muestraenpantalla(166.386);
  EXPECT_EQ(local.calc.state().Pantap, "166,39");
  EXPECT_EQ(local.calc.state().Pantae, "1");
  Started mode;
  mode.calc.calClick();
  mode.calc.setDisplays(mode.calc.state().Pantae, "");
  mode.calc.muestraenpantalla(5.0);
  EXPECT_EQ(mode.calc.state().Pantap, "");
  // A factor of 0 derives nothing and shows 0.
  Started zero;
  zero.calc.setCambiop("0");
  zero.calc.muestraenpantalla(5.0);
  EXPECT_EQ(zero.calc.state().Pantap, "0");
}

// DBL_MAX takes the over-range form too: plain digits and E308, in black, with hexa 0 and the
// history line.
TEST(Calculator, ExtendedValueFallsBack) {
  Started s;
  s.calc.muestraenpantalla(DBL_MAX);
  EXPECT_EQ(s.calc.state().Pantae, "1,79769313486232E308");
  EXPECT_EQ(s.calc.state().pantaeColour, DisplayColour::Black);
  EXPECT_EQ(s.calc.state().hexa, "0");
  EXPECT_EQ(s.calc.state().Memo1.back(), "Extended value - valor muy grande");
}

TEST(Calculator, FontOnlyShrinks) {
  struct Case {
    std::size_t pantae, pantap;
    bool indic;
    DisplayFont font;
  };
  // Per these rows, either display longer than 14 characters gives Medium and longer than 18 gives
  // Small, or longer than 7 in calculator mode; shorter text afterwards keeps the font.
  const Case cases[] = {
      {14, 14, false, DisplayFont::Large},
      {15, 1, false, DisplayFont::Medium},
      {1, 16, false, DisplayFont::Medium},
      {18, 1, false, DisplayFont::Medium},
      {19, 1, false, DisplayFont::Small},
      {7, 1, true, DisplayFont::Large},
      {8, 1, true, DisplayFont::Medium},
  };
  for (const Case& c : cases) {
    Started s;
    if (c.indic) s.calc.calClick();
    s.calc.setDisplays(std::string(c.pantae, '1'), std::string(c.pantap, '1'));
    s.calc.ajustafuente();
    EXPECT_EQ(s.calc.state().font, c.font) << c.pantae << " " << c.pantap;
    s.calc.setDisplays("1", "1");
    s.calc.ajustafuente();
    EXPECT_EQ(s.calc.state().font, c.font) << "grew back";
  }
}

TEST(Calculator, CalculatorModeGivesPantae40Points) {
  struct Case {
    DisplayFont chosen;
    std::size_t pantaeLength;  // the text shown when the mode is entered
    int pantae, pantap;
  };
  // Calculator mode sets Pantae to 40 points and Pantap to the chosen font's size (24, 18 or 14);
  // when the entry text shrinks the font on entering the mode, the shrunk size goes to both
  // displays.
  const Case cases[] = {
      {DisplayFont::Large, 1, 40, 24},
      {DisplayFont::Medium, 1, 40, 18},
      {DisplayFont::Small, 1, 40, 14},
      {DisplayFont::Large, 8, 18, 18},  // a long text selects the medium font
      {DisplayFont::Small, 8, 14, 14},  // ... which ends the 40 points, never growing a display
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.chosen) * 100 + static_cast<int>(c.pantaeLength));
    Started s;
    s.calc.setFont(c.chosen);
    s.calc.setDisplays(std::string(c.pantaeLength, '1'), "1");
    s.calc.calClick();
    EXPECT_EQ(s.calc.state().pantaePoints(), c.pantae);
    EXPECT_EQ(s.calc.state().pantapPoints(), c.pantap);
  }

  // A font chosen afterwards applies as chosen; leaving the mode gives 24 again.
  Started s;
  s.calc.setFont(DisplayFont::Small);
  s.calc.calClick();
  s.calc.setFont(DisplayFont::Medium);
  EXPECT_EQ(s.calc.state().pantaePoints(), 18);
  s.calc.setFont(DisplayFont::Large);
  EXPECT_EQ(s.calc.state().pantaePoints(), 40);
  s.calc.eurosClick();
  EXPECT_EQ(s.calc.state().pantaePoints(), 24);
}

TEST(Calculator, RoundingMasks) {
  struct Case {
    int index;
    bool exact;
    std::string mask;
  };
  // Index n from 1 to 9 gives n − 1 decimals, written '#' when optional and '0' when exact, and
  // index 0 gives no mask; any other index acts as 2, giving one decimal, and decimales reads 2.
  const Case cases[] = {
      {0, false, ""}, {0, true, ""}, {1, false, "#,##0"}, {1, true, "#,##0"},
      {3, false, "#,##0.##"}, {3, true, "#,##0.00"}, {9, false, "#,##0.########"}, {9, true, "#,##0.00000000"},
      // Outside the list: the default choice, one decimal.
      {10, true, "#,##0.0"}, {-1, false, "#,##0.#"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    Started s;
    s.calc.setDecimales(c.index, c.exact);
    EXPECT_EQ(s.calc.state().mascara, c.mask);
    const bool listed = c.index >= 0 && c.index <= 9;
    EXPECT_EQ(s.calc.state().decimales, listed ? c.index : 2);
    EXPECT_EQ(s.calc.state().Estado, "Redondeo decimal : " + c.mask + " ");
  }
  numira::testing::FakeServices services;
  const Calculator fresh(Notation::european(), services);
  EXPECT_EQ(fresh.state().mascara, "#,##0.0");  // the settings' defaults: one decimal, required
}

TEST(Calculator, KeyboardMapAndNumericBoxes) {
  Started s;
  // A '\r' evaluates like '=', and the map answers true for every key it takes; 'x' is refused.
  for (char c : std::string("12*3\r")) EXPECT_TRUE(s.calc.numeKeyPress(c));
  EXPECT_EQ(s.calc.state().Pantae, "36");
  EXPECT_FALSE(s.calc.numeKeyPress('x'));
  s.calc.numeKeyPress('\x1b');
  EXPECT_EQ(s.calc.entry().ultimaoperacion, LastKey::Cancel);

  // A key typed into a converter box: the calculator reacts, then undoes it.
  Started box;
  box.calc.numeKeyPress('7');
  // nonumeros gives back the character to keep, with '.' becoming ',' unless the second argument
  // is true.
  EXPECT_EQ(box.calc.nonumeros('7', false), '7');
  EXPECT_EQ(box.calc.state().Pantae, "0");
  EXPECT_EQ(box.calc.state().Labelinf, "");
  EXPECT_EQ(box.calc.nonumeros('.', false), ',');
  EXPECT_EQ(box.calc.nonumeros('.', true), '.');
}

TEST(Calculator, Esnumero) {
  // Empty or blank text counts as a number, as do grouped and exponent forms; letters, inner
  // blanks and a bare 'e' do not.
  const std::pair<std::string, bool> cases[] = {
      {"", true}, {"  ", true}, {" 1.234,5 ", true}, {"-1E+5", true}, {"12a", false}, {"1 2", false}, {"e", false},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(Calculator::esnumero(text), expected) << text;
}

TEST(Calculator, AmericanNotation) {
  // American notation groups with ',' on screen but logs with '.', and the next operator reads
  // '1,235.5' back as 1235.5.
  Started s(Notation::american());
  useMask(s.calc, "#,##0.##");
  s.press("1234 sep 5 + 1 =");
  EXPECT_EQ(s.calc.state().Pantae, "1,235.5");
  EXPECT_EQ(s.newHistory(), (std::vector<std::string>{"1234.5+1", "1235.5"}));
  s.press("* 2 =");  // the grouped display reads back as 1235.5
  EXPECT_EQ(s.calc.state().Pantae, "2,471");
}

TEST(Calculator, AnOperatorPostsAValueWhoseLocalCurrencyValueIsExtended) {
  Started s;
  s.press("1");  // a number being typed
  // 1E308 × 166,386 = 1,66386E310, which is beyond a double, yet '+' posts the entry without any
  // message.
  s.calc.setDisplays("1E308", s.calc.state().Pantap);  // its local-currency value exceeds a double
  s.calc.operarClick('+');
  EXPECT_EQ(s.calc.state().Labelinf, "1E308+");
  EXPECT_EQ(s.calc.state().Pantap, "1,66386E310");
  EXPECT_TRUE(s.calc.entry().numeronuevo);
  EXPECT_EQ(s.calc.entry().ultimaoperacion, LastKey::Operator);
  EXPECT_TRUE(s.services.messages.empty());
}

TEST(Calculator, DisplayModes) {
  struct Case {
    std::string name;
    std::function<void(Started&)> steps;
    std::string pantae, pantap;
    numira::calc::DisplayMode mode;
    std::string estado;
  };
  using numira::calc::DisplayMode;
  // Switching modes converts the shown value: 1000 local becomes 6,01 euros (1000 / 166,386), and
  // 4 in calculator mode becomes 665,544 local.
  const Case cases[] = {
      {"euro mode, 10 =", [](Started& s) { s.press("10 ="); }, "10", "1.663,86", DisplayMode::Euro, ""},
      {"type 10, then Pts", [](Started& s) { s.press("10"); s.calc.pesetasClick(); },
       "10", "1.663,86", DisplayMode::Local, "Modo Pts "},
      {"local mode, 1000, then the euro key",
       [](Started& s) { s.calc.pesetasClick(); s.press("1000"); s.calc.eurosClick(); },
       "6,01", "1000", DisplayMode::Euro, "Mode €"},
      {"local mode, then Calc", [](Started& s) { s.calc.pesetasClick(); s.press("25"); s.calc.calClick(); },
       "25", "25", DisplayMode::Calculator, "Modo Calc. "},
      {"calculator mode, then the euro key", [](Started& s) { s.calc.calClick(); s.press("4"); s.calc.eurosClick(); },
       "4", "665,544", DisplayMode::Euro, "Mode €"},  // the calculator mask stays
      {"a key that needs calculator mode", [](Started& s) { s.calc.pasaacalculadora(); },
       "0", "0", DisplayMode::Calculator, "Modo calculadora automático"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Started s;
    useMask(s.calc, "#,##0.##");
    c.steps(s);
    EXPECT_EQ(s.calc.state().Pantae, c.pantae);
    // Pantap is compared only while it is shown, which the last check ties to every mode but
    // Calculator.
    if (s.calc.state().pantapVisible()) {
      EXPECT_EQ(s.calc.state().Pantap, c.pantap);
    }
    EXPECT_EQ(s.calc.mode(), c.mode);
    if (!c.estado.empty()) {
      EXPECT_EQ(s.calc.state().Estado, c.estado);
    }
    EXPECT_EQ(s.calc.entry().entradalocal, c.mode == DisplayMode::Local);
    EXPECT_EQ(s.calc.state().pantapVisible(), c.mode != DisplayMode::Calculator);
  }
}

// Calculator mode uses a twelve-decimal optional mask, so 1/3 shows twelve threes.
TEST(Calculator, ModeDetails) {
  Started s;
  s.calc.calClick();
  EXPECT_EQ(s.calc.state().mascara, "#,##0.############");
  EXPECT_EQ(s.calc.state().decimales, 0);
  s.press("1 / 3 =");
  EXPECT_EQ(s.calc.state().Pantae, "0,333333333333");
  EXPECT_EQ(s.calc.state().hexa, "0");
  s.calc.pasaacalculadora();
  EXPECT_EQ(s.calc.state().Memo1.back(), "Modo calculadora automático");

  // Leaving calculator mode unticks "Requeridos" and rebuilds the mask.
  Started t;
  t.calc.setDecimales(3, true);
  t.calc.calClick();
  t.calc.pesetasClick();
  EXPECT_FALSE(t.calc.state().redondeorequerido);
  EXPECT_EQ(t.calc.state().font, DisplayFont::Large);

  // A row applied: its symbols and factor; the mode hints follow it.
  Started u;
  // The factor shows with three decimals, and each mode hint is the first four characters of the
  // calc hint, a blank and the symbol.
  u.calc.aplicacambio({"€ -> Alemania - Marcos", "€", "DM", 1.95583});
  EXPECT_EQ(u.calc.state().cambiop, "1,956");
  EXPECT_EQ(u.calc.pesetas2Hint(), "Modo DM");
  // The mode word is four characters of the hint of `cal`, not four bytes.
  u.calc.setCalHint("Modè calculatrice");
  EXPECT_EQ(u.calc.pesetas2Hint(), "Modè DM");
  EXPECT_EQ(u.calc.euros2Hint(), "Modè €");
  useMask(u.calc, "#,##0.##");
  // 100 × 1,95583 = 195,583, shown as 195,58; then 1000 / 1,95583 = 511,29, where the shown 1,956
  // would give 511,25.
  u.press("100 =");
  EXPECT_EQ(u.calc.state().Pantap, "195,58");
  // Back to euros with the whole factor, not the three decimals shown.
  u.calc.pesetasClick();
  u.press("1000 =");
  EXPECT_EQ(u.calc.state().Pantae, "511,29");
  // A factor of 0 converts nothing back and shows 0.
  u.calc.aplicacambio({"x", "€", "X", 0});
  u.calc.pesetasClick();
  u.press("5");
  u.calc.eurosClick();
  EXPECT_EQ(u.calc.state().Pantae, "0");
}

TEST(Calculator, TypedFactor) {
  struct Case {
    std::string typed;
    bool taken;
    std::string cambiop;
  };
  // The rows share one calculator, so a refused text leaves the previous factor in place; grouped
  // text is taken, and cambiop shows three decimals.
  const Case cases[] = {
      {"2,5", true, "2,500"},
      {"1.936,27", true, "1.936,270"},
      {"abc", false, "1.936,270"},
      {"", false, "1.936,270"},
      {"0", true, "0,000"},
  };
  Started s;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(s.calc.setCambiop(c.typed), c.taken);
    EXPECT_EQ(s.calc.state().cambiop, c.cambiop);
  }
}

// The callback fires before the mode changes, so it sees Euro; calClick enters the mode without
// calling it.
TEST(Calculator, AutomaticSwitchIsAnnouncedBeforeItHappens) {
  Started s;
  std::vector<numira::calc::DisplayMode> seen;
  s.calc.onPasaacalculadora = [&] { seen.push_back(s.calc.mode()); };
  s.calc.pasaacalculadora();
  EXPECT_EQ(seen, std::vector<numira::calc::DisplayMode>{numira::calc::DisplayMode::Euro});
  EXPECT_EQ(s.calc.mode(), numira::calc::DisplayMode::Calculator);
  s.calc.calClick();  // the key itself is not announced
  EXPECT_EQ(seen.size(), 1u);
}
