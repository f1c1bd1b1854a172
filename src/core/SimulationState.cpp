/*
 * Keeps the one state in a function-local static, built on first call.
 */
#include "SimulationState.h"

SimulationState& sim() {
    static SimulationState state;
    return state;
}
