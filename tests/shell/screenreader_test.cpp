// Every control of numira's window has a name a screen reader can say.
#include <QToolButton>
#include <gtest/gtest.h>

#include "calc/calculator.h"
#include "qtenvironment.h"
#include "shell/form1.h"
#include "shell/language.h"
#include "support/fakeservices.h"
#include "support/screenreader.h"

namespace numira::shell {
namespace {

const bool kQt = ::numira::testing::useQApplication();
const QString kData = QStringLiteral(NUMIRA_SOURCE_DIR "/data/");

TEST(ScreenReader, EveryVisibleControlOfEachViewHasANameInTheLanguageInUse) {
  ASSERT_TRUE(kQt);
  numira::testing::FakeServices services;
  calc::Calculator calc(base::Notation::european(), services);
  TForm1 form(calc, services);
  form.show();
  for (const char* code : {"espa", "engl"}) {
    SCOPED_TRACE(code);
    Idiomaclick(&form, kData, code, form.languageHooks());
    for (View view : {View::Standard, View::Extended, View::Compact}) {
      SCOPED_TRACE(static_cast<int>(view));
      form.setView(view);
      const numira::testing::ScreenReaderWalk walk = numira::testing::walkForScreenReader(&form);
      EXPECT_GT(walk.visible, 20);
      EXPECT_TRUE(walk.unnamed.isEmpty()) << walk.unnamed.join(u", ").toStdString();
    }
  }
  // A picture key is named by its hint, in the language applied last.
  const base::IniFile english = readLanguageFile(kData + "langs/engl.lng");
  auto* exitKey = form.findChild<QToolButton*>(QStringLiteral("salir2"));
  ASSERT_NE(exitKey, nullptr);
  EXPECT_EQ(widgets::announcedName(exitKey), english.value("HINTS", "salir2"));
  EXPECT_FALSE(english.value("HINTS", "salir2").isEmpty());
}

}  // namespace
}  // namespace numira::shell
