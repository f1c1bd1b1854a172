/*
 * Turns the computation's transfer results and half-times into fixed, captioned rows, with each
 * field taken straight from the structure and no arithmetic, so every reader of these tables gets
 * the same order and captions.
 */
#include "TransferRows.h"

TransferTable transferRows(const Transfer& t) {
    TransferTable table{};
    // Both diffusion rows share the one D value DDIF, and rows without a G value hold std::nullopt
    // rather than a zero.
    table.processes = {{
        {"Diffusion (Water-Sedt)", t.DDIF, std::nullopt, t.RDWS, t.RDWSKG, t.PDWS},
        {"Diffusion (Sedt-Water)", t.DDIF, std::nullopt, t.RDSW, t.RDSWKG, t.PDSW},
        {"Deposition", t.DDEP, t.GDEP, t.RDEP, t.RDEPKG, t.PDEP},
        {"Resuspension", t.DRES, t.GRES, t.RRES, t.RRESKG, t.PRES},
        {"Burial", t.DBUR, t.GBUR, t.RBUR, t.RBURKG, t.PBUR},
        {"Reaction", t.DREA, std::nullopt, t.RREA, t.RREAKG, t.PREA},
        {"Water-Sediment Transfer", t.DWS, std::nullopt, t.RWS, t.RWSKG, t.PWS},
        {"Sediment-Water Transfer", t.DSW, std::nullopt, t.RSW, t.RSWKG, t.PSW},
    }};
    table.sedimentLosses = {
        "Sediment Burial and Reaction", t.DSL, std::nullopt, t.RSL, t.RSLKG, t.PSL};
    return table;
}

std::array<HalfTimeRow, 4> halfTimeRows(const HalfTimes& h) {
    return {{
        {"Water-Sediment Transfer", h.TWSH, h.TWSY},
        {"Sediment-Water Transfer", h.TSWH, h.TSWY},
        {"Sediment Burial and Reaction", h.TBRH, h.TBRY},
        {"Sediment Losses and Transfer", h.TSLH, h.TSLY},
    }};
}
