#pragma once

#include <QString>
#include <array>

// The program-wide model data of the one simulation: the accepted inputs and every value the
// computation derives from them. Plain records; the windows read and write the members directly.
// Every number is a 4-byte float; all start at 0 and nothing clears them.

// Indexed by phase: 1 air, 2 water, 3 organic matter, 4 mineral matter; 0 is never used.
using PhaseVector = std::array<float, 5>;

struct SimulationIdentity {
    QString SimulationID;
    QString SimComments;
};

struct ChemicalInputs {
    QString ChemName;
    float TC = 0;   // data temperature, °C
    float W = 0;    // molar mass, g/mol
    float S = 0;    // water solubility, g/m³
    float P = 0;    // vapour pressure, Pa
    float LKOW = 0; // log10 of the octanol-water partition coefficient
    float KPM = 0;  // mineral matter-water partition coefficient, L/kg
    float TSH = 0;  // degradation half-life in sediment, h
};

struct EnvironmentInputs {
    QString EnvName;
    float A = 0;       // area of the sediment-water interface, m²
    float YW = 0;      // water depth, m
    float YS = 0;      // sediment depth, m
    float YD = 0;      // diffusion path length in sediment, m
    PhaseVector VFS{}; // volume fractions of bulk sediment; 2 is input, 3 and 4 computed
    float CSP = 0;     // suspended particles in water, g/m³
    float FOCP = 0;    // organic carbon mass fraction of suspended particles
    float FOCS = 0;    // organic carbon mass fraction of sediment solids
    float FOCM = 0;    // organic carbon mass fraction of organic matter
    float GDN = 0;     // deposition rate, g/(m²·day)
    float GRN = 0;     // resuspension rate, g/(m²·day)
    float GBN = 0;     // burial rate, g/(m²·day)
    float LW = 0;      // lipid fraction of water organisms
    float LS = 0;      // lipid fraction of sediment organisms
    float BW = 0;      // molecular diffusivity in water, m²/h
    PhaseVector DEN{}; // densities, kg/m³: 1 air, 2 water, 3 organic, 4 mineral matter
};

struct ConcentrationInputs {
    float CSED = 0;  // concentration in sediment solids, dry, µg/g
    float CWTOT = 0; // total concentration in bulk water, g/m³
};

struct ChemicalParameters {
    float SMOL = 0; // water solubility, mol/m³
    float KOW = 0;  // octanol-water partition coefficient
    float KOC = 0;  // organic carbon-water partition coefficient, L/kg
    float KOM = 0;  // organic matter-water partition coefficient, L/kg
    float TSHD = 0; // degradation half-life in sediment, days
    float KR = 0;   // degradation rate constant in sediment, 1/h
    float KRD = 0;  // degradation rate constant in sediment, 1/day
    float H = 0;    // Henry's law constant, Pa·m³/mol
    float TK = 0;   // data temperature, K
    float KAW = 0;  // air-water partition coefficient
    float KPMD = 0; // mineral matter-water partition coefficient, dimensionless
    float KOMD = 0; // organic matter-water partition coefficient, dimensionless
};

struct EnvironmentParameters {
    float BWCM = 0;    // molecular diffusivity in water, cm²/s
    float FOMP = 0;    // organic matter mass fraction of suspended particles
    float FOMS = 0;    // organic matter mass fraction of sediment solids
    PhaseVector VFW{}; // volume fractions of bulk water
    float VWT = 0;     // volume of bulk water, m³
    float VST = 0;     // volume of bulk sediment, m³
    float MWT = 0;     // mass of bulk water, kg
    float MST = 0;     // mass of bulk sediment, kg
    PhaseVector VW{};  // phase volumes in bulk water, m³
    PhaseVector MW{};  // phase masses in bulk water, kg
    PhaseVector VS{};  // phase volumes in bulk sediment, m³
    PhaseVector MS{};  // phase masses in bulk sediment, kg
    float DENWT = 0;   // density of bulk water, kg/m³
    float DENST = 0;   // density of bulk sediment, kg/m³
    float DENSP = 0;   // density of the sediment solids, kg/m³
    float DENWP = 0;   // density of the suspended solids, kg/m³
    float BEFF = 0;    // effective diffusivity in sediment, m²/h
    float MTC = 0;     // sediment-water mass-transfer coefficient, m/h
};

struct ZValues {
    PhaseVector Z{}; // water, organic matter, mineral matter, mol/(m³·Pa)
    float ZWT = 0;   // bulk water, mol/(m³·Pa)
    float ZST = 0;   // bulk sediment, mol/(m³·Pa)
    float ZWP = 0;   // suspended solids, mol/(m³·Pa)
    float ZSP = 0;   // sediment solids, mol/(m³·Pa)
};

struct Fugacities {
    float FS = 0;     // sediment, Pa
    float FSU = 0;    // sediment, µPa
    float FW = 0;     // water, Pa
    float FWU = 0;    // water, µPa
    float FRAT = 0;   // sediment-to-water fugacity ratio
    float FRATSS = 0; // the same ratio at steady state
    float FWSS = 0;   // water fugacity at steady state, Pa
    float FSSS = 0;   // sediment fugacity at steady state, Pa
};

// Last letter M: mol/m³, G: g/m³, U: µg/g.
struct ConcentrationResults {
    float CSEDV = 0;   // sediment input per volume of sediment solids, g/m³
    float CSTM = 0;    // bulk sediment, mol/m³
    float CWTM = 0;    // bulk water, mol/m³
    float CWTU = 0;    // bulk water, µg/g
    float CSTU = 0;    // bulk sediment, µg/g
    float CSTG = 0;    // bulk sediment, g/m³
    float CWPM = 0;    // suspended solids, mol/m³
    float CSPM = 0;    // sediment solids, mol/m³
    float CWPG = 0;    // suspended solids, g/m³
    float CSPG = 0;    // sediment solids, g/m³
    float CWPU = 0;    // suspended solids, µg/g
    float CSPU = 0;    // sediment solids, µg/g
    PhaseVector CWM{}; // water-column phases, mol/m³
    PhaseVector CWG{}; // water-column phases, g/m³
    PhaseVector CSM{}; // sediment phases, mol/m³
    PhaseVector CSG{}; // sediment phases, g/m³
    PhaseVector CWU{}; // water-column phases, µg/g
    PhaseVector CSU{}; // sediment phases, µg/g
};

// Percentages P* are of the whole system, PC* of the compartment.
struct Amounts {
    float NWT = 0;     // bulk water, mol
    float NST = 0;     // bulk sediment, mol
    float NT = 0;      // whole system, mol
    float NGT = 0;     // whole system, g
    float NGWT = 0;    // bulk water, g
    float NGST = 0;    // bulk sediment, g
    PhaseVector NW{};  // water-column phases, mol
    PhaseVector PW{};  // water-column phases, % of the system
    PhaseVector NGW{}; // water-column phases, g
    PhaseVector NS{};  // sediment phases, mol
    PhaseVector PS{};  // sediment phases, % of the system
    PhaseVector NGS{}; // sediment phases, g
    float PST = 0;     // bulk sediment, % of the system
    float PWT = 0;     // bulk water, % of the system
    float PTT = 0;     // whole system, % of the system
    float NWP = 0;     // suspended solids, mol
    float NSP = 0;     // sediment solids, mol
    float NGWP = 0;    // suspended solids, g
    float NGSP = 0;    // sediment solids, g
    float PSP = 0;     // sediment solids, % of the system
    float PWP = 0;     // suspended solids, % of the system
    PhaseVector PCW{}; // water-column phases, % of bulk water
    PhaseVector PCS{}; // sediment phases, % of bulk sediment
    float PCWT = 0;    // sum of PCW(2) to PCW(4), %
    float PCST = 0;    // sum of PCS(2) to PCS(4), %
};

struct Biota {
    float BCFW = 0; // bioconcentration factor of water organisms
    float BCFS = 0; // bioconcentration factor of sediment organisms
    float CBWM = 0; // in water organisms, mol/m³
    float CBSM = 0; // in sediment organisms, mol/m³
    float CBWU = 0; // in water organisms, µg/g
    float CBSU = 0; // in sediment organisms, µg/g
};

// D values mol/(Pa·h), G values m³/h, fluxes R mol/h, *KG kg/year, P* % of RWS.
struct Transfer {
    float DDEP = 0, GDEP = 0, RDEP = 0, RDEPKG = 0, PDEP = 0; // deposition
    float DRES = 0, GRES = 0, RRES = 0, RRESKG = 0, PRES = 0; // resuspension
    float DBUR = 0, GBUR = 0, RBUR = 0, RBURKG = 0, PBUR = 0; // burial
    float DREA = 0, RREA = 0, RREAKG = 0, PREA = 0;           // reaction in sediment
    float DDIF = 0;                                           // diffusion, both directions
    float RDWS = 0, RDWSKG = 0, PDWS = 0;                     // diffusion, water to sediment
    float RDSW = 0, RDSWKG = 0, PDSW = 0;                     // diffusion, sediment to water
    float DWS = 0, RWS = 0, RWSKG = 0, PWS = 0;               // total, water to sediment
    float DSW = 0, RSW = 0, RSWKG = 0, PSW = 0;               // total, sediment to water
    float DSL = 0, RSL = 0, RSLKG = 0, PSL = 0;               // sediment burial and reaction
};

// Each in hours (…H) and in years (…Y).
struct HalfTimes {
    float TSLH = 0, TSLY = 0; // sediment losses and transfer together
    float TSWH = 0, TSWY = 0; // sediment-to-water transfer
    float TBRH = 0, TBRY = 0; // sediment burial and reaction
    float TWSH = 0, TWSY = 0; // water-to-sediment transfer
};

struct SimulationState {
    SimulationIdentity identity;
    ChemicalInputs chem;
    EnvironmentInputs env;
    ConcentrationInputs conc;
    ChemicalParameters chemParm;
    EnvironmentParameters envParm;
    ZValues zValues;
    Fugacities fugacity;
    ConcentrationResults concResult;
    Amounts amounts;
    Biota biota;
    Transfer transfer;
    HalfTimes halfTimes;
};

// The one program-wide instance; it lives as long as the program.
SimulationState& sim();
