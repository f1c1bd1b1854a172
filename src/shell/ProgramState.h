#pragma once

#include <QString>
#include <cstdint>

// The program-wide control state: what the windows pass between them besides the model.
// Plain records without behaviour; the windows read and write the members directly.

// A flag holds 0 (False) or -1 (True); every test compares with one of the two.
using Flag = std::int16_t;
constexpr Flag FlagTrue = -1;
constexpr Flag FlagFalse = 0;

struct ProgramInfo {
    QString VersionText;
    QString OwnerLine; // the maker's rights notice
};

struct UnitSymbols {
    QString DegSign;     // °
    QString Sup3Sign;    // ³
    QString Sup2Sign;    // ²
    QString MicroSign;   // µ
    QString CircleCSign; // ©
};

struct MessageTexts {
    QString TitleIncomplete;
    QString TitleZero;
    QString TitleNonNumeric;
    QString TitleBounds;
    QString TitleNegative;
    QString TitleChemExists;
    QString TitleEnvExists;
    QString TitleSaveChem;
    QString TitleSaveEnv;
    QString TitleInaccurate;
    QString MsgIncomplete;
    QString MsgZero;
    QString MsgNonNumeric;
    QString MsgExponent;
    QString MsgNegative;
    QString MsgZeroToOne;
    QString MsgLogKow;
    QString MsgOrganicCarbon;
    QString MsgNoConcentration;
    QString MsgChemExists;
    QString MsgEnvExists;
    QString MsgAddChem;
    QString MsgAddEnv;
    QString MsgDepositionSum;
    QString MsgHalfLife;
    QString MsgStyle;  // "48", held as text
    QString MsgPrompt; // scratch prompt, set right before its box
    QString TitleNameIncomplete;
    QString TitleNameInUse;
    QString MsgNameInUse;
};

struct UiState {
    QString MsgAnswer; // answer of the most recent message box, as decimal text
    Flag SnapshotPending = FlagFalse;
    Flag RestorePending = FlagFalse;
    Flag InputError = FlagFalse;
    QString HelpKey;
    std::int16_t SimFileNo = 0; // number of the file name Save To File proposes
};

// The pending database operation, handed from a property dialog along its message and
// confirmation dialogs. One set of values serves the chemical and the environment side.
enum class DBOperation {
    None,
    Save,                 // stored with other values: Change, Rename or Cancel
    Delete,               // stored with other values: Database, Simulation or Cancel
    Add,                  // a new row under the property dialog's name
    AddRenamed,           // a new row under the name Rename accepted
    Change,               // the stored row overwritten, name included
    DeleteFromDatabase,   // the stored row deleted
    DeleteFromSimulation, // nothing deleted; the property dialog shows the first row again
};

struct DBOpState {
    DBOperation DBOpMode = DBOperation::None;
    Flag ChemFoundInDB = FlagFalse;
    Flag EnvFoundInDB = FlagFalse;
    Flag SameAsDB = FlagFalse;
    QString NewChemName;
    QString NewEnvName;
    QString ChemDBPath;
    QString EnvDBPath;
};

// The fields of the chemical, concentrations and environment dialogs as last snapshotted.
struct Snapshot {
    QString ChemName;
    float W = 0, TC = 0, S = 0, P = 0, LKOW = 0, KPM = 0, TSH = 0;
    float CSED = 0, CWTOT = 0;
    QString EnvName;
    float A = 0, YW = 0, YS = 0, YD = 0, VFS2 = 0, CSP = 0, FOCS = 0, FOCP = 0, FOCM = 0;
    float GDN = 0, GRN = 0, GBN = 0, LW = 0, LS = 0, BW = 0, DEN2 = 0, DEN3 = 0, DEN4 = 0;
};

struct ProgramState {
    ProgramInfo info;
    UnitSymbols units;
    MessageTexts msg;
    UiState ui;
    DBOpState db;
    Snapshot snap;
};

// The one instance, zero at program start like every program-wide record.
ProgramState& prog();
