#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The web and mail addresses the organizer hands to the desktop, built so
// that a field's text can only ever become the one address it holds.
namespace numira::organizer {

// "mailto:" + address + "?Subject=" + subject + "&Body=" + the lines joined
// by "%0D%0A", each part percent-encoded (UTF-8) as RFC 6068 asks, "@" kept
// in the address. No lines give an empty body.
QString noteMailto(const QString& address, const QString& subject, const QStringList& lines);

// An http or https URL as written (trimmed); a bare host name (letters,
// digits, hyphens and at least one dot, optionally followed by a path) with
// "https://" in front; nothing for anything else.
std::optional<QString> webUrl(const QString& field);

// "mailto:" + the percent-encoded address when the field holds one address;
// nothing otherwise (spaces, several "@", or "?", "&", "," and the like that
// would add recipients or headers).
std::optional<QString> mailUrl(const QString& address);

}  // namespace numira::organizer
