/*
 * The chemical side first, then the environment side.
 */
#include "BothSides.h"

#include "ChemFixture.h"
#include "EnvFixture.h"

std::vector<Side> bothSides() {
    return {chemSide(), envSide()};
}
