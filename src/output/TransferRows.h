#pragma once

#include "SimulationState.h"

#include <array>
#include <optional>

// One row of the transfer rates as the results view, the printed report and the simulation
// file show it: D value, G value (none for the diffusions, the reaction and the totals), the
// flux in mol/h and in kg/year, and the percentage of net deposition.
struct TransferRow {
    const char* caption;
    float d;
    std::optional<float> g;
    float flux, fluxKg, percent;
};

struct TransferTable {
    std::array<TransferRow, 8> processes; // in the order they are shown
    TransferRow sedimentLosses;           // apart from them, below an empty line
};

TransferTable transferRows(const Transfer& t);

struct HalfTimeRow {
    const char* caption;
    float hours, years;
};

std::array<HalfTimeRow, 4> halfTimeRows(const HalfTimes& h);
