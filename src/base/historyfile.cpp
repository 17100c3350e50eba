#include "historyfile.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QString>

namespace numira::base {

bool writeTextLines(const std::string& path, const std::vector<std::string>& lines, std::string* error) {
  QSaveFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::WriteOnly)) {
    if (error != nullptr) *error = file.errorString().toStdString();
    return false;
  }
  for (const std::string& line : lines) {
    file.write(line.data(), static_cast<qint64>(line.size()));
    file.write("\n", 1);
  }
  if (!file.commit()) {
    if (error != nullptr) *error = file.errorString().toStdString();
    return false;
  }
  return true;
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
