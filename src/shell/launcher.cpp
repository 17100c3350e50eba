/*
 * Maps each launch target to the file it starts and, for the two sibling programs, the name used
 * in their download question. startProgram opens a present file through the services; for an
 * absent one it shows notices and, for a sibling, offers a download first.
 */
#include "launcher.h"

#include <QDir>
#include <QFileInfo>

#include "base/services.h"
#include "shell/startup.h"

namespace numira::shell {

const std::array<LaunchEntry, 6>& launchEntries() {
  static const std::array<LaunchEntry, 6> entries{{
      {LaunchTarget::Geometria, "geometria", ""},
      {LaunchTarget::Polinomio, "polinomio", ""},
      {LaunchTarget::Fisica, "fisica", ""},
      {LaunchTarget::Estadistica, "estadistica", ""},
      {LaunchTarget::Tessaro, "../tessaro", "Tessaro"},
      {LaunchTarget::Brevant, "../brevant", "Brevant"},
  }};
  return entries;
}

const LaunchEntry& launchEntry(LaunchTarget target) {
  for (const LaunchEntry& entry : launchEntries()) {
    if (entry.target == target) return entry;
  }
  // Falls back to the first entry (Geometria) when no entry matches the target.
  return launchEntries().front();
}

void startProgram(base::Services& services, const QString& programFolder, LaunchTarget target,
                  const LauncherTexts& texts) {
  const LaunchEntry& entry = launchEntry(target);
  // The name shown is the folder and the file as the program looks for it.
  const QString shown = programFolder + QLatin1String(entry.file);
  // cleanPath resolves the siblings' "../": "/x/numira/" + "../tessaro" is shown as
  // "/x/numira/../tessaro" but checked and opened as "/x/tessaro".
  const QString path = QDir::cleanPath(shown);
  const QFileInfo file(path);
  // A folder of the same name does not count as present.
  if (file.exists() && file.isFile()) {
    services.openFile(path.toStdString());
    return;
  }
  services.notice(("Esta función no está instalada o no se encuentra en la ruta: " + shown).toStdString());
  const QString product = QLatin1String(entry.product);
  if (!product.isEmpty()) {
    const QString question = QStringLiteral("¿Descargar ") + product + QStringLiteral(" de la web?");
    if (services.askYesNo(question.toStdString())) {
      const QString address = target == LaunchTarget::Tessaro ? texts.tessaroDownload : texts.brevantDownload;
      ejecutaarchivo(services, address.toStdString(), programFolder);
    }
  }
  // The install notice follows whether or not the download was accepted.
  services.notice((QStringLiteral("Instálelo en \n") + shown).toStdString());
}

QString aboutText(const QString& version, const LauncherTexts& texts) {
  return QStringLiteral("NUMIRA 10 ") + version + u' ' + texts.credits + u'\n' + texts.thanks;
}

}  // namespace numira::shell
