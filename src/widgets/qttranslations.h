#pragma once

#include <QString>
#include <QStringList>

namespace numira::widgets {

// Qt's own texts (the buttons of message boxes, the file dialog, key names
// in menus) follow the language of the interface. Qt ships no translation
// for some of the suite's languages; those take the nearest one Qt has.

// The locale names whose Qt translations serve a language code of the suite
// ("espa", "cata", ...; any letter case), best first. Empty for English and
// for codes the suite does not know: Qt's built-in texts are English.
QStringList qtLocalesFor(const QString& code);

// Installs Qt's translations for the language code in the application,
// replacing the ones installed before, from `folder` (by default the
// translations folder of the Qt installation). Returns the locale name that
// was loaded, empty when Qt's built-in English texts are in use.
QString useQtTranslations(const QString& code, const QString& folder = {});

}  // namespace numira::widgets
