/*
 * Area, perimeter, volume and surface calculations for plane figures and solids. Two static tables
 * of Figure describe each row's fields. kFormulas, matched to a Figure by name, holds the row's
 * forward formulas and its reverse formula. figureOutcome uses them either way: forward from the
 * dimensions, or reverse, solving one dimension from a typed area or volume and then recomputing
 * the other results. All arithmetic runs in long double, and any non-finite write turns the
 * outcome into an error text. polygonWrites derives the angles, diagonals, triangles and name of a
 * regular polygon from its side count.
 */
#include "geom/figures.h"

#include <cmath>
#include <cstring>

namespace numira::geom {

namespace {

using L = long double;

// The π multiples are computed once in long double so each formula multiplies by a constant.
constexpr L kPi4 = kPi / 4;
constexpr L kPi3 = kPi / 3;
constexpr L k2Pi = 2 * kPi;
constexpr L k4Pi3 = 4 * kPi / 3;
constexpr L k4Pi = 4 * kPi;
constexpr L kThird = 1.0L / 3;
constexpr L k2Pi2 = 2 * kPi * kPi;
constexpr L k4Pi2 = 4 * kPi * kPi;

// What a reverse button gets for its dimension: a value, the field's own
// value (the zero divisor its guard names), or no solution at all.
struct Reverse {
  // Value writes the solved dimension into its field. Keep leaves the field as it is, and the
  // forward pass reuses it. NoSolution ends the handler with the error text carried in key and
  // builtIn.
  enum class Kind { Value, Keep, NoSolution } kind;
  L value = 0;
  const char* key = nullptr;      // the fault's text key
  const char* builtIn = nullptr;  // and its Spanish text
};

// Helpers that build each kind of Reverse. Only NoSolution fills in the key and the built-in text.
Reverse value(L v) { return {Reverse::Kind::Value, v}; }
Reverse keep() { return {Reverse::Kind::Keep}; }
Reverse negativeRoot() {
  return {Reverse::Kind::NoSolution, 0, "fig_raiznegativa", "Operación no válida: raíz de un número negativo"};
}
Reverse zeroDivisor() {
  return {Reverse::Kind::NoSolution, 0, "fig_divcero", "Operación no válida: división por cero"};
}
// A square root that has no real value for a negative radicand.
Reverse root(L radicand) { return radicand < 0 ? negativeRoot() : value(std::sqrt(radicand)); }
// The exponent 1/3 has no real value for a negative base either.
Reverse cubeRoot(L base) { return base < 0 ? negativeRoot() : value(std::pow(base, kThird)); }

// The formulas of one row: `forward` fills the area or volume and the
// others from the dimensions; `reverse` the named dimension from the typed
// area or volume and the other dimensions.
struct Formulas {
  // The name must equal a Figure's name; formulasOf matches the two by string comparison.
  const char* name;
  // Writes out[0..2]. The caller reads out[0] and only as many further entries as the figure has
  // `others`.
  void (*forward)(const L* d, L* out);  // out[0] the area/volume, then the others
  // `d` holds the dimensions in the order of the figure's fields, and the result must be the
  // dimension at the figure's reverse index. A zero divisor is handled per row: it writes 0
  // (value(0)), leaves the field (keep), or fails (zeroDivisor).
  Reverse (*reverse)(const L* d, L typed);
};

L sq(L x) { return x * x; }

const Formulas kFormulas[] = {
    // Plane figures.
    {"cuadrado", [](const L* d, L* o) { o[0] = d[0] * d[0]; o[1] = 4 * d[0]; },
     [](const L*, L s) { return root(s); }},
    {"rectangulo", [](const L* d, L* o) { o[0] = d[0] * d[1]; o[1] = 2 * d[0] + 2 * d[1]; },
     [](const L* d, L s) { return d[0] == 0 ? value(0) : value(s / d[0]); }},
    {"triangulo",
     [](const L* d, L* o) {
       // Isosceles triangle with base d[0] and height d[1]. Each equal side is √(h² + (b/2)²).
       // Example: b = 6 and h = 4 give area 12 and perimeter 2·5 + 6 = 16.
       o[0] = d[0] * d[1] / 2;
       o[1] = 2 * std::sqrt(sq(d[1]) + sq(d[0] / 2)) + d[0];
     },
     [](const L* d, L s) { return d[0] == 0 ? value(0) : value(2 * s / d[0]); }},
    {"rombo", [](const L* d, L* o) { o[0] = d[1] * d[0] / 2; o[1] = 4 * std::sqrt(sq(d[0] / 2) + sq(d[1] / 2)); },
     [](const L* d, L s) { return d[1] == 0 ? value(0) : value(2 * s / d[1]); }},
    {"sector", [](const L* d, L* o) { o[0] = kPi * sq(d[0]) * d[1] / 360; o[1] = kPi * d[0] * d[1] / 180; },
     [](const L* d, L s) { return d[1] == 0 ? value(0) : root(s / (kPi * d[1] / 360)); }},
    {"corona", [](const L* d, L* o) { o[0] = (sq(d[0]) - sq(d[1])) * kPi4; o[1] = kPi * (d[0] + d[1]); },
     [](const L* d, L s) { return root(4 * s / kPi + sq(d[1])); }},
    {"elipse", [](const L* d, L* o) { o[0] = kPi * d[0] * d[1]; o[1] = k2Pi * std::sqrt((sq(d[0]) + sq(d[1])) / 2); },
     [](const L* d, L s) { return d[1] == 0 ? value(0) : value(s / (kPi * d[1])); }},
    {"trapezoide",
     [](const L* d, L* o) {
       // Trapezoid with equal legs: each leg spans half the difference of the bases over the
       // height. Example: bases 2 and 8 with height 4 give legs of 5, perimeter 20 and area 20.
       o[0] = (d[0] + d[1]) * d[2] / 2;
       o[1] = 2 * std::sqrt(sq((d[1] - d[0]) / 2) + sq(d[2])) + d[0] + d[1];
     },
     [](const L* d, L s) { return d[0] + d[1] == 0 ? keep() : value(2 * s / (d[0] + d[1])); }},
    {"poligono", [](const L* d, L* o) { o[0] = d[2] * d[1] * d[0] / 2; o[1] = d[2] * d[0]; },
     [](const L* d, L s) { return d[1] * d[2] == 0 ? keep() : value(2 * s / (d[1] * d[2])); }},
    // Solids.
    {"cubo", [](const L* d, L* o) { o[0] = d[0] * d[0] * d[0]; o[1] = 4 * sq(d[0]); o[2] = 6 * sq(d[0]); },
     [](const L*, L v) { return cubeRoot(v); }},
    {"prismarect",
     [](const L* d, L* o) {
       // Box a × b × c with c as the height. The lateral surface is the four c-high faces, and the
       // total adds the two a × b faces. Example: 1, 2 and 3 give volume 6, lateral 18 and total
       // 22.
       o[0] = d[0] * d[1] * d[2];
       o[1] = 2 * (d[0] * d[2] + d[1] * d[2]);
       o[2] = 2 * (d[0] * d[1] + d[0] * d[2] + d[1] * d[2]);
     },
     [](const L* d, L v) { return d[1] * d[2] == 0 ? keep() : value(v / (d[1] * d[2])); }},
    {"prismatriang",
     [](const L* d, L* o) {
       // The prism's triangle has base d[1] and height d[0], and the prism has length d[2]. The
       // lateral sum covers the two slanted faces plus the b × c face. The total adds the two
       // triangles, whose combined area is b·a.
       o[0] = d[2] * d[1] * d[0] / 2;
       o[1] = 2 * d[2] * std::sqrt(sq(d[1] / 2) + sq(d[0])) + d[1] * d[2];
       o[2] = o[1] + d[1] * d[0];
     },
     [](const L* d, L v) { return d[1] * d[2] == 0 ? value(0) : value(2 * v / (d[1] * d[2])); }},
    {"cilindro",
     [](const L* d, L* o) {
       o[0] = kPi * sq(d[0]) * d[1];
       o[1] = k2Pi * d[0] * d[1];
       o[2] = k2Pi * d[0] * (d[0] + d[1]);
     },
     [](const L* d, L v) { return d[0] == 0 ? value(0) : value(v / (kPi * sq(d[0]))); }},
    {"cono",
     [](const L* d, L* o) {
       // g is the slant height √(h² + r²), used for the lateral surface πrg.
       const L g = std::sqrt(sq(d[1]) + sq(d[0]));
       o[0] = kPi * sq(d[0]) * d[1] / 3;
       o[1] = kPi * d[0] * g;
       o[2] = kPi * d[0] * (g + d[0]);
     },
     [](const L* d, L v) { return d[0] == 0 ? keep() : value(3 * v / (kPi * sq(d[0]))); }},
    {"piramide",
     [](const L* d, L* o) {
       // Rectangular base a × b with height c. Each pair of opposite faces has its own slant
       // height, from half of the other base side and the height.
       o[0] = d[0] * d[1] * d[2] / 3;
       o[1] = d[0] * std::sqrt(sq(d[1] / 2) + sq(d[2])) + d[1] * std::sqrt(sq(d[0] / 2) + sq(d[2]));
       o[2] = o[1] + d[0] * d[1];
     },
     [](const L* d, L v) { return d[1] * d[2] == 0 ? value(0) : value(3 * v / (d[1] * d[2])); }},
    {"esfera", [](const L* d, L* o) { o[0] = k4Pi3 * d[0] * d[0] * d[0]; o[1] = k4Pi * sq(d[0]); },
     [](const L*, L v) { return cubeRoot(3 * v / k4Pi); }},
    {"casquete", [](const L* d, L* o) { o[0] = kPi3 * sq(d[1]) * (3 * d[0] - d[1]); o[1] = k2Pi * d[0] * d[1]; },
     [](const L* d, L v) { return d[1] == 0 ? zeroDivisor() : value(d[1] / 3 + v / (kPi * sq(d[1]))); }},
    {"troncocono",
     [](const L* d, L* o) {
       // g is the frustum's slant height, from the height and the difference of the radii. The
       // reverse formula solves the height from V = πh(r1² + r2² + r1·r2)/3.
       const L g = std::sqrt(sq(d[2]) + sq(d[1] - d[0]));
       o[0] = kPi * d[2] / 3 * (sq(d[0]) + sq(d[1]) + d[0] * d[1]);
       o[1] = kPi * (d[0] + d[1]) * g;
       o[2] = kPi * (sq(d[0]) + sq(d[1]) + (d[0] + d[1]) * g);
     },
     [](const L* d, L v) {
       // 3 here is the frustum's height. The same sum appears in the forward volume.
       const L base = sq(d[0]) + sq(d[1]) + d[0] * d[1];  // zero only when both radii are
       return base == 0 ? zeroDivisor() : value(3 * v / (kPi * base));
     }},
    {"cunaesferica", [](const L* d, L* o) { o[0] = k4Pi * d[0] * d[0] * d[0] * d[1] / 1080; o[1] = k4Pi * sq(d[0]) * d[1] / 360; },
     [](const L* d, L v) { return d[1] == 0 ? keep() : cubeRoot(1080 * v / (k4Pi * d[1])); }},
    {"toroide", [](const L* d, L* o) { o[0] = k2Pi2 * sq(d[0]) * d[1]; o[1] = k4Pi2 * d[0] * d[1]; },
     [](const L* d, L v) { return d[1] == 0 ? keep() : root(v / (k2Pi2 * d[1])); }},
};

// A linear search over kFormulas by name.
const Formulas& formulasOf(const Figure& figure) {
  for (const Formulas& f : kFormulas)
    if (std::strcmp(f.name, figure.name) == 0) return f;
  return kFormulas[0];  // every figure of the tables has its formulas
}

// The outcome keeps no writes, only the error text, so a failed figure changes no field.
Outcome failed(const TextLookup& texts, const char* key, const char* builtIn) {
  Outcome outcome;
  outcome.error = lookupText(texts, key, builtIn);
  return outcome;
}

}  // namespace

// Built once on first use. The pointers findFigure returns into this table stay valid for the rest
// of the program.
const std::vector<Figure>& planeFigures() {
  static const std::vector<Figure> figures = {
      {"cuadrado", "Cuadrado", 1, false, {"ca"}, {"Lado a:"}, {20}, "cc", "acc", "a  <-", "Calcular a", 0, "s0",
       {"p0"}, {"Perímetro:"}, {41}},
      {"rectangulo", "Rectángulo", 2, false, {"ra", "rb"}, {"Base b:", "Altura a:"}, {21, 22}, "cr", "acr", "a  <-",
       "Calcular a", 1, "s1", {"p1"}, {"Perímetro:"}, {41}},
      {"triangulo", "Triángulo (Isósceles)", 3, false, {"t1", "t2"}, {"Base b:", "Altura a:"}, {21, 22}, "ct",
       "SpeedButton1", "a <-", "Calcular a", 1, "s4", {"p4"}, {"Perímetro:"}, {41}},
      {"rombo", "Rombo", 5, false, {"ro1", "ro2"}, {"Diag. d:", "Diag. D:"}, {23, 24}, "cro", "SpeedButton2", "d <-",
       "Calcular d", 0, "s5", {"p5"}, {"Perímetro:"}, {41}},
      {"sector", "Sector / Círculo", 6, false, {"ecr", "cn"}, {"Radio r:", "Ángulo n:"}, {25, 26}, "ccr",
       "SpeedButton3", "r <-", "Calcular radio r", 0, "s2", {"p2"}, {"Perí./arco:"}, {42}},
      {"corona", "Corona / Círculo", 7, false, {"ecd", "ecdg"}, {"Diám. D:", "Diám. d:"}, {27, 28}, "ccd",
       "SpeedButton6", "D <-", "Calcular D", 0, "s3", {"p3"}, {"Perímetro:"}, {41}},
      {"elipse", "Elipse", 8, false, {"e1", "e2"}, {"Radio r1:", "Radio r2:"}, {29, 30}, "ce", "SpeedButton9",
       "r1 <-", "Calcular r1", 0, "s6", {"p6"}, {"Perímetro:"}, {41}},
      {"trapezoide", "Trapezoide", 9, false, {"tra1", "tra2", "tra3"}, {"Base b1:", "Base b2:", "Altura a:"},
       {31, 32, 22}, "ctr", "SpeedButton12", "a <-", "Calcular a", 2, "s7", {"p7"}, {"Perímetro:"}, {41}},
      {"poligono", "Polígono regular (n lados)", 10, false, {"pol1", "pol2", "pol3"},
       {"Lado L:", "Apotema r:", "Nº lados n:"}, {33, 34, 35}, "cp", "SpeedButton14", "L <-", "Calcular lado L", 0,
       "s8", {"p8"}, {"Perímetro:"}, {41}},
  };
  return figures;
}

const std::vector<Figure>& solidFigures() {
  static const std::vector<Figure> figures = {
      {"cubo", "Cubo:", 50, true, {"Cu1"}, {"a:"}, {61}, "Calcubo", "SpeedButton16", "a  <-", "", 0, "v0",
       {"al0", "a0"}, {"Sup. Lat.:", "Sup. Tot.:"}, {71, 72}},
      {"prismarect", "Prisma rect.:", 51, true, {"Pri1", "Pri2", "Pri3"}, {"a:", "b:", "c:"}, {61, 62, 63},
       "calprirect", "SpeedButton15", "a <-", "", 0, "v1", {"al1", "a1"}, {"Sup. Lat.:", "Sup. Tot.:"}, {71, 72}},
      {"prismatriang", "Prisma triang.:", 52, true, {"prit1", "prit2", "prit3"}, {"a:", "b:", "c:"}, {61, 62, 63},
       "calprit", "SpeedButton17", "a <-", "", 0, "v3", {"al3", "a3"}, {"Sup. Lat.:", "Sup. Tot.:"}, {71, 72}},
      {"cilindro", "Cilindro:", 53, true, {"cil1", "cil2"}, {"r:", "a:"}, {64, 61}, "calcil", "SpeedButton18",
       "a <-", "", 1, "v2", {"al2", "a2"}, {"Sup. Lat.:", "Sup. Tot.:"}, {71, 72}},
      {"cono", "Cono:", 54, true, {"co_r", "co_a"}, {"r:", "a:"}, {64, 61}, "calcono", "SpeedButton19", "a <-", "", 1,
       "v4", {"al4", "a4"}, {"Sup. Lat.:", "Sup. Tot.:"}, {71, 72}},
      {"piramide", "Pirámide rect:", 55, true, {"pia", "pib", "pic"}, {"a:", "b:", "c:"}, {61, 62, 63}, "calpi",
       "SpeedButton20", "a <-", "", 0, "v5", {"al5", "a5"}, {"Sup. Lat.:", "Sup. Tot.:"}, {71, 72}},
      {"esfera", "Esfera:", 56, true, {"esr"}, {"r:"}, {64}, "cales", "SpeedButton21", "r <-", "", 0, "v6", {"a6"},
       {"Sup. Tot.:"}, {72}},
      {"casquete", "Casquete esférico:", 57, true, {"ca1", "ca2"}, {"r:", "h:"}, {64, 65}, "calcas", "SpeedButton22",
       "r <-", "", 0, "v7", {"a7"}, {"Sup. Tot.:"}, {72}},
      {"troncocono", "Tronco de cono:", 58, true, {"r1co", "r2co", "hco"}, {"r1:", "r2:", "h:"}, {66, 67, 65},
       "Caltron", "SpeedButton23", "h <-", "", 2, "vco", {"slco", "sco"}, {"Sup. Lat.:", "Sup. Tot.:"}, {71, 72}},
      {"cunaesferica", "Cuña esférica:", 59, true, {"rcu", "ncu"}, {"r:", "n°:"}, {64, 68}, "Calcu", "SpeedButton24",
       "r <-", "", 0, "vcu", {"scu"}, {"Sup. huso:"}, {73}},
      {"toroide", "Toroide:", 60, true, {"r1t", "r2t"}, {"r1:", "r2:"}, {66, 67}, "Calcutoro", "SpeedButton25",
       "r1<-", "", 0, "vt", {"st"}, {"Sup. Tot.:"}, {72}},
  };
  return figures;
}

// The flag chooses the table. A name not in it gives nullptr.
const Figure* findFigure(const std::string& name, bool solid) {
  for (const Figure& f : solid ? solidFigures() : planeFigures())
    if (name == f.name) return &f;
  return nullptr;
}

// Dimensions past the third are ignored, and missing ones count as 0. A present `typed` value
// selects the reverse path.
Outcome figureOutcome(const Figure& figure, const std::vector<double>& dims, std::optional<double> typed,
                      const TextLookup& texts) {
  const Formulas& formulas = formulasOf(figure);
  L d[3] = {0, 0, 0};
  for (std::size_t i = 0; i < dims.size() && i < 3; ++i) d[i] = dims[i];

  Outcome outcome;
  L out[3] = {0, 0, 0};
  if (typed) {
    const Reverse r = formulas.reverse(d, *typed);
    if (r.kind == Reverse::Kind::NoSolution) return failed(texts, r.key, r.builtIn);
    if (r.kind == Reverse::Kind::Value) {
      // The solved value is narrowed to double before it is stored. The forward pass then uses
      // exactly the number the field will hold.
      d[figure.reverseDim] = static_cast<double>(r.value);  // the field holds a double
      outcome.writes.push_back(numberWrite(figure.dims[static_cast<std::size_t>(figure.reverseDim)],
                                           static_cast<double>(d[figure.reverseDim])));
    }
    // This recomputes every result from the updated dimensions, including the area or volume,
    // which is then overwritten.
    formulas.forward(d, out);
    // The typed area or volume stays what was typed; the others follow the
    // dimensions as they now stand.
    out[0] = *typed;
  } else {
    formulas.forward(d, out);
  }
  // The other results are written in the order of `others`, from out[1] onwards.
  outcome.writes.push_back(numberWrite(figure.result, static_cast<double>(out[0])));
  for (std::size_t i = 0; i < figure.others.size(); ++i)
    outcome.writes.push_back(numberWrite(figure.others[i], static_cast<double>(out[i + 1])));

  // This check runs after all writes are built. One non-finite number discards them all, including
  // a solved dimension.
  for (const Write& w : outcome.writes) {
    if (!std::isfinite(w.number))
      return failed(texts, "fig_desborde", "Operación no válida: resultado fuera de rango");
  }
  return outcome;
}

// Only the listed side counts have a name; any other count, such as 16, gives an empty string. The
// text key is "fig_poli" followed by the count.
std::string polygonName(int n, const TextLookup& texts) {
  struct Name {
    int n;
    const char* builtIn;
  };
  static const Name kNames[] = {{3, "Triángulo"},      {4, "Cuadrilátero"},  {5, "Pentágono"},
                                {6, "Hexágono"},       {7, "Heptágono"},     {8, "Octógono"},
                                {9, "Eneágono"},       {10, "Decágono"},     {11, "Endecágono"},
                                {12, "Dodecágono"},    {13, "Tricágono"},    {14, "Tetradecágono"},
                                {15, "Pentadecágono..."}, {20, "Icoságono"}};
  for (const Name& name : kNames)
    if (name.n == n) return lookupText(texts, "fig_poli" + std::to_string(n), name.builtIn);
  return {};
}

Writes polygonWrites(double n, const TextLookup& texts) {
  Writes writes;
  // `!(n > 1)` also rejects NaN, because every comparison with NaN is false.
  if (!(n > 1) || !std::isfinite(n)) return writes;
  // Example: n = 6 gives a central angle of 60, an interior angle of 120, 3 diagonals from one
  // vertex, 9 diagonals in all, 4 triangles and an angle sum of 720.
  const double central = 360 / n;
  const double triangles = n - 2;
  writes.push_back(numberWrite("Poliangulos", central));
  writes.push_back(numberWrite("Poliangulos2", 180 - central));
  writes.push_back(numberWrite("Diagonales1", n - 3));
  writes.push_back(numberWrite("Diagonales2", n * (n - 3) / 2));
  writes.push_back(numberWrite("Triangulos", triangles));
  writes.push_back(numberWrite("Suma_angulos", triangles * 180));
  // The name uses n rounded to the nearest integer, while the numbers above use n as given. So 5.6
  // reads as a hexagon.
  writes.push_back(textWrite("tipo", polygonName(static_cast<int>(std::lround(n)), texts)));
  return writes;
}

}  // namespace numira::geom
