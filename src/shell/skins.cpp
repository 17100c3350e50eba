/*
 * Translates skin menu entries to stored names and back, resolves a stored name to its picture
 * file through skinEntryOf, and maps a transparency index to window opacity.
 */
#include "skins.h"

#include <QDir>

namespace numira::shell {

QString skinNameOf(SkinEntry entry) {
  switch (entry) {
    case SkinEntry::Grises: return QStringLiteral("Grises");
    case SkinEntry::Marmol: return QStringLiteral("Mármol");
    case SkinEntry::Plata: return QStringLiteral("Plata");
    case SkinEntry::Ninguno: return QStringLiteral("Ninguno");
    // Archivo has no fixed name, so it falls through to the empty result.
    case SkinEntry::Archivo: break;
  }
  return {};
}

SkinEntry skinEntryOf(const QString& name) {
  for (SkinEntry entry : {SkinEntry::Grises, SkinEntry::Marmol, SkinEntry::Plata, SkinEntry::Ninguno}) {
    if (name == skinNameOf(entry)) return entry;
  }
  return SkinEntry::Archivo;
}

QString skinPicturePath(const QString& name, const QString& programFolder) {
  const QDir folder(programFolder);
  switch (skinEntryOf(name)) {
    case SkinEntry::Grises: return folder.filePath(QStringLiteral("skins/fondoa.bmp"));
    case SkinEntry::Marmol: return folder.filePath(QStringLiteral("skins/fondob.bmp"));
    case SkinEntry::Plata: return folder.filePath(QStringLiteral("skins/plata.bmp"));
    case SkinEntry::Ninguno: return {};
    case SkinEntry::Archivo: break;
  }
  // For Archivo the stored name is itself the path, so a chosen file's full path comes back
  // unchanged.
  return name;
}

double opacityForTransparency(int index) {
  switch (index) {
    // Index 1 gives about 0.86 and index 2 about 0.47.
    case 1: return 220.0 / 255.0;
    case 2: return 120.0 / 255.0;
    default: return 1.0;
  }
}

}  // namespace numira::shell
