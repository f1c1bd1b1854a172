#pragma once

#include "SimulationState.h"

// Inputs of the seeded chemicals and environments, as the dialogs store them.
void setBenzene(SimulationState& state);
void setBenzoPyrene(SimulationState& state);
void setNaphthalene(SimulationState& state);
void setGenericLake(SimulationState& state);
void setGenericRiverReach(SimulationState& state);
void setGenericHarbour(SimulationState& state);
void setDesignConcentrations(SimulationState& state);
