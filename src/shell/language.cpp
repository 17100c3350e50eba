/*
 * Puts a language file onto the window's controls and reads the other texts the program takes from
 * language files. applyLanguageTo() collects the controls once and runs its passes in a fixed
 * order: captions, then hints (several of which copy the now-translated caption), then borrowed
 * hints, then EXTRAS-keyed lists and properties, then FIELDS-keyed titles, then the caller's
 * hooks, and finally the Valencian overrides, so those always win. exportTemplate() goes the other
 * way and writes the current texts as sections framed by separator lines. The remaining functions
 * map language codes to file names and read notices, status words, SI unit names and converter
 * texts, each with a built-in Spanish fallback.
 */
#include "language.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QWidget>

#include "table/tablemodel.h"

namespace numira::shell {

namespace {

const QString kCaptions = QStringLiteral("CAPTIONS");
const QString kHints = QStringLiteral("HINTS");
const QString kExtras = QStringLiteral("EXTRAS");
const QString kFields = QStringLiteral("FIELDS");
const QString kSeparator = QStringLiteral("==========");

void captionPass(const std::vector<Control>& controls, const base::IniFile& file) {
  for (const Control& c : controls) {
    const QString caption = captionOf(c);
    bool translate = false;
    switch (c.kind) {
      case ControlKind::SpeedButton:
      // Speed buttons and menu items are translated only with tag 0, even when their caption is
      // empty. The kinds below are translated at any tag, but only when they have a caption.
      case ControlKind::MenuItem: translate = c.tag == 0; break;
      case ControlKind::Label:
      case ControlKind::StaticText:
      case ControlKind::GroupBox:
      case ControlKind::CollapsibleGroupBox:
      case ControlKind::TabSheet:
      case ControlKind::RadioButton:
      case ControlKind::ToolButton:
      case ControlKind::DataCheckBox:
      case ControlKind::CheckBox:
      case ControlKind::Action: translate = !caption.isEmpty(); break;
      default: break;
    }
    // The current caption is the default, so a key missing from CAPTIONS leaves the control as it
    // is.
    if (translate) setCaption(c, file.value(kCaptions, c.name, caption));
  }
}

bool isReadOnly(const Control& c) {
  auto* edit = qobject_cast<QLineEdit*>(c.object);
  return edit != nullptr && edit->isReadOnly();
}

void hintPass(const std::vector<Control>& controls, const base::IniFile& file) {
  // These three EXTRAS texts are shared by many controls, so they are read once, before the loop.
  const QString entradato = file.value(kExtras, QStringLiteral("entradato"));
  const QString entradatonum = file.value(kExtras, QStringLiteral("entradatonum"));
  const QString escogelista = file.value(kExtras, QStringLiteral("escogelista"));
  for (const Control& c : controls) {
    const QString caption = captionOf(c);
    switch (c.kind) {
      case ControlKind::SpeedButton:
      case ControlKind::ToolButton:  // picture keys: the hint is all they say
        // Tags 0 and 1 take the translated hint; a tag of 2 or more keeps the control's own hint.
        if (c.tag < 2) setHint(c, file.value(kHints, c.name, hintOf(c)));
        break;
      case ControlKind::MenuItem: setHint(c, caption); break;
      case ControlKind::Label:
        if (!caption.isEmpty() && c.tag == 0) setHint(c, caption);
        break;
      case ControlKind::TextField:
      case ControlKind::NumberField:
      case ControlKind::NumericEdit:  // a text field to numira's rules
        // A read-only field shows a value and names what it shows, so it
        // keeps a hint of its own rather than the one asking for input.
        if (isReadOnly(c)) setHint(c, file.value(kHints, c.name, hintOf(c)));
        else if (c.tag == 0) setHint(c, entradato);
        else if (c.tag == 1) setHint(c, entradatonum);
        break;
      case ControlKind::GroupBox:
      case ControlKind::CollapsibleGroupBox:
        if (!caption.isEmpty()) setHint(c, caption);
        else if (c.kind == ControlKind::CollapsibleGroupBox) setHint(c, file.value(kHints, c.name, hintOf(c)));
        break;
      case ControlKind::RadioButton: setHint(c, file.value(kHints, c.name, caption)); break;
      case ControlKind::Panel:
      case ControlKind::ListBox:
      case ControlKind::Grid: setHint(c, file.value(kHints, c.name, hintOf(c))); break;
      case ControlKind::List: setHint(c, file.value(kHints, c.name, escogelista)); break;
      // Actions take their hint from the CAPTIONS section, not from HINTS.
      case ControlKind::Action: setHint(c, file.value(kCaptions, c.name, hintOf(c))); break;
      // Every splitter shares the single key "split".
      case ControlKind::Splitter: setHint(c, file.value(kHints, QStringLiteral("split"))); break;
      case ControlKind::UpDown: setHint(c, entradatonum); break;
      default: break;
    }
  }
}

// Returns the first control with that name, or nullptr if none has it.
const Control* named(const std::vector<Control>& controls, const QString& name) {
  for (const Control& c : controls) {
    if (c.name == name) return &c;
  }
  return nullptr;
}

// Hints that follow other texts: the exchange fields take their own EXTRAS
// hints (by default what they hold; the description field the caption of
// `Moneda_escala`), and the section buttons of the tool strip the titles of
// the sections they open. A section whose page is not built yet lends the
// title its language file gives it.
void borrowedHints(const std::vector<Control>& controls, const base::IniFile& file) {
  // Each field defaults to its current text. For "moneda", the caption of Moneda_escala replaces
  // that default whenever that control exists.
  for (const char* name : {"simbolo_base", "simbolo", "cambio", "moneda"}) {
    const Control* field = named(controls, QString::fromLatin1(name));
    if (field == nullptr) continue;
    QString fallback;
    if (auto* edit = qobject_cast<QLineEdit*>(field->object)) fallback = edit->text();
    if (field->name == QStringLiteral("moneda")) {
      if (const Control* scale = named(controls, QStringLiteral("Moneda_escala"))) fallback = captionOf(*scale);
    }
    setHint(*field, file.value(kExtras, field->name, fallback));
  }
  struct Section {
    const char* button;
    const char* title;
  };
  static constexpr Section kSections[] = {
      {"bcu", "titulocon"},  {"bunidades", "TituloSMI"}, {"bagenda", "Tabtelef"},
      {"bnotas", "Tabnotas"}, {"bcrono", "titulocrono"},  {"bfechas", "titulofechas"},
  };
  for (const Section& s : kSections) {
    const Control* button = named(controls, QString::fromLatin1(s.button));
    if (button == nullptr) continue;
    const QString title = QString::fromLatin1(s.title);
    const Control* source = named(controls, title);
    const QString caption = source != nullptr ? captionOf(*source) : QString();
    // For example, bcu takes the caption of the control titulocon if it is non-empty; otherwise
    // CAPTIONS/titulocon, defaulting to bcu's current hint.
    setHint(*button, !caption.isEmpty() ? caption : file.value(kCaptions, title, hintOf(*button)));
  }
}

// Texts from EXTRAS that controls ask for by key: a list whose property
// "itemKeys" names a prefix takes item k from prefix + k where the file has
// it (the seasons, the period list); an object whose property "extrasKeys"
// lists keys keeps each text as a property of that name (a page's notices).
void extrasPass(QObject* root, const base::IniFile& file) {
  QList<QObject*> objects = root->findChildren<QObject*>();
  // The root itself is included, so properties set on the window are honoured too.
  objects.prepend(root);
  for (QObject* object : objects) {
    if (auto* list = qobject_cast<QComboBox*>(object)) {
      const QString prefix = list->property("itemKeys").toString();
      if (!prefix.isEmpty()) {
        for (int k = 0; k < list->count(); ++k) {
          const QString key = prefix + QString::number(k);
          // With prefix p, item 2 reads EXTRAS key "p2". Items whose key is missing keep their
          // text.
          if (file.contains(kExtras, key)) list->setItemText(k, file.value(kExtras, key));
        }
      }
    }
    for (const QString& key : object->property("extrasKeys").toStringList()) {
      // Each text becomes a dynamic property named after its key; keys missing from the file leave
      // the property unset.
      if (file.contains(kExtras, key)) object->setProperty(key.toLatin1().constData(), file.value(kExtras, key));
    }
  }
}

// Texts from FIELDS, keyed by the names of table fields: a grid whose
// property "fieldTitles" is set titles each column by its field (default:
// the current title); a list whose property "fieldItems" names one key per
// item takes its items from them and goes back to its first item.
void fieldsPass(QObject* root, const base::IniFile& file) {
  QList<QObject*> objects = root->findChildren<QObject*>();
  objects.prepend(root);
  for (QObject* object : objects) {
    // The grid must have fieldTitles set to true and a TableModel as its model; otherwise its
    // titles are not touched.
    if (auto* grid = qobject_cast<QAbstractItemView*>(object); grid != nullptr && grid->property("fieldTitles").toBool()) {
      if (auto* model = qobject_cast<table::TableModel*>(grid->model())) {
        for (const QString& field : model->columnFields()) {
          model->setTitle(field, file.value(kFields, field, model->title(field)));
        }
      }
    }
    auto* list = qobject_cast<QComboBox*>(object);
    if (list == nullptr) continue;
    const QStringList keys = list->property("fieldItems").toStringList();
    if (keys.isEmpty()) continue;
    // Stops at the shorter of the item count and the key list, so items beyond the last key keep
    // their text.
    for (int k = 0; k < list->count() && k < keys.size(); ++k) {
      list->setItemText(k, file.value(kFields, keys[k], list->itemText(k)));
    }
    // The selection goes back to the first item even when no text changed.
    list->setCurrentIndex(0);
  }
}

}  // namespace

std::vector<Control> controlRegistry(QObject* root) {
  return widgets::collectControls(root, widgets::Unnamed::Skip);
}

QString interfaceLanguageFile(const QString& programFolder, const QString& code) {
  // "vale", in any letter case, reads the Catalan file "cata.lng"; every other code reads
  // "<code>.lng". noticeLanguageFile() does no such mapping.
  const QString file = code.compare(QStringLiteral("vale"), Qt::CaseInsensitive) == 0 ? QStringLiteral("cata") : code;
  return base::languageFile(programFolder, file + QStringLiteral(".lng"));
}

QString noticeLanguageFile(const QString& programFolder, const QString& code) {
  return base::languageFile(programFolder, code + QStringLiteral(".lng"));
}

std::optional<QString> codeOfLanguageFile(const QString& fileName) {
  const QString name = QFileInfo(fileName).fileName();
  if (!name.endsWith(QStringLiteral(".lng"), Qt::CaseSensitive)) return std::nullopt;
  // The code is the first four characters of the file name, e.g. "xyzw.lng" gives "xyzw". The
  // ".lng" suffix must be lower case, so "xyzw.LNG" gives nullopt.
  return name.left(4);
}

void applyLanguageTo(QObject* root, const base::IniFile& file, const QString& code,
                     const std::vector<LanguageHook>& hooks) {
  const std::vector<Control> controls = controlRegistry(root);
  captionPass(controls, file);
  hintPass(controls, file);
  borrowedHints(controls, file);
  extrasPass(root, file);
  fieldsPass(root, file);

  // Hooks run after every pass, so they see the translated captions and hints.
  for (const LanguageHook& hook : hooks) hook(file, code);

  // Valencian names the exit its own way, whatever the Catalan file says.
  if (code.compare(QStringLiteral("vale"), Qt::CaseInsensitive) == 0) {
    for (const Control& c : controls) {
      if (c.name == QStringLiteral("Salir")) setCaption(c, QStringLiteral("Eixida"));
      if (c.name == QStringLiteral("Salirmenu")) setCaption(c, QStringLiteral("Eixir"));
    }
  }
}

base::IniFile Idiomaclick(QObject* root, const QString& programFolder, const QString& code,
                          const std::vector<LanguageHook>& hooks, QString* error) {
  // The file is returned so that the caller can read further texts from it without reading it
  // again.
  const base::IniFile file = readLanguageFile(interfaceLanguageFile(programFolder, code), error);
  applyLanguageTo(root, file, code, hooks);
  return file;
}

QStringList exportTemplate(QObject* window, const QStringList& converterTabs) {
  const std::vector<Control> controls = controlRegistry(window);
  QStringList out;
  // Each section is three lines: the separator, the bracketed name, and the separator again.
  auto header = [&out](const QString& section) { out << kSeparator << u'[' + section + u']' << kSeparator; };

  header(kCaptions);
  for (const Control& c : controls) {
    // Only tag 0 controls with a non-empty caption are exported as captions.
    if (c.tag != 0) continue;
    switch (c.kind) {
      case ControlKind::SpeedButton: case ControlKind::MenuItem: case ControlKind::Label:
      case ControlKind::StaticText: case ControlKind::GroupBox: case ControlKind::TabSheet:
      case ControlKind::RadioButton: case ControlKind::ToolButton: case ControlKind::DataCheckBox:
      case ControlKind::CheckBox: case ControlKind::Action:
        if (!captionOf(c).isEmpty()) out << c.name + u'=' + captionOf(c);
        break;
      default: break;
    }
  }

  header(kHints);
  for (const Control& c : controls) {
    // Tags 0 and 1 are exported, matching the tags for which hintPass() translates speed-button
    // hints.
    if (c.tag >= 2) continue;
    switch (c.kind) {
      case ControlKind::SpeedButton: case ControlKind::GroupBox: case ControlKind::TabSheet:
      case ControlKind::RadioButton: case ControlKind::Panel: case ControlKind::ListBox:
      case ControlKind::List: case ControlKind::Grid: case ControlKind::Action:
        if (!hintOf(c).isEmpty()) out << c.name + u'=' + hintOf(c);
        break;
      default: break;
    }
  }

  header(kExtras);
  // Looks in the registry first, then falls back to the tooltip of any descendant widget with that
  // name, and to an empty string when neither exists.
  auto hintOfNamed = [&controls, window](const QString& name) {
    for (const Control& c : controls) {
      if (c.name == name) return hintOf(c);
    }
    auto* widget = window->findChild<QWidget*>(name);
    return widget ? widget->toolTip() : QString();
  };
  for (const char* field : {"simbolo_base", "simbolo", "cambio", "moneda"}) {
    out << QString::fromLatin1(field) + u'=' + hintOfNamed(QString::fromLatin1(field));
  }
  // These keys are written with tabs around '=' and take the hints of differently named controls:
  // ConvValue for entradatonum and Buscadir for entradatotexto.
  out << QStringLiteral("entradatonum\t=\t") + hintOfNamed(QStringLiteral("ConvValue"));
  out << QStringLiteral("entradatotexto\t=\t") + hintOfNamed(QStringLiteral("Buscadir"));

  header(QStringLiteral("MAGNITUDES"));
  const char* const families[] = {"Area", "Longitud", "Peso", "Presion", "Temperat", "Tiempo", "Volumen",
                                  "Moneda", "Fuerza", "Potencia", "Velocidad", "Aceleración", "Energía-Trab",
                                  "Vel. Angular"};
  // Writes all 14 family keys; a family with no matching converter tab is written with an empty
  // value.
  for (int k = 0; k < 14; ++k) {
    out << QString::fromUtf8(families[k]) + u'=' + (k < converterTabs.size() ? converterTabs[k] : QString());
  }
  // INFOR and FIELDS are written as empty sections.
  header(QStringLiteral("INFOR"));
  header(QStringLiteral("FIELDS"));
  return out;
}

NoticeTexts noticeTexts(QObject* root, const base::IniFile& file) {
  const std::vector<Control> controls = controlRegistry(root);
  NoticeTexts texts;
  const Control* infor2 = named(controls, QStringLiteral("Infor2"));
  // The Infor2 control's hint wins when it is non-empty, then the HINTS entry, then the Spanish
  // default.
  texts.title = infor2 != nullptr && !hintOf(*infor2).isEmpty()
                    ? hintOf(*infor2)
                    : file.value(kHints, QStringLiteral("Infor2"), QString::fromUtf8("Información"));
  const Control* accept = named(controls, QStringLiteral("salirconfig"));
  // When the button exists, its caption is used even if it is empty.
  texts.button = accept != nullptr ? captionOf(*accept)
                                   : file.value(kCaptions, QStringLiteral("salirconfig"), QStringLiteral("&Aceptar"));
  const Control* search = named(controls, QStringLiteral("Buscadir"));
  texts.valueCaption = search != nullptr && !hintOf(*search).isEmpty()
                           ? hintOf(*search)
                           : file.value(kHints, QStringLiteral("Buscadir"), QStringLiteral("Introduzca valor"));
  return texts;
}

ModelTexts modelTexts(const base::IniFile& file) {
  // The status words keep the blank that follows them in the status line.
  auto word = [&file](const char* key, const QString& fallback) {
    const QString text = file.value(kExtras, QString::fromLatin1(key));
    // A file value "Mode" becomes "Mode ". A missing or empty value gives the fallback, which
    // already ends in a blank.
    return text.isEmpty() ? fallback : text + u' ';
  };
  ModelTexts texts;
  texts.modo = word("modo", QStringLiteral("Modo "));
  texts.modoCalc = word("modocalc", QStringLiteral("Modo Calc. "));
  // Unlike the two status words, this text gets no trailing blank.
  texts.completo = file.value(kExtras, QStringLiteral("Decimales0"), QStringLiteral("Complet."));
  return texts;
}

SiWords siWords(const base::IniFile& file) {
  const QString section = QStringLiteral("MAGNITUDES");
  SiWords w;
  // Each default is the value SiWords starts with, so missing keys keep it.
  w.m = file.value(section, QStringLiteral("metro"), w.m);
  w.g = file.value(section, QStringLiteral("gramo"), w.g);
  w.l = file.value(section, QStringLiteral("litro"), w.l);
  w.c = file.value(section, QStringLiteral("cuadrado"), w.c);
  w.k = file.value(section, QStringLiteral("cubico"), w.k);
  return w;
}

std::array<QStringList, 5> siMultipleLists(const SiWords& w) {
  const QString& m = w.m;
  const QString& g = w.g;
  const QString& l = w.l;
  const QString& c = w.c;
  const QString& k = w.k;
  // The lists hold, in order: multiples of the metre, square metres, cubic metres, grams and
  // litres.
  std::array<QStringList, 5> lists;
  lists[0] = {"giga-" + m, "mega-" + m, "miria-" + m, "kilo-" + m, "hecto-" + m, "deca-" + m, m, "deci-" + m,
              "centi-" + m, "mili-" + m, "micro-" + m + " = micra o micron", "nano-" + m, "angstromio"};
  lists[1] = {"kilo-" + m + " " + c, "hecto-" + m + " " + c + " = hectarea ", "deca-" + m + " " + c + " = area ",
              m + " " + c + " = centiarea", "deci-" + m + " " + c, "centi-" + m + " " + c, "mili-" + m + " " + c};
  lists[2] = {"kilo-" + m + " " + k, "hecto-" + m + " " + k, "deca-" + m + " " + k, m + " " + k,
              "deci-" + m + " " + k + " = " + l, "centi-" + m + " " + k + " = mili" + l, "mili-" + m + " " + k};
  lists[3] = {"tonelada metr.", "quintal metr.", "miria-" + g, "kilo-" + g, "hecto-" + g, "deca-" + g, g,
              "deci-" + g, "centi-" + g, "mili-" + g, "micro-" + g};
  // Uses lists[2][3], the plain cubic-metre entry, so lists[2] has to be filled before this line.
  lists[4] = {"kilo-" + l + " = " + lists[2][3], "hecto-" + l, "deca-" + l, l + " = deci" + m + " " + k,
              "deci-" + l, "centi-" + l, "mili-" + l + " = centi" + m + " " + k, "micro-" + l};
  return lists;
}

convert::UniversalConverter::Texts magnitudeTexts(const base::IniFile& file) {
  convert::UniversalConverter::Texts texts = convert::UniversalConverter::defaultTexts();
  const QString section = QStringLiteral("MAGNITUDES");
  // The current text is the default, so any key missing from the file keeps the text from
  // defaultTexts().
  const auto read = [&file](const QString& in, const std::string& key, std::string& text) {
    text = file.value(in, QString::fromStdString(key), QString::fromStdString(text)).toStdString();
  };
  const std::vector<std::string>& captionKeys = convert::UniversalConverter::captionKeys();
  const std::vector<std::string>& descriptionKeys = convert::UniversalConverter::descriptionKeys();
  // Only the shorter of captions and captionKeys bounds k. descriptions and descriptionKeys are
  // indexed by the same k, so they must be at least that long.
  for (std::size_t k = 0; k < texts.captions.size() && k < captionKeys.size(); ++k) {
    read(section, captionKeys[k], texts.captions[k]);
    read(section, descriptionKeys[k], texts.descriptions[k]);
  }
  read(kCaptions, "Staticvalor", texts.valor);
  return texts;
}

QString inforText(const QString& programFolder, const QString& code, const QString& caller) {
  struct Key {
    const char* caller;
    const char* key;
  };
  static constexpr Key kKeys[] = {
      {"Infor1", "Infor1"},   {"Infor2", "Infor2"},       {"Infor3", "Infor3"},   {"Infor4", "Infor4"},
      {"Infor5", "Infor5"},   {"infor10", "Infor10"},     {"infor11", "Infor11"}, {"infor12", "Infor12"},
      {"inforcon", "Infor13"}, {"cambiomoneda", "Infor14"}, {"opediv", "Infor15"}, {"button840", "Infor16"},
      {"Inicio", "Infor18"},  {"informem", "Infor20"},    {"Copialenguaje", "Infor21"},
  };
  // "inforcte" returns a fixed Spanish text without reading any file.
  if (caller == QStringLiteral("inforcte")) {
    return QStringLiteral("Puede modificar o crear nuevas constantes desde el módulo de física");
  }
  QString key = QStringLiteral("Infor1");
  // An unknown caller keeps the key Infor1.
  for (const Key& k : kKeys) {
    if (caller == QLatin1String(k.caller)) key = QString::fromLatin1(k.key);
  }
  const QString fallback = key == QStringLiteral("Infor18")
                               ? QStringLiteral("Pare el crono para utilizar la alarma-temporizada")
                               : QStringLiteral("No se encuentra módulo de ayuda de idioma - Language module not found");
  // The notice file is read again on every call.
  return readLanguageFile(noticeLanguageFile(programFolder, code)).value(QStringLiteral("Infor"), key, fallback);
}

QString informodulos(const QString& programFolder, const QString& code, int launcher) {
  const base::IniFile file = readLanguageFile(base::moduleLanguageFile(programFolder, code));
  QStringList keys;
  QString section;
  // Both ends are inclusive: stem "geometria" with 1 to 7 gives seven keys, geometria1 to
  // geometria7.
  auto range = [&keys](const QString& stem, int from, int to) {
    for (int k = from; k <= to; ++k) keys << stem + QString::number(k);
  };
  // Launchers 1, 2 and 3 pick their own sections; any other value reads the statistics section.
  switch (launcher) {
    case 1: section = QStringLiteral("GEOMETRIA"); range(QStringLiteral("geometria"), 1, 7); break;
    case 2: section = QStringLiteral("POLINOMIOS"); range(QStringLiteral("Polinomios"), 0, 6); break;
    case 3:
      section = QStringLiteral("FISICA");
      range(QStringLiteral("fisica"), 1, 6);
      range(QStringLiteral("quimica"), 1, 5);
      break;
    default: section = QStringLiteral("ESTADISTICA"); range(QStringLiteral("estadistica"), 1, 6); break;
  }
  QString text;
  // The text so far is trimmed before each '\r' is added. With values "A" and "B", the first step
  // gives "\rA" and the second "A\rB". An empty value only leaves a trailing '\r', which the next
  // trim drops.
  for (const QString& key : keys) text = text.trimmed() + u'\r' + file.value(section, key);
  return text.trimmed();
}

}  // namespace numira::shell
