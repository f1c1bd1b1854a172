#pragma once

#include "SimulationState.h"

#include <array>

// One row of the water or sediment table as the results view, the printed report and the
// simulation file show it: the Z value, the concentration in mol/m³, g/m³ and µg/g, the
// amount in mol and g, and the percentage of the system and of the compartment.
struct CompartmentRow {
    const char* caption;
    float z;
    float concMol, concGrams, concMicrograms;
    float amountMol, amountGrams;
    float ofSystem, ofCompartment;
};

// The bulk compartment, its water, its total solids, their organic and mineral matter.
using CompartmentTable = std::array<CompartmentRow, 5>;

CompartmentTable waterRows(const SimulationState& s);
CompartmentTable sedimentRows(const SimulationState& s);

// The total solids' part of a compartment's phases (volume, fraction, mass or share), added in
// 4-byte precision, mineral matter first, as every output shows it.
float solidsShare(const PhaseVector& phases);

// The organisms of the water or of the sediment: the concentration in them in mol/m³ and
// µg/g, and their bioconcentration factor. Each output words their captions its own way.
struct OrganismRow {
    float concMol, concMicrograms, factor;
};

struct OrganismRows {
    OrganismRow water, sediment;
};

OrganismRows organismRows(const Biota& b);
