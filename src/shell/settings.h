#pragma once

#include <QString>
#include <array>

#include "base/inifile.h"
#include "base/notation.h"

namespace numira::shell {

// The settings record of numira, kept in "Numira.ini" (section Inicio) in the
// program folder. Every key has a default for a missing file or key.
struct Settings {
  bool Delante = false;
  QString Fondo = QStringLiteral("Plata");
  int Transparente = 0;
  bool iniciar = false;
  bool lista = false;
  bool redondeo = true;
  int vista = 1;
  int decimales = 2;
  int Izquierda = 22;
  int Superior = 22;
  QString idioma = QStringLiteral("espa");
  QString cambio = QStringLiteral("€ -> España - Pesetas");
  QString tamano = QStringLiteral("Pequeña");
  QString regional = QStringLiteral("E");
  QString modo = QStringLiteral("Calculadora");
  QString modoauto = QStringLiteral("Calculadora");
  QString webconsul = QStringLiteral(
      "https://www.ecb.europa.eu/stats/policy_and_exchange_rates/euro_reference_exchange_rates/html/index.en.html");
  // The launcher's and the about notice's addresses and lines.
  QString websoporte = QStringLiteral("https://numira.org/soporte");
  QString webtessaro = QStringLiteral("https://numira.org/descargas/tessaro");
  QString webbrevant = QStringLiteral("https://numira.org/descargas/brevant");
  QString creditos = QString::fromUtf8("Numira, matemáticas para estudiantes y profesores.");
  QString agradecimientos = QString::fromUtf8("Gracias a quienes prueban y traducen Numira.");
  std::array<QString, 12> m = {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"};
  std::array<QString, 5> planing = {"Examen", "Holidays", "Fiesta", "Reunion", "Picnik"};

  // "A" is American; any other value European.
  base::Notation notation() const {
    return regional == QStringLiteral("A") ? base::Notation::american() : base::Notation::european();
  }

  void read(const base::IniFile& ini);
  // Writes every key, in the record's order, into the section (other keys
  // and sections of the file stay as they are).
  void write(base::IniFile& ini) const;
};

inline const QString kSettingsFile = QStringLiteral("Numira.ini");
inline const QString kSettingsSection = QStringLiteral("Inicio");

// Reads and writes the settings file. A file that exists but cannot be read
// is never written over, so a passing fault cannot wipe the user's settings.
class SettingsFile {
public:
  explicit SettingsFile(QString path) : path_(std::move(path)) {}

  // cargainis("carga"): false when the file exists but could not be read
  // (the record then keeps its defaults).
  bool load(Settings& settings);
  // cargainis("guardar"): false with a reason when the file could not be written.
  bool save(const Settings& settings, QString* error = nullptr);

  const QString& path() const { return path_; }

private:
  QString path_;
  bool unreadable_ = false;
};

}  // namespace numira::shell
