#pragma once

#include "SimulationState.h"

// The computation's arithmetic alone, for timing it against the program's computation: the
// same 26 steps in the same order, each result stored as a 4-byte float without any check.
// Assumes no step fails.
void bareModel(SimulationState& state);

// The case both are timed on: benzene in the generic lake at the design concentrations.
void setBenchmarkCase(SimulationState& state);
