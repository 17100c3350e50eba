// The web and mail addresses handed to the desktop.
#include "organizer/links.h"

#include <gtest/gtest.h>

namespace numira::organizer {
namespace {

// Each case builds a mailto link from an address, a subject and the note's lines. The expected
// strings show spaces as %20, "&", "#" and "%" percent-encoded, and non-ASCII characters as their
// UTF-8 bytes (ñ as %C3%B1, € as %E2%82%AC), so no part can split into another parameter.
TEST(NoteMailto, EveryPartArrivesWhole) {
  struct Case {
    const char* name;
    const char* address;
    const char* subject;
    QStringList lines;
    const char* expected;
  };
  // Note lines are joined with CR LF, which shows as %0D%0A in the two-line case. An empty list
  // still writes "Body=". In the last case the "?" and "=" typed into the address are encoded, so
  // Subject and Body stay the link's only parameters.
  const Case cases[] = {
      {"plain", "ana@example.com", "Hola", {QStringLiteral("uno")}, "mailto:ana@example.com?Subject=Hola&Body=uno"},
      {"ampersand in the subject", "ana@example.com", "Pan & vino", {QStringLiteral("x")},
       "mailto:ana@example.com?Subject=Pan%20%26%20vino&Body=x"},
      {"hash and percent in the body", "ana@example.com", "S", {QStringLiteral("#1 al 50%")},
       "mailto:ana@example.com?Subject=S&Body=%231%20al%2050%25"},
      {"non-ASCII as UTF-8", "ana@example.com", "Año", {QStringLiteral("€")},
       "mailto:ana@example.com?Subject=A%C3%B1o&Body=%E2%82%AC"},
      {"empty note", "ana@example.com", "S", {}, "mailto:ana@example.com?Subject=S&Body="},
      {"two lines", "ana@example.com", "S", {QStringLiteral("a"), QStringLiteral("b")},
       "mailto:ana@example.com?Subject=S&Body=a%0D%0Ab"},
      {"an address cannot add headers", "ana@example.com?cc=eve@x.org", "S", {},
       "mailto:ana@example.com%3Fcc%3Deve@x.org?Subject=S&Body="},
  };
  for (const Case& c : cases) {
    // Labels any failure with the case name, because the loop alone would report only the shared
    // expectation.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(noteMailto(QString::fromUtf8(c.address), QString::fromUtf8(c.subject), c.lines).toStdString(),
              c.expected);
  }
}

TEST(WebUrl, AcceptsWebAddressesOnly) {
  struct Case {
    const char* field;
    const char* expected;  // nullptr: refused
  };
  const Case cases[] = {
      {"http://example.com", "http://example.com"},
      {"  https://example.com/a?b=1#c  ", "https://example.com/a?b=1#c"},
      {"HTTPS://Example.com", "HTTPS://Example.com"},
      {"www.example.com", "https://www.example.com"},
      {"my-site.example.org/docs/page.html", "https://my-site.example.org/docs/page.html"},
      {"", nullptr},
      {"localhost", nullptr},  // no dot
      {"/usr/bin/xterm", nullptr},
      {"C:\\Windows\\calc.exe", nullptr},
      {"file:///etc/passwd", nullptr},
      {"javascript:alert(1)", nullptr},
      {"ftp://example.com", nullptr},
      {"mailto:ana@example.com", nullptr},
      {"http://", nullptr},
      {"http://exa mple.com", nullptr},
      {"www.example.com --flag", nullptr},
      {".example.com", nullptr},
      {"example..com", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    // A refused field comes back as an empty optional rather than an empty string.
    const std::optional<QString> url = webUrl(QString::fromUtf8(c.field));
    if (c.expected) {
      ASSERT_TRUE(url.has_value());
      EXPECT_EQ(url->toStdString(), c.expected);
    } else {
      // The streamed message is evaluated only when the expectation fails, that is when a value
      // exists, so url is dereferenced only when it holds one.
      EXPECT_FALSE(url.has_value()) << url->toStdString();
    }
  }
}

// One bare address is accepted: it is trimmed, "+" and non-ASCII letters are percent-encoded and
// "@" is kept. Refused are empty text, a missing local part or domain, a second "@", an inner
// space, "?", "&" or "," that would add parameters or recipients, and an address already prefixed
// with mailto.
TEST(MailUrl, AcceptsOneAddressOnly) {
  struct Case {
    const char* address;
    const char* expected;  // nullptr: refused
  };
  const Case cases[] = {
      {"ana@example.com", "mailto:ana@example.com"},
      {" ana.b+tag@example.com ", "mailto:ana.b%2Btag@example.com"},
      {"josé@example.es", "mailto:jos%C3%A9@example.es"},
      {"", nullptr},
      {"ana", nullptr},
      {"ana@", nullptr},
      {"@example.com", nullptr},
      {"ana@b@example.com", nullptr},
      {"ana @example.com", nullptr},
      {"ana@example.com?subject=x", nullptr},
      {"ana@example.com&cc=eve@x.org", nullptr},
      {"ana@example.com,eve@x.org", nullptr},
      {"mailto:ana@example.com", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    const std::optional<QString> url = mailUrl(QString::fromUtf8(c.address));
    if (c.expected) {
      ASSERT_TRUE(url.has_value());
      EXPECT_EQ(url->toStdString(), c.expected);
    } else {
      EXPECT_FALSE(url.has_value()) << url->toStdString();
    }
  }
}

}  // namespace
}  // namespace numira::organizer
