#pragma once

#include "GuiActions.h"
#include "OperationNames.h"
#include "ScriptedSeam.h"

#include <PropertyRecords.h>
#include <RecordSide.h>

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Readable failures of text comparisons.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

// One side of the record dialogs as the tests drive it: its windows by name, its records
// through the side's own table of columns.
struct Side {
    std::string label;
    const RecordSide& (*records)();
    QString propertyDialog;    // the property dialog's name
    QString okButton;          // its OK
    QString messageDialog;     // the database message dialog's name
    QString newNameBox;        // its box for Rename
    QString confirmation;      // the confirmation dialog's name
    QString confirmName;       // its label of the name
    QStringList confirmValues; // its value labels, in the table's column order
    QString (*acceptedName)(); // the name the model holds after the property dialog's OK
};

void PrintTo(const Side& side, std::ostream* os);

// What a property dialog shows: the name, the list and the value boxes in column order.
struct Shown {
    QString name;
    QStringList list;
    QStringList values;
    bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& shown, std::ostream* os);

// Each test starts from the program's start-up state with the main window open and works on
// a copy of the side's shipped database in a temporary folder.
class RecordTest : public ::testing::TestWithParam<Side> {
protected:
    void SetUp() override;
    void TearDown() override;

    const RecordSide& side() const { return GetParam().records(); }
    QString& databasePath() const;
    // The property dialog, loaded from the copy and shown, with every event handled.
    qb::Form& properties();
    PropertyRecords::Controls controls() const;
    Shown shown() const;
    // Every row of the table in table order, name first, its values joined by "|".
    QStringList rows() const;
    // The stored row's texts, name first, as the property dialog shows them.
    QStringList storedTexts(int row) const;
    // Types the name and the values into the property dialog.
    void typeTexts(const QStringList& texts);
    // Runs SQL on the copy, as another program would.
    void execSql(const QString& sql) const;
    // The side's dialogs closed, a new script and a new copy of the shipped database in use,
    // for the next case of a table.
    void startAfresh();
    // A short wait for another connection's lock, so that a locked database fails quickly.
    void waitBriefly();

    // The chain of database dialogs is over: nothing pending, no new name, no dialog left and
    // the property dialog's title strip coloured again.
    void expectChainEnded();
    // Exactly one box, with the side's database title and the exclamation style.
    void expectOneDatabaseBox(const QString& promptPart);

    // The script of the current case; each case starts a new one.
    qb::testing::ScriptedSeam& seam() { return *m_seam; }

    QTemporaryDir m_dir;
    QString m_shipped;
    int m_copies = 0;
    std::optional<qb::testing::ScriptedSeam> m_seam;
};

// The two sides, for INSTANTIATE_TEST_SUITE_P with ::testing::ValuesIn.
std::vector<Side> bothSides();
std::string sideName(const ::testing::TestParamInfo<Side>& info);
