/*
 * Derives the chemical, environmental, fugacity, concentration, amount, biota, transfer and
 * half-time results of the model from sim() in 26 fixed steps. CalculateModel builds a Computation
 * holding references to each part of the state, and run calls the steps in order. Each step writes
 * 4-byte members through store, and later steps read what earlier ones stored. A result that is
 * NaN or infinite after rounding to float makes store throw the private Refused, which run
 * catches. The run therefore ends with earlier members written and later ones unchanged. The
 * returned ModelResult names the fault, the step and the member, and error() turns these into a
 * message.
 */
#include "CalculateModel.h"

#include "PhysicalConstants.h"
#include "SimulationState.h"

#include <cmath>

namespace {

// Every formula runs in double precision on the stored 4-byte values.
double d(float stored) {
    // Widening a float to double is exact, so every formula starts from precisely the stored
    // value.
    return stored;
}

class Computation {
public:
    // Binds each part of the state by reference, so results land directly in the shared state.
    explicit Computation(SimulationState& state)
        : ch(state.chem), env(state.env), conc(state.conc), cp(state.chemParm), ep(state.envParm),
          zv(state.zValues), fu(state.fugacity), cr(state.concResult), am(state.amounts),
          bi(state.biota), tr(state.transfer), ht(state.halfTimes) {}

    ModelResult run() {
        // Only Refused is caught here. Any other exception passes through to the caller.
        try {
            runSteps<&Computation::step1, &Computation::step2, &Computation::step3,
                     &Computation::step4, &Computation::step5, &Computation::step6,
                     &Computation::step7, &Computation::step8, &Computation::step9,
                     &Computation::step10, &Computation::step11, &Computation::step12,
                     &Computation::step13, &Computation::step14, &Computation::step15,
                     &Computation::step16, &Computation::step17, &Computation::step18,
                     &Computation::step19, &Computation::step20, &Computation::step21,
                     &Computation::step22, &Computation::step23, &Computation::step24,
                     &Computation::step25, &Computation::step26>();
        } catch (const Refused&) {
            // m_result names the member that could not be stored.
        }
        // If every step stored, m_result keeps its default-constructed state.
        return m_result;
    }

private:
    // Thrown by the first result that cannot be stored; it ends the run right there, so the
    // member and every later one keep their values. It never leaves this file.
    struct Refused {};

    // The steps in order, called directly, not through a table, so that they inline into one
    // run.
    template <auto... Steps>
    void runSteps() {
        // The fold sets m_step to 1, 2, and so on before each call, so a failure inside step10 is
        // reported as step 10.
        int step = 0;
        ((m_step = ++step, (this->*Steps)()), ...);
    }

    // Stores one result. A result of a power alone (no division in its formula) that is
    // infinite has overflowed.
    void store(float& member, double value, const char* name, int index = 0,
               ModelFault infinite = ModelFault::DivisionByZero) {
        // qb::roundToFloat's rounding, written out: through its optional the compiler stops
        // inlining the steps into one run.
        const float rounded = static_cast<float>(value);
        // The rounding to float can turn a finite double into infinity. For example, 1e39 becomes
        // inf here, while the double passed to refuse stays finite, so the fault is Overflow.
        if (!std::isfinite(rounded)) [[unlikely]] {
            refuse(value, name, index, infinite);
        }
        // Reached only with a finite float. A refused result leaves the member as it was.
        member = rounded;
    }

    // A quotient inside a formula whose infinity the rest of the formula would hide.
    void requireFinite(double part, const char* name, int index) {
        // In step6, FOMS = 1 makes the ratio infinite. The formula (1 - VFS[2]) / (ratio + 1)
        // would then store a finite 0, so the quotient is checked on its own.
        if (!std::isfinite(part)) [[unlikely]] {
            refuse(part, name, index, ModelFault::DivisionByZero);
        }
    }

    // Classifies by the double value: NaN gives ZeroDividedByZero, infinity gives the caller's
    // fault, and a finite value gives Overflow, since only its float rounding was infinite.
    [[noreturn, gnu::cold, gnu::noinline]] void refuse(double value, const char* name, int index,
                                                       ModelFault infinite) {
        if (std::isnan(value)) {
            fail(ModelFault::ZeroDividedByZero, name, index);
        } else if (std::isinf(value)) {
            fail(infinite, name, index);
        } else {
            fail(ModelFault::Overflow, name, index);
        }
        // fail has already filled m_result when the run is ended here.
        throw Refused{};
    }

    void fail(ModelFault fault, const char* name, int index) {
        m_result.fault = fault;
        m_result.step = m_step;
        m_result.member = QString::fromLatin1(name);
        // Index 0 marks a scalar member. Indexed members are named like "VFW(3)".
        if (index != 0) {
            m_result.member += QStringLiteral("(%1)").arg(index);
        }
    }

    void step1() {
        // KR is the first-order rate from the half-life, ln 2 / TSH per hour. KRD converts it to
        // per day.
        store(cp.TSHD, d(ch.TSH) / phys::HoursPerDay, "TSHD");
        store(cp.KR, phys::exactLn2() / d(ch.TSH), "KR");
        store(cp.KRD, d(cp.KR) * phys::HoursPerDay, "KRD");
    }

    void step2() {
        // H = W·P/S. An S of 0 makes H infinite, which is reported as division by zero.
        store(cp.H, d(ch.W) * d(ch.P) / d(ch.S), "H");
        store(cp.TK, d(ch.TC) + phys::ZeroCelsius, "TK");
        store(cp.SMOL, d(ch.S) / d(ch.W), "SMOL");
    }

    void step3() {
        store(ep.FOMP, d(env.FOCP) / d(env.FOCM), "FOMP");
        store(ep.FOMS, d(env.FOCS) / d(env.FOCM), "FOMS");
    }

    void step4() {
        // KOW = 10^LKOW is a power alone, so its infinity counts as Overflow. LKOW = 40 gives
        // 1e40, which is finite as a double but beyond float range, so it is also reported as
        // Overflow.
        store(cp.KOW, std::pow(10.0, d(ch.LKOW)), "KOW", 0, ModelFault::Overflow);
        store(cp.KOC, d(cp.KOW) * phys::KocPerKow, "KOC");
        store(cp.KOM, d(cp.KOC) * d(env.FOCM), "KOM");
        // KAW divides by the kelvin temperature TK stored in step2.
        store(cp.KAW, d(cp.H) / phys::GasConstant / d(cp.TK), "KAW");
        store(cp.KPMD, d(ch.KPM) * d(env.DEN[4]) / 1000, "KPMD");
        store(cp.KOMD, d(cp.KOM) * d(env.DEN[3]) / 1000, "KOMD");
    }

    void step5() {
        store(ep.VFW[3], d(env.CSP) * d(ep.FOMP) / 1000 / d(env.DEN[3]), "VFW", 3);
        store(ep.VFW[4], (1 - d(ep.FOMP)) * d(env.CSP) / 1000 / d(env.DEN[4]), "VFW", 4);
        // VFW[2] is the remainder after the two particle fractions, so the three fractions add up
        // to 1 before rounding.
        store(ep.VFW[2], 1 - d(ep.VFW[3]) - d(ep.VFW[4]), "VFW", 2);
    }

    void step6() {
        const double ratio = d(env.DEN[4]) / d(env.DEN[3]) * d(ep.FOMS) / (1 - d(ep.FOMS));
        // The ratio is checked before VFS[4] is stored, and it is reported under VFS(4).
        requireFinite(ratio, "VFS", 4);
        store(env.VFS[4], (1 - d(env.VFS[2])) / (ratio + 1), "VFS", 4);
        store(env.VFS[3], 1 - d(env.VFS[2]) - d(env.VFS[4]), "VFS", 3);
    }

    void step7() {
        store(ep.VWT, d(env.YW) * d(env.A), "VWT");
        store(ep.VST, d(env.YS) * d(env.A), "VST");
        // The loops cover indices 2 to 4. Index 1 of these arrays is not written in this step.
        for (int i = 2; i <= 4; ++i) {
            store(ep.VW[i], d(ep.VWT) * d(ep.VFW[i]), "VW", i);
            store(ep.VS[i], d(ep.VST) * d(env.VFS[i]), "VS", i);
        }
    }

    void step8() {
        // Totals start at 0 and accumulate through store, so each partial sum is rounded to float
        // and an overflowing sum is caught at the index where it occurs.
        store(ep.MST, 0, "MST");
        store(ep.MWT, 0, "MWT");
        for (int i = 2; i <= 4; ++i) {
            store(ep.MW[i], d(ep.VW[i]) * d(env.DEN[i]), "MW", i);
            store(ep.MS[i], d(ep.VS[i]) * d(env.DEN[i]), "MS", i);
            store(ep.MST, d(ep.MST) + d(ep.MS[i]), "MST");
            store(ep.MWT, d(ep.MWT) + d(ep.MW[i]), "MWT");
        }
    }

    void step9() {
        store(ep.DENWT, d(ep.MWT) / d(ep.VWT), "DENWT");
        store(ep.DENST, d(ep.MST) / d(ep.VST), "DENST");
        store(ep.DENSP,
              (d(ep.VS[3]) * d(env.DEN[3]) + d(ep.VS[4]) * d(env.DEN[4])) /
                  (d(ep.VS[3]) + d(ep.VS[4])),
              "DENSP");
        store(ep.DENWP,
              (d(ep.VW[3]) * d(env.DEN[3]) + d(ep.VW[4]) * d(env.DEN[4])) /
                  (d(ep.VW[3]) + d(ep.VW[4])),
              "DENWP");
    }

    void step10() {
        // Z[2] = 1/H, and the other two phases scale it by KOMD and KPMD.
        store(zv.Z[2], 1 / d(cp.H), "Z", 2);
        store(zv.Z[3], d(cp.KOMD) * d(zv.Z[2]), "Z", 3);
        store(zv.Z[4], d(cp.KPMD) * d(zv.Z[2]), "Z", 4);
        store(zv.ZWP,
              (d(zv.Z[4]) * d(ep.VW[4]) + d(zv.Z[3]) * d(ep.VW[3])) / (d(ep.VW[3]) + d(ep.VW[4])),
              "ZWP");
        store(zv.ZSP,
              (d(zv.Z[4]) * d(ep.VS[4]) + d(zv.Z[3]) * d(ep.VS[3])) / (d(ep.VS[3]) + d(ep.VS[4])),
              "ZSP");
        store(zv.ZWT,
              d(ep.VFW[3]) * d(zv.Z[3]) + d(ep.VFW[2]) * d(zv.Z[2]) + d(ep.VFW[4]) * d(zv.Z[4]),
              "ZWT");
        store(zv.ZST,
              d(env.VFS[3]) * d(zv.Z[3]) + d(env.VFS[2]) * d(zv.Z[2]) + d(env.VFS[4]) * d(zv.Z[4]),
              "ZST");
    }

    void step11() {
        store(cr.CSEDV, d(conc.CSED) * d(ep.DENSP) / 1000, "CSEDV");
        store(cr.CWTM, d(conc.CWTOT) / d(ch.W), "CWTM");
        store(fu.FW, d(cr.CWTM) / d(zv.ZWT), "FW");
        // The factor 10^6 scales FW to FWU, and FS to FSU below.
        store(fu.FWU, std::pow(10.0, 6.0) * d(fu.FW), "FWU");
        store(fu.FS, d(cr.CSEDV) / d(ch.W) / d(zv.ZSP), "FS");
        store(fu.FSU, std::pow(10.0, 6.0) * d(fu.FS), "FSU");
        store(cr.CSTM, d(fu.FS) * d(zv.ZST), "CSTM");
    }

    void step12() {
        for (int i = 2; i <= 4; ++i) {
            store(cr.CWM[i], d(fu.FW) * d(zv.Z[i]), "CWM", i);
            store(cr.CWG[i], d(ch.W) * d(cr.CWM[i]), "CWG", i);
            store(cr.CWU[i], d(cr.CWG[i]) * 1000 / d(env.DEN[i]), "CWU", i);
            store(cr.CSM[i], d(fu.FS) * d(zv.Z[i]), "CSM", i);
            store(cr.CSG[i], d(ch.W) * d(cr.CSM[i]), "CSG", i);
            store(cr.CSU[i], d(cr.CSG[i]) * 1000 / d(env.DEN[i]), "CSU", i);
        }
    }

    void step13() {
        store(am.NWT, d(cr.CWTM) * d(ep.VWT), "NWT");
        store(am.NST, d(cr.CSTM) * d(ep.VST), "NST");
        store(am.NT, d(am.NST) + d(am.NWT), "NT");
        store(am.NGWT, d(am.NWT) * d(ch.W), "NGWT");
        store(am.NGST, d(am.NST) * d(ch.W), "NGST");
        store(am.NGT, d(am.NGST) + d(am.NGWT), "NGT");
    }

    void step14() {
        for (int i = 2; i <= 4; ++i) {
            store(am.NW[i], d(cr.CWM[i]) * d(ep.VW[i]), "NW", i);
            store(am.NGW[i], d(ch.W) * d(am.NW[i]), "NGW", i);
            // NT from step13 is the denominator. If NT and NW[i] are both 0, the result is NaN,
            // reported as zero divided by zero.
            store(am.PW[i], d(am.NW[i]) * 100 / d(am.NT), "PW", i);
            store(am.NS[i], d(cr.CSM[i]) * d(ep.VS[i]), "NS", i);
            store(am.NGS[i], d(ch.W) * d(am.NS[i]), "NGS", i);
            store(am.PS[i], d(am.NS[i]) * 100 / d(am.NT), "PS", i);
        }
    }

    void step15() {
        store(am.PWT, d(am.NWT) * 100 / d(am.NT), "PWT");
        store(am.PST, d(am.NST) * 100 / d(am.NT), "PST");
        // PTT is NT/NT·100, which is 100 for any nonzero stored NT and is refused when NT is 0.
        store(am.PTT, d(am.NT) * 100 / d(am.NT), "PTT");
        store(cr.CSTU, d(am.NGST) / d(ep.MST) * 1000, "CSTU");
        store(cr.CWTU, d(am.NGWT) / d(ep.MWT) * 1000, "CWTU");
        store(cr.CSTG, d(am.NGST) / d(ep.VST), "CSTG");
    }

    void step16() {
        store(cr.CWPM, d(fu.FW) * d(zv.ZWP), "CWPM");
        store(cr.CWPG, d(cr.CWPM) * d(ch.W), "CWPG");
        store(cr.CWPU, d(cr.CWPG) * 1000 / d(ep.DENWP), "CWPU");
        store(cr.CSPM, d(fu.FS) * d(zv.ZSP), "CSPM");
        store(cr.CSPG, d(cr.CSPM) * d(ch.W), "CSPG");
        store(cr.CSPU, d(cr.CSPG) * 1000 / d(ep.DENSP), "CSPU");
    }

    void step17() {
        store(am.NWP, d(am.NW[4]) + d(am.NW[3]), "NWP");
        store(am.NSP, d(am.NS[4]) + d(am.NS[3]), "NSP");
        store(am.NGWP, d(am.NWP) * d(ch.W), "NGWP");
        store(am.NGSP, d(am.NSP) * d(ch.W), "NGSP");
        // PWP and PSP add the stored percentages rather than recomputing them from amounts.
        store(am.PWP, d(am.PW[4]) + d(am.PW[3]), "PWP");
        store(am.PSP, d(am.PS[4]) + d(am.PS[3]), "PSP");
        store(am.PCWT, 0, "PCWT");
        store(am.PCST, 0, "PCST");
        for (int i = 2; i <= 4; ++i) {
            store(am.PCW[i], d(am.NW[i]) * 100 / d(am.NWT), "PCW", i);
            store(am.PCS[i], d(am.NS[i]) * 100 / d(am.NST), "PCS", i);
            store(am.PCWT, d(am.PCWT) + d(am.PCW[i]), "PCWT");
            store(am.PCST, d(am.PCST) + d(am.PCS[i]), "PCST");
        }
    }

    void step18() {
        store(bi.BCFW, d(env.LW) * d(cp.KOW), "BCFW");
        store(bi.CBWM, d(bi.BCFW) * d(cr.CWM[2]), "CBWM");
        store(bi.CBWU, d(bi.CBWM) * d(ch.W), "CBWU");
        store(bi.BCFS, d(env.LS) * d(cp.KOW), "BCFS");
        store(bi.CBSM, d(bi.BCFS) * d(cr.CSM[2]), "CBSM");
        store(bi.CBSU, d(bi.CBSM) * d(ch.W), "CBSU");
    }

    void step19() {
        store(tr.GDEP, d(env.GDN) * d(env.A) / phys::HoursPerDay / 1000 / d(ep.DENWP), "GDEP");
        store(tr.GRES, d(env.GRN) * d(env.A) / phys::HoursPerDay / 1000 / d(ep.DENSP), "GRES");
        store(tr.GBUR, d(env.GBN) * d(env.A) / phys::HoursPerDay / 1000 / d(ep.DENSP), "GBUR");
        store(tr.DDEP, d(tr.GDEP) * d(zv.ZWP), "DDEP");
        store(tr.DRES, d(tr.GRES) * d(zv.ZSP), "DRES");
        store(tr.DBUR, d(tr.GBUR) * d(zv.ZSP), "DBUR");
        // DREA and step25 use phys::RoundedLn2, while step1 uses phys::exactLn2().
        store(tr.DREA, d(zv.ZST) * d(ep.VST) * phys::RoundedLn2 / d(ch.TSH), "DREA");
    }

    void step20() {
        store(ep.BWCM, d(env.BW) * 10000 / 3600, "BWCM");
        store(ep.BEFF, std::pow(d(env.VFS[2]), 1.5) * d(env.BW), "BEFF");
        store(ep.MTC, d(ep.BEFF) / d(env.YD), "MTC");
        store(tr.DDIF, d(ep.MTC) * d(env.A) * d(zv.Z[2]), "DDIF");
    }

    void step21() {
        store(tr.DWS, d(tr.DDIF) + d(tr.DDEP), "DWS");
        store(tr.DSW, d(tr.DDIF) + d(tr.DRES), "DSW");
        store(tr.DSL, d(tr.DREA) + d(tr.DBUR), "DSL");
    }

    void step22() {
        store(tr.RDEP, d(tr.DDEP) * d(fu.FW), "RDEP");
        store(tr.RRES, d(tr.DRES) * d(fu.FS), "RRES");
        store(tr.RBUR, d(tr.DBUR) * d(fu.FS), "RBUR");
        store(tr.RREA, d(tr.DREA) * d(fu.FS), "RREA");
        store(tr.RDWS, d(tr.DDIF) * d(fu.FW), "RDWS");
        store(tr.RDSW, d(tr.DDIF) * d(fu.FS), "RDSW");
        store(tr.RSW, d(tr.RDSW) + d(tr.RRES), "RSW");
        store(tr.RWS, d(tr.RDWS) + d(tr.RDEP), "RWS");
        store(tr.RSL, d(tr.RREA) + d(tr.RBUR), "RSL");
    }

    // Converts a flux with phys::GramsPerHourToKgPerYear and the molar mass W.
    void kilogramsPerYear(float& member, float flux, const char* name) {
        store(member, d(flux) * phys::GramsPerHourToKgPerYear * d(ch.W), name);
    }

    void step23() {
        kilogramsPerYear(tr.RDEPKG, tr.RDEP, "RDEPKG");
        kilogramsPerYear(tr.RRESKG, tr.RRES, "RRESKG");
        kilogramsPerYear(tr.RBURKG, tr.RBUR, "RBURKG");
        kilogramsPerYear(tr.RREAKG, tr.RREA, "RREAKG");
        kilogramsPerYear(tr.RDWSKG, tr.RDWS, "RDWSKG");
        kilogramsPerYear(tr.RDSWKG, tr.RDSW, "RDSWKG");
        kilogramsPerYear(tr.RSWKG, tr.RSW, "RSWKG");
        kilogramsPerYear(tr.RWSKG, tr.RWS, "RWSKG");
        kilogramsPerYear(tr.RSLKG, tr.RSL, "RSLKG");
    }

    void percentOfDeposition(float& member, float flux, const char* name) {
        // Every percentage is relative to RWS, so PWS itself comes out as 100 whenever RWS is
        // nonzero.
        store(member, d(flux) / d(tr.RWS) * 100, name);
    }

    void step24() {
        percentOfDeposition(tr.PDEP, tr.RDEP, "PDEP");
        percentOfDeposition(tr.PRES, tr.RRES, "PRES");
        percentOfDeposition(tr.PBUR, tr.RBUR, "PBUR");
        percentOfDeposition(tr.PREA, tr.RREA, "PREA");
        percentOfDeposition(tr.PDWS, tr.RDWS, "PDWS");
        percentOfDeposition(tr.PDSW, tr.RDSW, "PDSW");
        percentOfDeposition(tr.PSW, tr.RSW, "PSW");
        percentOfDeposition(tr.PWS, tr.RWS, "PWS");
        percentOfDeposition(tr.PSL, tr.RSL, "PSL");
    }

    void step25() {
        // The four half-times share the numerator FS·ln 2·VST·ZST, or its water form. TSLH divides
        // it by RSL and RSW together.
        store(ht.TSLH,
              d(fu.FS) * phys::RoundedLn2 * d(ep.VST) * d(zv.ZST) / (d(tr.RSL) + d(tr.RSW)),
              "TSLH");
        store(ht.TSWH, d(fu.FS) * phys::RoundedLn2 * d(ep.VST) * d(zv.ZST) / d(tr.RSW), "TSWH");
        store(ht.TBRH, d(fu.FS) * phys::RoundedLn2 * d(ep.VST) * d(zv.ZST) / d(tr.RSL), "TBRH");
        store(ht.TWSH, d(fu.FW) * phys::RoundedLn2 * d(ep.VWT) * d(zv.ZWT) / d(tr.RWS), "TWSH");
        // The yearly half-times reuse the hourly values just stored, so they must follow them.
        store(ht.TSLY, d(ht.TSLH) / phys::HoursPerYear, "TSLY");
        store(ht.TSWY, d(ht.TSWH) / phys::HoursPerYear, "TSWY");
        store(ht.TBRY, d(ht.TBRH) / phys::HoursPerYear, "TBRY");
        store(ht.TWSY, d(ht.TWSH) / phys::HoursPerYear, "TWSY");
    }

    void step26() {
        store(fu.FRAT, d(fu.FS) / d(fu.FW), "FRAT");
        // FRATSS must be stored before FWSS and FSSS, which read it.
        store(fu.FRATSS, d(tr.DWS) / (d(tr.DSL) + d(tr.DSW)), "FRATSS");
        store(fu.FWSS, d(fu.FS) / d(fu.FRATSS), "FWSS");
        store(fu.FSSS, d(fu.FRATSS) * d(fu.FW), "FSSS");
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
    // Filled by fail. Otherwise it keeps its default state.
    ModelResult m_result;
    // Set by runSteps before each step and copied into m_result on failure.
    int m_step = 0;
};

} // namespace

// Formats, for example, "VFW(3): division by zero (step 5)". ModelFault::None gives an empty
// string.
QString ModelResult::error() const {
    switch (fault) {
    case ModelFault::None:
        return {};
    case ModelFault::DivisionByZero:
        return QStringLiteral("%1: division by zero (step %2)").arg(member).arg(step);
    case ModelFault::ZeroDividedByZero:
        return QStringLiteral("%1: zero divided by zero (step %2)").arg(member).arg(step);
    case ModelFault::Overflow:
        return QStringLiteral("%1: beyond the 4-byte float range (step %2)").arg(member).arg(step);
    }
    // Reached only for a fault value outside the listed cases.
    return {};
}

ModelResult CalculateModel() {
    // Each call builds a fresh Computation, so m_result and m_step start over every run.
    return Computation(sim()).run();
}
