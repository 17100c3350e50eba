// The trigonometric keys, the angle conversions and the angle modes, as key
// sequences on the calculator model.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "calc/calculator.h"
#include "support/fakeservices.h"

using numira::base::Notation;
using numira::calc::AngleMode;
using numira::calc::Calculator;
using numira::calc::DisplayFont;
using numira::calc::DisplayMode;
using numira::calc::EntryKey;
using numira::calc::StandardKey;
using numira::calc::TrigKey;

namespace {

// A calculator as numira starts it (calculator mode, every decimal shown,
// "=" pressed once), in American notation so that values read as written.
struct Keys {
  explicit Keys(bool calculatorMode = true) : calc(Notation::american(), services) {
    if (calculatorMode) {
      calc.calClick();
      calc.setDecimales(0, false);
    }
    calc.operarClick('=');
  }

  // Keys separated by blanks: numbers typed key by key ("-2" is 2 and the
  // sign key), "set:TEXT" writes the display as it is, + - * / =, the
  // function keys by their usual names and the mode controls Deg, Rad,
  // Grad, Hyp (toggles the box) and modeg (the mode label).
  void press(const std::string& keys) {
    std::istringstream in(keys);
    std::string key;
    while (in >> key) {
      if (key.rfind("set:", 0) == 0) calc.setDisplays(key.substr(4), "0");
      else if (key == "sin") calc.trigonoClick(TrigKey::opesen);
      else if (key == "cos") calc.trigonoClick(TrigKey::opecos);
      else if (key == "tan") calc.trigonoClick(TrigKey::opetan);
      else if (key == "asin") calc.trigonoClick(TrigKey::arcosen);
      else if (key == "acos") calc.trigonoClick(TrigKey::arcocoseno);
      else if (key == "atan") calc.trigonoClick(TrigKey::arcotan);
      else if (key == "->Deg") calc.trigonoClick(TrigKey::AnguloDeg);
      else if (key == "->Rad") calc.trigonoClick(TrigKey::AnguloRad);
      else if (key == "->Gra") calc.trigonoClick(TrigKey::AnguloGra);
      else if (key == "Deg") calc.gradossexClick(AngleMode::Deg);
      else if (key == "Rad") calc.gradossexClick(AngleMode::Rad);
      else if (key == "Grad") calc.gradossexClick(AngleMode::Grad);
      else if (key == "Hyp") calc.hiperbolicaClick(!calc.state().hiperbolica);
      else if (key == "modeg") calc.modegClick();
      else if (key.size() == 1 && std::string("+-*/=").find(key[0]) != std::string::npos) calc.operarClick(key[0]);
      else type(key);
    }
  }

  void type(const std::string& number) {
    const bool negative = number[0] == '-';
    for (char c : number.substr(negative ? 1 : 0)) {
      if (c == '.') calc.numecomaClick();
      else calc.numeClick(static_cast<EntryKey>(c - '0'));
    }
    if (negative) calc.BotonesEstandar(StandardKey::masmenos);
  }

  const std::string& display() const { return calc.state().Pantae; }
  std::string lastHistoryLine() const { return calc.state().Memo1.empty() ? "" : calc.state().Memo1.back(); }

  numira::testing::FakeServices services;
  Calculator calc;
};

struct Case {
  const char* keys;
  const char* display;
  const char* history;  // the key's history line
  std::vector<std::string> notices;
  AngleMode mode;       // the angle mode afterwards
  bool hiperbolica;
};

void check(const Case& c) {
  SCOPED_TRACE(c.keys);
  Keys k;
  k.press(c.keys);
  EXPECT_EQ(k.display(), c.display);
  EXPECT_EQ(k.lastHistoryLine(), c.history);
  EXPECT_EQ(k.services.notices, c.notices);
  EXPECT_TRUE(k.services.messages.empty());
  EXPECT_EQ(k.calc.state().angleMode, c.mode);
  EXPECT_EQ(k.calc.state().hiperbolica, c.hiperbolica);
}

const std::string kOutsideOne = "El valor debe estar entre -1 y +1, listo";
const std::string kTooLarge = "Valor muy grande";
const std::string kNoTangent = "Tangente no definida";

constexpr AngleMode Deg = AngleMode::Deg;
constexpr AngleMode Rad = AngleMode::Rad;
constexpr AngleMode Grad = AngleMode::Grad;

// Results are rounded to 14 decimals, so the exact zeros, halves and ones
// of the circular functions show as such.
TEST(TrigonometricKeys, CircularFunctionsInEachAngleMode) {
  const Case cases[] = {
      {"30 sin", "0.5", "sin 30", {}, Deg, false},
      {"90 cos", "0", "cos 90", {}, Deg, false},
      {"180 sin", "0", "sin 180", {}, Deg, false},
      {"-180 sin", "0", "sin -180", {}, Deg, false},
      {"270 cos", "0", "cos 270", {}, Deg, false},
      {"45 tan", "1", "tan 45", {}, Deg, false},
      {"-30 sin", "-0.5", "sin -30", {}, Deg, false},
      {"0.5 asin", "30", "arcsin 0.5", {}, Deg, false},
      {"0.5 acos", "60", "arccos 0.5", {}, Deg, false},
      {"1 atan", "45", "arctan 1", {}, Deg, false},
      {"Rad 1 sin", "0.8414709848079", "sin 1", {}, Rad, false},
      {"Rad 1 cos", "0.54030230586814", "cos 1", {}, Rad, false},
      {"Rad 0.5 asin", "0.5235987755983", "arcsin 0.5", {}, Rad, false},
      {"Grad 100 sin", "1", "sin 100", {}, Grad, false},
      {"Grad 50 tan", "1", "tan 50", {}, Grad, false},
      {"Grad 1 atan", "50", "arctan 1", {}, Grad, false},
      // Close to a right angle the tangent is large but defined.
      {"89.9999 tan", "572957.795104344", "tan 89.9999", {}, Deg, false},
  };
  for (const Case& c : cases) check(c);
}

// The operand outside the domain: the notice, then the key logs and shows
// the operand.
TEST(TrigonometricKeys, OperandsWithoutAValueGiveANoticeAndStay) {
  const Case cases[] = {
      {"2 acos", "2", "arccos 2", {kOutsideOne}, Deg, false},
      {"-2 acos", "-2", "arccos -2", {kOutsideOne}, Deg, false},
      {"Rad 1.5 asin", "1.5", "arcsin 1.5", {kOutsideOne}, Rad, false},
      // Odd multiples of a right angle, caught exactly in degrees and grads
      // and by the size of the tangent in radians.
      {"90 tan", "90", "tan 90", {kNoTangent}, Deg, false},
      {"-90 tan", "-90", "tan -90", {kNoTangent}, Deg, false},
      {"270 tan", "270", "tan 270", {kNoTangent}, Deg, false},
      {"36090 tan", "36090", "tan 36090", {kNoTangent}, Deg, false},
      {"Grad 100 tan", "100", "tan 100", {kNoTangent}, Grad, false},
      {"Grad 300 tan", "300", "tan 300", {kNoTangent}, Grad, false},
      {"Rad 1.5707963267948966 tan", "1.5707963267949", "tan 1.5707963267949", {kNoTangent}, Rad, false},
      {"Rad 4.71238898038469 tan", "4.71238898038469", "tan 4.71238898038469", {kNoTangent}, Rad, false},
  };
  for (const Case& c : cases) check(c);
}

// In Hyp mode the angle mode is ignored; the functions keep their digits
// near 0 and large results are shown, never refused by the rounding.
TEST(TrigonometricKeys, HyperbolicFunctions) {
  const Case cases[] = {
      {"Hyp 1 sin", "1.1752011936438", "sin 1", {}, Deg, true},
      {"Hyp 1 tan", "0.76159415595576", "tan 1", {}, Deg, true},
      {"Rad Hyp 1 cos", "1.54308063481524", "cos 1", {}, Rad, true},
      {"Grad Hyp 1 asin", "0.88137358701954", "arcsin 1", {}, Grad, true},
      {"Hyp 2 acos", "1.31695789692482", "arccos 2", {}, Deg, true},
      {"Hyp 0.5 atan", "0.54930614433405", "arctan 0.5", {}, Deg, true},
      {"Hyp -2 tan", "-0.96402758007582", "tan -2", {}, Deg, true},
      {"Hyp 0.0000000001 sin", "1.0000000E-010", "sin 1E-10", {}, Deg, true},
      {"Hyp 20 sin", "242582597.704895", "sin 20", {}, Deg, true},
      {"Hyp -20 cos", "242582597.704895", "cos -20", {}, Deg, true},
      // Overflows and domains: the notice, then the operand.
      {"Hyp 710 sin", "710", "sin 710", {kTooLarge}, Deg, true},
      {"Hyp 710 cos", "710", "cos 710", {kTooLarge}, Deg, true},
      {"Hyp -710 sin", "-710", "sin -710", {kTooLarge}, Deg, true},
      {"Hyp -710 cos", "-710", "cos -710", {kTooLarge}, Deg, true},
      {"Hyp 0.5 acos", "0.5", "arccos 0.5", {kOutsideOne}, Deg, true},
      {"Hyp 1 atan", "1", "arctan 1", {kOutsideOne}, Deg, true},
      {"Hyp -1 atan", "-1", "arctan -1", {kOutsideOne}, Deg, true},
      {"Hyp 2 atan", "2", "arctan 2", {kOutsideOne}, Deg, true},
  };
  for (const Case& c : cases) check(c);
}

TEST(TrigonometricKeys, ConversionsCheckTheTargetMode) {
  const Case cases[] = {
      {"Rad 1 ->Deg", "57.2957795130823", "->Deg 1", {}, Deg, false},
      {"180 ->Rad", "3.14159265358979", "->Rad 180", {}, Rad, false},
      {"90 ->Gra", "100", "->Gra 90", {}, Grad, false},
      {"Grad 50 ->Deg", "45", "->Deg 50", {}, Deg, false},
      {"Grad 100 ->Rad", "1.5707963267949", "->Rad 100", {}, Rad, false},
      {"Rad 100000 ->Deg", "5729577.95130823", "->Deg 100000", {}, Deg, false},
      // Already in the key's unit: the value stays, rounded, and so does the mode.
      {"30 ->Deg", "30", "->Deg 30", {}, Deg, false},
      {"Rad 0.123456789012345678 ->Rad", "0.12345678901235", "->Rad 0.123456789012346", {}, Rad, false},
      // Hyp mode converts the same; a change of mode clears the box.
      {"Rad Hyp 1 ->Deg", "57.2957795130823", "->Deg 1", {}, Deg, false},
      {"Hyp 30 ->Deg", "30", "->Deg 30", {}, Deg, true},
  };
  for (const Case& c : cases) check(c);
}

TEST(TrigonometricKeys, ResultsBeyondTheMaskGoToTheExtendedForm) {
  Keys cosh;
  cosh.press("Hyp 709 cos");
  EXPECT_EQ(cosh.display().substr(0, 6), "4.1092");
  EXPECT_NE(cosh.display().find("E307"), std::string::npos) << cosh.display();
  EXPECT_EQ(cosh.lastHistoryLine(), "Extended value - valor muy grande");

  // The product 1E306 × 180 is beyond the double range; the angle is not.
  Keys conversion;
  conversion.press("Rad set:1E+306 ->Deg");
  EXPECT_EQ(conversion.display().substr(0, 6), "5.7295");
  EXPECT_NE(conversion.display().find("E307"), std::string::npos) << conversion.display();
  EXPECT_EQ(conversion.calc.state().angleMode, AngleMode::Deg);
}

TEST(TrigonometricKeys, AFaultIsReportedAndNothingIsShownOrLogged) {
  Keys k;
  k.press("set:1E+308");
  const std::size_t lines = k.calc.state().Memo1.size();
  k.press("sin");  // 1E308 degrees in radians is beyond the double range
  EXPECT_EQ(k.services.messages, std::vector<std::string>{"No se calcula"});
  EXPECT_EQ(k.display(), "1E+308");
  EXPECT_EQ(k.calc.state().Memo1.size(), lines);
  EXPECT_TRUE(k.services.notices.empty());
}

TEST(TrigonometricKeys, TheOperandDialogAfterAnOperator) {
  Keys k;
  k.services.valueAnswers = {std::string("30")};
  k.press("5 + sin");
  EXPECT_EQ(k.services.valueQuestions, std::vector<std::string>{"sin|Valor x:|5"});
  EXPECT_EQ(k.display(), "0.5");
  EXPECT_EQ(k.calc.state().Pantap, "0");
  EXPECT_EQ(k.lastHistoryLine(), "sin 30");
  k.press("=");
  EXPECT_EQ(k.display(), "5.5");

  // Cancel: nothing more is done, the expression line stays.
  Keys cancelled;
  cancelled.calc.setKeyHint("opecos", "coseno");
  cancelled.services.valueAnswers = {std::nullopt};
  cancelled.press("5 *");
  const std::size_t lines = cancelled.calc.state().Memo1.size();
  cancelled.press("cos");
  EXPECT_EQ(cancelled.services.valueQuestions, std::vector<std::string>{"coseno|Valor x:|5"});
  EXPECT_EQ(cancelled.display(), "5");
  EXPECT_EQ(cancelled.calc.state().Labelinf, "5*");
  EXPECT_EQ(cancelled.calc.state().Memo1.size(), lines);
}

TEST(TrigonometricKeys, ALongResultChoosesTheSmallFont) {
  Keys longResult;
  longResult.press("Rad 1 ->Deg");  // "57.2957795130823": 16 characters
  EXPECT_EQ(longResult.calc.state().font, DisplayFont::Small);

  Keys shortResult;
  shortResult.press("30 sin");
  EXPECT_NE(shortResult.calc.state().font, DisplayFont::Small);
}

TEST(AngleModes, LabelAndCaptionsFollowTheControls) {
  struct Step {
    const char* keys;
    const char* modeg;
    const char* hint;
    const char* sinCaption;
    bool hiperbolica;
  };
  // Pressed in order on one calculator; the radio buttons have no hint
  // unless a language file gives one.
  const Step steps[] = {
      {"", "Deg", "Modo grados sexag.", "Sin", false},
      {"Hyp", "Hyp", "Hyperbolic", "Sinh", true},
      {"Rad", "Rad", "Rad", "Sin", false},  // the box cleared: the caption as hint
      {"Grad", "Grad", "", "Sin", false},
      {"Hyp", "Hyp", "Hyperbolic", "Sinh", true},
      {"Hyp", "Grad", "Grad", "Sin", false},
      {"Deg", "Deg", "Modo grados (lengua)", "Sin", false},
  };
  Keys k;
  k.calc.setKeyHint("gradossex", "Modo grados (lengua)");
  for (const Step& s : steps) {
    SCOPED_TRACE(s.keys);
    k.press(s.keys);
    const auto& state = k.calc.state();
    EXPECT_EQ(state.modeg, s.modeg);
    EXPECT_EQ(state.modegHint, s.hint);
    EXPECT_EQ(state.sinCaption, s.sinCaption);
    EXPECT_EQ(state.cosCaption, std::string(s.sinCaption) == "Sinh" ? "Cosh" : "Cos");
    EXPECT_EQ(state.tanCaption, std::string(s.sinCaption) == "Sinh" ? "Tanh" : "Tan");
    EXPECT_EQ(state.hiperbolica, s.hiperbolica);
  }
}

TEST(AngleModes, TheLabelCyclesTheModesAndClearsHyp) {
  Keys k;
  const struct {
    AngleMode mode;
    const char* modeg;
  } cycle[] = {{AngleMode::Rad, "Rad"}, {AngleMode::Grad, "Grad"}, {AngleMode::Deg, "Deg"}};
  k.press("Hyp");
  for (const auto& next : cycle) {
    k.press("modeg");
    EXPECT_EQ(k.calc.state().angleMode, next.mode);
    EXPECT_EQ(k.calc.state().modeg, next.modeg);
    EXPECT_FALSE(k.calc.state().hiperbolica);
  }
}

TEST(AngleModes, EveryModeControlSwitchesToCalculatorMode) {
  for (const char* keys : {"Rad", "Hyp", "modeg", "->Rad", "sin"}) {
    SCOPED_TRACE(keys);
    Keys k(false);
    ASSERT_EQ(k.calc.mode(), DisplayMode::Euro);
    k.press(keys);
    EXPECT_EQ(k.calc.mode(), DisplayMode::Calculator);
    EXPECT_EQ(k.calc.state().Estado, "Modo calculadora automático");
  }
}

// The operand is read from the euro display before the switch; a key cancelled
// in its dialog still leaves calculator mode on.
TEST(AngleModes, TheSwitchStaysWhenTheDialogIsCancelled) {
  Keys k(false);
  k.services.valueAnswers = {std::nullopt};
  k.press("2 + tan");
  EXPECT_EQ(k.services.valueQuestions, std::vector<std::string>{"tan|Valor x:|2"});
  EXPECT_EQ(k.calc.mode(), DisplayMode::Calculator);
  EXPECT_TRUE(k.services.messages.empty());
}

}  // namespace
