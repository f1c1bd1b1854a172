/*
 * Drives the whole input sequence through the dialogs and Compute. It then checks that the inputs
 * equal the seeded case and that every result record matches the reference model bit for bit.
 */
#include "AppFixture.h"
#include "ModelCases.h"
#include "ReferenceModel.h"

#include <QFile>
#include <cstring>

using namespace qb;
using namespace qb::testing;

namespace {

// memcmp compares raw bytes, so floats must be identical, not merely close.
template <class Record>
bool sameBits(const Record& a, const Record& b) {
    return std::memcmp(&a, &b, sizeof(Record)) == 0;
}

} // namespace

// Environment row 1 is Generic River Reach. The seeded state, built from the model cases, proves
// that the dialogs produced the same inputs.
TEST_F(EnvStepTest, InputsConfirmedThroughTheDialogsComputeAsTheReferenceModel) {
    computeThroughTheDialogs(1); // Benzene in Generic River Reach

    // The dialogs left the same inputs as the seeded case.
    SimulationState seeded;
    setBenzene(seeded);
    setGenericRiverReach(seeded);
    setDesignConcentrations(seeded);
    const EnvironmentInputs& env = sim().env;
    EXPECT_EQ(env.EnvName, "Generic River Reach");
    EXPECT_EQ(env.A, seeded.env.A);
    EXPECT_EQ(env.GDN, seeded.env.GDN);
    EXPECT_EQ(env.BW, seeded.env.BW);
    EXPECT_EQ(env.DEN[4], seeded.env.DEN[4]);

    // The reference model computes from the current sim(). A positive FW makes sure the results
    // being compared are not both zero.
    const SimulationState expected = referenceModel(sim());
    EXPECT_GT(expected.fugacity.FW, 0.0f);
    EXPECT_TRUE(sameBits(sim().chemParm, expected.chemParm));
    EXPECT_TRUE(sameBits(sim().envParm, expected.envParm));
    EXPECT_TRUE(sameBits(sim().zValues, expected.zValues));
    EXPECT_TRUE(sameBits(sim().fugacity, expected.fugacity));
    EXPECT_TRUE(sameBits(sim().concResult, expected.concResult));
    EXPECT_TRUE(sameBits(sim().amounts, expected.amounts));
    EXPECT_TRUE(sameBits(sim().biota, expected.biota));
    EXPECT_TRUE(sameBits(sim().transfer, expected.transfer));
    EXPECT_TRUE(sameBits(sim().halfTimes, expected.halfTimes));
    EXPECT_TRUE(sameBits(sim().env.VFS, expected.env.VFS));
}
