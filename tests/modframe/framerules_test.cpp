/*
 * Checks the module frame's rules as plain functions: when a result switches to scientific
 * notation, how a dragged width is reset, how the status text is joined, and how a
 * PrecisionSelector keeps its state across change calls. The selector is fed its steps in order,
 * so each step's expectations depend on what the earlier steps accepted or refused.
 */
#include <gtest/gtest.h>

#include "modframe/framerules.h"

namespace {

using namespace numira::modframe;

TEST(FrameRules, LargeResultsSwitchToScientificAbove999999999) {
  struct Case {
    double value;
    bool scientific;
  };
  // 999999999.5 already counts as above the limit, while −5e12 stays non-scientific even though
  // its size is far greater.
  const Case cases[] = {{999999999.0, false}, {1000000000.0, true}, {999999999.5, true},
                        {-5e12, false},       {0.0, false},         {1e300, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(showsScientific(c.value), c.scientific);
  }
}

TEST(FrameRules, WidthBelow100IsReset) {
  // Widths under 100, including 0 and negatives, become 810; 100 itself is kept.
  const std::pair<int, int> cases[] = {{99, 810}, {100, 100}, {0, 810}, {-20, 810}, {640, 640}};
  for (auto [width, want] : cases) {
    SCOPED_TRACE(width);
    EXPECT_EQ(widthAfterDrag(width), want);
  }
}

TEST(FrameRules, StatusLabelShowsTitleAndHint) {
  EXPECT_EQ(statusText(QStringLiteral("Estadística"), QStringLiteral("Precisión")),
            QStringLiteral("Estadística - Precisión"));
  // An empty hint falls back to statusNotice().
  EXPECT_EQ(statusText(QStringLiteral("Geometría"), QString()), QStringLiteral("Geometría - ") + statusNotice());
}

// One step of typing into or choosing from the selector, and what follows.
struct Step {
  // The text typed or chosen in the selector.
  const char* text;
  // The list index chosen, or −1 when the text was typed.
  int selected;
  // Whether change returned a value.
  bool accepted;
  // The selector's decimals after the step.
  int decimals;
  // Checked only when the change was accepted.
  bool scientific;
  // Null skips the mask check.
  const char* mask;
};

void run(Module module, const std::vector<Step>& steps) {
  // One selector serves all the steps, so a refused step must leave the decimals of the last
  // accepted one.
  PrecisionSelector selector(module);
  for (const Step& s : steps) {
    SCOPED_TRACE(s.text);
    const std::optional<PrecisionChange> change = selector.change(QString::fromUtf8(s.text), s.selected);
    EXPECT_EQ(change.has_value(), s.accepted);
    if (change) {
      EXPECT_EQ(change->scientific, s.scientific);
    }
    EXPECT_EQ(selector.decimals(), s.decimals);
    if (s.mask != nullptr) {
      EXPECT_EQ(selector.mask(), QString::fromLatin1(s.mask));
    }
  }
}

TEST(FrameRules, PrecisionOfEstadisticaRefusesWhatIsNotAWholeNumberFrom0To15) {
  PrecisionSelector fresh(Module::Estadistica);
  // A new selector reports 6 as its last valid text.
  EXPECT_EQ(fresh.lastValidText(), QStringLiteral("6"));
  run(Module::Estadistica, {
                               {"3", 1, true, 3, false, nullptr},
                               {"abc", -1, false, 3, false, nullptr},
                               {"", -1, false, 3, false, nullptr},
                               {"16", -1, false, 3, false, nullptr},
                               {"2.5", -1, false, 3, false, nullptr},
                               {"-1", -1, false, 3, false, nullptr},
                               {"1e1", -1, false, 3, false, nullptr},
                               {"12", -1, true, 12, false, nullptr},
                               {"0", -1, true, 0, false, nullptr},
                               {"15", -1, true, 15, false, nullptr},
                           });
  PrecisionSelector selector(Module::Estadistica);
  selector.change(QStringLiteral("4"), 2);
  selector.change(QStringLiteral("x"), -1);
  // The last accepted text, "4", survives the refused "x".
  EXPECT_EQ(selector.lastValidText(), QStringLiteral("4"));
}

TEST(FrameRules, PrecisionOfPolinomioSetsTheMaskAndFallsBackToScientificWhenTyped) {
  PrecisionSelector fresh(Module::Polinomio);
  // The mask has one '#' after the point per decimal, so 2 decimals give "#,##0.##".
  EXPECT_EQ(fresh.mask(), QStringLiteral("#,##0.##"));
  EXPECT_EQ(fresh.decimals(), 2);
  // Chosen from the list, the decimals follow the text; a typed whole number sets scientific and
  // leaves the decimals and mask as they were.
  run(Module::Polinomio, {
                             {"4", 2, true, 4, false, "#,##0.####"},
                             {"5", -1, true, 4, true, "#,##0.####"},  // typed: scientific, mask kept
                             {"x", -1, false, 4, false, "#,##0.####"},
                             {"99", -1, false, 4, false, "#,##0.####"},
                             {"8", 4, true, 8, false, "#,##0.########"},
                             {"3", 1, true, 3, false, "#,##0.###"},
                         });
}

}  // namespace
