/*
 * Runs four converter and organizer pages from the command line. si and imperial share scan, which
 * accepts --notation for both and --decimals only when it is given somewhere to store the value.
 * si drives one SiRow through unit selection and setValue, while imperial checks a whole plan of
 * field edits and button presses before it replays them on an ImperialConverter. paper and sizes
 * take no options; each opens a table of DataModule1 over the given folder and prints rows through
 * plainValue. Usage problems go to err with status 2, and failed lookups or values go to out as
 * error lines with status 1.
 */
#include "unitpagescommand.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <ostream>

#include <QVariant>

#include "base/numberform.h"
#include "cli/options.h"
#include "convert/imperial.h"
#include "convert/registry.h"
#include "convert/simultiples.h"
#include "organizer/organizertables.h"

namespace numira::cli {

const char* const kUnitPagesUsage =
    "  si [--notation E|A] ROW VALUE [UNIT]\n"
    "      The SI multiples converter: VALUE of UNIT in every unit of ROW, one\n"
    "      unitkey<TAB>number line each. ROW is 1-6 or longitud, superficie,\n"
    "      volumen, peso, capacidad, bytes; UNIT a unit key (the unit's name\n"
    "      folded as for convert: kilometro, mega_bytes), by default the row's\n"
    "      default unit. The number is the results list's: written with the\n"
    "      calculator's mask (#,##0.############) from 1000 up, in the plain\n"
    "      form below. An empty VALUE prints nothing.\n"
    "  imperial [--notation E|A] [--decimals 0|2|4|6|8] STEP ...\n"
    "      The imperial page, every field starting at 0: each STEP is\n"
    "      FIELD=TEXT (type TEXT into the field) or a button: bcenti, bpulga,\n"
    "      bkilom, bmilla, bmetro, bpie, bnudo, byarda, bpyp, bkilo, blibra,\n"
    "      barroba, bonza, celsb, farhb. Prints the sixteen fields as\n"
    "      name<TAB>text (centi pulga kilom milla metro pie nudo yarda jpie\n"
    "      jpulga kilo onza arroba libra cels farh), then notice<TAB>text for\n"
    "      each notice shown.\n"
    "  paper MEDIDA\n"
    "      The row of the paper table whose MEDIDA is given (any case): norma,\n"
    "      medida, anchocm, altocm, milim1, milim2, superficie, pulga1, pulga2\n"
    "      as name<TAB>value.\n"
    "  sizes hombre|mujer|nino|bebe|none zapatos|textil\n"
    "      The sizes table as the imperial page filters it: filter<TAB>the\n"
    "      filter, columns<TAB>euro<TAB>usa<TAB>uk<TAB>cm, then one\n"
    "      row<TAB>EURO<TAB>USA<TAB>UK<TAB>CM line per matching row.\n";

namespace {

int usage(std::ostream& err, const std::string& problem) {
  err << "numira-cli: " << problem << "\n"
      << "usage:\n"
      << kUnitPagesUsage;
  return 2;
}

// Each byte goes through unsigned char so that bytes above 0x7F reach std::tolower in range.
std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Options a command takes: --notation always, --decimals for imperial.
std::string scan(const std::vector<std::string>& args, base::Notation& notation, std::string* decimals,
                 std::vector<std::string>& operands) {
  // When decimals is null, as for si, --decimals counts as unknown and is refused.
  const auto use = [decimals](const std::string& name) {
    return name == "--notation" || (decimals && name == "--decimals") ? OptionUse::Value : OptionUse::Unknown;
  };
  // Any name other than --notation is handled as --decimals; use lets that name through only when
  // decimals is non-null.
  const auto take = [&](const std::string& name, const std::string& value) -> std::string {
    if (name == "--notation") return takeNotation(value, notation);
    const auto& items = convert::ImperialConverter::decimalsItems();
    // The value must equal one of the converter's decimals items as text, so "4" passes and "04"
    // does not.
    if (std::find(items.begin(), items.end(), value) == items.end()) return "decimals must be 0, 2, 4, 6 or 8";
    *decimals = value;
    return {};
  };
  // One word, the command name, is skipped before options and operands.
  return scanOptions(args, 1, use, take, operands);
}

// A field's value as plain text: numbers in the plain form, texts as stored.
std::string plainValue(const QVariant& value) {
  // A null value prints as nothing after the tab.
  if (value.isNull()) return {};
  switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    // Numbers always use the American plain form; paper and sizes take no notation option.
    case QMetaType::ULongLong: return base::plainForm(value.toDouble(), base::Notation::american());
    default: return value.toString().toStdString();
  }
}

}  // namespace

int siCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  base::Notation notation = base::Notation::american();
  std::vector<std::string> operands;
  if (std::string problem = scan(args, notation, nullptr, operands); !problem.empty()) return usage(err, problem);
  if (operands.size() < 2 || operands.size() > 3) return usage(err, "si takes ROW VALUE [UNIT]");
  // siRowNamed takes the row by number or by name. An unknown row is a value error with status 1,
  // not a usage error.
  const std::optional<convert::SiRowKind> kind = convert::siRowNamed(operands[0]);
  if (!kind) {
    out << "error: no row " << operands[0] << "\n";
    return 1;
  }
  convert::SiRow row(*kind, notation);
  const std::vector<std::string>& names = row.names();
  if (operands.size() == 3) {
    int position = -1;
    // Every unit name is folded with unitKey and compared with the lowered operand. The loop does
    // not stop at a match, so when two keys are equal the later unit wins. Without UNIT the row
    // keeps its default selection.
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (convert::unitKey(names[i]) == lower(operands[2])) position = static_cast<int>(i);
    }
    if (position < 0) {
      out << "error: no unit " << operands[2] << " in row " << operands[0] << "\n";
      return 1;
    }
    // The unit is selected before the value is set, so VALUE is read in that unit.
    row.selectPosition(position);
  }
  // setValue returns a notice when it refuses the value and nothing when it accepts it.
  if (std::optional<std::string> notice = row.setValue(operands[1])) {
    out << "error: " << *notice << "\n";
    return 1;
  }
  // Each line pairs the unit key at position i with the i-th result number.
  for (std::size_t i = 0; i < row.resultNumbers().size(); ++i) {
    out << convert::unitKey(names[i]) << "\t" << row.resultNumbers()[i] << "\n";
  }
  return 0;
}

int imperialCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  base::Notation notation = base::Notation::american();
  // "4" is the decimals item used when --decimals is not given.
  std::string decimals = "4";
  std::vector<std::string> steps;
  if (std::string problem = scan(args, notation, &decimals, steps); !problem.empty()) return usage(err, problem);
  if (steps.empty()) return usage(err, "imperial needs at least one STEP");

  // Every step is checked before the page runs any of them.
  struct Step {
    // A set field marks a FIELD=TEXT step; otherwise button holds the button to press.
    std::optional<convert::ImperialField> field;
    std::string text;
    // The button is value-initialised so that a field step also carries a defined button, which it
    // never uses.
    convert::ImperialButton button{};
  };
  std::vector<Step> plan;
  for (const std::string& word : steps) {
    // Only the first '=' splits the step, so the text may itself contain '=' or be empty.
    const std::size_t equals = word.find('=');
    if (equals != std::string::npos) {
      const auto field = convert::imperialFieldNamed(word.substr(0, equals));
      // An unknown name fails the whole command before the page runs any step, so nothing is
      // printed for a bad plan.
      if (!field) return usage(err, "unknown field " + word.substr(0, equals));
      plan.push_back({field, word.substr(equals + 1)});
    } else {
      const auto button = convert::imperialButtonNamed(word);
      if (!button) return usage(err, "unknown button " + word);
      plan.push_back({std::nullopt, {}, *button});
    }
  }

  // The page starts with every field at 0 and takes the decimals before the first step.
  convert::ImperialConverter page(notation);
  page.setDecimals(decimals);
  std::vector<std::string> notices;
  for (const Step& step : plan) {
    if (step.field) {
      // Typed text produces no notice; only a button press can.
      page.setText(*step.field, step.text);
    } else if (std::optional<std::string> notice = page.press(step.button)) {
      notices.push_back(*notice);
    }
  }
  // Every field is printed by index in enum order, whatever steps ran, and the notices follow in
  // the order the presses produced them.
  for (int i = 0; i < convert::kImperialFieldCount; ++i) {
    const auto field = static_cast<convert::ImperialField>(i);
    out << lower(convert::imperialFieldName(field)) << "\t" << page.text(field) << "\n";
  }
  for (const std::string& notice : notices) out << "notice\t" << notice << "\n";
  return 0;
}

int paperCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, const QString& folder) {
  // Every word after paper is an operand; no options are parsed, so --notation would count as
  // MEDIDA.
  std::vector<std::string> operands(args.begin() + 1, args.end());
  if (operands.size() != 1) return usage(err, "paper takes MEDIDA");
  // The data module is built over folder, and only its papel table is opened.
  organizer::DataModule1 data(folder);
  table::Table& paper = data.papel;
  QString error;
  if (!paper.open(&error)) {
    out << "error: " << error.toStdString() << "\n";
    return 1;
  }
  const QString wanted = QString::fromStdString(operands[0]);
  // Rows are walked in table order, and the first whose MEDIDA matches without regard to case is
  // printed; later rows are not checked.
  for (paper.first(); !paper.eof(); paper.next()) {
    if (paper.value(QStringLiteral("MEDIDA")).toString().compare(wanted, Qt::CaseInsensitive) != 0) continue;
    // The grid's columns, in its order.
    for (const char* name : {"NORMA", "MEDIDA", "anchocm", "altocm", "MILIM1", "MILIM2", "superficie", "PULGA1",
                             "PULGA2"}) {
      // Each column is looked up by its table name as written and printed in lower case.
      out << lower(name) << "\t" << plainValue(paper.value(QString::fromLatin1(name))) << "\n";
    }
    return 0;
  }
  // This point is reached only when no row matched.
  out << "error: no paper size " << operands[0] << "\n";
  return 1;
}

int sizesCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, const QString& folder) {
  std::vector<std::string> operands(args.begin() + 1, args.end());
  if (operands.size() != 2) return usage(err, "sizes takes SEX KIND");
  // The words are the table's own, whatever the list's items say.
  const std::string sex = lower(operands[0]);
  const std::string kind = lower(operands[1]);
  // Only these five words are accepted, after lowering, so HOMBRE works as well as hombre.
  if (sex != "hombre" && sex != "mujer" && sex != "nino" && sex != "bebe" && sex != "none") {
    return usage(err, "sex must be hombre, mujer, nino, bebe or none");
  }
  if (kind != "zapatos" && kind != "textil") return usage(err, "kind must be zapatos or textil");
  // none puts an empty text into SEXO: "none textil" filters on SEXO='' AND TIPO='TEXTIL', and
  // "hombre zapatos" on SEXO='HOMBRE' AND TIPO='ZAPATOS'. Both words are checked against fixed
  // lists first, so no other text reaches the filter.
  const QString filter = QStringLiteral("SEXO='%1' AND TIPO='%2'")
                             .arg(sex == "none" ? QString() : QString::fromStdString(sex).toUpper(),
                                  QString::fromStdString(kind).toUpper());
  organizer::DataModule1 data(folder);
  table::Table& sizes = data.TableTallas;
  QString error;
  // The filter is set only after the table opens, and error holds the message of whichever step
  // failed.
  if (!sizes.open(&error) || !sizes.setFilter(filter, &error)) {
    out << "error: " << error.toStdString() << "\n";
    return 1;
  }
  // The filter and header lines are printed even when no row matches, so an empty result is those
  // two lines alone.
  out << "filter\t" << filter.toStdString() << "\n";
  out << "columns\teuro\tusa\tuk\tcm\n";
  for (sizes.first(); !sizes.eof(); sizes.next()) {
    out << "row";
    // Each row is one line of four tab-separated values in plain form.
    for (const char* name : {"EURO", "USA", "UK", "CM"}) out << "\t" << plainValue(sizes.value(QString::fromLatin1(name)));
    out << "\n";
  }
  return 0;
}

}  // namespace numira::cli
