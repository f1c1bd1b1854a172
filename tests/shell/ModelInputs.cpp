// The seeded inputs of the model's own tests, so the shell's tests compute the same cases.
#include "../core/ModelCases.cpp"
