/*
 * Repeats the model's arithmetic as 26 private steps of Bare, which holds references into the
 * records of one SimulationState and writes the derived records in place. Each stored member is
 * read through d, which widens it to double, and every expression is evaluated in double. f then
 * rounds the result to float once as it is stored, so results can match the program's computation
 * bit for bit. run calls the steps in a fixed order because later steps read what earlier ones
 * stored; for example, Z(2) in step 10 needs H from step 2. bareModel runs a temporary Bare, and
 * setBenchmarkCase fills the case that the timing uses.
 */
#include "BareModel.h"

#include "ModelCases.h"

#include <PhysicalConstants.h>

#include <cmath>

namespace {

double d(float stored) {
    return stored;
}

float f(double exact) {
    return static_cast<float>(exact);
}

// The computation's 26 steps with every result stored as a plain float: no check, no failure.
class Bare {
public:
    explicit Bare(SimulationState& state)
        : ch(state.chem), env(state.env), conc(state.conc), cp(state.chemParm), ep(state.envParm),
          zv(state.zValues), fu(state.fugacity), cr(state.concResult), am(state.amounts),
          bi(state.biota), tr(state.transfer), ht(state.halfTimes) {}

    void run() {
        step1();
        step2();
        step3();
        step4();
        step5();
        step6();
        step7();
        step8();
        step9();
        step10();
        step11();
        step12();
        step13();
        step14();
        step15();
        step16();
        step17();
        step18();
        step19();
        step20();
        step21();
        step22();
        step23();
        step24();
        step25();
        step26();
    }

private:
    void step1() {
        cp.TSHD = f(d(ch.TSH) / phys::HoursPerDay);
        // KR uses phys::exactLn2(), whereas DREA in step 19 and the half-times in step 25 use
        // phys::RoundedLn2.
        cp.KR = f(phys::exactLn2() / d(ch.TSH));
        cp.KRD = f(d(cp.KR) * phys::HoursPerDay);
    }

    void step2() {
        // With benzene's inputs, H is 78.11 × 12700 / 1780 ≈ 557.3. A W of 0 leaves H at 0 but
        // makes SMOL S / 0, the member where the failure table expects the run to stop.
        cp.H = f(d(ch.W) * d(ch.P) / d(ch.S));
        cp.TK = f(d(ch.TC) + phys::ZeroCelsius);
        cp.SMOL = f(d(ch.S) / d(ch.W));
    }

    void step3() {
        // For the generic lake, FOMP = 0.2 / 0.56 ≈ 0.357 and FOMS = 0.04 / 0.56 ≈ 0.0714.
        ep.FOMP = f(d(env.FOCP) / d(env.FOCM));
        ep.FOMS = f(d(env.FOCS) / d(env.FOCM));
    }

    void step4() {
        // This is 10 to the power LKOW, taken in double. Benzene's 2.13 gives about 134.9, while
        // an LKOW of 400 is beyond even double's range and stores infinity.
        cp.KOW = f(std::pow(10.0, d(ch.LKOW)));
        cp.KOC = f(d(cp.KOW) * phys::KocPerKow);
        cp.KOM = f(d(cp.KOC) * d(env.FOCM));
        cp.KAW = f(d(cp.H) / phys::GasConstant / d(cp.TK));
        cp.KPMD = f(d(ch.KPM) * d(env.DEN[4]) / 1000);
        cp.KOMD = f(d(cp.KOM) * d(env.DEN[3]) / 1000);
    }

    void step5() {
        // The two particle fractions come from CSP, and VFW(2) takes the remainder, so the three
        // sum to 1 before rounding. For the lake, VFW(3) ≈ 5 × 0.357 / 1000 / 1000 ≈ 1.79E-06 and
        // VFW(4) ≈ 0.643 × 5 / 1000 / 2500 ≈ 1.29E-06.
        ep.VFW[3] = f(d(env.CSP) * d(ep.FOMP) / 1000 / d(env.DEN[3]));
        ep.VFW[4] = f((1 - d(ep.FOMP)) * d(env.CSP) / 1000 / d(env.DEN[4]));
        ep.VFW[2] = f(1 - d(ep.VFW[3]) - d(ep.VFW[4]));
    }

    void step6() {
        // ratio stays a double and is never stored, so only VFS(4) and VFS(3) are rounded. For the
        // lake, ratio = 2.5 × 0.0714 / 0.9286 ≈ 0.1923, VFS(4) = 0.2 / 1.1923 ≈ 0.1677 and VFS(3)
        // ≈ 0.0323. FOCS equal to FOCM makes 1 - FOMS zero, which the failure table expects the
        // program's computation to stop at in VFS(4).
        const double ratio = d(env.DEN[4]) / d(env.DEN[3]) * d(ep.FOMS) / (1 - d(ep.FOMS));
        env.VFS[4] = f((1 - d(env.VFS[2])) / (ratio + 1));
        env.VFS[3] = f(1 - d(env.VFS[2]) - d(env.VFS[4]));
    }

    void step7() {
        ep.VWT = f(d(env.YW) * d(env.A));
        ep.VST = f(d(env.YS) * d(env.A));
        // Indices run from 2 to 4, as in every loop here, so elements below 2 of these arrays are
        // not written by Bare.
        for (int i = 2; i <= 4; ++i) {
            ep.VW[i] = f(d(ep.VWT) * d(ep.VFW[i]));
            ep.VS[i] = f(d(ep.VST) * d(env.VFS[i]));
        }
    }

    void step8() {
        // The totals are zeroed before summing, so a second run over the same state does not add
        // onto the previous run's totals.
        ep.MST = 0;
        ep.MWT = 0;
        for (int i = 2; i <= 4; ++i) {
            ep.MW[i] = f(d(ep.VW[i]) * d(env.DEN[i]));
            ep.MS[i] = f(d(ep.VS[i]) * d(env.DEN[i]));
            // The running sum is rounded to float at each addition, so the order 2, 3, 4 shapes
            // the stored total.
            ep.MST = f(d(ep.MST) + d(ep.MS[i]));
            ep.MWT = f(d(ep.MWT) + d(ep.MW[i]));
        }
    }

    void step9() {
        ep.DENWT = f(d(ep.MWT) / d(ep.VWT));
        ep.DENST = f(d(ep.MST) / d(ep.VST));
        // DENSP and DENWP are volume-weighted means of DEN(3) and DEN(4). When VFS(2) is 1, step 6
        // leaves VS(3) and VS(4) at 0, so DENSP becomes 0/0.
        ep.DENSP = f((d(ep.VS[3]) * d(env.DEN[3]) + d(ep.VS[4]) * d(env.DEN[4])) /
                     (d(ep.VS[3]) + d(ep.VS[4])));
        ep.DENWP = f((d(ep.VW[3]) * d(env.DEN[3]) + d(ep.VW[4]) * d(env.DEN[4])) /
                     (d(ep.VW[3]) + d(ep.VW[4])));
    }

    void step10() {
        // Z(2) is 1/H, so benzene's H ≈ 557.3 gives ≈ 1.79E-03. A subnormal H makes the reciprocal
        // too large for a float, and an H of zero divides by zero.
        zv.Z[2] = f(1 / d(cp.H));
        zv.Z[3] = f(d(cp.KOMD) * d(zv.Z[2]));
        zv.Z[4] = f(d(cp.KPMD) * d(zv.Z[2]));
        // ZWP and ZSP weight the two particle Z values by volume, while ZWT and ZST below weight
        // all three by volume fraction.
        zv.ZWP =
            f((d(zv.Z[4]) * d(ep.VW[4]) + d(zv.Z[3]) * d(ep.VW[3])) / (d(ep.VW[3]) + d(ep.VW[4])));
        zv.ZSP =
            f((d(zv.Z[4]) * d(ep.VS[4]) + d(zv.Z[3]) * d(ep.VS[3])) / (d(ep.VS[3]) + d(ep.VS[4])));
        zv.ZWT =
            f(d(ep.VFW[3]) * d(zv.Z[3]) + d(ep.VFW[2]) * d(zv.Z[2]) + d(ep.VFW[4]) * d(zv.Z[4]));
        zv.ZST =
            f(d(env.VFS[3]) * d(zv.Z[3]) + d(env.VFS[2]) * d(zv.Z[2]) + d(env.VFS[4]) * d(zv.Z[4]));
    }

    void step11() {
        cr.CSEDV = f(d(conc.CSED) * d(ep.DENSP) / 1000);
        cr.CWTM = f(d(conc.CWTOT) / d(ch.W));
        fu.FW = f(d(cr.CWTM) / d(zv.ZWT));
        // pow(10.0, 6.0) is exactly 1E+06, so FWU and FSU are the fugacities times a million.
        fu.FWU = f(std::pow(10.0, 6.0) * d(fu.FW));
        // FS is found through the particle capacity ZSP, and CSTM then multiplies it by the bulk
        // ZST.
        fu.FS = f(d(cr.CSEDV) / d(ch.W) / d(zv.ZSP));
        fu.FSU = f(std::pow(10.0, 6.0) * d(fu.FS));
        cr.CSTM = f(d(fu.FS) * d(zv.ZST));
    }

    void step12() {
        for (int i = 2; i <= 4; ++i) {
            cr.CWM[i] = f(d(fu.FW) * d(zv.Z[i]));
            cr.CWG[i] = f(d(ch.W) * d(cr.CWM[i]));
            cr.CWU[i] = f(d(cr.CWG[i]) * 1000 / d(env.DEN[i]));
            cr.CSM[i] = f(d(fu.FS) * d(zv.Z[i]));
            cr.CSG[i] = f(d(ch.W) * d(cr.CSM[i]));
            cr.CSU[i] = f(d(cr.CSG[i]) * 1000 / d(env.DEN[i]));
        }
    }

    void step13() {
        am.NWT = f(d(cr.CWTM) * d(ep.VWT));
        am.NST = f(d(cr.CSTM) * d(ep.VST));
        am.NT = f(d(am.NST) + d(am.NWT));
        am.NGWT = f(d(am.NWT) * d(ch.W));
        am.NGST = f(d(am.NST) * d(ch.W));
        am.NGT = f(d(am.NGST) + d(am.NGWT));
    }

    void step14() {
        for (int i = 2; i <= 4; ++i) {
            am.NW[i] = f(d(cr.CWM[i]) * d(ep.VW[i]));
            am.NGW[i] = f(d(ch.W) * d(am.NW[i]));
            // These are percentages of NT, which step 13 set as NST + NWT.
            am.PW[i] = f(d(am.NW[i]) * 100 / d(am.NT));
            am.NS[i] = f(d(cr.CSM[i]) * d(ep.VS[i]));
            am.NGS[i] = f(d(ch.W) * d(am.NS[i]));
            am.PS[i] = f(d(am.NS[i]) * 100 / d(am.NT));
        }
    }

    void step15() {
        am.PWT = f(d(am.NWT) * 100 / d(am.NT));
        am.PST = f(d(am.NST) * 100 / d(am.NT));
        // PTT is NT / NT × 100, so it is exactly 100 whenever NT is finite and nonzero, which the
        // tests check.
        am.PTT = f(d(am.NT) * 100 / d(am.NT));
        cr.CSTU = f(d(am.NGST) / d(ep.MST) * 1000);
        cr.CWTU = f(d(am.NGWT) / d(ep.MWT) * 1000);
        cr.CSTG = f(d(am.NGST) / d(ep.VST));
    }

    void step16() {
        cr.CWPM = f(d(fu.FW) * d(zv.ZWP));
        cr.CWPG = f(d(cr.CWPM) * d(ch.W));
        cr.CWPU = f(d(cr.CWPG) * 1000 / d(ep.DENWP));
        cr.CSPM = f(d(fu.FS) * d(zv.ZSP));
        cr.CSPG = f(d(cr.CSPM) * d(ch.W));
        cr.CSPU = f(d(cr.CSPG) * 1000 / d(ep.DENSP));
    }

    void step17() {
        am.NWP = f(d(am.NW[4]) + d(am.NW[3]));
        am.NSP = f(d(am.NS[4]) + d(am.NS[3]));
        am.NGWP = f(d(am.NWP) * d(ch.W));
        am.NGSP = f(d(am.NSP) * d(ch.W));
        am.PWP = f(d(am.PW[4]) + d(am.PW[3]));
        am.PSP = f(d(am.PS[4]) + d(am.PS[3]));
        am.PCWT = 0;
        // These are zeroed before the loop for the same reason as MST and MWT in step 8.
        am.PCST = 0;
        for (int i = 2; i <= 4; ++i) {
            // A zero water concentration makes NW(2) and NWT both 0, so this is 0/0, the first
            // failing member in that failure case.
            am.PCW[i] = f(d(am.NW[i]) * 100 / d(am.NWT));
            am.PCS[i] = f(d(am.NS[i]) * 100 / d(am.NST));
            am.PCWT = f(d(am.PCWT) + d(am.PCW[i]));
            am.PCST = f(d(am.PCST) + d(am.PCS[i]));
        }
    }

    void step18() {
        bi.BCFW = f(d(env.LW) * d(cp.KOW));
        // Only the index-2 concentrations feed the biota values.
        bi.CBWM = f(d(bi.BCFW) * d(cr.CWM[2]));
        bi.CBWU = f(d(bi.CBWM) * d(ch.W));
        bi.BCFS = f(d(env.LS) * d(cp.KOW));
        bi.CBSM = f(d(bi.BCFS) * d(cr.CSM[2]));
        bi.CBSU = f(d(bi.CBSM) * d(ch.W));
    }

    void step19() {
        // Each G rate is a per-area input times A, divided by phys::HoursPerDay, 1000 and the
        // particle density from step 9.
        tr.GDEP = f(d(env.GDN) * d(env.A) / phys::HoursPerDay / 1000 / d(ep.DENWP));
        tr.GRES = f(d(env.GRN) * d(env.A) / phys::HoursPerDay / 1000 / d(ep.DENSP));
        tr.GBUR = f(d(env.GBN) * d(env.A) / phys::HoursPerDay / 1000 / d(ep.DENSP));
        tr.DDEP = f(d(tr.GDEP) * d(zv.ZWP));
        tr.DRES = f(d(tr.GRES) * d(zv.ZSP));
        tr.DBUR = f(d(tr.GBUR) * d(zv.ZSP));
        tr.DREA = f(d(zv.ZST) * d(ep.VST) * phys::RoundedLn2 / d(ch.TSH));
    }

    void step20() {
        ep.BWCM = f(d(env.BW) * 10000 / 3600);
        // With no pore water, VFS(2) is 0 and pow gives 0, so BEFF, MTC, DDIF and the diffusion
        // fluxes in step 22 all store 0.
        ep.BEFF = f(std::pow(d(env.VFS[2]), 1.5) * d(env.BW));
        ep.MTC = f(d(ep.BEFF) / d(env.YD));
        tr.DDIF = f(d(ep.MTC) * d(env.A) * d(zv.Z[2]));
    }

    void step21() {
        tr.DWS = f(d(tr.DDIF) + d(tr.DDEP));
        tr.DSW = f(d(tr.DDIF) + d(tr.DRES));
        tr.DSL = f(d(tr.DREA) + d(tr.DBUR));
    }

    void step22() {
        tr.RDEP = f(d(tr.DDEP) * d(fu.FW));
        tr.RRES = f(d(tr.DRES) * d(fu.FS));
        tr.RBUR = f(d(tr.DBUR) * d(fu.FS));
        tr.RREA = f(d(tr.DREA) * d(fu.FS));
        tr.RDWS = f(d(tr.DDIF) * d(fu.FW));
        tr.RDSW = f(d(tr.DDIF) * d(fu.FS));
        tr.RSW = f(d(tr.RDSW) + d(tr.RRES));
        tr.RWS = f(d(tr.RDWS) + d(tr.RDEP));
        tr.RSL = f(d(tr.RREA) + d(tr.RBUR));
    }

    void kilogramsPerYear(float& member, float flux) {
        // The flux times the conversion constant times W is one double expression, rounded once.
        member = f(d(flux) * phys::GramsPerHourToKgPerYear * d(ch.W));
    }

    void step23() {
        kilogramsPerYear(tr.RDEPKG, tr.RDEP);
        kilogramsPerYear(tr.RRESKG, tr.RRES);
        kilogramsPerYear(tr.RBURKG, tr.RBUR);
        kilogramsPerYear(tr.RREAKG, tr.RREA);
        kilogramsPerYear(tr.RDWSKG, tr.RDWS);
        kilogramsPerYear(tr.RDSWKG, tr.RDSW);
        kilogramsPerYear(tr.RSWKG, tr.RSW);
        kilogramsPerYear(tr.RWSKG, tr.RWS);
        kilogramsPerYear(tr.RSLKG, tr.RSL);
    }

    // This is a percent of RWS, so PWS is RWS / RWS × 100 = 100 for any finite nonzero RWS.
    void percentOfDeposition(float& member, float flux) { member = f(d(flux) / d(tr.RWS) * 100); }

    void step24() {
        percentOfDeposition(tr.PDEP, tr.RDEP);
        percentOfDeposition(tr.PRES, tr.RRES);
        percentOfDeposition(tr.PBUR, tr.RBUR);
        percentOfDeposition(tr.PREA, tr.RREA);
        percentOfDeposition(tr.PDWS, tr.RDWS);
        percentOfDeposition(tr.PDSW, tr.RDSW);
        percentOfDeposition(tr.PSW, tr.RSW);
        percentOfDeposition(tr.PWS, tr.RWS);
        percentOfDeposition(tr.PSL, tr.RSL);
    }

    void step25() {
        // TSLH divides by the sum of both sediment losses, while the other three each divide by a
        // single rate.
        ht.TSLH = f(d(fu.FS) * phys::RoundedLn2 * d(ep.VST) * d(zv.ZST) / (d(tr.RSL) + d(tr.RSW)));
        ht.TSWH = f(d(fu.FS) * phys::RoundedLn2 * d(ep.VST) * d(zv.ZST) / d(tr.RSW));
        ht.TBRH = f(d(fu.FS) * phys::RoundedLn2 * d(ep.VST) * d(zv.ZST) / d(tr.RSL));
        ht.TWSH = f(d(fu.FW) * phys::RoundedLn2 * d(ep.VWT) * d(zv.ZWT) / d(tr.RWS));
        ht.TSLY = f(d(ht.TSLH) / phys::HoursPerYear);
        ht.TSWY = f(d(ht.TSWH) / phys::HoursPerYear);
        ht.TBRY = f(d(ht.TBRH) / phys::HoursPerYear);
        ht.TWSY = f(d(ht.TWSH) / phys::HoursPerYear);
    }

    void step26() {
        fu.FRAT = f(d(fu.FS) / d(fu.FW));
        // FRATSS depends only on D values from steps 19 to 21, none of which read CWTOT or CSED,
        // so changing the concentrations leaves it unchanged.
        fu.FRATSS = f(d(tr.DWS) / (d(tr.DSL) + d(tr.DSW)));
        // FWSS and FSSS carry FS and FW through that ratio.
        fu.FWSS = f(d(fu.FS) / d(fu.FRATSS));
        fu.FSSS = f(d(fu.FRATSS) * d(fu.FW));
    }

    ChemicalInputs& ch;
    EnvironmentInputs& env;
    ConcentrationInputs& conc;
    ChemicalParameters& cp;
    EnvironmentParameters& ep;
    ZValues& zv;
    Fugacities& fu;
    ConcentrationResults& cr;
    Amounts& am;
    Biota& bi;
    Transfer& tr;
    HalfTimes& ht;
};

} // namespace

void bareModel(SimulationState& state) {
    Bare(state).run();
}

void setBenchmarkCase(SimulationState& state) {
    // The three setters write separate records (chem, env and conc), so their order does not
    // change the result.
    setBenzene(state);
    setGenericLake(state);
    setDesignConcentrations(state);
}
