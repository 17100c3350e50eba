/*
 * Checks how the notice window lays out its text. textoAlignment centres text of up to forty-nine
 * characters and aligns longer text to the left, always centred vertically. muestraaviso on a
 * window already shown swaps in the new text and its alignment.
 */
#include <QLabel>
#include <QString>
#include <gtest/gtest.h>
#include <string>

#include "shell/aviso.h"
#include "qtenvironment.h"

namespace numira::shell {
namespace {

// Set during static initialisation, so a QApplication exists before the window test, which asserts
// it.
const bool kQt = testing::useQApplication();

TEST(Aviso, NoticesUpToFortyNineCharactersAreCentred) {
  struct Case {
    QString text;
    Qt::Alignment horizontal;
  };
  // é is one UTF-16 unit but two UTF-8 bytes. The character outside the Basic Multilingual Plane
  // takes two UTF-16 units, so 49 of them make 98 units and are still centred.
  const Case cases[] = {
      {QString(), Qt::AlignHCenter},
      {QString(49, QLatin1Char('x')), Qt::AlignHCenter},
      {QString(50, QLatin1Char('x')), Qt::AlignLeft},
      // Characters count, not bytes or UTF-16 units.
      {QString(49, QChar(0x00e9)), Qt::AlignHCenter},
      {QString::fromUcs4(std::u32string(49, U'\U0001D70B').c_str()), Qt::AlignHCenter},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    const Qt::Alignment alignment = textoAlignment(c.text);
    EXPECT_EQ(alignment & Qt::AlignHorizontal_Mask, c.horizontal);
    EXPECT_EQ(alignment & Qt::AlignVertical_Mask, Qt::AlignVCenter);
  }
}

TEST(Aviso, NoticeWhileOpenReplacesTheText) {
  ASSERT_TRUE(kQt);
  Taviso aviso;
  EXPECT_EQ(aviso.windowTitle(), QStringLiteral("Información"));
  aviso.show();  // already up: muestraaviso must not open it again (nor block)
  const QString longText(50, QLatin1Char('y'));
  aviso.muestraaviso(longText);
  const auto* texto = aviso.findChild<QLabel*>(QStringLiteral("texto"));
  ASSERT_NE(texto, nullptr);
  EXPECT_EQ(texto->text(), longText);
  EXPECT_EQ(texto->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
  EXPECT_NE(aviso.findChild<QLabel*>(QStringLiteral("labelhora")), nullptr);
  aviso.close();
}

}  // namespace
}  // namespace numira::shell
