#pragma once

#include <cmath>

// The physical constants of the model and of the input dialogs, each with its unit. Their types
// are part of the arithmetic: a decimal constant is a double and a whole number an int, so a
// formula rounds the same whether it writes the name or the number.
namespace phys {

inline constexpr double GasConstant = 8.314;            // R, Pa·m³/(mol·K)
inline constexpr double ZeroCelsius = 273.15;           // K at 0 °C
inline constexpr double KocPerKow = 0.41;               // L/kg for each unit of the unitless Kow
inline constexpr int HoursPerDay = 24;                  // h/day
inline constexpr int HoursPerYear = 8760;               // h/year
inline constexpr double GramsPerHourToKgPerYear = 8.76; // (kg/year)/(g/h): 8760 h/year, 1000 g/kg

// One standard atmosphere times the molar mass of air (101 325 Pa × 0.029 kg/mol), Pa·kg/mol;
// over R and a temperature in K it gives the density of air in kg/m³.
inline constexpr double PressureTimesAirMolarMass = 2938.425;

// ln 2 in two forms, on purpose, for the results depend on which is used where: the rate
// constant divides the logarithm of 2 itself, while the reaction D value and the half-times use
// ln 2 rounded to three decimals. The two differ from the fourth decimal on.
inline double exactLn2() {
    return std::log(2.0);
}
inline constexpr double RoundedLn2 = 0.693;

} // namespace phys
