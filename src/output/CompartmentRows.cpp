#include "CompartmentRows.h"

namespace {

// The total-solids share of the compartment, added in 4-byte precision, mineral matter first.
float solidsShare(const PhaseVector& ofCompartment) {
    return ofCompartment[4] + ofCompartment[3];
}

} // namespace

CompartmentTable waterRows(const SimulationState& s) {
    const PhaseVector& z = s.zValues.Z;
    const ConcentrationResults& c = s.concResult;
    const Amounts& n = s.amounts;
    const auto phase = [&](const char* caption, int k) {
        return CompartmentRow{caption, z[k],     c.CWM[k], c.CWG[k], c.CWU[k],
                              n.NW[k], n.NGW[k], n.PW[k],  n.PCW[k]};
    };
    return {{
        {"Bulk Water", s.zValues.ZWT, c.CWTM, s.conc.CWTOT, c.CWTU, n.NWT, n.NGWT, n.PWT, n.PCWT},
        phase("   Water", 2),
        {"   Total Susp. Solids", s.zValues.ZWP, c.CWPM, c.CWPG, c.CWPU, n.NWP, n.NGWP, n.PWP,
         solidsShare(n.PCW)},
        phase("     Organic Matter", 3),
        phase("     Mineral Matter", 4),
    }};
}

CompartmentTable sedimentRows(const SimulationState& s) {
    const PhaseVector& z = s.zValues.Z;
    const ConcentrationResults& c = s.concResult;
    const Amounts& n = s.amounts;
    const auto phase = [&](const char* caption, int k) {
        return CompartmentRow{caption, z[k],     c.CSM[k], c.CSG[k], c.CSU[k],
                              n.NS[k], n.NGS[k], n.PS[k],  n.PCS[k]};
    };
    return {{
        {"Bulk Sediment", s.zValues.ZST, c.CSTM, c.CSTG, c.CSTU, n.NST, n.NGST, n.PST, n.PCST},
        phase("   Water", 2),
        {"   Total Sedt. Solids", s.zValues.ZSP, c.CSPM, c.CSPG, c.CSPU, n.NSP, n.NGSP, n.PSP,
         solidsShare(n.PCS)},
        phase("     Organic Matter", 3),
        phase("     Mineral Matter", 4),
    }};
}

OrganismRows organismRows(const Biota& b) {
    return {{b.CBWM, b.CBWU, b.BCFW}, {b.CBSM, b.CBSU, b.BCFS}};
}
