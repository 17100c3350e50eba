/*
 * Parses INI bytes into one Line record per text line and keeps each line's text, so toBytes
 * writes back whatever setValue did not touch. index rebuilds two hashes from folded names to the
 * first matching line, and every lookup goes through them. setValue reindexes after each change
 * because an insertion shifts line positions. load, save and writeIniKey connect this to files on
 * disk, and saving is atomic.
 */
#include "inifile.h"

#include <QFile>

#include "base/savefile.h"
#include "base/textbytes.h"

namespace numira::base {

namespace {

// Strips only spaces and tabs at the start, and carriage returns too at the end, unlike
// QString::trimmed.
QString trimBlanks(const QString& s) {
  qsizetype begin = 0, end = s.size();
  while (begin < end && (s[begin] == u' ' || s[begin] == u'\t')) ++begin;
  while (end > begin && (s[end - 1] == u' ' || s[end - 1] == u'\t' || s[end - 1] == u'\r')) --end;
  return s.mid(begin, end - begin);
}

QString keyOf(const QString& section, const QString& key) { return section + u'\n' + key; }

}  // namespace

IniFile IniFile::parse(const QByteArray& bytes) {
  QString text = decodeFileText(bytes);
  // A leading byte order mark is dropped so it does not become part of the first section or key
  // name.
  if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);

  IniFile ini;
  QString section;
  const QStringList rows = text.split(u'\n');
  // A final newline leaves an empty last element after split, and that element is skipped: "a=1\n"
  // gives one line, not two.
  const qsizetype count = text.endsWith(u'\n') ? rows.size() - 1 : rows.size();
  for (qsizetype k = 0; k < count; ++k) {
    Line line;
    line.text = rows[k];
    if (line.text.endsWith(u'\r')) line.text.chop(1);
    const QString trimmed = trimBlanks(line.text);
    if (trimmed.startsWith(u'[') && trimmed.endsWith(u']')) {
      section = fold(trimmed.mid(1, trimmed.size() - 2));
      line.section = section;
      line.key = QString();
      line.name = trimmed.mid(1, trimmed.size() - 2).trimmed();
      line.value = QStringLiteral("[");  // marks a header
    } else if (const qsizetype eq = trimmed.indexOf(u'='); eq > 0) {
      line.section = section;
      line.name = trimBlanks(trimmed.left(eq));
      line.key = line.name.toLower();
      line.value = trimBlanks(trimmed.mid(eq + 1));
    } else {
      // Comments, blank lines and lines with nothing before "=" keep only their text and section,
      // with an empty key.
      line.section = section;
    }
    ini.lines_.push_back(std::move(line));
  }
  ini.index();
  return ini;
}

void IniFile::index() {
  sectionLine_.clear();
  keyLine_.clear();
  for (int k = 0; k < static_cast<int>(lines_.size()); ++k) {
    const Line& line = lines_[k];
    // A header is the only line with an empty key and value "["; a key line whose value is "["
    // still has its key, so it never counts as a header.
    if (line.key.isEmpty() && line.value == QStringLiteral("[")) {
      if (!sectionLine_.contains(line.section)) sectionLine_.insert(line.section, k);
    } else if (!line.key.isEmpty()) {
      const QString id = keyOf(line.section, line.key);
      if (!keyLine_.contains(id)) keyLine_.insert(id, k);
    }
  }
}

IniFile::LoadResult IniFile::load(const QString& path, IniFile& out, QString* error) {
  QFile file(path);
  // A missing file clears out; an unreadable one leaves out as it was.
  if (!file.exists()) {
    out = IniFile();
    return LoadResult::Missing;
  }
  if (!file.open(QIODevice::ReadOnly)) {
    if (error) *error = file.errorString();
    return LoadResult::Unreadable;
  }
  out = parse(file.readAll());
  return LoadResult::Loaded;
}

bool IniFile::contains(const QString& section, const QString& key) const {
  return keyLine_.contains(keyOf(fold(section), fold(key)));
}

QString IniFile::value(const QString& section, const QString& key, const QString& fallback) const {
  const auto it = keyLine_.constFind(keyOf(fold(section), fold(key)));
  return it == keyLine_.constEnd() ? fallback : lines_[static_cast<std::size_t>(*it)].value;
}

void IniFile::setValue(const QString& section, const QString& key, const QString& value) {
  const QString s = fold(section), k = fold(key);
  if (const auto it = keyLine_.constFind(keyOf(s, k)); it != keyLine_.constEnd()) {
    Line& line = lines_[static_cast<std::size_t>(*it)];
    line.value = value;
    // The line is rebuilt as name=value, so blanks around "=" in the original line are not kept.
    line.text = line.name + u'=' + value;
    return;
  }
  Line line;
  line.section = s;
  line.name = key.trimmed();
  line.key = k;
  line.value = value;
  line.text = line.name + u'=' + value;
  // A section not yet present gets a new header, and the key is appended at the end of the file.
  if (!sectionLine_.contains(s)) {
    Line header;
    header.section = s;
    header.name = section.trimmed();
    header.value = QStringLiteral("[");
    header.text = u'[' + header.name + u']';
    lines_.push_back(header);
    lines_.push_back(line);
  } else {
    // After the last key line of the section's first block.
    std::size_t at = static_cast<std::size_t>(sectionLine_.value(s)) + 1;
    // Starts right after the header, so a section with no keys gets the new key as its first line,
    // and the scan stops at the next header. Example: header at 3, keys at 4 and 6, comments at 5
    // and 7, next header at 8: insertAt becomes 7.
    std::size_t insertAt = at;
    for (; at < lines_.size(); ++at) {
      if (lines_[at].value == QStringLiteral("[") && lines_[at].key.isEmpty()) break;
      if (!lines_[at].key.isEmpty()) insertAt = at + 1;
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt), line);
  }
  index();
}

QStringList IniFile::sections() const {
  QStringList out;
  for (const Line& line : lines_) {
    if (line.key.isEmpty() && line.value == QStringLiteral("[") && !out.contains(line.name, Qt::CaseInsensitive)) {
      out << line.name;
    }
  }
  return out;
}

QStringList IniFile::keys(const QString& section) const {
  const QString s = fold(section);
  QStringList out;
  for (const Line& line : lines_) {
    if (line.section == s && !line.key.isEmpty() && keyLine_.value(keyOf(s, line.key)) >= 0 &&
        !out.contains(line.name, Qt::CaseInsensitive)) {
      out << line.name;
    }
  }
  return out;
}

QByteArray IniFile::toBytes() const {
  QString text;
  // Each line ends with "\n", so carriage returns stripped on parse are not restored, and a file
  // without a final newline gains one.
  for (const Line& line : lines_) text += line.text + u'\n';
  return text.toUtf8();
}

bool IniFile::save(const QString& path, QString* error) const {
  return writeFileAtomically(path, toBytes(), error);
}

bool writeIniKey(const QString& path, const QString& section, const QString& key, const QString& value,
                 QString* error) {
  IniFile ini;
  // A missing file is not an error here: the key is written into a new file holding just its
  // section and key.
  if (IniFile::load(path, ini, error) == IniFile::LoadResult::Unreadable) return false;
  ini.setValue(section, key, value);
  return ini.save(path, error);
}

}  // namespace numira::base
