/*
 * Sets the shared program state that windows read at start-up: the unit symbol characters, the
 * pending flags, help key and database operation, the two database paths, and the titles and
 * prompts of the validation and database boxes. Every value is stored in prog(), so any window
 * reading it before this runs sees what was there before.
 */
#include "ProgInitialize.h"

#include "Cp1252.h"
#include "ProgramFiles.h"
#include "ProgramState.h"

namespace {

// Each symbol is built from its code page 1252 byte rather than from a literal character in the
// source.
QString character(unsigned char code) {
    return QString(qb::cp1252ToChar(code));
}

} // namespace

void ProgInitialize() {
    UnitSymbols& units = prog().units;
    units.DegSign = character(176);
    units.Sup3Sign = character(179);
    units.Sup2Sign = character(178);
    units.MicroSign = character(181);
    units.CircleCSign = character(169);

    UiState& ui = prog().ui;
    // No snapshot or restore is pending at start, so a property dialog's snapshot routine does
    // nothing until a caller sets one of these flags.
    ui.SnapshotPending = FlagFalse;
    ui.RestorePending = FlagFalse;
    ui.HelpKey = QString();
    prog().db.DBOpMode = DBOperation::None;
    // Simulation file numbering starts at 1.
    ui.SimFileNo = 1;

    // Both databases live under DataFile in the program folder, written with forward slashes.
    prog().db.ChemDBPath = qb::programFolder() + QStringLiteral("/DataFile/dbChem_Qubd.db");
    prog().db.EnvDBPath = qb::programFolder() + QStringLiteral("/DataFile/dbEnv_Qubd.db");

    MessageTexts& msg = prog().msg;
    // Kept as text and turned into a number with toInt when showFieldMessage shows a box.
    msg.MsgStyle = QStringLiteral("48");

    msg.TitleIncomplete = QStringLiteral("Incomplete Field");
    msg.TitleZero = QStringLiteral("Zero Not Permitted");
    msg.TitleNonNumeric = QStringLiteral("Non-Numeric Value");
    msg.TitleBounds = QStringLiteral("Outside Reasonable Bounds");
    msg.TitleNegative = QStringLiteral("Negative Value");
    msg.TitleChemExists = QStringLiteral("Cannot Save Current Chemical");
    msg.TitleEnvExists = QStringLiteral("Cannot Save Current Environment");
    // The chemical and environment save titles are the same text.
    msg.TitleSaveChem = QStringLiteral("Save to Database");
    msg.TitleSaveEnv = QStringLiteral("Save to Database");
    msg.TitleInaccurate = QStringLiteral("Inaccurate Value");

    // The prompts break lines with CR LF for the message box, and the spacing inside them is shown
    // as written.
    msg.MsgIncomplete = QStringLiteral("The highlighted field has not been\r\n"
                                       "completed.  Please enter a value.");
    msg.MsgZero = QStringLiteral("The highlighted field may not hold\r\n"
                                 "a zero value.  Please re-enter.");
    msg.MsgNonNumeric = QStringLiteral("The highlighted field contains a non-numeric\r\n"
                                       "character.  Please enter a numeric value.");
    msg.MsgExponent = QStringLiteral("The absolute value of the exponent\r\n"
                                     "  of the entered value is too large.\r\n"
                                     " Please enter a reasonable value.");
    msg.MsgNegative = QStringLiteral("The highlighted field contains a negative value.\r\n"
                                     "Please enter a positive value.");
    msg.MsgZeroToOne = QStringLiteral("The value entered is outside of reasonable bounds.\r\n"
                                      "Please enter a value between zero and one.");
    msg.MsgLogKow = QStringLiteral("The value entered for the Log Kow is\r\n"
                                   "outside reasonable bounds. This \r\n"
                                   "value should fall between -3 and +12.\r\n"
                                   "Note that this value is the logarithm\r\n"
                                   "of \"Kow\". Please enter a valid number.");
    msg.MsgOrganicCarbon =
        QStringLiteral("The organic carbon content in organic matter must be\r\n"
                       "greater than both sediment solids and suspended particles.\r\n"
                       "Please re-enter values accordingly.");
    msg.MsgNoConcentration = QStringLiteral("There must be some concentration in the system, \r\n"
                                            "at least one of these values must not be zero.\r\n"
                                            "Please re-enter appropriate values.");
    // RecordSide's member pointers, such as existsPrompt and existsTitle, select among these texts
    // for each side.
    msg.MsgChemExists = QStringLiteral("This chemical already exists\r\n"
                                       " in the Chemical Database.");
    msg.MsgEnvExists = QStringLiteral("This environment already exists\r\n"
                                      "in the Environment Database.");
    msg.MsgAddChem = QStringLiteral("If you wish to add this chemical permanently\r\n"
                                    "to the Chemical Database, you must click on\n\r"
                                    "the \"Save\" key under \"Database Operations\".");
    msg.MsgAddEnv = QStringLiteral("If you wish to add this environment permanently\r\n"
                                   " to the Environment Database, you must click on\r\n"
                                   "the \"Save\" key under \"Database Operation\".");
    msg.MsgDepositionSum = QStringLiteral("The deposition does not equal the sum\r\n"
                                          "of the resuspension and the burial, but\r\n"
                                          "you may continue if you wish to do so.");
    msg.MsgHalfLife = QStringLiteral("If there is no degradation, this corresponds to an\r\n"
                                     "infinitely long half-life. (Use a value of 1e+11,\r\n"
                                     "for example). Zero implies an infinitely fast\r\n"
                                     "degradtion and is not permitted.");
}
