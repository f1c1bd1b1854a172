/*
 * Checks that sim() always hands back the same object, and that a value-initialised state holds
 * zeros and empty texts.
 */
#include "SimulationState.h"

#include <gtest/gtest.h>

TEST(SimulationState, OneInstance) {
    EXPECT_EQ(&sim(), &sim());
}

TEST(SimulationState, StartsAtZeroAndEmpty) {
    const SimulationState state{};
    EXPECT_EQ(state.chem.W, 0.0f);
    EXPECT_EQ(state.env.DEN[1], 0.0f);
    EXPECT_EQ(state.env.VFS[3], 0.0f);
    EXPECT_EQ(state.transfer.PSL, 0.0f);
    EXPECT_EQ(state.halfTimes.TWSY, 0.0f);
    EXPECT_TRUE(state.chem.ChemName.isEmpty());
    EXPECT_TRUE(state.identity.SimulationID.isEmpty());
}
