#include "historyfile.h"

#include <QFileInfo>
#include "base/savefile.h"
#include <QString>

namespace numira::base {

bool writeTextLines(const std::string& path, const std::vector<std::string>& lines, std::string* error) {
  QByteArray bytes;
  for (const std::string& line : lines) bytes += QByteArray::fromStdString(line) + '\n';
  QString why;
  if (writeFileAtomically(QString::fromStdString(path), bytes, &why)) return true;
  if (error != nullptr) *error = why.toStdString();
  return false;
}

bool saveHistory(Services& services, const std::vector<std::string>& lines, const std::string& title,
                 const std::string& folder) {
  const std::optional<std::string> chosen = services.askSaveFile(title, folder, "Lista1", "Archivo de texto|*.txt");
  if (!chosen || chosen->empty()) return false;
  std::string path = *chosen;
  if (QFileInfo(QString::fromStdString(path)).suffix().isEmpty()) path += ".txt";
  std::string error;
  if (!writeTextLines(path, lines, &error)) {
    services.message("No se pudo guardar " + path + ": " + error);
    return false;
  }
  return true;
}

}  // namespace numira::base
