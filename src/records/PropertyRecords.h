#pragma once

#include "RecordSide.h"

#include <ComboBox.h>
#include <DataControl.h>
#include <FieldTable.h>
#include <Form.h>
#include <Label.h>
#include <Workflow.h>

#include <QString>
#include <functional>

// The records of a property dialog: its name list and stored rows, and the Save and Delete
// decisions that start the chain of database dialogs. The dialog keeps one as a member over
// its own controls; the message and confirmation dialogs reach the dialog through it.
class PropertyRecords {
public:
    struct Controls {
        qb::Form& form;
        qb::Label& titleStrip;
        qb::ComboBox& name;
        qb::DataControl& data;
        qb::FieldTable values;
    };

    PropertyRecords(const RecordSide& side, Controls controls);
    PropertyRecords(const PropertyRecords&) = delete;
    PropertyRecords& operator=(const PropertyRecords&) = delete;

    const Controls& controls() const { return m_controls; }

    // Load: every stored name into the list, the first one into the name box, the first row
    // current. A table that cannot be read is reported and leaves the list empty.
    void loadList();
    // The current row into the value boxes; a value that is no usable number empties its box
    // and is reported with the others of the row. Without a current row nothing changes.
    void showRow();
    // The name picked from the list: its row becomes current and setFormValues shows it. A
    // name no longer stored is said so, and the list and first record are shown anew.
    void pick(const std::function<void()>& setFormValues);
    // A box of Load comes once the dialog is up, over it (the dialog's Activate).
    void showPendingBox();

    // Save: when checkFields accepts the dialog, the decision by a search and a comparison.
    void save(const std::function<void()>& checkFields);
    // Delete: the decision without validation.
    void remove();
    // How a search takes a name that records hold in more than one other letter case: the
    // decisions refuse it, as it names none of them; for Rename it is a stored name.
    enum class Ambiguous { Refused, Stored };
    // The name search of the decisions and of Rename, with the hourglass; the found row is
    // current. False when it could not be made: the fault is reported and the chain ended.
    bool search(const QString& name, bool& found, Ambiguous ambiguous = Ambiguous::Refused);

    // Runs a write of the table. The name list lets go of the table's names meanwhile, so
    // that the write changes them in place instead of copying them all; a write that fails
    // gives them back.
    [[nodiscard]] qb::Status writeTable(const std::function<qb::Status()>& write);

    // After a confirmed operation: the list anew and a stored row shown, the row of
    // `shownName` after an addition or a change, else the first.
    void refill(const QString& shownName);

    // A read of the table failed: the box says why; a damaged file leaves the list empty and
    // is read no more until it changes.
    void readFailed(const qb::Status& status);

    // Cancel: the snapshot written back, nothing pending, the dialog hidden; the workflow
    // moves the focus on when the step was confirmed before.
    void cancel(void (*snapshot)(), WorkflowStep step);

    // OK of the new-record dialog: when checkFields accepts it, copyInto puts its name and
    // values into this dialog as typed, it goes, and a box says that only Save stores them.
    void acceptNew(qb::Form& dialog, const std::function<void()>& checkFields,
                   const std::function<void()>& copyInto);
    // Cancel of the new-record dialog: it goes, and this dialog keeps its fields.
    void cancelNew(qb::Form& dialog);

private:
    // The stored names into the list, the first one into the name box, the first row
    // current; a table that cannot be read leaves the list empty and fails.
    [[nodiscard]] qb::Status listRecords();
    void decideSave();
    bool compare(bool& same);
    void showChainDialog(qb::Form& dialog);
    void showBox(const QString& prompt);

    const RecordSide& m_side;
    Controls m_controls;
    QString m_pendingBox;
};
