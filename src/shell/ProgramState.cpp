/*
 * Holds the single program-wide state, a function-local static built on the first call to prog().
 */
#include "ProgramState.h"

ProgramState& prog() {
    static ProgramState state;
    return state;
}
