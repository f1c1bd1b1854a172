#pragma once

#include "GuiActions.h"
#include "OperationNames.h"
#include "ScriptedSeam.h"
#include "WorkflowLog.h"

#include <PropertyRecords.h>
#include <RecordSide.h>

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>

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
    QStringList valueBoxes;    // the property and new-record dialogs' value boxes, in that order
};

void PrintTo(const Side& side, std::ostream* os);
std::string sideName(const ::testing::TestParamInfo<Side>& info);

// What a property dialog shows: the name, the list and the value boxes in column order.
struct Shown {
    QString name;
    QStringList list;
    QStringList values;
    bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& shown, std::ostream* os);

// The texts of a window's name box and value boxes, in that order; a box is a text box, a
// combo box or a label.
QStringList textsOf(QWidget& w, const QString& nameBox, const QStringList& valueBoxes);
// Types the values into those boxes, in their order.
void typeValuesInto(QWidget& w, const QStringList& boxes, const QStringList& values);
// The names of rows as RecordFixture::rows gives them, in their order.
QStringList namesOf(const QStringList& rows);
// A table or column name as SQL writes it.
QString quoted(const QString& identifier);
QStringList quoted(const QStringList& identifiers);

// Each test starts from the program's start-up state and works on a copy of the side's
// shipped database in a temporary folder; what the windows ask of the main window's workflow
// is logged. Each ends with every window unloaded and the default pointer.
class RecordFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    virtual const Side& testedSide() const = 0;
    // The program-wide start values.
    virtual void startUp();

    const RecordSide& side() const { return testedSide().records(); }
    QString& databasePath() const;
    // A new copy of the shipped database in use.
    void useNewCopy();
    // The table's columns the side reads, name first.
    QStringList columnNames() const;
    // Every row of the table in table order, name first, its values joined by "|".
    QStringList rows() const;
    // The same of another file of the side's table.
    QStringList rowsOf(const QString& path) const;
    // The stored row's texts, name first, as the property dialog shows them.
    QStringList storedTexts(int row) const;
    // Runs SQL on the copy, as another program would.
    void execSql(const QString& sql) const;

    QTemporaryDir m_dir;
    qb::testing::WorkflowLog workflowLog;

private:
    QString m_shipped;
    int m_copies = 0;
};

// The side of the test's parameter, with a script of the modal seam for each case.
class RecordTest : public RecordFixture, public ::testing::WithParamInterface<Side> {
protected:
    void SetUp() override;
    void TearDown() override;
    const Side& testedSide() const override { return GetParam(); }

    // The property dialog, loaded from the copy and shown, with every event handled.
    qb::Form& properties();
    PropertyRecords::Controls controls() const;
    Shown shown() const;
    // Types the name and the values into the property dialog.
    void typeTexts(const QStringList& texts);
    // Types the text into the property dialog's first value box.
    void editFirstValue(const QString& text);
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

private:
    std::optional<qb::testing::ScriptedSeam> m_seam;
};
