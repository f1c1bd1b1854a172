#pragma once

#include "SimulationState.h"

// The model's formulas written out again, apart from the program's own computation: every
// formula in double precision, every result rounded to a float and read back as stored.
// Fills the derived records of a copy of the inputs; assumes no step fails.
SimulationState referenceModel(const SimulationState& inputs);
