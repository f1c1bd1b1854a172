/*
 * Checks CalculateModel, which takes no argument and works on the state sim() returns, so each
 * test resets that state and seeds it before calling it. Derived records are compared float by
 * float, by bit pattern, against referenceModel for three seeded cases and against bareModel for
 * the benchmark case. Single-behaviour tests cover zero pore water, the double constant in KOC,
 * the steady-state ratio and repeated runs. A failure table gives, for each bad input, the step,
 * member and fault where the run must stop, and checks that nothing non-finite was stored and that
 * later members kept their old values.
 */
#include "CalculateModel.h"

#include "BareModel.h"
#include "ModelCases.h"
#include "ReferenceModel.h"
#include "SimulationState.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// A derived record seen as its floats, in declaration order.
template <typename Record>
std::vector<float> floatsOf(const Record& record) {
    // memcpy is used rather than a pointer cast. The static_assert rejects a record whose size is
    // not a whole number of floats.
    static_assert(sizeof(Record) % sizeof(float) == 0);
    std::vector<float> values(sizeof(Record) / sizeof(float));
    std::memcpy(values.data(), &record, sizeof(Record));
    return values;
}

struct RecordView {
    const char* name;
    std::function<std::vector<float>(const SimulationState&)> floats;
};

template <typename Record>
RecordView view(const char* name, Record SimulationState::*member) {
    // The pointer-to-member selects which record of the state is read, so one template serves
    // every record.
    return {name, [member](const SimulationState& s) { return floatsOf(s.*member); }};
}

const std::vector<RecordView>& derivedRecords() {
    static const std::vector<RecordView> records = {
        view("ChemicalParameters", &SimulationState::chemParm),
        view("EnvironmentParameters", &SimulationState::envParm),
        view("ZValues", &SimulationState::zValues),
        view("Fugacities", &SimulationState::fugacity),
        view("ConcentrationResults", &SimulationState::concResult),
        view("Amounts", &SimulationState::amounts),
        view("Biota", &SimulationState::biota),
        view("Transfer", &SimulationState::transfer),
        view("HalfTimes", &SimulationState::halfTimes),
        {"VFS",
         [](const SimulationState& s) {
             // VFS sits in the env input record, but step 6 computes its elements 3 and 4, so it
             // is compared as a derived record of its own.
             return std::vector<float>(s.env.VFS.begin(), s.env.VFS.end());
         }},
    };
    return records;
}

void expectBitwiseEqual(const SimulationState& actual, const SimulationState& expected) {
    for (const RecordView& record : derivedRecords()) {
        const std::vector<float> a = record.floats(actual);
        const std::vector<float> e = record.floats(expected);
        for (std::size_t i = 0; i < a.size(); ++i) {
            // Comparing bit patterns makes -0 differ from 0 and lets NaNs with equal bits compare
            // equal, neither of which a float comparison would do.
            EXPECT_EQ(std::bit_cast<std::uint32_t>(a[i]), std::bit_cast<std::uint32_t>(e[i]))
                << record.name << " float " << i << ": " << a[i] << " expected " << e[i];
        }
    }
}

bool everyDerivedValueFinite(const SimulationState& state) {
    for (const RecordView& record : derivedRecords()) {
        for (float value : record.floats(state)) {
            // Any infinity or NaN in any derived record fails the check at once.
            if (!std::isfinite(value)) {
                return false;
            }
        }
    }
    return true;
}

struct ModelCase {
    const char* name;
    std::function<void(SimulationState&)> set;
};

class ModelMatchesReference : public ::testing::TestWithParam<ModelCase> {};

TEST_P(ModelMatchesReference, BitForBit) {
    SimulationState& state = sim();
    state = SimulationState{};
    GetParam().set(state);
    // The inputs are copied before the run because CalculateModel overwrites the derived members
    // of this same state.
    const SimulationState inputs = state;

    const ModelResult result = CalculateModel();
    ASSERT_TRUE(result.ok()) << result.error().toStdString();

    const SimulationState expected = referenceModel(inputs);
    expectBitwiseEqual(state, expected);
    EXPECT_GT(expected.fugacity.FW, 0.0f); // the reference really computed something
    // Both percentages are a value divided by itself times 100, so they must be exactly 100.
    EXPECT_EQ(state.amounts.PTT, 100.0f);
    EXPECT_EQ(state.transfer.PWS, 100.0f);
}

INSTANTIATE_TEST_SUITE_P(SeededInputs, ModelMatchesReference,
                         ::testing::Values(ModelCase{"VolatileBenzeneInLake",
                                                     [](SimulationState& s) {
                                                         setBenzene(s);
                                                         setGenericLake(s);
                                                         setDesignConcentrations(s);
                                                     }},
                                           ModelCase{"HydrophobicBenzoPyreneInRiver",
                                                     [](SimulationState& s) {
                                                         setBenzoPyrene(s);
                                                         setGenericRiverReach(s);
                                                         setDesignConcentrations(s);
                                                     }},
                                           ModelCase{"NaphthaleneInHarbourWithoutPoreWater",
                                                     [](SimulationState& s) {
                                                         setNaphthalene(s);
                                                         setGenericHarbour(s);
                                                         setDesignConcentrations(s);
                                                         // This is set after the environment, so it overrides
                                                         // the harbour's VFS(2) of 0.75.
                                                         s.env.VFS[2] = 0;
                                                     }}),
                         [](const ::testing::TestParamInfo<ModelCase>& param) {
                             return std::string(param.param.name);
                         });

// The benchmark times the computation against its bare arithmetic; both must compute the same.
TEST(BareModel, GivesTheComputationsValuesOnTheBenchmarkCase) {
    SimulationState& state = sim();
    state = SimulationState{};
    setBenchmarkCase(state);
    // The copy is taken after seeding and before CalculateModel, so bareModel starts from the same
    // inputs.
    SimulationState bare = state;
    const ModelResult result = CalculateModel();
    ASSERT_TRUE(result.ok()) << result.error().toStdString();
    bareModel(bare);
    expectBitwiseEqual(bare, state);
    EXPECT_GT(bare.fugacity.FW, 0.0f);
}

TEST(CalculateModel, NoPoreWaterMeansNoDiffusion) {
    SimulationState& state = sim();
    state = SimulationState{};
    setNaphthalene(state);
    setGenericHarbour(state);
    setDesignConcentrations(state);
    state.env.VFS[2] = 0;
    ASSERT_TRUE(CalculateModel().ok());
    // A VFS(2) of 0 makes pow(0, 1.5) zero, and every diffusion value built on BEFF follows.
    EXPECT_EQ(state.envParm.BEFF, 0.0f);
    EXPECT_EQ(state.envParm.MTC, 0.0f);
    EXPECT_EQ(state.transfer.DDIF, 0.0f);
    EXPECT_EQ(state.transfer.RDWS, 0.0f);
    EXPECT_EQ(state.transfer.RDSW, 0.0f);
}

TEST(CalculateModel, PartitionCoefficientTakesTheDoubleConstant) {
    SimulationState& state = sim();
    state = SimulationState{};
    setBenzene(state);
    setGenericLake(state);
    setDesignConcentrations(state);
    state.chem.LKOW = 8.5f;
    ASSERT_TRUE(CalculateModel().ok());
    // 10^8.5 ≈ 3.16E+08. KOC must equal the product with the double 0.41, and the last check shows
    // that the float 0.41f would store a different value.
    EXPECT_EQ(state.chemParm.KOW, static_cast<float>(std::pow(10.0, double(8.5f))));
    EXPECT_EQ(state.chemParm.KOC, static_cast<float>(double(state.chemParm.KOW) * 0.41));
    EXPECT_NE(state.chemParm.KOC, static_cast<float>(double(state.chemParm.KOW) * 0.41f));
}

TEST(CalculateModel, SteadyStateRatioIgnoresTheConcentrations) {
    SimulationState& state = sim();
    state = SimulationState{};
    setBenzoPyrene(state);
    setGenericLake(state);
    setDesignConcentrations(state);
    ASSERT_TRUE(CalculateModel().ok());
    const float ratio = state.fugacity.FRATSS;
    const float waterFugacity = state.fugacity.FW;
    // Only the concentrations change between the two runs. FW follows CWTOT, while FRATSS comes
    // from capacities and rates alone.
    state.conc.CWTOT = 0.5f;
    state.conc.CSED = 3;
    ASSERT_TRUE(CalculateModel().ok());
    EXPECT_EQ(state.fugacity.FRATSS, ratio);
    EXPECT_NE(state.fugacity.FW, waterFugacity);
}

TEST(CalculateModel, RunningTwiceWritesTheSameValues) {
    SimulationState& state = sim();
    state = SimulationState{};
    setBenzene(state);
    setGenericRiverReach(state);
    setDesignConcentrations(state);
    ASSERT_TRUE(CalculateModel().ok());
    // The second run over its own outputs must store the same bits as this copy, which needs the
    // accumulated totals reset on each run.
    const SimulationState first = state;
    ASSERT_TRUE(CalculateModel().ok());
    expectBitwiseEqual(state, first);
}

struct FailureCase {
    const char* name;
    std::function<void(SimulationState&)> change;
    int step;
    const char* member;
    ModelFault fault;
};

class ModelFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(ModelFailure, StopsAtTheFirstFailingMemberAndStoresNothingInvalid) {
    const FailureCase& c = GetParam();
    SimulationState& state = sim();
    state = SimulationState{};
    setBenzene(state);
    setGenericLake(state);
    setDesignConcentrations(state);
    c.change(state);
    // A previous run's values, to see which members the failed run replaced.
    constexpr float Previous = -7.0f;
    state.halfTimes.TWSY = Previous;
    state.fugacity.FSSS = Previous;
    state.chemParm.TSHD = Previous;

    const ModelResult result = CalculateModel();

    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.step, c.step);
    EXPECT_EQ(result.member.toStdString(), c.member);
    EXPECT_EQ(result.fault, c.fault);
    EXPECT_TRUE(result.error().startsWith(QString::fromLatin1(c.member) + u':'))
        << result.error().toStdString();
    // The failing member keeps its previous value rather than an infinity or NaN.
    EXPECT_TRUE(everyDerivedValueFinite(state));
    EXPECT_EQ(state.chemParm.TSHD, 17000.0f / 24); // step 1 ran
    EXPECT_EQ(state.halfTimes.TWSY, Previous);     // step 25 did not
    EXPECT_EQ(state.fugacity.FSSS, Previous);
}

// A CWTOT or CSED of 0 makes an amount and its total both 0, so PCW(2) or PCS(2) in step 17 is
// 0/0. A VFS(2) of 1 leaves no sediment solids, so DENSP in step 9 is 0/0. FOCS equal to FOCM
// zeroes 1 - FOMS in step 6, and a W of 0 divides S by zero in SMOL.
INSTANTIATE_TEST_SUITE_P(
    FailureTable, ModelFailure,
    ::testing::Values(
        FailureCase{"NoWaterConcentration", [](SimulationState& s) { s.conc.CWTOT = 0; }, 17,
                    "PCW(2)", ModelFault::ZeroDividedByZero},
        FailureCase{"NoSedimentConcentration", [](SimulationState& s) { s.conc.CSED = 0; }, 17,
                    "PCS(2)", ModelFault::ZeroDividedByZero},
        FailureCase{"SedimentAllPoreWater", [](SimulationState& s) { s.env.VFS[2] = 1; }, 9,
                    "DENSP", ModelFault::ZeroDividedByZero},
        FailureCase{"HenryConstantSubnormal",
                    [](SimulationState& s) {
                        // H = 1 × 1E-35 / 1E+05 = 1E-40, a subnormal float, and its reciprocal
                        // 1E+40 is beyond the float range.
                        s.chem.W = 1;
                        s.chem.P = 1E-35f;
                        s.chem.S = 1E+05f;
                    },
                    10, "Z(2)", ModelFault::Overflow},
        FailureCase{"HenryConstantZero",
                    [](SimulationState& s) {
                        // H = 3E-38 / 3E+38 = 1E-76, which rounds to a float 0, so 1/H divides by
                        // zero.
                        s.chem.W = 1;
                        s.chem.P = 3E-38f;
                        s.chem.S = 3E+38f;
                    },
                    10, "Z(2)", ModelFault::DivisionByZero},
        FailureCase{"PowerOverflows", [](SimulationState& s) { s.chem.LKOW = 400; }, 4, "KOW",
                    ModelFault::Overflow},
        FailureCase{"SedimentSolidsAllOrganicMatter",
                    [](SimulationState& s) { s.env.FOCS = s.env.FOCM; }, 6, "VFS(4)",
                    ModelFault::DivisionByZero},
        FailureCase{"NoMolarMass", [](SimulationState& s) { s.chem.W = 0; }, 2, "SMOL",
                    ModelFault::DivisionByZero}),
    [](const ::testing::TestParamInfo<FailureCase>& param) {
        return std::string(param.param.name);
    });

TEST(CalculateModel, FailedRunKeepsEarlierStepsAndTheFailedMember) {
    SimulationState& state = sim();
    state = SimulationState{};
    setBenzene(state);
    setGenericLake(state);
    setDesignConcentrations(state);
    state.env.VFS[2] = 1;
    // DENSP fails and DENWP comes after it in step 9, so both must keep these values. DENST,
    // computed before DENSP, holds this run's value.
    state.envParm.DENSP = 123.0f;
    state.envParm.DENWP = 456.0f;
    ASSERT_FALSE(CalculateModel().ok());
    EXPECT_EQ(state.envParm.DENSP, 123.0f);
    EXPECT_EQ(state.envParm.DENWP, 456.0f);
    EXPECT_EQ(state.envParm.DENST,
              static_cast<float>(double(state.envParm.MST) / double(state.envParm.VST)));
    EXPECT_GT(state.envParm.DENST, 0.0f);
}

} // namespace
