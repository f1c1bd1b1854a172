/*
 * Recomputes the model's derived values from a copy of the inputs, so tests can compare them with
 * the program's own results. Each formula runs in double precision. Each result passes through
 * asFloat and is stored before any later formula reads it back, so rounding builds up from step to
 * step. The steps run in a fixed order: chemical constants, phase volume fractions, volumes and
 * masses, Z values, fugacities and concentrations, amounts and percentages, biota, D values and
 * rates, fluxes, half-times, and fugacity ratios.
 */
#include "ReferenceModel.h"

#include <cmath>

namespace {

// Rounds a double to the nearest float. Every stored result passes through here, so the values
// carried between steps have float precision.
float asFloat(double exact) {
    return static_cast<float>(exact);
}

} // namespace

SimulationState referenceModel(const SimulationState& inputs) {
    // Works on a copy so the inputs stay untouched. The derived fields of the copy are overwritten
    // below.
    SimulationState s = inputs;
    const double W = s.chem.W, TC = s.chem.TC, S = s.chem.S, P = s.chem.P;
    const double LKOW = s.chem.LKOW, KPM = s.chem.KPM, TSH = s.chem.TSH;
    const double A = s.env.A, YW = s.env.YW, YS = s.env.YS, YD = s.env.YD, CSP = s.env.CSP;
    const double FOCP = s.env.FOCP, FOCS = s.env.FOCS, FOCM = s.env.FOCM;
    const double GDN = s.env.GDN, GRN = s.env.GRN, GBN = s.env.GBN;
    const double LW = s.env.LW, LS = s.env.LS, BW = s.env.BW;
    const double CSED = s.conc.CSED, CWTOT = s.conc.CWTOT;
    const PhaseVector& DEN = s.env.DEN;
    // Non-const because VFS[3] and VFS[4] are derived here, while VFS[2] is read as an input.
    PhaseVector& VFS = s.env.VFS;
    ChemicalParameters& c = s.chemParm;
    EnvironmentParameters& e = s.envParm;
    ZValues& z = s.zValues;
    Fugacities& g = s.fugacity;
    ConcentrationResults& k = s.concResult;
    Amounts& n = s.amounts;
    Biota& b = s.biota;
    Transfer& t = s.transfer;
    HalfTimes& h = s.halfTimes;
    const double ln2 = std::log(2.0);
    const double million = std::pow(10.0, 6.0);

    // Example: TSH = 48 gives TSHD = 2, KR = ln2/48 ≈ 0.01444 and KRD ≈ 0.3466. KRD is computed
    // from the rounded KR, not from the exact quotient.
    c.TSHD = asFloat(TSH / 24);
    c.KR = asFloat(ln2 / TSH);
    c.KRD = asFloat(double(c.KR) * 24);
    c.H = asFloat(W * P / S);
    c.TK = asFloat(TC + 273.15);
    c.SMOL = asFloat(S / W);
    e.FOMP = asFloat(FOCP / FOCM);
    e.FOMS = asFloat(FOCS / FOCM);
    // Example: LKOW = 3 gives KOW = 1000, KOC = 410 and KOM = 410 × FOCM.
    c.KOW = asFloat(std::pow(10.0, LKOW));
    c.KOC = asFloat(double(c.KOW) * 0.41);
    c.KOM = asFloat(double(c.KOC) * FOCM);
    c.KAW = asFloat(double(c.H) / 8.314 / double(c.TK));
    c.KPMD = asFloat(KPM * double(DEN[4]) / 1000);
    c.KOMD = asFloat(double(c.KOM) * double(DEN[3]) / 1000);

    // Water's fractions: [3] and [4] split the particle concentration CSP by FOMP, and each is
    // divided by its density. [2] is the remainder, so the three fractions sum to 1 before
    // rounding.
    e.VFW[3] = asFloat(CSP * double(e.FOMP) / 1000 / double(DEN[3]));
    e.VFW[4] = asFloat((1.0 - double(e.FOMP)) * CSP / 1000 / double(DEN[4]));
    e.VFW[2] = asFloat(1.0 - double(e.VFW[3]) - double(e.VFW[4]));
    // Sediment: VFS[2] is given, and the rest is shared between [4] and [3] by FOMS and the
    // density ratio. With VFS[2] = 0.8, FOMS = 0.5 and equal densities, the divisor is 1 × 1 + 1 =
    // 2, which gives VFS[4] = 0.1 and VFS[3] = 0.1.
    VFS[4] =
        asFloat((1.0 - double(VFS[2])) /
                (double(DEN[4]) / double(DEN[3]) * double(e.FOMS) / (1.0 - double(e.FOMS)) + 1));
    VFS[3] = asFloat(1.0 - double(VFS[2]) - double(VFS[4]));

    e.VWT = asFloat(YW * A);
    e.VST = asFloat(YS * A);
    // The totals are reset because s starts as a copy of the inputs and may already hold sums.
    e.MST = 0;
    e.MWT = 0;
    for (int i : {2, 3, 4}) {
        e.VW[i] = asFloat(double(e.VWT) * double(e.VFW[i]));
        e.VS[i] = asFloat(double(e.VST) * double(VFS[i]));
    }
    for (int i : {2, 3, 4}) {
        e.MW[i] = asFloat(double(e.VW[i]) * double(DEN[i]));
        e.MS[i] = asFloat(double(e.VS[i]) * double(DEN[i]));
        e.MST = asFloat(double(e.MST) + double(e.MS[i]));
        e.MWT = asFloat(double(e.MWT) + double(e.MW[i]));
    }
    e.DENWT = asFloat(double(e.MWT) / double(e.VWT));
    e.DENST = asFloat(double(e.MST) / double(e.VST));
    // These are read back from the rounded volumes, so the particle averages below use the stored
    // values.
    const double vs3 = e.VS[3], vs4 = e.VS[4], vw3 = e.VW[3], vw4 = e.VW[4];
    e.DENSP = asFloat((vs3 * double(DEN[3]) + vs4 * double(DEN[4])) / (vs3 + vs4));
    e.DENWP = asFloat((vw3 * double(DEN[3]) + vw4 * double(DEN[4])) / (vw3 + vw4));

    // Z[2] is 1/H, and the two particle phases scale it by KOMD and KPMD.
    z.Z[2] = asFloat(1.0 / double(c.H));
    z.Z[3] = asFloat(double(c.KOMD) * double(z.Z[2]));
    z.Z[4] = asFloat(double(c.KPMD) * double(z.Z[2]));
    // ZWP and ZSP weight only the two particle phases by their volumes. ZWT and ZST weight all
    // three phases by their volume fractions.
    z.ZWP = asFloat((double(z.Z[4]) * vw4 + double(z.Z[3]) * vw3) / (vw3 + vw4));
    z.ZSP = asFloat((double(z.Z[4]) * vs4 + double(z.Z[3]) * vs3) / (vs3 + vs4));
    z.ZWT = asFloat(double(e.VFW[3]) * double(z.Z[3]) + double(e.VFW[2]) * double(z.Z[2]) +
                    double(e.VFW[4]) * double(z.Z[4]));
    z.ZST = asFloat(double(VFS[3]) * double(z.Z[3]) + double(VFS[2]) * double(z.Z[2]) +
                    double(VFS[4]) * double(z.Z[4]));

    // The fugacities come from the given totals: FW is CWTOT / W over ZWT, and FS is CSED,
    // converted through DENSP, over ZSP. Every phase concentration below is then a fugacity times
    // a Z value.
    k.CSEDV = asFloat(CSED * double(e.DENSP) / 1000);
    k.CWTM = asFloat(CWTOT / W);
    g.FW = asFloat(double(k.CWTM) / double(z.ZWT));
    g.FWU = asFloat(million * double(g.FW));
    g.FS = asFloat(double(k.CSEDV) / W / double(z.ZSP));
    g.FSU = asFloat(million * double(g.FS));
    k.CSTM = asFloat(double(g.FS) * double(z.ZST));
    for (int i : {2, 3, 4}) {
        k.CWM[i] = asFloat(double(g.FW) * double(z.Z[i]));
        k.CWG[i] = asFloat(W * double(k.CWM[i]));
        k.CWU[i] = asFloat(double(k.CWG[i]) * 1000 / double(DEN[i]));
        k.CSM[i] = asFloat(double(g.FS) * double(z.Z[i]));
        k.CSG[i] = asFloat(W * double(k.CSM[i]));
        k.CSU[i] = asFloat(double(k.CSG[i]) * 1000 / double(DEN[i]));
    }

    // All the percentages divide by NT, so PWT + PST is 100 before rounding. PTT is 100 for any
    // finite, nonzero NT.
    n.NWT = asFloat(double(k.CWTM) * double(e.VWT));
    n.NST = asFloat(double(k.CSTM) * double(e.VST));
    n.NT = asFloat(double(n.NST) + double(n.NWT));
    n.NGWT = asFloat(double(n.NWT) * W);
    n.NGST = asFloat(double(n.NST) * W);
    n.NGT = asFloat(double(n.NGST) + double(n.NGWT));
    for (int i : {2, 3, 4}) {
        n.NW[i] = asFloat(double(k.CWM[i]) * double(e.VW[i]));
        n.NGW[i] = asFloat(W * double(n.NW[i]));
        n.PW[i] = asFloat(double(n.NW[i]) * 100 / double(n.NT));
        n.NS[i] = asFloat(double(k.CSM[i]) * double(e.VS[i]));
        n.NGS[i] = asFloat(W * double(n.NS[i]));
        n.PS[i] = asFloat(double(n.NS[i]) * 100 / double(n.NT));
    }
    n.PWT = asFloat(double(n.NWT) * 100 / double(n.NT));
    n.PST = asFloat(double(n.NST) * 100 / double(n.NT));
    n.PTT = asFloat(double(n.NT) * 100 / double(n.NT));
    k.CSTU = asFloat(double(n.NGST) / double(e.MST) * 1000);
    k.CWTU = asFloat(double(n.NGWT) / double(e.MWT) * 1000);
    k.CSTG = asFloat(double(n.NGST) / double(e.VST));

    k.CWPM = asFloat(double(g.FW) * double(z.ZWP));
    k.CWPG = asFloat(double(k.CWPM) * W);
    k.CWPU = asFloat(double(k.CWPG) * 1000 / double(e.DENWP));
    k.CSPM = asFloat(double(g.FS) * double(z.ZSP));
    k.CSPG = asFloat(double(k.CSPM) * W);
    k.CSPU = asFloat(double(k.CSPG) * 1000 / double(e.DENSP));

    n.NWP = asFloat(double(n.NW[4]) + double(n.NW[3]));
    n.NSP = asFloat(double(n.NS[4]) + double(n.NS[3]));
    n.NGWP = asFloat(double(n.NWP) * W);
    n.NGSP = asFloat(double(n.NSP) * W);
    n.PWP = asFloat(double(n.PW[4]) + double(n.PW[3]));
    n.PSP = asFloat(double(n.PS[4]) + double(n.PS[3]));
    // Reset for the same reason as MST and MWT. PCW and PCS are shares of each compartment's own
    // total, so PCWT and PCST each come to about 100.
    n.PCWT = 0;
    n.PCST = 0;
    for (int i : {2, 3, 4}) {
        n.PCW[i] = asFloat(double(n.NW[i]) * 100 / double(n.NWT));
        n.PCS[i] = asFloat(double(n.NS[i]) * 100 / double(n.NST));
        n.PCWT = asFloat(double(n.PCWT) + double(n.PCW[i]));
        n.PCST = asFloat(double(n.PCST) + double(n.PCS[i]));
    }

    // The biota values use only the dissolved phase [2], scaled by LW or LS times KOW.
    b.BCFW = asFloat(LW * double(c.KOW));
    b.CBWM = asFloat(double(b.BCFW) * double(k.CWM[2]));
    b.CBWU = asFloat(double(b.CBWM) * W);
    b.BCFS = asFloat(LS * double(c.KOW));
    b.CBSM = asFloat(double(b.BCFS) * double(k.CSM[2]));
    b.CBSU = asFloat(double(b.CBSM) * W);

    // Each daily rate over area A is divided by 24, by 1000 and by the particle density of the
    // compartment it leaves.
    t.GDEP = asFloat(GDN * A / 24 / 1000 / double(e.DENWP));
    t.GRES = asFloat(GRN * A / 24 / 1000 / double(e.DENSP));
    t.GBUR = asFloat(GBN * A / 24 / 1000 / double(e.DENSP));
    t.DDEP = asFloat(double(t.GDEP) * double(z.ZWP));
    t.DRES = asFloat(double(t.GRES) * double(z.ZSP));
    t.DBUR = asFloat(double(t.GBUR) * double(z.ZSP));
    t.DREA = asFloat(double(z.ZST) * double(e.VST) * 0.693 / TSH);
    e.BWCM = asFloat(BW * 10000 / 3600);
    // BEFF scales BW by VFS[2] to the power 1.5. For example, VFS[2] = 0.81 gives 0.729 × BW, and
    // MTC divides that by YD.
    e.BEFF = asFloat(std::pow(double(VFS[2]), 1.5) * BW);
    e.MTC = asFloat(double(e.BEFF) / YD);
    t.DDIF = asFloat(double(e.MTC) * A * double(z.Z[2]));
    // The D values add up per direction: water to sediment is diffusion plus deposition, sediment
    // to water is diffusion plus resuspension, and sediment loss is reaction plus burial.
    t.DWS = asFloat(double(t.DDIF) + double(t.DDEP));
    t.DSW = asFloat(double(t.DDIF) + double(t.DRES));
    t.DSL = asFloat(double(t.DREA) + double(t.DBUR));

    // Each rate is a D value times the fugacity of the compartment it leaves, using the stored FW
    // and FS.
    const double FW = g.FW, FS = g.FS;
    t.RDEP = asFloat(double(t.DDEP) * FW);
    t.RRES = asFloat(double(t.DRES) * FS);
    t.RBUR = asFloat(double(t.DBUR) * FS);
    t.RREA = asFloat(double(t.DREA) * FS);
    t.RDWS = asFloat(double(t.DDIF) * FW);
    t.RDSW = asFloat(double(t.DDIF) * FS);
    t.RSW = asFloat(double(t.RDSW) + double(t.RRES));
    t.RWS = asFloat(double(t.RDWS) + double(t.RDEP));
    t.RSL = asFloat(double(t.RREA) + double(t.RBUR));

    // Each entry copies its rate and binds references to its two output fields. This lets one loop
    // fill all nine kg values and another fill all nine percentages.
    struct Flux {
        float rate;
        float& kg;
        float& percent;
    };
    const Flux fluxes[] = {
        {t.RDEP, t.RDEPKG, t.PDEP}, {t.RRES, t.RRESKG, t.PRES}, {t.RBUR, t.RBURKG, t.PBUR},
        {t.RREA, t.RREAKG, t.PREA}, {t.RDWS, t.RDWSKG, t.PDWS}, {t.RDSW, t.RDSWKG, t.PDSW},
        {t.RSW, t.RSWKG, t.PSW},    {t.RWS, t.RWSKG, t.PWS},    {t.RSL, t.RSLKG, t.PSL}};
    for (const Flux& x : fluxes) {
        // Example: a rate of 1 with W = 100 gives 876.
        x.kg = asFloat(double(x.rate) * 8.76 * W);
    }
    for (const Flux& x : fluxes) {
        // The percentages are taken against RWS, so PWS is 100.
        x.percent = asFloat(double(x.rate) / double(t.RWS) * 100);
    }

    // This term is shared by the three sediment half-times, and each one divides it by a different
    // removal rate.
    const double sediment = FS * 0.693 * double(e.VST) * double(z.ZST);
    h.TSLH = asFloat(sediment / (double(t.RSL) + double(t.RSW)));
    h.TSWH = asFloat(sediment / double(t.RSW));
    h.TBRH = asFloat(sediment / double(t.RSL));
    h.TWSH = asFloat(FW * 0.693 * double(e.VWT) * double(z.ZWT) / double(t.RWS));
    // Each Y value is its H value divided by 8760, that is 24 × 365.
    h.TSLY = asFloat(double(h.TSLH) / 8760);
    h.TSWY = asFloat(double(h.TSWH) / 8760);
    h.TBRY = asFloat(double(h.TBRH) / 8760);
    h.TWSY = asFloat(double(h.TWSH) / 8760);

    // FRAT is the ratio of the given fugacities. FRATSS is the ratio the D values imply, DWS over
    // DSL + DSW. FWSS and FSSS apply FRATSS to the given FS and FW.
    g.FRAT = asFloat(FS / FW);
    g.FRATSS = asFloat(double(t.DWS) / (double(t.DSL) + double(t.DSW)));
    g.FWSS = asFloat(FS / double(g.FRATSS));
    g.FSSS = asFloat(double(g.FRATSS) * FW);
    return s;
}
