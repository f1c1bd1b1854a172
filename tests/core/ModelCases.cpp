/*
 * Fills the input records for three chemicals, three environments and one concentration pair.
 * setChemical and setEnvironment write the per-case values together with values shared by every
 * case, such as a TC of 25, a KPM of 0.1 and the three densities. Each public setter touches only
 * chem, env or conc, so the setters combine in any order.
 */
#include "ModelCases.h"

namespace {

// The arguments after the name are W, S, P, LKOW and TSH in that order, so setBenzene gives W
// 78.11, S 1780 and P 12700.
void setChemical(SimulationState& state, const char* name, float W, float S, float P, float LKOW,
                 float TSH) {
    ChemicalInputs& ch = state.chem;
    ch.ChemName = QString::fromLatin1(name);
    ch.W = W;
    ch.TC = 25;
    ch.S = S;
    ch.P = P;
    ch.LKOW = LKOW;
    ch.KPM = 0.1f;
    ch.TSH = TSH;
}

struct Environment {
    const char* name;
    float A, YW, YS, YD, VFS2, CSP, FOCP, FOCS, FOCM, GDN, GRN, GBN;
};

// Only VFS(2) of the sediment fractions is set here, and step 6 derives VFS(3) and VFS(4) from it.
void setEnvironment(SimulationState& state, const Environment& e) {
    EnvironmentInputs& env = state.env;
    env.EnvName = QString::fromLatin1(e.name);
    env.A = e.A;
    env.YW = e.YW;
    env.YS = e.YS;
    env.YD = e.YD;
    env.VFS[2] = e.VFS2;
    env.CSP = e.CSP;
    env.FOCP = e.FOCP;
    env.FOCS = e.FOCS;
    env.FOCM = e.FOCM;
    env.GDN = e.GDN;
    env.GRN = e.GRN;
    env.GBN = e.GBN;
    env.LW = 0.05f;
    env.LS = 0.05f;
    env.BW = 3.6E-06f;
    env.DEN[2] = 1000;
    env.DEN[3] = 1000;
    env.DEN[4] = 2500;
}

} // namespace

void setBenzene(SimulationState& state) {
    setChemical(state, "Benzene", 78.11f, 1780, 12700, 2.13f, 17000);
}

void setBenzoPyrene(SimulationState& state) {
    setChemical(state, "Benzo[a]pyrene", 252.32f, 0.0038f, 7E-07f, 6.04f, 55000);
}

void setNaphthalene(SimulationState& state) {
    setChemical(state, "Naphthalene", 128.17f, 31, 10.4f, 3.37f, 17000);
}

void setGenericLake(SimulationState& state) {
    setEnvironment(state, {"Generic Lake", 1E+07f, 10, 0.05f, 0.01f, 0.8f, 5, 0.2f, 0.04f, 0.56f, 1,
                           0.5f, 0.5f});
}

void setGenericRiverReach(SimulationState& state) {
    setEnvironment(state, {"Generic River Reach", 1E+06f, 2, 0.05f, 0.01f, 0.7f, 20, 0.1f, 0.02f,
                           0.56f, 5, 3, 2});
}

void setGenericHarbour(SimulationState& state) {
    setEnvironment(state, {"Generic Harbour", 5E+06f, 8, 0.1f, 0.01f, 0.75f, 10, 0.15f, 0.03f,
                           0.56f, 3, 1, 2});
}

void setDesignConcentrations(SimulationState& state) {
    state.conc.CWTOT = 0.0001f;
    state.conc.CSED = 10;
}
