/*
 * Tests the shared unit registry returned by units(). They cover which families it holds and in
 * what order, every factor unit in both directions against its family's base unit, the temperature
 * formulas, overflow faults, errors when units of different families are mixed, and rejected
 * registrations. Families and units are looked up by their exact name or description through small
 * helpers. When a lookup misses, the helper records a failure and returns id 0 so the test can go
 * on. The last tests check unitKey(), which folds each description into a lowercase ASCII key that
 * is unique within its family.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "base/faults.h"
#include "convert/registry.h"

namespace {

using numira::convert::ConversionError;
using numira::convert::FamilyId;
using numira::convert::Registry;
using numira::convert::UnitId;
using numira::convert::units;

// Scans the families in list order for an exact, case-sensitive name match. On a miss the failure
// is already recorded, and 0 is returned only so the caller can continue.
FamilyId familyNamed(const std::string& name) {
  for (FamilyId id : units().FamilyList()) {
    if (units().FamilyName(id) == name) return id;
  }
  ADD_FAILURE() << "no family " << name;
  return 0;
}

// The search stays inside one family because the same description, such as "Shaku (Jap)", exists
// in several families as separate units.
UnitId unitNamed(const std::string& family, const std::string& description) {
  for (UnitId id : units().UnitList(familyNamed(family))) {
    if (units().UnitDescription(id) == description) return id;
  }
  ADD_FAILURE() << "no unit " << description << " in " << family;
  return 0;
}

// Converts value between two units of the same family, each named by its full description.
double convert(double value, const std::string& family, const std::string& from, const std::string& to) {
  return units().ConvertValue(value, unitNamed(family, from), unitNamed(family, to));
}

// The base unit of each family: the one whose factor is 1 and in which the
// others are stated.
const char* baseUnitOf(const std::string& family) {
  // The base unit of each factor family, given as its full description. Temperature has no entry
  // because its units convert by formulas, not factors.
  static const std::pair<const char*, const char*> bases[] = {
      {"Distance", "Metros/m/Meters"},
      {"Area", "Metros cuadrados/m²/Square meters"},
      {"Volume", "Metros cúbicos/m³/Cubic Meters"},
      {"Mass", "Gramos/g/Grams"},
      {"Time", "Días/Days (d)"},
      {"zFuerza", "Kilogramo-fuerza/Kilogram-force (kgf)"},
      {"zvelocidad", "Metros/segundo (m/s) meter/second"},
      {"zzvelangular", "Grados/segundo (°/s) degrees/second"},
      {"zzaceleracion", "Metros/seg² (m/s²) meters/square second"},
      {"zzenergia", "Julios (J) joules"},
      {"zPotencia", "Kilovatios/Kilowatts (kW)"},
      {"Presion", "Atmósfera física/atmosphere (Atm)"},
      {"ZZZDensidad", "Kilogramos/metro cúbico - Kg/m³"},
      {"YEuro", "Euro - (EU)"},
  };
  for (const auto& [name, base] : bases) {
    if (family == name) return base;
  }
  // Any family missing from the table, Temperature included, gets the empty string.
  return "";
}

// Registration order puts the force module's families first. The per-family counts add up to 296,
// the total that the factor test below relies on.
TEST(UnitRegistry, BuildsTheFifteenFamiliesInRegistrationOrder) {
  struct Case {
    const char* name;
    std::size_t units;
  };
  // The force module's nine families, then the six standard ones.
  const Case cases[] = {{"zFuerza", 7},   {"zvelocidad", 20}, {"zzvelangular", 15}, {"zzaceleracion", 9},
                        {"zzenergia", 15}, {"zPotencia", 12}, {"Presion", 16},      {"ZZZDensidad", 9},
                        {"YEuro", 16},    {"Distance", 45},  {"Area", 28},         {"Volume", 51},
                        {"Mass", 29},     {"Temperature", 5}, {"Time", 19}};
  const auto families = units().FamilyList();
  // An assert rather than an expect, because the loop indexes cases[k] and would read past the
  // table if the sizes differed.
  ASSERT_EQ(families.size(), std::size(cases));
  std::size_t total = 0;
  for (std::size_t k = 0; k < families.size(); ++k) {
    SCOPED_TRACE(cases[k].name);
    EXPECT_EQ(units().FamilyName(families[k]), cases[k].name);
    EXPECT_EQ(units().UnitList(families[k]).size(), cases[k].units);
    total += units().UnitList(families[k]).size();
  }
  EXPECT_EQ(total, 296u);
}

// The expected list is in case-insensitive alphabetical order. That is why "ZZZDensidad" comes
// after "zzvelangular" here, although plain byte order would put uppercase Z before every
// lowercase letter.
TEST(UnitRegistry, FamiliesInTabOrder) {
  const char* const names[] = {"Area",    "Distance",   "Mass",      "Presion",    "Temperature",
                               "Time",    "Volume",     "YEuro",     "zFuerza",    "zPotencia",
                               "zvelocidad", "zzaceleracion", "zzenergia", "zzvelangular", "ZZZDensidad"};
  const auto order = numira::convert::familiesInTabOrder(units());
  ASSERT_EQ(order.size(), std::size(names));
  for (std::size_t k = 0; k < order.size(); ++k) EXPECT_EQ(units().FamilyName(order[k]), names[k]) << k;
}

// Every unit of the factor families against its factor, both ways: one unit
// in the base unit is the factor, one base unit in the unit its inverse.
// For the currencies the number is the rate: one euro is `rate` units.
TEST(UnitRegistry, EveryFactorBothWays) {
  struct Case {
    const char* family;
    const char* description;
    double factor;
  };
  // Each factor is the value of one unit in the base unit, for example 1 ft = 0.3048 m. Fanegas
  // appear as 1/18.069 because one cubic metre is 18.069 fanegas. For currencies the number runs
  // the other way: one euro is 166.386 pesetas.
  const Case cases[] = {
      {"Distance", "Angstroms", 1e-10},
      {"Distance", "Micromicras/Micromicrons", 1e-12},
      {"Distance", "Milimicras/nm/Millimicrons (nanometros)", 1e-9},
      {"Distance", "Micras/µm/Micrones/Microns", 1e-6},
      {"Distance", "Milímetros/mm/Milimeters", 0.001},
      {"Distance", "Centímetros/cm/Centimeters", 0.01},
      {"Distance", "Decímetros/dm/Decimeters", 0.1},
      {"Distance", "Metros/m/Meters", 1},
      {"Distance", "Decámetros/Dam/Decameters", 10},
      {"Distance", "Hectómetros/Hm/Hectometers", 100},
      {"Distance", "Kilómetros/Km/Kilometers", 1000},
      {"Distance", "Megámetros/Mm/Megameters", 1000000},
      {"Distance", "Gigámetros/Gm/Gigameters", 1000000000},
      {"Distance", "Terametros/Tm/Terameters", 1000000000000},
      {"Distance", "Petametros/Pm/Petameters", 1000000000000000},
      {"Distance", "Exametros/Em/Exameters", 1e18},
      {"Distance", "Pulgadas/in/Inches/ \"", 0.0254},
      {"Distance", "Pies/ft/Feet", 0.3048},
      {"Distance", "Yardas/yd/Yards", 0.9144},
      {"Distance", "Millas/mi/Miles", 1609.344},
      {"Distance", "Millas náuticas/Nautical Miles", 1852},
      {"Distance", "Unidades Astronómicas/Astronomical Units", 149598000000},
      {"Distance", "Años luz/Ly/Light Years", 9460528404879358},
      {"Distance", "Parsecs", 3.0856802484953068e16},
      {"Distance", "Codos/Cubits", 0.4572},
      {"Distance", "Brazas/Fathoms", 1.8288},
      {"Distance", "Furlones/Furlongs", 201.168},
      {"Distance", "Manos/Hands", 0.1016},
      {"Distance", "Pasos/Paces", 0.762},
      {"Distance", "Varas/Rods", 5.0292},
      {"Distance", "Cadenas/Chains (UK)", 20.1168},
      {"Distance", "Links (UK)", 0.201168},
      {"Distance", "Picas", 0.0042175176},
      {"Distance", "Puntos/Points", 0.0003514598},
      {"Distance", "Palmos/Spans", 0.23},
      {"Distance", "Pies castellano", 0.2786},
      {"Distance", "Vara castellana", 0.8359},
      {"Distance", "Vara argentina", 0.866},
      {"Distance", "Legua (UK)/Leages", 4828.0327},
      {"Distance", "Legua (Esp)", 5527.7},
      {"Distance", "Shaku (Jap)", 0.303},
      {"Distance", "Kujira shaku (Jap)", 0.37},
      {"Distance", "Cho (Jap)", 109.0909},
      {"Distance", "Mkono (Africa)", 0.4572},
      {"Distance", "Zhang (China)", 3.33333},
      {"Area", "Milímetros cuad./mm²/Square millimeters", 1e-6},
      {"Area", "Centímetros cuad./cm²/Square centimeters", 0.0001},
      {"Area", "Decímetos cuad./dm²/Square decimeters", 0.01},
      {"Area", "Metros cuadrados/m²/Square meters", 1},
      {"Area", "Decámetro cuad. o Área/Dam²/Square decameters", 100},
      {"Area", "Hectómetro cuad. o Hectárea/Hm²/Square hectometers", 10000},
      {"Area", "Kilómetros cuad./Km²/Square kilometers", 1000000},
      {"Area", "Pulgadas cuadradas/Square Inches", 0.00064516},
      {"Area", "Piés cuadrados/Square Feet", 0.09290304},
      {"Area", "Yardas cuadradas/Square Yards", 0.83612736},
      {"Area", "Millas cuadradas/Square Miles", 2589988.110336},
      {"Area", "Acres", 4046.8564224},
      {"Area", "Acres (Fran.)", 5200},
      {"Area", "Centiáreas/Centares = 1 m²", 1},
      {"Area", "Áreas/Ares = 1 Dam²", 100},
      {"Area", "Hectáreas/Hectares = 1 Hm²", 10000},
      {"Area", "Palmos cuadrados", 0.0529},
      {"Area", "Pies cast. cuadrados (Esp)", 0.0776},
      {"Area", "Jornal valenciano", 3333},
      {"Area", "Jornal catalán", 5000},
      {"Area", "Fanega", 6459.6},
      {"Area", "Varas cuadradas/Square Rods", 25.29285264},
      {"Area", "Vara cuadrada castellana", 0.6987},
      {"Area", "Vara cuadrada argentina", 0.74996},
      {"Area", "Legua cuadrada castellana", 26990000},
      {"Area", "Shaku (Jap)", 0.09182},
      {"Area", "Cho (Jap)", 9917.3553},
      {"Area", "Mu (China)", 666.67},
      {"Volume", "Milímetros cúbicos/mm³/Cubic Millimeters", 1e-9},
      {"Volume", "Centímetros cúbicos/cm³/Cubic Centimeters", 1e-6},
      {"Volume", "Decímetros cúbicos/dm³/Cubic Decimeters", 0.001},
      {"Volume", "Metros cúbicos/m³/Cubic Meters", 1},
      {"Volume", "Decámetros cúbicos/Dam³/Cubic Decameters", 1000},
      {"Volume", "Hectómetros cúbicos/Hm³/Cubic Hectometers", 1000000},
      {"Volume", "Kilómetros cúbicos/Km³/Cubic Kilometers", 1000000000},
      {"Volume", "Microlitros/µL/Microliters", 1e-9},
      {"Volume", "Mililitros/mL/Milliliters", 1e-6},
      {"Volume", "Centilitros/cL/Centiliters", 1e-5},
      {"Volume", "Decilitros/dL/Deciliters", 0.0001},
      {"Volume", "Litros/L/Liters", 0.001},
      {"Volume", "Decalitros/DaL/Decaliters", 0.01},
      {"Volume", "Hectólitros/HL/Hectoliters", 0.1},
      {"Volume", "Kilolitros/KL/Kiloliters", 1},
      {"Volume", "Pulgadas cúbicas/Cubic Inches", 1.6387064e-5},
      {"Volume", "Piés cúbicos/Cubic Feet", 0.028316846592},
      {"Volume", "Yardas cúbicas/Cubic Yards", 0.764554857984},
      {"Volume", "Millas cúbicas/Cubic Miles", 4168181825.4405794},
      {"Volume", "Fanegas", 1 / 18.069},
      {"Volume", "Arrobas", 1 / 61.347},
      {"Volume", "AcrePies/AcreFeet", 1233.48183754752},
      {"Volume", "AcrePulgadas/AcreInches", 102.79015312896},
      {"Volume", "Cords", 3.624556363776},
      {"Volume", "CordFeet", 0.453069545472},
      {"Volume", "Decisteres", 0.1},
      {"Volume", "Steres", 1},
      {"Volume", "Decasteres", 10},
      {"Volume", "US FluidGallons/Galón líquido americano", 0.003785411784},
      {"Volume", "US FluidQuarts/Cuartos líquidos americanos", 0.000946352946},
      {"Volume", "US FluidPints/Pintas líquidas americanas", 0.000473176473},
      {"Volume", "US FluidCups americanos/Tazas americanas", 0.0002365882365},
      {"Volume", "US FluidGills americanos", 0.00011829411825},
      {"Volume", "US FluidOunces americanos/Onzas líq. americanas", 2.95735295625e-5},
      {"Volume", "US FluidTablespoons /Cucharadas americanas", 1.478676478125e-5},
      {"Volume", "US FluidTeaspoons /Cucharillas americanas", 4.92892159375e-6},
      {"Volume", "US DryGallons/Galón árido americano", 0.00440488377086},
      {"Volume", "US DryQuarts/Cuartos áridos americanos", 0.001101220942715},
      {"Volume", "US DryPints americanos/Pintas áridas americanas", 0.0005506104713575},
      {"Volume", "US DryPecks americanos", 0.00880976754172},
      {"Volume", "US DryBuckets /Cubos americanos", 0.01761953508344},
      {"Volume", "US DryBushels americanos", 0.03523907016688},
      {"Volume", "UK Gallons/Galones ingleses o imperiales", 0.00454609},
      {"Volume", "UK Pottles ingleses", 0.002273045},
      {"Volume", "UK Quarts ingleses", 0.0011365225},
      {"Volume", "UK Pints/Pintas inglesas o imperiales", 0.00056826125},
      {"Volume", "UK Gills ingleses", 0.0001420653125},
      {"Volume", "UK Ounces ingleses", 2.84130625e-5},
      {"Volume", "UK Pecks ingleses", 0.00909218},
      {"Volume", "UK Buckets /Cubos ingleses", 0.01818436},
      {"Volume", "UK Bushels ingleses", 0.03636872},
      {"Mass", "Nanogramos/ng/Nanograms", 1e-9},
      {"Mass", "Microgramos/µg/Micrograms", 1e-6},
      {"Mass", "Miligramos/mg/Miligrams", 0.001},
      {"Mass", "Centigramos/cg/Centigrams", 0.01},
      {"Mass", "Decigramos/dg/Decigrams", 0.1},
      {"Mass", "Gramos/g/Grams", 1},
      {"Mass", "Decagramos/Dag/Decagrams", 10},
      {"Mass", "Hectogramos/Hg/Hectograms", 100},
      {"Mass", "Kilogramos/Kg/Kilograms", 1000},
      {"Mass", "Miriagramos/Mag", 10000},
      {"Mass", "Quintales métricos/q", 100000},
      {"Mass", "Toneladas métricas/Tm/Metric Tons", 1000000},
      {"Mass", "Megagramos/Mg/Megagrams", 1000000},
      {"Mass", "Gigagramos/Gg/Gigagrams", 1000000000},
      {"Mass", "Teragramos/Tg/Teragrams", 1000000000000},
      {"Mass", "Arrobas", 12700.7},
      {"Mass", "Quintales/q", 46000},
      {"Mass", "Libra catalana", 400},
      {"Mass", "Libra navarra", 52616.7149},
      {"Mass", "Libra de Ávila", 460},
      {"Mass", "Drams", 1.7718451953125},
      {"Mass", "Granos/Grains", 0.06479891},
      {"Mass", "Toneladas/Tons", 907184.74},
      {"Mass", "Toneladas largas/LongTons", 1016046.9088},
      {"Mass", "Onzas/oz/Ounces", 28.349523125},
      {"Mass", "Libras/Lb/Pounds", 453.59237},
      {"Mass", "Piedras/Stones", 6350.29318},
      {"Mass", "Quilates/Kilates", 0.2},
      {"Mass", "Liang (China)", 50},
      {"Time", "Milisegundos/MilliSeconds (ms)", 1.0 / 86400000},
      {"Time", "Segundos/Seconds (s)", 1.0 / 86400},
      {"Time", "Minutos/Minutes (min)", 1.0 / 1440},
      {"Time", "Horas/Hours (h)", 1.0 / 24},
      {"Time", "Días/Days (d)", 1},
      {"Time", "Semanas/Weeks", 7},
      {"Time", "Quincenas/Fortnights", 14},
      {"Time", "Meses/Months", 30.4375},
      {"Time", "Meses (de 30 días)/Months (synoic)", 30},
      {"Time", "Años/Years (y)", 365.25},
      {"Time", "Décadas/Decades", 3652.5},
      {"Time", "Siglos/Centuries", 36525},
      {"Time", "Milenios/Millennia", 365250},
      {"Time", "Mes lunar/Moon month", 29.5305},
      {"Time", "Mes sideral/Sideral month", 27.32164},
      {"Time", "Mes solar medio/Sun month", 30.4166},
      {"Time", "Año sideral/Sideral year", 365.2557},
      {"Time", "Año solar medio/Sun year", 365.25},
      {"Time", "Unidad atómica/Atomic unit", 2.799629e-22},
      {"zFuerza", "Milinewtons (mN)", 0.000101971621297793},
      {"zFuerza", "Newtons (N)", 0.101971621297793},
      {"zFuerza", "Kilonewtons (kN)", 101.971621297793},
      {"zFuerza", "Kilogramo-fuerza/Kilogram-force (kgf)", 1},
      {"zFuerza", "Kilopondios/Kiloponds (kp)", 1},
      {"zFuerza", "Pondios/ponds (p)", 0.001},
      {"zFuerza", "Libra-fuerza/Pound-force (lbf)", 0.453592369973436},
      {"zvelocidad", "Milímetros/segundo (mm/s) milimeters/second", 0.001},
      {"zvelocidad", "Centímetros/segundo (cm/s) centimeters/second", 0.01},
      {"zvelocidad", "Centímetros/minuto (cm/min) centimeters/minute", 0.000166667},
      {"zvelocidad", "Centímetros/hora (cm/h) centimeters/houre", 2.777778e-6},
      {"zvelocidad", "Metros/segundo (m/s) meter/second", 1},
      {"zvelocidad", "Metros/minuto (m/min) meters/minute", 0.016666667},
      {"zvelocidad", "Metros/hora (m/h) meters/hour", 0.000277778},
      {"zvelocidad", "Kilómetros/segundo (km/s) kilometers/second", 1000},
      {"zvelocidad", "Kilómetros/minuto (km/min) kilometers/minute", 16.66666667},
      {"zvelocidad", "Kilómetros/hora (km/h) kilometers/hour", 0.277777778},
      {"zvelocidad", "Pies/segundo (ft/s) foot/second", 0.3048},
      {"zvelocidad", "Pies/minuto (ft/min) foot/minute", 0.00508},
      {"zvelocidad", "Pies/hora (ft/h) foot/hour", 8.46667e-5},
      {"zvelocidad", "Yardas/segundo (yd/s) yards/second", 0.9144},
      {"zvelocidad", "Yardas/minuto (yd/min) yards/minute", 0.01524},
      {"zvelocidad", "Yardas/hora (yd/h) yards/hour", 0.000254},
      {"zvelocidad", "Millas/hora (mi/h) miles/hour", 0.44704},
      {"zvelocidad", "Nudos (millas náuticas/hora) (Kt) knot", 0.514444},
      {"zvelocidad", "Math (sonido)", 331.46},
      {"zvelocidad", "Velocidad luz (c) velocity of light", 299792458},
      {"zzvelangular", "Grados/segundo (°/s) degrees/second", 1},
      {"zzvelangular", "Grados/minuto (°/min) degrees/minute", 0.0166666666667},
      {"zzvelangular", "Grados/hora (°/h) degrees/hour", 0.000277777778},
      {"zzvelangular", "Grados/día (°/s) degrees/day", 1.15740741e-5},
      {"zzvelangular", "Radianes/segundo (rad/s) radians/second", 57.29577951},
      {"zzvelangular", "Radianes/minuto (rad/min) radians/minute", 0.9549296586},
      {"zzvelangular", "Radianes/hora (rad/h) radians/hour", 0.01591549431},
      {"zzvelangular", "Radianes/día (rad/d) radians/day", 0.0006631455962},
      {"zzvelangular", "Revoluciones/segundo (r/s) revolutions/second", 360},
      {"zzvelangular", "Revoluciones/minuto (rpm)(r/min) revolutions/minute", 6},
      {"zzvelangular", "Revoluciones/hora (r/h) revolutions/hour", 0.1},
      {"zzvelangular", "Revoluciones/día (r/d) revolutions/day", 0.0041666666667},
      {"zzvelangular", "Hercios (Hz) hertz [frec.]", 360},
      {"zzvelangular", "Kilohercios (KHz) kilohertz [frec.]", 360000},
      {"zzvelangular", "Megahercios (MHz) megahertz [frec.]", 360000000},
      {"zzaceleracion", "Milímetros/seg² (mm/s²) milimeters/square second", 0.001},
      {"zzaceleracion", "Centímetros/seg² (cm/s²) centimeters/square second", 0.01},
      {"zzaceleracion", "Metros/seg² (m/s²) meters/square second", 1},
      {"zzaceleracion", "Kilómetros/seg² (km/s²) kilometers/square second", 1000},
      {"zzaceleracion", "Kilómetros/hora·seg (km/h·s) kilometers/hour second", 0.277777777777778},
      {"zzaceleracion", "Pulgadas/seg² (in/s²) inches/square second", 0.0254},
      {"zzaceleracion", "Millas/seg² (mi/s²) miles/square second", 1609.344},
      {"zzaceleracion", "Galileo (gal)", 0.01},
      {"zzaceleracion", "Gravedad (g)", 9.80665},
      {"zzenergia", "Milijulios (mJ) milijoules", 0.001},
      {"zzenergia", "Julios (J) joules", 1},
      {"zzenergia", "Megajulios (MJ) megajoules", 1000000},
      {"zzenergia", "Watios-hora (W·h) watt-hour", 3600},
      {"zzenergia", "Kilowatios-hora (kW·h) kilowatt-hour", 3600000},
      {"zzenergia", "Caballos-hora (Hp·h) horsepower hour", 2684519.53769617},
      {"zzenergia", "Ergios (ergs)", 1e-7},
      {"zzenergia", "Calorías (cal) calories", 4.1868},
      {"zzenergia", "Calorías grandes (nutrición) Kcal", 4186.8},
      {"zzenergia", "BTU Unid. Term. Brit (BTU) British Termal Unit", 1055.056},
      {"zzenergia", "Ton (explosivo TNT)", 4184000000},
      {"zzenergia", "Kilotón (Kton)", 4184000000000},
      {"zzenergia", "Megatón (Mton)", 4184000000000000},
      {"zzenergia", "Tonelada equiv. petróleo (Tep/Toe)", 41868000000},
      {"zzenergia", "Tonelada equiv. carbón (Tec)", 29300000000},
      {"zPotencia", "Milivatios/miliwatts (mW)", 1e-6},
      {"zPotencia", "Vatios/watts (W)", 0.001},
      {"zPotencia", "Kilovatios/Kilowatts (kW)", 1},
      {"zPotencia", "Megavatios/Megawatts (MW)", 1000},
      {"zPotencia", "Gigavatios/Gigawatts (GW)", 1e6},
      {"zPotencia", "Caballo Vapor (CV)/Horsepower (HP)", 0.74569987},
      {"zPotencia", "Caballo (métrica)/HP metric", 0.73549875},
      {"zPotencia", "Caballo (eléctrica)/HP electrical", 0.746},
      {"zPotencia", "Calorías/hora (cal/h) calories/hour", 1.16e-6},
      {"zPotencia", "Kilocalorías/hora (kcal/h) kilocalories/hour", 0.00116},
      {"zPotencia", "Joules/hora (J/h) Joules/hour", 2.7777778e-7},
      {"zPotencia", "BTU/hora (Btu/h)", 0.0002928104},
      {"Presion", "Atmósfera física/atmosphere (Atm)", 1},
      {"Presion", "Atm. métrica (Kp/cm²)", 0.9678387193558066},
      {"Presion", "Bares/Bars", 0.9869232667160128},
      {"Presion", "Milibares/milibars (mBar)", 0.0009869232667160128},
      {"Presion", "Pascales/pascals (Pa)", 9.869232667160129e-6},
      {"Presion", "Hectopascales/hectopascals (hPa)", 0.0009869232667160128},
      {"Presion", "Torr (mmHg)", 0.001315785837651},
      {"Presion", "Milímetros de mercurio (0°C)/milimeters mercury (mmHg)", 0.0013157894736842105},
      {"Presion", "Milímetros de mercurio (15°C)/milimeteres mercury (mmHg)", 0.0013123359580052493},
      {"Presion", "Pulgadas de mercurio (0°C)/inches mercury (inHg)", 0.03342105245567867},
      {"Presion", "Pulgada de París de Hg (0°C)/Hg Paris inches", 0.03561887800534283},
      {"Presion", "Pulgadas de agua (4°C)/inches water (inAq)", 0.00245831641806778},
      {"Presion", "Metros de agua (4°C)/meters water (mAq)", 0.09678415294993259},
      {"Presion", "Libra/pulgada² (psi) / pounds per square inches", 0.06804595824019542},
      {"Presion", "Libra/Pie² / pounds per square feets (lb/ft²)", 0.0004725414168611907},
      {"Presion", "Newtons/m² (N/m²)", 9.86923266716013e-6},
      {"ZZZDensidad", "Kilogramos/metro cúbico - Kg/m³", 1},
      {"ZZZDensidad", "Gramos/centímetro cúbico - g/cm³", 1000},
      {"ZZZDensidad", "Miligramos/metro cúbico - mg/m³", 1e-6},
      {"ZZZDensidad", "Kilogramos/litro - Kg/l", 1000},
      {"ZZZDensidad", "Gramos/litro - g/l", 1},
      {"ZZZDensidad", "Miligramos/litro - mg/l", 0.001},
      {"ZZZDensidad", "Libras/galón (amer.) - lb/gal (US)", 119.82634765697551},
      {"ZZZDensidad", "Libras/galón (brit.) - lb/gal (UK)", 99.77640108516813},
      {"ZZZDensidad", "Libras/pulgada - lb/in³", 27677.830058123443},
      {"YEuro", "Euro - (EU)", 1},
      {"YEuro", "Belgica - Francos / Belgian (BEF)", 40.3399},
      {"YEuro", "Alemania - Marcos / German (DEM)", 1.95583},
      {"YEuro", "Grecia - Dracmas / Greek (GRD)", 340.75},
      {"YEuro", "España - Pesetas / Spanish (PTS)", 166.386},
      {"YEuro", "Francia - Francos / French (FRF)", 6.55957},
      {"YEuro", "Irlanda - Libras / Irish (IEP)", 0.787564},
      {"YEuro", "Italia - Liras / Italian (ITL)", 1936.27},
      {"YEuro", "Luxemburgo - Francos / Luxembourg (LUF)", 40.3399},
      {"YEuro", "Holanda - Guilders / Dutch (NLG)", 2.20371},
      {"YEuro", "Austria - Schillings / Austrian (ATS)", 13.7603},
      {"YEuro", "Portugal - Escudos / Portuguese (PTE)", 200.482},
      {"YEuro", "Finlandia - Marcos / Finnish (FIM)", 5.94573},
      {"YEuro", "Eslovenia - Tolares eslovenos (SIT)", 239.64},
      {"YEuro", "Chipre - Libras chipriotas (CYP)", 0.585274},
      {"YEuro", "Malta - Liras maltesas (MTL)", 0.4293},
  };
  // Counted so that the final check proves every factor unit of the registry appears in the table.
  std::size_t checked = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.family) + ": " + c.description);
    const std::string base = baseUnitOf(c.family);
    const bool currency = std::string(c.family) == "YEuro";
    // One unit in the base unit, and below it one base unit in the unit. One of the two directions
    // must equal the table value exactly.
    const double oneInBase = convert(1, c.family, c.description, base);
    const double baseInUnit = convert(1, c.family, base, c.description);
    if (currency) {
      // For currencies the exact direction is from the euro to the unit. The inverse goes through
      // a division, so it is compared within a few units in the last place.
      EXPECT_EQ(baseInUnit, c.factor);
      EXPECT_DOUBLE_EQ(oneInBase, 1 / c.factor);
    } else {
      // For the other families, one unit in the base unit must equal the factor bit for bit. The
      // base-to-unit direction divides by the factor, so it only needs to be near 1/factor.
      EXPECT_EQ(oneInBase, c.factor);
      EXPECT_DOUBLE_EQ(baseInUnit, 1 / c.factor);
    }
    ++checked;
  }
  // Every factor unit is in the table: all but the four temperature procedures and Celsius.
  EXPECT_EQ(checked, 296u - 5u);
}

// Temperatures convert by formulas. For 100 °C: Kelvin 373.15, Fahrenheit 100 × 9/5 + 32 = 212,
// Rankine 373.15 × 9/5 = 671.67, and Réaumur 100 × 0.8 = 80. Conversions between two non-Celsius
// scales, such as 80 °r to 212 °F, are checked too, as is converting a scale to itself.
TEST(UnitRegistry, Temperatures) {
  const std::string celsius = "Celsius (°C) grados centígrados / Degree Celsius";
  struct Case {
    double value;
    std::string from, to;
    double expected;
  };
  const Case cases[] = {
      {100, celsius, "Kelvin (°K)", 373.15},
      {100, celsius, "Fahrenheit (°F)", 212},
      {100, celsius, "Rankine (°R)", 671.67},
      {100, celsius, "Reaumur (°r)", 80},
      {-40, "Fahrenheit (°F)", celsius, -40},
      {0, "Kelvin (°K)", celsius, -273.15},
      {0, celsius, "Rankine (°R)", 491.67},
      {671.67, "Rankine (°R)", celsius, 100},
      {0, "Rankine (°R)", celsius, -273.15},
      {80, "Reaumur (°r)", celsius, 100},
      {-20, "Reaumur (°r)", celsius, -25},
      {80, "Reaumur (°r)", "Fahrenheit (°F)", 212},
      {373.15, "Kelvin (°K)", "Rankine (°R)", 671.67},
      {37, celsius, celsius, 37},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + " " + c.from + " -> " + c.to);
    // An absolute tolerance of 1e-12 covers all these values, which are at most about 700 in size.
    EXPECT_NEAR(convert(c.value, "Temperature", c.from, c.to), c.expected, 1e-12);
  }
  // The round figures come out exact.
  EXPECT_EQ(convert(100, "Temperature", celsius, "Reaumur (°r)"), 80);
  EXPECT_EQ(convert(100, "Temperature", celsius, "Rankine (°R)"), 671.67);
  EXPECT_EQ(convert(100, "Temperature", celsius, "Kelvin (°K)"), 373.15);
  // Absolute zero is 0 on both absolute scales, and a degree comes back whole.
  EXPECT_EQ(convert(0, "Temperature", "Kelvin (°K)", "Rankine (°R)"), 0);
  EXPECT_EQ(convert(1, "Temperature", "Rankine (°R)", "Rankine (°R)"), 1);
}

TEST(UnitRegistry, KnownConversions) {
  struct Case {
    const char* family;
    double value;
    const char* from;
    const char* to;
    double expected;
  };
  // Worked cases. 1000 pesetas / 166.386 gives 6.0101 euros. 166.386 pesetas is one euro, which is
  // 6.55957 French francs. 5 carats × 0.2 g = 1 g. An atomic unit of 2.799629e-22 days × 86400
  // gives 2.4189e-17 s. A fanega of 1/18.069 m³ × 1000 gives 55.343 L.
  const Case cases[] = {
      {"Distance", 1, "Kilómetros/Km/Kilometers", "Metros/m/Meters", 1000},
      {"Distance", 1, "Kilómetros/Km/Kilometers", "Millas/mi/Miles", 0.621371192237334},
      {"Distance", 1, "Pies/ft/Feet", "Pulgadas/in/Inches/ \"", 12},
      {"Time", 1, "Años/Years (y)", "Días/Days (d)", 365.25},
      {"Time", 1, "Años/Years (y)", "Meses/Months", 12},
      {"Time", 1, "Siglos/Centuries", "Días/Days (d)", 36525},
      {"Time", 1, "Días/Days (d)", "Segundos/Seconds (s)", 86400},
      {"Time", 1, "Horas/Hours (h)", "Milisegundos/MilliSeconds (ms)", 3600000},
      {"YEuro", 1, "Euro - (EU)", "España - Pesetas / Spanish (PTS)", 166.386},
      {"YEuro", 1000, "España - Pesetas / Spanish (PTS)", "Euro - (EU)", 6.01012104383783},
      {"YEuro", 1, "Belgica - Francos / Belgian (BEF)", "Luxemburgo - Francos / Luxembourg (LUF)", 1},
      {"YEuro", 166.386, "España - Pesetas / Spanish (PTS)", "Francia - Francos / French (FRF)", 6.55957},
      {"zFuerza", 1, "Newtons (N)", "Kilogramo-fuerza/Kilogram-force (kgf)", 0.101971621297793},
      {"zFuerza", 1, "Kilogramo-fuerza/Kilogram-force (kgf)", "Kilopondios/Kiloponds (kp)", 1},
      {"ZZZDensidad", 1, "Gramos/litro - g/l", "Kilogramos/metro cúbico - Kg/m³", 1},
      // The corrected units.
      {"zPotencia", 1, "Gigavatios/Gigawatts (GW)", "Megavatios/Megawatts (MW)", 1000},
      {"zPotencia", 1, "Caballo (eléctrica)/HP electrical", "Vatios/watts (W)", 746},
      {"Mass", 5, "Quilates/Kilates", "Gramos/g/Grams", 1},
      {"YEuro", 1, "Malta - Liras maltesas (MTL)", "Euro - (EU)", 2.32937339855579},
      {"Time", 1, "Unidad atómica/Atomic unit", "Segundos/Seconds (s)", 2.418879456e-17},
      {"Volume", 1, "Fanegas", "Litros/L/Liters", 55.3434058331949},
      {"Volume", 1, "Arrobas", "Litros/L/Liters", 16.3007156014149},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
    const double result = units().ConvertValue(c.value, unitNamed(c.family, c.from), unitNamed(c.family, c.to));
    // The tolerance is relative, 1e-14 of the expected value. Every expected value here is
    // nonzero, so the allowed error never shrinks to nothing.
    EXPECT_NEAR(result, c.expected, std::abs(c.expected) * 1e-14);
  }
}

// Results beyond the largest double, about 1.8e308, must raise MathFault with Overflow. For
// example, 1e308 Em is 1e336 Å. In Réaumur, 1.5e308 × 1.25 = 1.875e308 °C. In Celsius, 1e308
// becomes about 1.8e308 °R.
TEST(UnitRegistry, ResultsBeyondTheDoubleRangeRaiseOverflow) {
  struct Case {
    const char* family;
    double value;
    const char* from;
    const char* to;
  };
  const Case cases[] = {
      {"Distance", 1e308, "Exametros/Em/Exameters", "Angstroms"},
      {"Distance", -1e308, "Exametros/Em/Exameters", "Angstroms"},
      {"YEuro", 1e308, "Euro - (EU)", "Italia - Liras / Italian (ITL)"},
      {"Temperature", 1.5e308, "Reaumur (°r)", "Celsius (°C) grados centígrados / Degree Celsius"},
      {"Temperature", 1e308, "Celsius (°C) grados centígrados / Degree Celsius", "Rankine (°R)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
    // If no fault is raised, ADD_FAILURE records it. Any exception other than MathFault escapes
    // the catch and fails the test.
    try {
      (void)convert(c.value, c.family, c.from, c.to);
      ADD_FAILURE() << "no fault";
    } catch (const numira::base::MathFault& fault) {
      EXPECT_EQ(fault.fault(), numira::base::Fault::Overflow);
    }
  }
  // Tiny results are no fault: they stay in range or fade quietly to zero.
  EXPECT_DOUBLE_EQ(convert(1e-280, "Distance", "Angstroms", "Exametros/Em/Exameters"), 1e-308);
  // 1e-300 Å would be 1e-328 Em, below the smallest subnormal double of about 4.9e-324. It must
  // come back as exactly 0, with no fault.
  EXPECT_EQ(convert(1e-300, "Distance", "Angstroms", "Exametros/Em/Exameters"), 0);
}

// Converting between units of two different families must throw ConversionError. This holds even
// when both units share a description.
TEST(UnitRegistry, UnitsOfTwoFamiliesAreIncompatible) {
  // The same description in two families is two units.
  const std::pair<std::pair<const char*, const char*>, std::pair<const char*, const char*>> cases[] = {
      {{"Distance", "Shaku (Jap)"}, {"Area", "Shaku (Jap)"}},
      {{"Area", "Cho (Jap)"}, {"Distance", "Cho (Jap)"}},
      {{"Volume", "Arrobas"}, {"Mass", "Arrobas"}},
      {{"Temperature", "Kelvin (°K)"}, {"Time", "Días/Days (d)"}},
  };
  for (const auto& [from, to] : cases) {
    SCOPED_TRACE(std::string(from.first) + " -> " + to.first);
    EXPECT_THROW((void)units().ConvertValue(1, unitNamed(from.first, from.second), unitNamed(to.first, to.second)),
                 ConversionError);
  }
}

// Uses its own Registry rather than the shared one. A family name differing only in case is
// rejected, as is a unit description in the same family differing only in case, and a factor of 0.
TEST(UnitRegistry, RegistrationDefectsThrow) {
  Registry registry;
  const FamilyId length = registry.RegisterFamily("Distance");
  EXPECT_THROW(registry.RegisterFamily("DISTANCE"), ConversionError);
  registry.RegisterUnit(length, "Metros/m/Meters", 1);
  EXPECT_THROW(registry.RegisterUnit(length, "metros/M/meters", 2), ConversionError);
  EXPECT_THROW(registry.RegisterUnit(length, "Nada", 0), ConversionError);
  // The same description in another family is allowed.
  const FamilyId area = registry.RegisterFamily("Area");
  EXPECT_NO_THROW(registry.RegisterUnit(area, "Metros/m/Meters", 1));
}

// From these cases, unitKey lowercases and drops accents, and turns ³, ², µ and ñ into 3, 2, u and
// n. Each run of other characters becomes a single underscore between words, with none at either
// end. Symbols such as € and a trailing quote vanish, and an empty description gives an empty key.
TEST(UnitKeys, FoldDescriptions) {
  struct Case {
    const char* description;
    const char* key;
  };
  const Case cases[] = {
      {"Kelvin (°K)", "kelvin_k"},
      {"Micras/µm/Micrones/Microns", "micras_um_micrones_microns"},
      {"Pulgadas/in/Inches/ \"", "pulgadas_in_inches"},
      {"Celsius (°C) grados centígrados / Degree Celsius", "celsius_c_grados_centigrados_degree_celsius"},
      {"Metros cúbicos/m³/Cubic Meters", "metros_cubicos_m3_cubic_meters"},
      {"Kilómetros/hora·seg (km/h·s) kilometers/hour second", "kilometros_hora_seg_km_h_s_kilometers_hour_second"},
      {"Áreas/Ares = 1 Dam²", "areas_ares_1_dam2"},
      {"España - Pesetas / Spanish (PTS)", "espana_pesetas_spanish_pts"},
      {"Libra de Ávila", "libra_de_avila"},
      {"ÀÈÌÒÙ âêîôû ÄËÏÖÜ çÇ Ññ", "aeiou_aeiou_aeiou_cc_nn"},
      {"Hercios (Hz) hertz [frec.]", "hercios_hz_hertz_frec"},
      {"", ""},
      {"€ 5 €", "5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.description);
    EXPECT_EQ(numira::convert::unitKey(c.description), c.key);
  }
}

// Runs over every unit of every registered family, not over a table of examples.
TEST(UnitKeys, UniqueWithinEveryFamilyAndPlain) {
  for (FamilyId family : units().FamilyList()) {
    SCOPED_TRACE(units().FamilyName(family));
    std::set<std::string> keys;
    for (UnitId unit : units().UnitList(family)) {
      const std::string key = numira::convert::unitKey(units().UnitDescription(unit));
      // insert() reports false in .second when the key is already present in this family's set.
      EXPECT_TRUE(keys.insert(key).second) << "duplicate key " << key;
      EXPECT_FALSE(key.empty());
      // Only lowercase ASCII letters, digits and underscores may appear in a key.
      for (char c : key) EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_') << key;
      EXPECT_NE(key.front(), '_');
      EXPECT_NE(key.back(), '_');
      EXPECT_EQ(key.find("__"), std::string::npos) << key;
    }
  }
}

}  // namespace
