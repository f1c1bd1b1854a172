#include "ReferenceModel.h"

#include <cmath>

namespace {

float f(double exact) {
    return static_cast<float>(exact);
}

} // namespace

SimulationState referenceModel(const SimulationState& inputs) {
    SimulationState s = inputs;
    const double W = s.chem.W, TC = s.chem.TC, S = s.chem.S, P = s.chem.P;
    const double LKOW = s.chem.LKOW, KPM = s.chem.KPM, TSH = s.chem.TSH;
    const double A = s.env.A, YW = s.env.YW, YS = s.env.YS, YD = s.env.YD, CSP = s.env.CSP;
    const double FOCP = s.env.FOCP, FOCS = s.env.FOCS, FOCM = s.env.FOCM;
    const double GDN = s.env.GDN, GRN = s.env.GRN, GBN = s.env.GBN;
    const double LW = s.env.LW, LS = s.env.LS, BW = s.env.BW;
    const double CSED = s.conc.CSED, CWTOT = s.conc.CWTOT;
    const PhaseVector& DEN = s.env.DEN;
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

    c.TSHD = f(TSH / 24);
    c.KR = f(ln2 / TSH);
    c.KRD = f(double(c.KR) * 24);
    c.H = f(W * P / S);
    c.TK = f(TC + 273.15);
    c.SMOL = f(S / W);
    e.FOMP = f(FOCP / FOCM);
    e.FOMS = f(FOCS / FOCM);
    c.KOW = f(std::pow(10.0, LKOW));
    c.KOC = f(double(c.KOW) * 0.41);
    c.KOM = f(double(c.KOC) * FOCM);
    c.KAW = f(double(c.H) / 8.314 / double(c.TK));
    c.KPMD = f(KPM * double(DEN[4]) / 1000);
    c.KOMD = f(double(c.KOM) * double(DEN[3]) / 1000);

    e.VFW[3] = f(CSP * double(e.FOMP) / 1000 / double(DEN[3]));
    e.VFW[4] = f((1.0 - double(e.FOMP)) * CSP / 1000 / double(DEN[4]));
    e.VFW[2] = f(1.0 - double(e.VFW[3]) - double(e.VFW[4]));
    VFS[4] = f((1.0 - double(VFS[2])) /
               (double(DEN[4]) / double(DEN[3]) * double(e.FOMS) / (1.0 - double(e.FOMS)) + 1));
    VFS[3] = f(1.0 - double(VFS[2]) - double(VFS[4]));

    e.VWT = f(YW * A);
    e.VST = f(YS * A);
    e.MST = 0;
    e.MWT = 0;
    for (int i : {2, 3, 4}) {
        e.VW[i] = f(double(e.VWT) * double(e.VFW[i]));
        e.VS[i] = f(double(e.VST) * double(VFS[i]));
    }
    for (int i : {2, 3, 4}) {
        e.MW[i] = f(double(e.VW[i]) * double(DEN[i]));
        e.MS[i] = f(double(e.VS[i]) * double(DEN[i]));
        e.MST = f(double(e.MST) + double(e.MS[i]));
        e.MWT = f(double(e.MWT) + double(e.MW[i]));
    }
    e.DENWT = f(double(e.MWT) / double(e.VWT));
    e.DENST = f(double(e.MST) / double(e.VST));
    const double vs3 = e.VS[3], vs4 = e.VS[4], vw3 = e.VW[3], vw4 = e.VW[4];
    e.DENSP = f((vs3 * double(DEN[3]) + vs4 * double(DEN[4])) / (vs3 + vs4));
    e.DENWP = f((vw3 * double(DEN[3]) + vw4 * double(DEN[4])) / (vw3 + vw4));

    z.Z[2] = f(1.0 / double(c.H));
    z.Z[3] = f(double(c.KOMD) * double(z.Z[2]));
    z.Z[4] = f(double(c.KPMD) * double(z.Z[2]));
    z.ZWP = f((double(z.Z[4]) * vw4 + double(z.Z[3]) * vw3) / (vw3 + vw4));
    z.ZSP = f((double(z.Z[4]) * vs4 + double(z.Z[3]) * vs3) / (vs3 + vs4));
    z.ZWT = f(double(e.VFW[3]) * double(z.Z[3]) + double(e.VFW[2]) * double(z.Z[2]) +
              double(e.VFW[4]) * double(z.Z[4]));
    z.ZST = f(double(VFS[3]) * double(z.Z[3]) + double(VFS[2]) * double(z.Z[2]) +
              double(VFS[4]) * double(z.Z[4]));

    k.CSEDV = f(CSED * double(e.DENSP) / 1000);
    k.CWTM = f(CWTOT / W);
    g.FW = f(double(k.CWTM) / double(z.ZWT));
    g.FWU = f(million * double(g.FW));
    g.FS = f(double(k.CSEDV) / W / double(z.ZSP));
    g.FSU = f(million * double(g.FS));
    k.CSTM = f(double(g.FS) * double(z.ZST));
    for (int i : {2, 3, 4}) {
        k.CWM[i] = f(double(g.FW) * double(z.Z[i]));
        k.CWG[i] = f(W * double(k.CWM[i]));
        k.CWU[i] = f(double(k.CWG[i]) * 1000 / double(DEN[i]));
        k.CSM[i] = f(double(g.FS) * double(z.Z[i]));
        k.CSG[i] = f(W * double(k.CSM[i]));
        k.CSU[i] = f(double(k.CSG[i]) * 1000 / double(DEN[i]));
    }

    n.NWT = f(double(k.CWTM) * double(e.VWT));
    n.NST = f(double(k.CSTM) * double(e.VST));
    n.NT = f(double(n.NST) + double(n.NWT));
    n.NGWT = f(double(n.NWT) * W);
    n.NGST = f(double(n.NST) * W);
    n.NGT = f(double(n.NGST) + double(n.NGWT));
    for (int i : {2, 3, 4}) {
        n.NW[i] = f(double(k.CWM[i]) * double(e.VW[i]));
        n.NGW[i] = f(W * double(n.NW[i]));
        n.PW[i] = f(double(n.NW[i]) * 100 / double(n.NT));
        n.NS[i] = f(double(k.CSM[i]) * double(e.VS[i]));
        n.NGS[i] = f(W * double(n.NS[i]));
        n.PS[i] = f(double(n.NS[i]) * 100 / double(n.NT));
    }
    n.PWT = f(double(n.NWT) * 100 / double(n.NT));
    n.PST = f(double(n.NST) * 100 / double(n.NT));
    n.PTT = f(double(n.NT) * 100 / double(n.NT));
    k.CSTU = f(double(n.NGST) / double(e.MST) * 1000);
    k.CWTU = f(double(n.NGWT) / double(e.MWT) * 1000);
    k.CSTG = f(double(n.NGST) / double(e.VST));

    k.CWPM = f(double(g.FW) * double(z.ZWP));
    k.CWPG = f(double(k.CWPM) * W);
    k.CWPU = f(double(k.CWPG) * 1000 / double(e.DENWP));
    k.CSPM = f(double(g.FS) * double(z.ZSP));
    k.CSPG = f(double(k.CSPM) * W);
    k.CSPU = f(double(k.CSPG) * 1000 / double(e.DENSP));

    n.NWP = f(double(n.NW[4]) + double(n.NW[3]));
    n.NSP = f(double(n.NS[4]) + double(n.NS[3]));
    n.NGWP = f(double(n.NWP) * W);
    n.NGSP = f(double(n.NSP) * W);
    n.PWP = f(double(n.PW[4]) + double(n.PW[3]));
    n.PSP = f(double(n.PS[4]) + double(n.PS[3]));
    n.PCWT = 0;
    n.PCST = 0;
    for (int i : {2, 3, 4}) {
        n.PCW[i] = f(double(n.NW[i]) * 100 / double(n.NWT));
        n.PCS[i] = f(double(n.NS[i]) * 100 / double(n.NST));
        n.PCWT = f(double(n.PCWT) + double(n.PCW[i]));
        n.PCST = f(double(n.PCST) + double(n.PCS[i]));
    }

    b.BCFW = f(LW * double(c.KOW));
    b.CBWM = f(double(b.BCFW) * double(k.CWM[2]));
    b.CBWU = f(double(b.CBWM) * W);
    b.BCFS = f(LS * double(c.KOW));
    b.CBSM = f(double(b.BCFS) * double(k.CSM[2]));
    b.CBSU = f(double(b.CBSM) * W);

    t.GDEP = f(GDN * A / 24 / 1000 / double(e.DENWP));
    t.GRES = f(GRN * A / 24 / 1000 / double(e.DENSP));
    t.GBUR = f(GBN * A / 24 / 1000 / double(e.DENSP));
    t.DDEP = f(double(t.GDEP) * double(z.ZWP));
    t.DRES = f(double(t.GRES) * double(z.ZSP));
    t.DBUR = f(double(t.GBUR) * double(z.ZSP));
    t.DREA = f(double(z.ZST) * double(e.VST) * 0.693 / TSH);
    e.BWCM = f(BW * 10000 / 3600);
    e.BEFF = f(std::pow(double(VFS[2]), 1.5) * BW);
    e.MTC = f(double(e.BEFF) / YD);
    t.DDIF = f(double(e.MTC) * A * double(z.Z[2]));
    t.DWS = f(double(t.DDIF) + double(t.DDEP));
    t.DSW = f(double(t.DDIF) + double(t.DRES));
    t.DSL = f(double(t.DREA) + double(t.DBUR));

    const double FW = g.FW, FS = g.FS;
    t.RDEP = f(double(t.DDEP) * FW);
    t.RRES = f(double(t.DRES) * FS);
    t.RBUR = f(double(t.DBUR) * FS);
    t.RREA = f(double(t.DREA) * FS);
    t.RDWS = f(double(t.DDIF) * FW);
    t.RDSW = f(double(t.DDIF) * FS);
    t.RSW = f(double(t.RDSW) + double(t.RRES));
    t.RWS = f(double(t.RDWS) + double(t.RDEP));
    t.RSL = f(double(t.RREA) + double(t.RBUR));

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
        x.kg = f(double(x.rate) * 8.76 * W);
    }
    for (const Flux& x : fluxes) {
        x.percent = f(double(x.rate) / double(t.RWS) * 100);
    }

    const double sediment = FS * 0.693 * double(e.VST) * double(z.ZST);
    h.TSLH = f(sediment / (double(t.RSL) + double(t.RSW)));
    h.TSWH = f(sediment / double(t.RSW));
    h.TBRH = f(sediment / double(t.RSL));
    h.TWSH = f(FW * 0.693 * double(e.VWT) * double(z.ZWT) / double(t.RWS));
    h.TSLY = f(double(h.TSLH) / 8760);
    h.TSWY = f(double(h.TSWH) / 8760);
    h.TBRY = f(double(h.TBRH) / 8760);
    h.TWSY = f(double(h.TWSH) / 8760);

    g.FRAT = f(FS / FW);
    g.FRATSS = f(double(t.DWS) / (double(t.DSL) + double(t.DSW)));
    g.FWSS = f(FS / double(g.FRATSS));
    g.FSSS = f(double(g.FRATSS) * FW);
    return s;
}
