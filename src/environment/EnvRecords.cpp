/*
 * Describes the environment side of the shared record dialogs as one RecordSide value. It holds
 * the Env table with its name column and 18 value columns, and pointers to the DBOpState fields
 * for the database path, the found flag and a new name. It also holds accessors that fetch the
 * properties, message and confirmation windows, and every title, prompt and button caption those
 * dialogs show. The value is built once and handed out by reference, so every caller reads the
 * same object. Message paragraphs are joined with LineBreak so that each label breaks its lines
 * the same way.
 */
#include "EnvRecords.h"

#include "frmDbOpEnv.h"
#include "frmEnvDbMessage.h"
#include "frmEnvProp.h"

#include <WindowRegistry.h>

namespace {

// The message dialog's labels break their lines LF CR.
const QString LineBreak = QStringLiteral("\n\r");

// Closing paragraph shared by the save layout and the delete layout, so both message dialogs offer
// the same way back and a change here changes both.
const QString WayBack =
    QStringLiteral("If neither action is desired, select \"Cancel\" to return") + LineBreak +
    QStringLiteral("to the Environment Properties form.");

} // namespace

// The function-local static is built on the first call, only once even with concurrent callers,
// and lives to program end, so the returned reference never dangles. The window accessors are
// lambdas, so no window is looked up while the description is built; each window is fetched from
// the registry only when its lambda runs.
const RecordSide& envRecords() {
    // Designated initializers must follow RecordSide's member order. The columns run from A to
    // DEN(4) in the same order as envValueFields and frmDbOpEnv's value labels, each paired with a
    // readable name; the air density DEN(1) has no column. The add, change and both deletion texts
    // repeat frmDbOpEnv's modeTexts word for word, and confirmationHelpKey equals the key its Help
    // button sets, so a wording change must be made in both places. The rename messages break
    // their lines with CR LF rather than LineBreak. Each layout holds three paragraphs, WayBack,
    // its first action button's caption and a last string.
    static const RecordSide side{
        .table = QStringLiteral("Env"),
        .nameColumn = QStringLiteral("EnvName"),
        .columns =
            {{QStringLiteral("A"), QStringLiteral("Area")},
             {QStringLiteral("YW"), QStringLiteral("Water Depth")},
             {QStringLiteral("YS"), QStringLiteral("Sediment Depth")},
             {QStringLiteral("YD"), QStringLiteral("Diffusion Path Length in Sediment")},
             {QStringLiteral("VFS_2"), QStringLiteral("Volume Fraction of Pore Water in Sediment")},
             {QStringLiteral("CSP"), QStringLiteral("Concentration of Susp. Particles in Water")},
             {QStringLiteral("FOCP"), QStringLiteral("Organic Carbon of Suspended Particles")},
             {QStringLiteral("FOCS"), QStringLiteral("Organic Carbon of Sediment Solids")},
             {QStringLiteral("FOCM"), QStringLiteral("Organic Carbon of Organic Matter")},
             {QStringLiteral("GDN"), QStringLiteral("Sediment Deposition")},
             {QStringLiteral("GRN"), QStringLiteral("Sediment Resuspension")},
             {QStringLiteral("GBN"), QStringLiteral("Burial")},
             {QStringLiteral("LW"), QStringLiteral("Lipid Fraction of Water Organisms")},
             {QStringLiteral("LS"), QStringLiteral("Lipid Fraction of Benthic Organisms")},
             {QStringLiteral("BW"), QStringLiteral("Molecular Diffusivity of Chemical in Water")},
             {QStringLiteral("DEN(2)"), QStringLiteral("Density of Water")},
             {QStringLiteral("DEN(3)"), QStringLiteral("Density of Organic Matter")},
             {QStringLiteral("DEN(4)"), QStringLiteral("Density of Mineral Matter")}},
        .path = &DBOpState::EnvDBPath,
        .found = &DBOpState::EnvFoundInDB,
        .newName = &DBOpState::NewEnvName,
        .properties = []() -> PropertyRecords& { return qb::form<frmEnvProp>().records(); },
        .messageDialog = []() -> qb::Form& { return qb::form<frmEnvDbMessage>(); },
        .confirmationDialog = []() -> qb::Form& { return qb::form<frmDbOpEnv>(); },
        .databaseName = QStringLiteral("Environment Database"),
        .databaseTitle = QStringLiteral("Environment Database Error"),
        .recordName = QStringLiteral("environment"),
        .existsTitle = &MessageTexts::TitleEnvExists,
        .existsPrompt = &MessageTexts::MsgEnvExists,
        .newRecordTitle = &MessageTexts::TitleSaveEnv,
        .newRecordPrompt = &MessageTexts::MsgAddEnv,
        .rename = {QStringLiteral("The new environment name has not\r\nbeen completed.  Please "
                                  "enter."),
                   QStringLiteral("Environment Name Incomplete"),
                   QStringLiteral("This environment name is already in use.\r\nPlease enter a "
                                  "different name."),
                   QStringLiteral("Duplicate Environment Name")},
        .saveLayout =
            {QStringLiteral("The environment you have selected to save is in the") + LineBreak +
                 QStringLiteral("Environment Database, however one or more of the environment") +
                 LineBreak + QStringLiteral("properties differ from those in the Database."),
             QStringLiteral("If you wish to change (or overwrite) the original values") +
                 LineBreak + QStringLiteral("with the current values, select \"Change\"."),
             QStringLiteral("If you wish to save these values without altering the") + LineBreak +
                 QStringLiteral("original values, you must rename the environment.") + LineBreak +
                 QStringLiteral("After entering a new name, select \"Rename\"."),
             WayBack, QStringLiteral("Change"), QStringLiteral("ENVDBMessS")},
        .deleteLayout =
            {QStringLiteral("The environment you have selected for deletion is in the") +
                 LineBreak +
                 QStringLiteral("Environment Database, however one or more of the environment") +
                 LineBreak + QStringLiteral("properties differ from those in the database."),
             QStringLiteral("If you wish to remove this environment and its original values") +
                 LineBreak + QStringLiteral("from the Environment Database, select \"Database\"."),
             QStringLiteral("If you wish to remove the current environment and its values from") +
                 LineBreak + QStringLiteral("this simulation only, select \"Simulation\"."),
             WayBack, QStringLiteral("Database"), QStringLiteral("ENVDBMessD")},
        .add = {QStringLiteral("Database Addition"),
                QStringLiteral("The following addition will be made to the Environment Database."),
                QStringLiteral("Please check your entries then select \"Add\" to proceed, or "
                               "\"Cancel\"."),
                QStringLiteral("Add")},
        .change = {QStringLiteral("Database Change"),
                   QStringLiteral("The following environment is currently in the Environment "
                                  "Database.  Selection of the \"Change\" Button will cause the "
                                  "existing values to be replaced."),
                   QStringLiteral("You may select \"Cancel\" to go back and change the "
                                  "environment name, if desired, or select \"Change\" to proceed."),
                   QStringLiteral("Change")},
        .deleteFromDatabase = {QStringLiteral("Database Deletion"),
                               QStringLiteral("The following environment will be deleted from "
                                              "the Environment Database."),
                               QStringLiteral("Please check your entries, \"Delete\" to proceed, "
                                              "or \"Cancel\"."),
                               QStringLiteral("Delete")},
        .deleteFromSimulation = {QStringLiteral("Simulation Deletion"),
                                 QStringLiteral("The following environment will be deleted from "
                                                "the current simulation"),
                                 QStringLiteral("Please check your entries, then select "
                                                "\"Delete\" to proceed, or \"Cancel\"."),
                                 QStringLiteral("Delete")},
        .confirmationHelpKey = QStringLiteral("ENVDB_OP"),
    };
    // Returns the one static object; callers share it and cannot alter it through the const
    // reference.
    return side;
}
