#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace numira::base {

// An INI text as the settings and language files use it: "[Section]" lines
// and "key=value" lines. Section and key names compare without regard to
// case, the first occurrence wins, blanks and tabs around names and values
// are ignored, and any other line is kept but ignored. Writing a key replaces
// its value in place, so the rest of the file (order, comments, unknown keys)
// survives a single-key write.
class IniFile {
public:
  IniFile() = default;

  // Reads UTF-8 text, or Windows-1252 when the bytes are not valid UTF-8.
  static IniFile parse(const QByteArray& bytes);

  enum class LoadResult { Loaded, Missing, Unreadable };
  // Loads a file; a missing file gives an empty IniFile and Missing.
  static LoadResult load(const QString& path, IniFile& out, QString* error = nullptr);

  bool contains(const QString& section, const QString& key) const;
  QString value(const QString& section, const QString& key, const QString& fallback = {}) const;
  void setValue(const QString& section, const QString& key, const QString& value);

  // Sections and keys in file order (first occurrences, as written).
  QStringList sections() const;
  QStringList keys(const QString& section) const;

  QByteArray toBytes() const;  // UTF-8, one "\n" per line
  // Writes the whole text atomically; false with a message on failure.
  bool save(const QString& path, QString* error = nullptr) const;

private:
  struct Line {
    QString text;     // as written
    QString section;  // lower-case name of the section it belongs to
    QString key;      // lower-case key, empty for other lines
    QString name;     // key as written
    QString value;
  };
  void index();
  static QString fold(const QString& name) { return name.trimmed().toLower(); }

  std::vector<Line> lines_;
  QHash<QString, int> sectionLine_;  // folded section -> its header line (-1 before any)
  QHash<QString, int> keyLine_;      // folded "section\nkey" -> first line
};

// Changes one key of an INI file on disk, keeping everything else of it.
bool writeIniKey(const QString& path, const QString& section, const QString& key, const QString& value,
                 QString* error = nullptr);

}  // namespace numira::base
