/*
 * Describes the chemical side of the shared record dialogs as one RecordSide value. It holds the
 * table and its columns, the DBOpState fields that hold the path, found flag and new name, and
 * accessors for the property, message and confirmation windows. It also holds every text the save,
 * delete, rename, add and change dialogs show. Callers read everything through chemRecords().
 */
#include "ChemRecords.h"

#include "frmChemProp.h"
#include "frmDBMessage.h"
#include "frmDatabaseOp.h"

#include <WindowRegistry.h>

namespace {

// Shared by both deletion layouts, from the database and from the simulation, so their
// instructions read alike.
const QString DeleteInstruction = QStringLiteral(
    "Please check your entries,\n\rthen select \"Delete\" to proceed, or \"Cancel\".");
// The closing line of both the save and the delete message layouts.
const QString WayBack = QStringLiteral("If neither action is desired, select \"Cancel\" to "
                                       "return\n\r to the Chemical Properties form.");

} // namespace

// Built once, on the first call, as a function-local static; every later call returns the same
// object.
const RecordSide& chemRecords() {
    // The columns pair each database column with its label, in the same order as chemValueFields.
    // The member pointers pick fields of DBOpState and MessageTexts, so current values are read
    // when used. The lambdas fetch their windows only when called, not when this object is built.
    // rename holds the incomplete-name prompt and title, then the duplicate-name prompt and title.
    // Each layout holds three paragraphs, WayBack, its button caption and a final key string.
    static const RecordSide side{
        .table = QStringLiteral("Chemicals"),
        .nameColumn = QStringLiteral("ChemName"),
        .columns = {{QStringLiteral("W"), QStringLiteral("Molar Mass")},
                    {QStringLiteral("TC"), QStringLiteral("Data Temperature")},
                    {QStringLiteral("S"), QStringLiteral("Water Solubility")},
                    {QStringLiteral("P"), QStringLiteral("Vapour Pressure")},
                    {QStringLiteral("LKOW"), QStringLiteral("Log Kow")},
                    {QStringLiteral("KPM"), QStringLiteral("Mineral-Water Partition Coefficient")},
                    {QStringLiteral("TSH"), QStringLiteral("Degradation Half-Life")}},
        .path = &DBOpState::ChemDBPath,
        .found = &DBOpState::ChemFoundInDB,
        .newName = &DBOpState::NewChemName,
        .properties = []() -> PropertyRecords& { return qb::form<frmChemProp>().records(); },
        .messageDialog = []() -> qb::Form& { return qb::form<frmDBMessage>(); },
        .confirmationDialog = []() -> qb::Form& { return qb::form<frmDatabaseOp>(); },
        .databaseName = QStringLiteral("Chemical Database"),
        .databaseTitle = QStringLiteral("Chemical Database Error"),
        .recordName = QStringLiteral("chemical"),
        .existsTitle = &MessageTexts::TitleChemExists,
        .existsPrompt = &MessageTexts::MsgChemExists,
        .newRecordTitle = &MessageTexts::TitleSaveChem,
        .newRecordPrompt = &MessageTexts::MsgAddChem,
        .rename = {QStringLiteral(
                       "The New Chemical Name has not\r\nbeen completed.  Please enter."),
                   QStringLiteral("Chemical Name Incomplete"),
                   QStringLiteral(
                       "This Chemical Name is already in use.\r\nPlease enter a different name."),
                   QStringLiteral("Duplicate Chemical Name")},
        .saveLayout = {QStringLiteral(
                           "The chemical you have selected to save is in the\n\rChemical "
                           "Database, however one or more of the chemical\r\nproperties "
                           "differ from those in the Database."),
                       QStringLiteral("If you wish to change (or overwrite), the original "
                                      "values\n\rwith the current values, select \"Change\"."),
                       QStringLiteral("If you wish to save these values without altering the\n\r"
                                      "original values, you must rename the chemical (ex. "
                                      "Benzene2)\n\rAfter entering a name, select \"Rename\"."),
                       WayBack, QStringLiteral("Change"), QStringLiteral("DBMessS")},
        .deleteLayout = {QStringLiteral("The chemical you have selected for deletion is in the\n\r"
                                        "Chemical Database, however one or more of the "
                                        "chemical\r\nproperties differ from those in the "
                                        "Database."),
                         QStringLiteral("If you wish to remove this chemical and its original "
                                        "values\n\rfrom the Chemical Database, select "
                                        "\"Database\"."),
                         QStringLiteral("If you wish to remove the current chemical and its values "
                                        "from\n\rthis simulation only, select \"Simulation\"."),
                         WayBack, QStringLiteral("Database"), QStringLiteral("DBMessD")},
        .add = {QStringLiteral("Database Addition"),
                QStringLiteral("\n\rThe following addition will be made to the\n\rChemical "
                               "Database."),
                QStringLiteral("Please check your entries,\n\rthen select \"Add\" to proceed, or "
                               "\"Cancel\"."),
                QStringLiteral("Add")},
        .change = {QStringLiteral("Database Change"),
                   QStringLiteral("The following chemical is currently in the\n\rChemical "
                                  "Database.  Selection of the \"Change\" Button\n\rwill cause the "
                                  "existing values to be replaced."),
                   QStringLiteral("You may select \"Cancel\" to go back and change\n\r the "
                                  "Chemical name, if desired, or select \"Change\" to proceed."),
                   QStringLiteral("Change")},
        .deleteFromDatabase = {QStringLiteral("Database Deletion"),
                               QStringLiteral("\n\rThe following chemical will be deleted "
                                              "from\n\rthe Chemical Database."),
                               DeleteInstruction, QStringLiteral("Delete")},
        .deleteFromSimulation = {QStringLiteral("Simulation Deletion"),
                                 QStringLiteral("\n\rThe following chemical will be deleted "
                                                "from\n\rthe current simulation"),
                                 DeleteInstruction, QStringLiteral("Delete")},
        .confirmationHelpKey = QStringLiteral("DB_OP"),
    };
    return side;
}
