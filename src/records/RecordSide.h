#pragma once

#include <ProgramState.h>

#include <QString>
#include <vector>

namespace qb {
class Form;
}
class PropertyRecords;

// One value column of a record table and the quantity a user knows it by.
struct RecordColumn {
    QString column;
    QString quantity;
};

// What the database message dialog says in one of its layouts; its labels break lines LF CR.
struct MessageLayoutTexts {
    QString found;       // what was found
    QString firstChoice; // the first choice, Change or Database
    QString otherChoice; // Rename or Simulation
    QString wayBack;     // Cancel
    QString firstButton; // the first choice's caption
    QString helpKey;
};

// The prompts and titles of the rename check, set right before its boxes.
struct RenameTexts {
    QString incompletePrompt;
    QString incompleteTitle;
    QString inUsePrompt;
    QString inUseTitle;
};

// What the confirmation dialog says for one operation.
struct ConfirmTexts {
    QString title;
    QString message;
    QString instruction;
    QString action; // the action button's caption
};

// Everything one subsystem hands to the record dialogs: where its records are stored, its
// windows, and the texts they show. The mechanism is one for chemicals and environments.
struct RecordSide {
    QString table;
    QString nameColumn; // the first column
    std::vector<RecordColumn> columns;
    QString DBOpState::*path;
    Flag DBOpState::*found;      // result of the last name search
    QString DBOpState::*newName; // the name Rename accepted

    // The windows; each call creates the window when it does not exist.
    PropertyRecords& (*properties)();
    qb::Form& (*messageDialog)();
    qb::Form& (*confirmationDialog)();

    QString databaseName;  // "Chemical Database"
    QString databaseTitle; // the title of every box about the database
    QString recordName;    // "chemical", as a sentence names one record
    QString MessageTexts::*existsTitle;
    QString MessageTexts::*existsPrompt;
    QString MessageTexts::*newRecordTitle; // the hint after a new record's OK
    QString MessageTexts::*newRecordPrompt;
    RenameTexts rename;
    MessageLayoutTexts saveLayout;
    MessageLayoutTexts deleteLayout;
    ConfirmTexts add;
    ConfirmTexts change;
    ConfirmTexts deleteFromDatabase;
    ConfirmTexts deleteFromSimulation;
    QString confirmationHelpKey;

    // The quantity of a column, for the user's eyes.
    QString quantityOf(const QString& column) const;
};
