#include "qttranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace numira::widgets {

QStringList qtLocalesFor(const QString& code) {
  struct Entry {
    const char* code;
    const char* locales;
  };
  // Galician and Basque students read Spanish before English; Valencian
  // takes the Catalan texts as it does in the interface.
  static constexpr Entry kLocales[] = {
      {"espa", "es"},    {"cata", "ca"},       {"vale", "ca"}, {"gale", "gl,es"}, {"vasc", "eu,es"},
      {"fran", "fr"},    {"port", "pt,pt_BR"}, {"ital", "it"}, {"germ", "de"},    {"engl", ""},
  };
  const QString lower = code.toLower();
  for (const Entry& e : kLocales) {
    if (lower == QLatin1String(e.code)) return QString::fromLatin1(e.locales).split(u',', Qt::SkipEmptyParts);
  }
  return {};
}

QString useQtTranslations(const QString& code, const QString& folder) {
  // One translator for the whole application, swapped on every change.
  static std::unique_ptr<QTranslator> installed;
  if (installed) {
    QCoreApplication::removeTranslator(installed.get());
    installed.reset();
  }
  const QString dir = folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
  for (const QString& locale : qtLocalesFor(code)) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_") + locale, dir)) continue;
    QCoreApplication::installTranslator(translator.get());
    installed = std::move(translator);
    return locale;
  }
  return {};
}

}  // namespace numira::widgets
