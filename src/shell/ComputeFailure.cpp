/*
 * Turns the model member at which a computation stopped into a box that names the quantity a user
 * knows and the inputs that lead there. The member name, with any parenthesised index cut off, is
 * matched against a fixed table of cause groups. A name in no group falls back to general wording,
 * so every failure still gets a box.
 */
#include "ComputeFailure.h"

#include "CalculateModel.h"

#include <array>

namespace {

// One group of model members that share a quantity a user recognises and a likely cause among the
// inputs.
struct FailureCause {
    std::initializer_list<const char*> members; // without the phase index
    // Fills the first placeholder of the prompt, after "could not compute".
    const char* what;
    // Fills the last placeholder, after "This happens with".
    const char* inputs;
};

// Grouped by what a user recognises; the inputs are those that the dialogs accept but that
// drive the quantity to a division by zero or beyond the 4-byte range.
const std::array<FailureCause, 24> Causes = {{
    {{"TSHD", "KR", "KRD"},
     "the degradation rate",
     "an extremely small or large degradation half-life in sediment"},
    {{"H", "TK", "SMOL"},
     "the Henry's law constant",
     "an extreme molar mass, vapour pressure or water solubility"},
    {{"FOMP", "FOMS"},
     "the organic matter fractions of the particles",
     "extreme organic carbon contents"},
    {{"KOW", "KOC", "KOM", "KAW", "KPMD", "KOMD"},
     "the partition coefficients",
     "an extreme log Kow, mineral matter-water partition coefficient or density"},
    {{"VFW"},
     "the volume fractions of the water column",
     "an extreme concentration of suspended particles or density of organic or mineral matter"},
    {{"VFS"},
     "the volume fractions of the sediment",
     "equal organic carbon contents of organic matter and sediment solids, or an extreme "
     "density of organic or mineral matter"},
    {{"VWT", "VST", "VW", "VS", "MW", "MS", "MST", "MWT"},
     "the volumes and masses of water and sediment",
     "an extreme area, water depth, sediment depth or density"},
    {{"DENWT", "DENST"},
     "the densities of the water column and the sediment",
     "a zero area, water depth or sediment depth"},
    {{"DENSP", "ZSP"},
     "the properties of the sediment solids",
     "a pore-water volume fraction of 1, which leaves the sediment without solids"},
    {{"DENWP", "ZWP"},
     "the properties of the suspended particles",
     "a zero concentration of suspended particles in water"},
    {{"Z", "ZWT", "ZST"},
     "the fugacity capacities (Z values)",
     "a zero or extreme vapour pressure, or an extreme partition coefficient"},
    {{"CSEDV", "CWTM", "FW", "FWU", "FS", "FSU", "CSTM"},
     "the fugacities of water and sediment",
     "extreme concentrations or an extreme molar mass"},
    {{"CWM", "CWG", "CWU", "CSM", "CSG", "CSU", "CWPM", "CWPG", "CWPU", "CSPM", "CSPG", "CSPU",
      "CSTU", "CWTU", "CSTG"},
     "the concentrations in the phases",
     "extreme concentrations or densities"},
    {{"NWT", "NST", "NT", "NGWT", "NGST", "NGT", "NW", "NGW", "NS", "NGS", "NWP", "NSP", "NGWP",
      "NGSP"},
     "the amounts of chemical",
     "extreme concentrations or volumes"},
    {{"PW", "PS", "PWT", "PST", "PTT", "PWP", "PSP"},
     "the shares of the total amount",
     "no chemical in the system, or extreme concentrations"},
    {{"PCW", "PCWT"},
     "the distribution within the water column",
     "a zero total concentration in water"},
    {{"PCS", "PCST"},
     "the distribution within the sediment",
     "a zero concentration in sediment solids"},
    {{"BCFW", "CBWM", "CBWU", "BCFS", "CBSM", "CBSU"},
     "the concentrations in organisms",
     "an extreme lipid fraction or log Kow"},
    {{"GDEP", "GRES", "GBUR", "DDEP", "DRES", "DBUR", "DREA"},
     "the transfer by deposition, resuspension, burial and reaction",
     "extreme deposition, resuspension or burial rates, area or degradation half-life"},
    {{"BWCM", "BEFF", "MTC", "DDIF"},
     "the diffusion between water and sediment",
     "an extreme molecular diffusivity, pore-water fraction or diffusion path length"},
    {{"DWS",    "DSW",    "DSL",    "RDEP",   "RRES",  "RBUR",   "RREA",
      "RDWS",   "RDSW",   "RSW",    "RWS",    "RSL",   "RDEPKG", "RRESKG",
      "RBURKG", "RREAKG", "RDWSKG", "RDSWKG", "RSWKG", "RWSKG",  "RSLKG"},
     "the transfer fluxes",
     "extreme transfer values or concentrations"},
    {{"PDEP", "PRES", "PBUR", "PREA", "PDWS", "PDSW", "PSW", "PWS", "PSL"},
     "the fluxes as shares of the transfer into the sediment",
     "a zero total concentration in water, which leaves nothing to transfer"},
    {{"TSLH", "TSWH", "TBRH", "TWSH", "TSLY", "TSWY", "TBRY", "TWSY"},
     "the half-times",
     "a zero concentration in water or in sediment solids"},
    {{"FRAT", "FRATSS", "FWSS", "FSSS"},
     "the fugacity ratios",
     "a zero total concentration in water, or extreme transfer values"},
}};

} // namespace

ComputeFailureMessage computeFailureMessage(const ModelResult& result) {
    // The text before the first '(' is the bare name, so "CWM(2)" becomes "CWM"; a name without a
    // parenthesis stays whole.
    const QString base = result.member.section(QLatin1Char('('), 0, 0);
    QString what = QStringLiteral("a result");
    QString inputs = QStringLiteral("inputs at the edge of the range the model can hold");
    // The scan does not stop at a match, so if a name were listed in several groups the last group
    // would win. Matching is exact and case-sensitive.
    for (const FailureCause& cause : Causes) {
        for (const char* member : cause.members) {
            if (base == QLatin1String(member)) {
                what = QString::fromUtf8(cause.what);
                inputs = QString::fromUtf8(cause.inputs);
            }
        }
    }
    // The prompt quotes the full member, index included, and breaks lines CR LF for the box. For
    // "H" it reads "The model could not compute the Henry's law constant (H)." followed by the
    // molar mass, vapour pressure and solubility line.
    return {QStringLiteral("Computation Not Possible"),
            QStringLiteral("The model could not compute %1 (%2).\r\n"
                           "This happens with %3.\r\n"
                           "Please check these inputs and compute again.")
                .arg(what, result.member, inputs)};
}
