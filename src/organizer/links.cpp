#include "links.h"

#include <QRegularExpression>
#include <QUrl>

namespace numira::organizer {

namespace {

// Everything but the unreserved characters is percent-encoded, in UTF-8:
// the strictest reading of RFC 6068, so "&", "#", "%" or "?" in a part can
// never end it or start another.
QString encoded(const QString& text, const QByteArray& keep = {}) {
  return QString::fromLatin1(QUrl::toPercentEncoding(text, keep));
}

}  // namespace

QString noteMailto(const QString& address, const QString& subject, const QStringList& lines) {
  QStringList body;
  for (const QString& line : lines) body << encoded(line);
  return QStringLiteral("mailto:") + encoded(address, "@") + QStringLiteral("?Subject=") + encoded(subject) +
         QStringLiteral("&Body=") + body.join(QStringLiteral("%0D%0A"));
}

std::optional<QString> webUrl(const QString& field) {
  const QString text = field.trimmed();
  // A URL as written: the scheme, a host, then nothing that is a space or a
  // control character.
  static const QRegularExpression written(QStringLiteral("^https?://[^\\s/?#]+[^\\s]*$"),
                                          QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression control(QStringLiteral("[\\x00-\\x1f\\x7f]"));
  if (written.match(text).hasMatch() && !control.match(text).hasMatch()) {
    const QUrl url(text, QUrl::StrictMode);
    if (url.isValid() && !url.host().isEmpty()) return text;
    return std::nullopt;
  }
  // A bare host: labels of letters, digits and hyphens joined by dots.
  static const QRegularExpression bare(
      QStringLiteral("^[A-Za-z0-9-]+(\\.[A-Za-z0-9-]+)+(/[^\\s\\x00-\\x1f\\x7f]*)?$"));
  if (bare.match(text).hasMatch()) return QStringLiteral("https://") + text;
  return std::nullopt;
}

std::optional<QString> mailUrl(const QString& address) {
  const QString text = address.trimmed();
  // One local part and one domain, with none of the characters that would
  // separate recipients, start headers or quote.
  static const QRegularExpression one(QStringLiteral("^[^@\\s?&,;:<>\"()\\[\\]\\\\\\x00-\\x1f\\x7f]+"
                                                     "@[^@\\s?&,;:<>\"()\\[\\]\\\\\\x00-\\x1f\\x7f]+$"));
  if (!one.match(text).hasMatch()) return std::nullopt;
  return QStringLiteral("mailto:") + encoded(text, "@");
}

}  // namespace numira::organizer
