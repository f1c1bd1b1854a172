/*
 * Builds the five-row water and sediment tables shared by the results view, the report and the
 * simulation file from the simulation state. The bulk and total-solids rows are assembled from
 * named bulk members; the water, organic matter and mineral matter rows index the phase vectors at
 * 2, 3 and 4. Solids shares and organism rows are derived here too.
 */
#include "CompartmentRows.h"

namespace {

// A compartment's members by phase, in the order of a row's members.
struct PhaseMembers {
    const PhaseVector& concMol;
    const PhaseVector& concGrams;
    const PhaseVector& concMicrograms;
    const PhaseVector& amountMol;
    const PhaseVector& amountGrams;
    const PhaseVector& ofSystem;
    const PhaseVector& ofCompartment;
};

// The bulk and total-solids rows as given, the phases' rows from their members.
CompartmentTable compartmentTable(const CompartmentRow& bulk, const CompartmentRow& solids,
                                  const PhaseVector& z, const PhaseMembers& p) {
    // Each phase row takes index k from every phase vector in the same member order as
    // CompartmentRow.
    const auto phase = [&](const char* caption, int k) {
        return CompartmentRow{caption,
                              z[k],
                              p.concMol[k],
                              p.concGrams[k],
                              p.concMicrograms[k],
                              p.amountMol[k],
                              p.amountGrams[k],
                              p.ofSystem[k],
                              p.ofCompartment[k]};
    };
    // Row order: bulk, water (phase 2), total solids, organic matter (phase 3), mineral matter
    // (phase 4), with the two solid phases indented under the solids row.
    return {{bulk, phase("   Water", 2), solids, phase("     Organic Matter", 3),
             phase("     Mineral Matter", 4)}};
}

} // namespace

CompartmentTable waterRows(const SimulationState& s) {
    const ZValues& z = s.zValues;
    const ConcentrationResults& c = s.concResult;
    const Amounts& n = s.amounts;
    // The bulk row's g/m³ concentration is the total water concentration from s.conc, not a
    // concResult member.
    return compartmentTable(
        {"Bulk Water", z.ZWT, c.CWTM, s.conc.CWTOT, c.CWTU, n.NWT, n.NGWT, n.PWT, n.PCWT},
        {"   Total Susp. Solids", z.ZWP, c.CWPM, c.CWPG, c.CWPU, n.NWP, n.NGWP, n.PWP,
         solidsShare(n.PCW)},
        z.Z, {c.CWM, c.CWG, c.CWU, n.NW, n.NGW, n.PW, n.PCW});
}

CompartmentTable sedimentRows(const SimulationState& s) {
    const ZValues& z = s.zValues;
    const ConcentrationResults& c = s.concResult;
    const Amounts& n = s.amounts;
    return compartmentTable(
        {"Bulk Sediment", z.ZST, c.CSTM, c.CSTG, c.CSTU, n.NST, n.NGST, n.PST, n.PCST},
        {"   Total Sedt. Solids", z.ZSP, c.CSPM, c.CSPG, c.CSPU, n.NSP, n.NGSP, n.PSP,
         solidsShare(n.PCS)},
        z.Z, {c.CSM, c.CSG, c.CSU, n.NS, n.NGS, n.PS, n.PCS});
}

float solidsShare(const PhaseVector& phases) {
    // Float addition rounds differently in either order, so mineral matter is added first in each
    // output for identical digits.
    return phases[4] + phases[3];
}

OrganismRows organismRows(const Biota& b) {
    return {{b.CBWM, b.CBWU, b.BCFW}, {b.CBSM, b.CBSU, b.BCFS}};
}
