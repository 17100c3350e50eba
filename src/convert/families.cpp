// The fifteen families of the unit registry and their units, the command-line
// keys of unit descriptions and the number forms of the converter's results.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cctype>
#include <initializer_list>

#include "base/checked.h"
#include "base/decimal.h"
#include "base/mask.h"
#include "registry.h"

namespace numira::convert {

namespace {

// A factor unit: how many base units one unit holds.
struct FactorUnit {
  // The unit's full description as registered; unitKey folds it into the key used on the command
  // line.
  const char* description;
  // Base units per one of this unit. In kForce the kilogram-force has factor 1, so a newton is
  // about 0.102 of it.
  double factor;
};

// A registry family name and its units, in registration order.
struct FactorFamily {
  const char* name;
  std::initializer_list<FactorUnit> units;
};

// The force module's families except the currencies, then (after the
// currencies) the standard ones, in the order they are registered. Factors
// are the exact double values; the few quotients are written as such so the
// compiler rounds them once.
const FactorFamily kForce = {"zFuerza",
                             {
                                 {"Milinewtons (mN)", 0.000101971621297793},
                                 {"Newtons (N)", 0.101971621297793},
                                 {"Kilonewtons (kN)", 101.971621297793},
                                 {"Kilogramo-fuerza/Kilogram-force (kgf)", 1},
                                 {"Kilopondios/Kiloponds (kp)", 1},
                                 {"Pondios/ponds (p)", 0.001},
                                 {"Libra-fuerza/Pound-force (lbf)", 0.453592369973436},
                             }};

// The metre per second is the base, with factor 1; km/h is 0.277777778 of it, so 36 km/h converts
// to about 10 m/s.
const FactorFamily kVelocity = {"zvelocidad",
                                {
                                    {"Milímetros/segundo (mm/s) milimeters/second", 0.001},
                                    {"Centímetros/segundo (cm/s) centimeters/second", 0.01},
                                    {"Centímetros/minuto (cm/min) centimeters/minute", 0.000166667},
                                    {"Centímetros/hora (cm/h) centimeters/houre", 2.777778e-6},
                                    {"Metros/segundo (m/s) meter/second", 1},
                                    {"Metros/minuto (m/min) meters/minute", 0.016666667},
                                    {"Metros/hora (m/h) meters/hour", 0.000277778},
                                    {"Kilómetros/segundo (km/s) kilometers/second", 1000},
                                    {"Kilómetros/minuto (km/min) kilometers/minute", 16.66666667},
                                    {"Kilómetros/hora (km/h) kilometers/hour", 0.277777778},
                                    {"Pies/segundo (ft/s) foot/second", 0.3048},
                                    {"Pies/minuto (ft/min) foot/minute", 0.00508},
                                    {"Pies/hora (ft/h) foot/hour", 8.46667e-5},
                                    {"Yardas/segundo (yd/s) yards/second", 0.9144},
                                    {"Yardas/minuto (yd/min) yards/minute", 0.01524},
                                    {"Yardas/hora (yd/h) yards/hour", 0.000254},
                                    {"Millas/hora (mi/h) miles/hour", 0.44704},
                                    {"Nudos (millas náuticas/hora) (Kt) knot", 0.514444},
                                    {"Math (sonido)", 331.46},
                                    {"Velocidad luz (c) velocity of light", 299792458},
                                }};

// The degree per second is the base. A revolution is 360 degrees, so one r/s is 360 and one rpm is
// 6, and a hertz has the same factor as a revolution per second.
const FactorFamily kAngularVelocity = {"zzvelangular",
                                       {
                                           {"Grados/segundo (°/s) degrees/second", 1},
                                           {"Grados/minuto (°/min) degrees/minute", 0.0166666666667},
                                           {"Grados/hora (°/h) degrees/hour", 0.000277777778},
                                           {"Grados/día (°/s) degrees/day", 1.15740741e-5},
                                           {"Radianes/segundo (rad/s) radians/second", 57.29577951},
                                           {"Radianes/minuto (rad/min) radians/minute", 0.9549296586},
                                           {"Radianes/hora (rad/h) radians/hour", 0.01591549431},
                                           {"Radianes/día (rad/d) radians/day", 0.0006631455962},
                                           {"Revoluciones/segundo (r/s) revolutions/second", 360},
                                           {"Revoluciones/minuto (rpm)(r/min) revolutions/minute", 6},
                                           {"Revoluciones/hora (r/h) revolutions/hour", 0.1},
                                           {"Revoluciones/día (r/d) revolutions/day", 0.0041666666667},
                                           {"Hercios (Hz) hertz [frec.]", 360},
                                           {"Kilohercios (KHz) kilohertz [frec.]", 360000},
                                           {"Megahercios (MHz) megahertz [frec.]", 360000000},
                                       }};

// The metre per second squared is the base, and 1 g is 9.80665 of it.
const FactorFamily kAcceleration = {"zzaceleracion",
                                    {
                                        {"Milímetros/seg² (mm/s²) milimeters/square second", 0.001},
                                        {"Centímetros/seg² (cm/s²) centimeters/square second", 0.01},
                                        {"Metros/seg² (m/s²) meters/square second", 1},
                                        {"Kilómetros/seg² (km/s²) kilometers/square second", 1000},
                                        {"Kilómetros/hora·seg (km/h·s) kilometers/hour second", 0.277777777777778},
                                        {"Pulgadas/seg² (in/s²) inches/square second", 0.0254},
                                        {"Millas/seg² (mi/s²) miles/square second", 1609.344},
                                        {"Galileo (gal)", 0.01},
                                        {"Gravedad (g)", 9.80665},
                                    }};

// The joule is the base: a watt-hour is 3600 J and a kilowatt-hour 3600000 J.
const FactorFamily kEnergy = {"zzenergia",
                              {
                                  {"Milijulios (mJ) milijoules", 0.001},
                                  {"Julios (J) joules", 1},
                                  {"Megajulios (MJ) megajoules", 1000000},
                                  {"Watios-hora (W·h) watt-hour", 3600},
                                  {"Kilowatios-hora (kW·h) kilowatt-hour", 3600000},
                                  {"Caballos-hora (Hp·h) horsepower hour", 2684519.53769617},
                                  {"Ergios (ergs)", 1e-7},
                                  {"Calorías (cal) calories", 4.1868},
                                  {"Calorías grandes (nutrición) Kcal", 4186.8},
                                  {"BTU Unid. Term. Brit (BTU) British Termal Unit", 1055.056},
                                  {"Ton (explosivo TNT)", 4184000000},
                                  {"Kilotón (Kton)", 4184000000000},
                                  {"Megatón (Mton)", 4184000000000000},
                                  {"Tonelada equiv. petróleo (Tep/Toe)", 41868000000},
                                  {"Tonelada equiv. carbón (Tec)", 29300000000},
                              }};

// The kilowatt is the base, so a watt is 0.001 and a milliwatt 1e-6.
const FactorFamily kPower = {"zPotencia",
                             {
                                 {"Milivatios/miliwatts (mW)", 1e-6},
                                 {"Vatios/watts (W)", 0.001},
                                 {"Kilovatios/Kilowatts (kW)", 1},
                                 {"Megavatios/Megawatts (MW)", 1000},
                                 // A gigawatt is a million kilowatts.
                                 {"Gigavatios/Gigawatts (GW)", 1000000},
                                 {"Caballo Vapor (CV)/Horsepower (HP)", 0.74569987},
                                 {"Caballo (métrica)/HP metric", 0.73549875},
                                 // The electrical horsepower is 746 W.
                                 {"Caballo (eléctrica)/HP electrical", 0.746},
                                 {"Calorías/hora (cal/h) calories/hour", 1.16e-6},
                                 {"Kilocalorías/hora (kcal/h) kilocalories/hour", 0.00116},
                                 {"Joules/hora (J/h) Joules/hour", 2.7777778e-7},
                                 {"BTU/hora (Btu/h)", 0.0002928104},
                             }};

// The physical atmosphere is the base, and every other factor is in atmospheres per unit; a bar,
// for example, is about 0.987 atm.
const FactorFamily kPressure = {"Presion",
                                {
                                    {"Atmósfera física/atmosphere (Atm)", 1},
                                    {"Atm. métrica (Kp/cm²)", 0.9678387193558066},
                                    {"Bares/Bars", 0.9869232667160128},
                                    {"Milibares/milibars (mBar)", 0.0009869232667160128},
                                    {"Pascales/pascals (Pa)", 9.869232667160129e-6},
                                    {"Hectopascales/hectopascals (hPa)", 0.0009869232667160128},
                                    {"Torr (mmHg)", 0.001315785837651},
                                    {"Milímetros de mercurio (0°C)/milimeters mercury (mmHg)", 0.0013157894736842105},
                                    {"Milímetros de mercurio (15°C)/milimeteres mercury (mmHg)", 0.0013123359580052493},
                                    {"Pulgadas de mercurio (0°C)/inches mercury (inHg)", 0.03342105245567867},
                                    {"Pulgada de París de Hg (0°C)/Hg Paris inches", 0.03561887800534283},
                                    {"Pulgadas de agua (4°C)/inches water (inAq)", 0.00245831641806778},
                                    {"Metros de agua (4°C)/meters water (mAq)", 0.09678415294993259},
                                    {"Libra/pulgada² (psi) / pounds per square inches", 0.06804595824019542},
                                    {"Libra/Pie² / pounds per square feets (lb/ft²)", 0.0004725414168611907},
                                    {"Newtons/m² (N/m²)", 9.86923266716013e-6},
                                }};

// The kilogram per cubic metre is the base, so the gram per litre shares its factor 1 and the
// g/cm³ is 1000.
const FactorFamily kDensity = {"ZZZDensidad",
                               {
                                   {"Kilogramos/metro cúbico - Kg/m³", 1},
                                   {"Gramos/centímetro cúbico - g/cm³", 1000},
                                   {"Miligramos/metro cúbico - mg/m³", 1e-6},
                                   {"Kilogramos/litro - Kg/l", 1000},
                                   {"Gramos/litro - g/l", 1},
                                   {"Miligramos/litro - mg/l", 0.001},
                                   {"Libras/galón (amer.) - lb/gal (US)", 119.82634765697551},
                                   {"Libras/galón (brit.) - lb/gal (UK)", 99.77640108516813},
                                   {"Libras/pulgada - lb/in³", 27677.830058123443},
                               }};

// The euro and the national currencies by their irrevocably fixed rate, in
// units of the currency per euro.
struct Currency {
  // Units of the currency per euro. The registry receives two conversion functions built from the
  // rate, not a factor.
  const char* description;
  double rate;
};

const Currency kCurrencies[] = {
    {"Euro - (EU)", 1},
    {"Belgica - Francos / Belgian (BEF)", 40.3399},
    {"Alemania - Marcos / German (DEM)", 1.95583},
    {"Grecia - Dracmas / Greek (GRD)", 340.75},
    {"España - Pesetas / Spanish (PTS)", 166.386},
    {"Francia - Francos / French (FRF)", 6.55957},
    {"Irlanda - Libras / Irish (IEP)", 0.787564},
    {"Italia - Liras / Italian (ITL)", 1936.27},
    {"Luxemburgo - Francos / Luxembourg (LUF)", 40.3399},
    {"Holanda - Guilders / Dutch (NLG)", 2.20371},
    {"Austria - Schillings / Austrian (ATS)", 13.7603},
    {"Portugal - Escudos / Portuguese (PTE)", 200.482},
    {"Finlandia - Marcos / Finnish (FIM)", 5.94573},
    {"Eslovenia - Tolares eslovenos (SIT)", 239.64},
    {"Chipre - Libras chipriotas (CYP)", 0.585274},
    {"Malta - Liras maltesas (MTL)", 0.4293},
};

// The metre is the base; the list runs from the SI multiples through imperial and astronomical
// units to traditional ones.
const FactorFamily kDistance = {"Distance",
                                {
                                    {"Angstroms", 1e-10},
                                    {"Micromicras/Micromicrons", 1e-12},
                                    {"Milimicras/nm/Millimicrons (nanometros)", 1e-9},
                                    {"Micras/µm/Micrones/Microns", 1e-6},
                                    {"Milímetros/mm/Milimeters", 0.001},
                                    {"Centímetros/cm/Centimeters", 0.01},
                                    {"Decímetros/dm/Decimeters", 0.1},
                                    {"Metros/m/Meters", 1},
                                    {"Decámetros/Dam/Decameters", 10},
                                    {"Hectómetros/Hm/Hectometers", 100},
                                    {"Kilómetros/Km/Kilometers", 1000},
                                    {"Megámetros/Mm/Megameters", 1000000},
                                    {"Gigámetros/Gm/Gigameters", 1000000000},
                                    {"Terametros/Tm/Terameters", 1000000000000},
                                    {"Petametros/Pm/Petameters", 1000000000000000},
                                    {"Exametros/Em/Exameters", 1e18},
                                    {"Pulgadas/in/Inches/ \"", 0.0254},
                                    {"Pies/ft/Feet", 0.3048},
                                    {"Yardas/yd/Yards", 0.9144},
                                    {"Millas/mi/Miles", 1609.344},
                                    {"Millas náuticas/Nautical Miles", 1852},
                                    {"Unidades Astronómicas/Astronomical Units", 149598000000},
                                    {"Años luz/Ly/Light Years", 9460528404879358},
                                    {"Parsecs", 3.0856802484953068e16},
                                    {"Codos/Cubits", 0.4572},
                                    {"Brazas/Fathoms", 1.8288},
                                    {"Furlones/Furlongs", 201.168},
                                    {"Manos/Hands", 0.1016},
                                    {"Pasos/Paces", 0.762},
                                    {"Varas/Rods", 5.0292},
                                    {"Cadenas/Chains (UK)", 20.1168},
                                    {"Links (UK)", 0.201168},
                                    {"Picas", 0.0042175176},
                                    {"Puntos/Points", 0.0003514598},
                                    {"Palmos/Spans", 0.23},
                                    {"Pies castellano", 0.2786},
                                    {"Vara castellana", 0.8359},
                                    {"Vara argentina", 0.866},
                                    {"Legua (UK)/Leages", 4828.0327},
                                    {"Legua (Esp)", 5527.7},
                                    {"Shaku (Jap)", 0.303},
                                    {"Kujira shaku (Jap)", 0.37},
                                    {"Cho (Jap)", 109.0909},
                                    {"Mkono (Africa)", 0.4572},
                                    {"Zhang (China)", 3.33333},
                                }};

// The square metre is the base. Some units appear twice under different names with the same
// factor, such as the square hectometre and Hectáreas at 10000.
const FactorFamily kArea = {"Area",
                            {
                                {"Milímetros cuad./mm²/Square millimeters", 1e-6},
                                {"Centímetros cuad./cm²/Square centimeters", 0.0001},
                                {"Decímetos cuad./dm²/Square decimeters", 0.01},
                                {"Metros cuadrados/m²/Square meters", 1},
                                {"Decámetro cuad. o Área/Dam²/Square decameters", 100},
                                {"Hectómetro cuad. o Hectárea/Hm²/Square hectometers", 10000},
                                {"Kilómetros cuad./Km²/Square kilometers", 1000000},
                                {"Pulgadas cuadradas/Square Inches", 0.00064516},
                                {"Piés cuadrados/Square Feet", 0.09290304},
                                {"Yardas cuadradas/Square Yards", 0.83612736},
                                {"Millas cuadradas/Square Miles", 2589988.110336},
                                {"Acres", 4046.8564224},
                                {"Acres (Fran.)", 5200},
                                {"Centiáreas/Centares = 1 m²", 1},
                                {"Áreas/Ares = 1 Dam²", 100},
                                {"Hectáreas/Hectares = 1 Hm²", 10000},
                                {"Palmos cuadrados", 0.0529},
                                {"Pies cast. cuadrados (Esp)", 0.0776},
                                {"Jornal valenciano", 3333},
                                {"Jornal catalán", 5000},
                                {"Fanega", 6459.6},
                                {"Varas cuadradas/Square Rods", 25.29285264},
                                {"Vara cuadrada castellana", 0.6987},
                                {"Vara cuadrada argentina", 0.74996},
                                {"Legua cuadrada castellana", 26990000},
                                {"Shaku (Jap)", 0.09182},
                                {"Cho (Jap)", 9917.3553},
                                {"Mu (China)", 666.67},
                            }};

// The cubic metre is the base, so a litre is 0.001 and a kilolitre 1.
const FactorFamily kVolume = {"Volume",
                              {
                                  {"Milímetros cúbicos/mm³/Cubic Millimeters", 1e-9},
                                  {"Centímetros cúbicos/cm³/Cubic Centimeters", 1e-6},
                                  {"Decímetros cúbicos/dm³/Cubic Decimeters", 0.001},
                                  {"Metros cúbicos/m³/Cubic Meters", 1},
                                  {"Decámetros cúbicos/Dam³/Cubic Decameters", 1000},
                                  {"Hectómetros cúbicos/Hm³/Cubic Hectometers", 1000000},
                                  {"Kilómetros cúbicos/Km³/Cubic Kilometers", 1000000000},
                                  {"Microlitros/µL/Microliters", 1e-9},
                                  {"Mililitros/mL/Milliliters", 1e-6},
                                  {"Centilitros/cL/Centiliters", 1e-5},
                                  {"Decilitros/dL/Deciliters", 0.0001},
                                  {"Litros/L/Liters", 0.001},
                                  {"Decalitros/DaL/Decaliters", 0.01},
                                  {"Hectólitros/HL/Hectoliters", 0.1},
                                  {"Kilolitros/KL/Kiloliters", 1},
                                  {"Pulgadas cúbicas/Cubic Inches", 1.6387064e-5},
                                  {"Piés cúbicos/Cubic Feet", 0.028316846592},
                                  {"Yardas cúbicas/Cubic Yards", 0.764554857984},
                                  {"Millas cúbicas/Cubic Miles", 4168181825.4405794},
                                  // The traditional fanega (about 55.3 L) and the
                                  // arroba of wine (about 16.3 L): 18.069 and 61.347
                                  // of them fill a cubic metre.
                                  {"Fanegas", 1 / 18.069},
                                  {"Arrobas", 1 / 61.347},
                                  {"AcrePies/AcreFeet", 1233.48183754752},
                                  {"AcrePulgadas/AcreInches", 102.79015312896},
                                  {"Cords", 3.624556363776},
                                  {"CordFeet", 0.453069545472},
                                  {"Decisteres", 0.1},
                                  {"Steres", 1},
                                  {"Decasteres", 10},
                                  {"US FluidGallons/Galón líquido americano", 0.003785411784},
                                  {"US FluidQuarts/Cuartos líquidos americanos", 0.000946352946},
                                  {"US FluidPints/Pintas líquidas americanas", 0.000473176473},
                                  {"US FluidCups americanos/Tazas americanas", 0.0002365882365},
                                  {"US FluidGills americanos", 0.00011829411825},
                                  {"US FluidOunces americanos/Onzas líq. americanas", 2.95735295625e-5},
                                  {"US FluidTablespoons /Cucharadas americanas", 1.478676478125e-5},
                                  {"US FluidTeaspoons /Cucharillas americanas", 4.92892159375e-6},
                                  {"US DryGallons/Galón árido americano", 0.00440488377086},
                                  {"US DryQuarts/Cuartos áridos americanos", 0.001101220942715},
                                  {"US DryPints americanos/Pintas áridas americanas", 0.0005506104713575},
                                  {"US DryPecks americanos", 0.00880976754172},
                                  {"US DryBuckets /Cubos americanos", 0.01761953508344},
                                  {"US DryBushels americanos", 0.03523907016688},
                                  {"UK Gallons/Galones ingleses o imperiales", 0.00454609},
                                  {"UK Pottles ingleses", 0.002273045},
                                  {"UK Quarts ingleses", 0.0011365225},
                                  {"UK Pints/Pintas inglesas o imperiales", 0.00056826125},
                                  {"UK Gills ingleses", 0.0001420653125},
                                  {"UK Ounces ingleses", 2.84130625e-5},
                                  {"UK Pecks ingleses", 0.00909218},
                                  {"UK Buckets /Cubos ingleses", 0.01818436},
                                  {"UK Bushels ingleses", 0.03636872},
                              }};

// The gram is the base: a kilogram is 1000, and the metric ton and the megagram are both 1000000.
const FactorFamily kMass = {"Mass",
                            {
                                {"Nanogramos/ng/Nanograms", 1e-9},
                                {"Microgramos/µg/Micrograms", 1e-6},
                                {"Miligramos/mg/Miligrams", 0.001},
                                {"Centigramos/cg/Centigrams", 0.01},
                                {"Decigramos/dg/Decigrams", 0.1},
                                {"Gramos/g/Grams", 1},
                                {"Decagramos/Dag/Decagrams", 10},
                                {"Hectogramos/Hg/Hectograms", 100},
                                {"Kilogramos/Kg/Kilograms", 1000},
                                {"Miriagramos/Mag", 10000},
                                {"Quintales métricos/q", 100000},
                                {"Toneladas métricas/Tm/Metric Tons", 1000000},
                                {"Megagramos/Mg/Megagrams", 1000000},
                                {"Gigagramos/Gg/Gigagrams", 1000000000},
                                {"Teragramos/Tg/Teragrams", 1000000000000},
                                {"Arrobas", 12700.7},
                                {"Quintales/q", 46000},
                                {"Libra catalana", 400},
                                {"Libra navarra", 52616.7149},
                                {"Libra de Ávila", 460},
                                {"Drams", 1.7718451953125},
                                {"Granos/Grains", 0.06479891},
                                {"Toneladas/Tons", 907184.74},
                                {"Toneladas largas/LongTons", 1016046.9088},
                                {"Onzas/oz/Ounces", 28.349523125},
                                {"Libras/Lb/Pounds", 453.59237},
                                {"Piedras/Stones", 6350.29318},
                                // The metric carat: 200 mg.
                                {"Quilates/Kilates", 0.2},
                                {"Liang (China)", 50},
                            }};

// The day is the base; the month and the year are the mean Julian ones.
constexpr double kYear = 365.25;

// A month is a twelfth of the mean year, 365.25 / 12 = 30.4375 days. The decade, century and
// millennium multiply kYear, so a century is 36525 days.
const FactorFamily kTime = {"Time",
                            {
                                {"Milisegundos/MilliSeconds (ms)", 1.0 / 86400000},
                                {"Segundos/Seconds (s)", 1.0 / 86400},
                                {"Minutos/Minutes (min)", 1.0 / 1440},
                                {"Horas/Hours (h)", 1.0 / 24},
                                {"Días/Days (d)", 1},
                                {"Semanas/Weeks", 7},
                                {"Quincenas/Fortnights", 14},
                                {"Meses/Months", 30.4375},
                                {"Meses (de 30 días)/Months (synoic)", 30},
                                {"Años/Years (y)", kYear},
                                {"Décadas/Decades", kYear * 10},
                                {"Siglos/Centuries", kYear * 100},
                                {"Milenios/Millennia", kYear * 1000},
                                {"Mes lunar/Moon month", 29.5305},
                                {"Mes sideral/Sideral month", 27.32164},
                                {"Mes solar medio/Sun month", 30.4166},
                                {"Año sideral/Sideral year", 365.2557},
                                {"Año solar medio/Sun year", 365.25},
                                // The atomic unit of time, 2.418884e-17 s, in days.
                                {"Unidad atómica/Atomic unit", 2.799629e-22},
                            }};

// Registers the family, then its units in list order, each with a plain factor.
void registerFactors(Registry& registry, const FactorFamily& family) {
  // The returned id ties every unit registered after it to this family.
  const FamilyId id = registry.RegisterFamily(family.name);
  for (const FactorUnit& unit : family.units) registry.RegisterUnit(id, unit.description, unit.factor);
}

void registerCurrencies(Registry& registry) {
  // The currency family's name appears in no table. Each currency gets a pair of functions instead
  // of a factor.
  const FamilyId id = registry.RegisterFamily("YEuro");
  // An amount becomes euros by division by its rate and euros become the
  // currency by multiplication: the factor 1 ÷ rate, held exactly.
  for (const Currency& currency : kCurrencies) {
    // The rate is widened to long double once and captured by value, so each pair of functions
    // works with its own currency's rate: 1000 pesetas become 1000 / 166.386 ≈ 6.01 euros.
    const long double rate = currency.rate;
    // The first function takes an amount of the currency to euros and the second takes euros to
    // the currency, in the same order as the temperature functions below.
    registry.RegisterUnit(
        id, currency.description, [rate](long double v) { return v / rate; },
        [rate](long double v) { return v * rate; });
  }
}

// Degrees Fahrenheit to Celsius and back, in extended precision.
long double fahrenheitToCelsius(long double f) { return (f - 32) * 5 / 9; }
// 100 °C gives 100 × 9 / 5 + 32 = 212 °F, with the arithmetic kept in long double.
long double celsiusToFahrenheit(long double c) { return c * 9 / 5 + 32; }

void registerTemperatures(Registry& registry) {
  // The offset is long double so Kelvin and Rankine values are shifted with no rounding to double
  // on the way; 0 K gives -273.15 °C.
  constexpr long double kZeroCelsiusInKelvin = 273.15L;
  const FamilyId id = registry.RegisterFamily("Temperature");
  // Celsius is the base, with factor 1. Every other temperature unit is registered as a to-Celsius
  // and a from-Celsius function.
  registry.RegisterUnit(id, "Celsius (°C) grados centígrados / Degree Celsius", 1);
  // Kelvin is shifted by 273.15, so 300 K is 26.85 °C.
  registry.RegisterUnit(
      id, "Kelvin (°K)", [](long double v) { return v - kZeroCelsiusInKelvin; },
      [](long double v) { return v + kZeroCelsiusInKelvin; });
  registry.RegisterUnit(id, "Fahrenheit (°F)", fahrenheitToCelsius, celsiusToFahrenheit);
  // Rankine counts Kelvin's steps from absolute zero in Fahrenheit's size,
  // Réaumur Celsius' zero in steps of 5/4 degree. Both are computed from the
  // Celsius value in extended precision with no value rounded on the way:
  // going through a Fahrenheit value rounded to double would leave 0 K as
  // -1.6E-14 °R instead of 0.
  registry.RegisterUnit(
      id, "Rankine (°R)", [](long double v) { return v * 5 / 9 - kZeroCelsiusInKelvin; },
      [](long double v) { return (v + kZeroCelsiusInKelvin) * 9 / 5; });
  // Réaumur shares Celsius' zero and scales by 5/4 toward Celsius, so 80 °r is 100 °C.
  registry.RegisterUnit(
      id, "Reaumur (°r)", [](long double v) { return v * 5 / 4; }, [](long double v) { return v * 4 / 5; });
}

// Registers the fifteen families: the eight tables from kForce to kDensity, then the currencies,
// then distance, area, volume and mass, then temperature, with time last.
Registry buildRegistry() {
  Registry registry;
  for (const FactorFamily* family :
       {&kForce, &kVelocity, &kAngularVelocity, &kAcceleration, &kEnergy, &kPower, &kPressure, &kDensity}) {
    registerFactors(registry, *family);
  }
  registerCurrencies(registry);
  for (const FactorFamily* family : {&kDistance, &kArea, &kVolume, &kMass}) registerFactors(registry, *family);
  registerTemperatures(registry);
  registerFactors(registry, kTime);
  return registry;
}

// The ASCII stand-in of a two-byte UTF-8 character of the Latin-1 range
// (U+0080 to U+00FF), or 0 when it has none.
char foldLatin1(unsigned code) {
  switch (code) {
    case 0xB2: return '2';
    case 0xB3: return '3';
    case 0xB5: return 'u';  // micro sign
    case 0xC7: case 0xE7: return 'c';
    case 0xD1: case 0xF1: return 'n';
    default: break;
  }
  // Each range maps a run of consecutive codes to one letter. The ranges do not overlap, so at
  // most one can match.
  struct Range {
    unsigned first, last;
    char letter;
  };
  // À Á Â Ã Ä Å, È É Ê Ë, Ì Í Î Ï, Ò Ó Ô Õ Ö, Ù Ú Û Ü and their small forms.
  static constexpr Range kVowels[] = {{0xC0, 0xC5, 'a'}, {0xC8, 0xCB, 'e'}, {0xCC, 0xCF, 'i'}, {0xD2, 0xD6, 'o'},
                                      {0xD9, 0xDC, 'u'}, {0xE0, 0xE5, 'a'}, {0xE8, 0xEB, 'e'}, {0xEC, 0xEF, 'i'},
                                      {0xF2, 0xF6, 'o'}, {0xF9, 0xFC, 'u'}};
  for (const Range& r : kVowels) {
    if (code >= r.first && code <= r.last) return r.letter;
  }
  // Any other code returns 0, and unitKey then treats the character as a separator.
  return 0;
}

}  // namespace

// The registry is a function-local static, initialised once even when first called from several
// threads. If buildRegistry throws, nothing is stored and the next call tries again.
const Registry& units() {
  // Built on first use; a defect of the tables throws here.
  static const Registry registry = buildRegistry();
  return registry;
}

// Folds a unit description into its command-line key. ASCII letters and digits are kept in lower
// case, Latin-1 letters are reduced to ASCII, and every run of other characters becomes one
// underscore between words. "Metros/m/Meters" gives metros_m_meters, and
// "Micras/µm/Micrones/Microns" gives micras_um_micrones_microns.
std::string unitKey(const std::string& description) {
  std::string key;
  // gap records that a separator came after the last kept character. put turns it into a single
  // underscore, never at the start of the key, and a trailing gap is dropped because no character
  // follows it.
  bool gap = false;
  const auto put = [&](char c) {
    if (gap && !key.empty()) key += '_';
    gap = false;
    key += c;
  };
  for (std::size_t i = 0; i < description.size(); ++i) {
    const auto byte = static_cast<unsigned char>(description[i]);
    // For an ASCII byte, letters and digits are kept and anything else, such as a space, slash,
    // parenthesis or quote, is a separator.
    if (byte < 0x80) {
      if (std::isalnum(byte)) {
        put(static_cast<char>(std::tolower(byte)));
      } else {
        gap = true;
      }
      continue;
    }
    // A multi-byte character: its length from the lead byte.
    std::size_t length = 1;
    // The high bits of the lead byte give the sequence length. A stray continuation byte or an
    // invalid lead stays at length 1 and becomes a separator.
    if ((byte & 0xE0) == 0xC0) length = 2;
    else if ((byte & 0xF0) == 0xE0) length = 3;
    else if ((byte & 0xF8) == 0xF0) length = 4;
    char folded = 0;
    // Only two-byte sequences can fold, and only when the second byte is present. The code point
    // is the lead's low five bits shifted left by six, joined with the continuation's low six
    // bits, so the bytes C3 B3 give 0xF3.
    if (length == 2 && i + 1 < description.size()) {
      const unsigned code = ((byte & 0x1Fu) << 6) | (static_cast<unsigned char>(description[i + 1]) & 0x3Fu);
      folded = foldLatin1(code);
    }
    if (folded) {
      put(folded);
    } else {
      gap = true;
    }
    // Skips the continuation bytes but never runs past the end: a three-byte lead in the last two
    // bytes advances only to the end.
    i += std::min(length, description.size() - i) - 1;
  }
  return key;
}

namespace {

// The general form with at most 8 significant digits: fixed while the value
// has at most 8 integer digits and is at least 0.00001 in magnitude,
// otherwise a mantissa, "E" and the exponent with "-" only when negative
// (1E-10, 1,2345679E15), as the plain form writes exponents. Trailing zeros
// are dropped in both.
std::string generalForm(double value, base::Notation notation) {
  // decimal15 supplies the value's digits, and zero is written as a bare 0 before any rounding.
  base::DecimalDigits d = base::decimal15(value);
  if (d.isZero()) return "0";
  // Rounding to 7 - exponent decimals keeps 8 significant digits counted from the leading digit at
  // 10^exponent: 123456789, with exponent 8, rounds at -1 decimals to 123456790.
  d = base::roundDecimals(d, 7 - d.exponent);
  if (d.isZero()) return "0";
  std::string out = d.negative ? "-" : "";
  // Exponents -5 through 7 take the fixed form, that is values from 0.00001 up to 99999999; the
  // test reads the rounded digits.
  if (d.exponent >= -5 && d.exponent < 8) {
    const std::string whole = base::integerDigits(d);
    // A value below 1 has no integer digits, so a 0 goes before the separator and 0.5 is written
    // as 0.5, not .5.
    out += whole.empty() ? "0" : whole;
    if (const int decimals = base::fractionLength(d); decimals > 0) {
      out += notation.decimal;
      out += base::fractionDigits(d, decimals);
    }
  } else {
    // The exponent form writes the first digit, the remaining digits after the separator, then E
    // and the exponent. std::to_string adds a minus only for a negative exponent, so 123456789
    // becomes 1.2345679E8 with no plus sign.
    out += d.digits.front();
    if (d.digits.size() > 1) {
      out += notation.decimal;
      out.append(d.digits, 1);
    }
    out += 'E';
    out += std::to_string(d.exponent);
  }
  return out;
}

}  // namespace

std::string formatResult(double value, const std::string& item, base::Notation notation) {
  // The item E asks for the general form directly.
  if (item == "E") return generalForm(value, notation);
  // The list's items name more decimals than two of them show: "6" shows 5, "8" shows 6.
  int decimals = 0;
  if (item == "6") {
    decimals = 5;
  } else if (item == "8") {
    decimals = 6;
  } else if (item.size() == 1 && item[0] >= '0' && item[0] <= '4') {
    decimals = item[0] - '0';
  } else {
    return generalForm(value, notation);  // an item outside the list: the general form
  }
  // Item 3 gives the mask #,##0.000 and item 0 the bare #,##0, both with thousands grouping;
  // formatMask receives the notation as well.
  std::string mask = "#,##0";
  if (decimals > 0) mask += "." + std::string(static_cast<std::size_t>(decimals), '0');
  return base::formatMask(value, mask, notation);
}

}  // namespace numira::convert
