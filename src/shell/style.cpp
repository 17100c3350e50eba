/*
 * Loads each of the three style sheets from its resource path through one shared reader, which
 * decodes the whole file as UTF-8 and gives back nothing when the open fails.
 */
#include "style.h"

#include <QFile>

namespace numira::shell {

namespace {

QString resourceText(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

}  // namespace

QString numiraStyleSheet() { return resourceText(QStringLiteral(":/numira/style/numira.qss")); }

QString currencyKeysStyleSheet() { return resourceText(QStringLiteral(":/numira/style/currencykeys.qss")); }

QString currencyIndicatorStyleSheet() {
  return resourceText(QStringLiteral(":/numira/style/currencyindicator.qss"));
}

}  // namespace numira::shell
