/*
 * Drives one side's property records on its form: filling the name list from the table, showing
 * the current row, and picking a name. For a save or a delete, it searches and compares, then
 * records the outcome in DBOpMode before showing a confirmation or message dialog. Failures become
 * boxes, held in m_pendingBox while the form is hidden until showPendingBox runs.
 */
#include "PropertyRecords.h"

#include "RecordFault.h"
#include "RecordTable.h"

#include <ModalSeam.h>
#include <MousePointer.h>
#include <ShowMessage.h>

#include <utility>

PropertyRecords::PropertyRecords(const RecordSide& side, Controls controls)
    : m_side(side), m_controls(std::move(controls)) {}

void PropertyRecords::loadList() {
    // listRecords only returns its status, so pick can choose its own box; here any failure is
    // shown as unreadable.
    if (qb::Status listed = listRecords(); !listed.ok()) {
        showBox(unreadablePrompt(m_side, listed));
    }
}

qb::Status PropertyRecords::listRecords() {
    qb::DataControl& data = m_controls.data;
    // Nothing of a table that cannot be read wholly is shown, as if its records were good.
    if (qb::Status read = openRecords(m_side, data); !read.ok()) {
        data.close();
        return read;
    }
    const qb::TextList names = data.names();
    m_controls.name.AddItems(names);
    m_controls.name.setText(names.isEmpty() ? QString() : names.text(0));
    return qb::Status::success();
}

void PropertyRecords::showRow() {
    const qb::DataControl& data = m_controls.data;
    QStringList unusable;
    // Values the controls cannot take are collected in unusable rather than failing the row, and
    // are reported together under the row's name.
    if (qb::Status shown = qb::showRow(data, m_controls.values, unusable); !shown.ok()) {
        readFailed(shown);
        return;
    }
    if (!unusable.isEmpty()) {
        QString name; // a row without a name is named empty
        (void)qb::valueText(data, m_side.nameColumn, name);
        showBox(unusablePrompt(m_side, name, unusable));
    }
}

void PropertyRecords::pick(const std::function<void()>& setFormValues) {
    // An empty name picks nothing: no search is made and no box is shown.
    if (m_controls.name.Text().isEmpty()) {
        return;
    }
    qb::BusyPointer busy;
    qb::DataControl& data = m_controls.data;
    data.setDatabaseName(prog().db.*m_side.path);
    data.setRecordSource(m_side.table);
    const QString name = m_controls.name.Text();
    bool found = false;
    if (qb::Status searched = data.findName(name, qb::NameMatch::Exact, found); !searched.ok()) {
        // The busy pointer is ended before any box appears, on every path out of pick.
        busy.done();
        readFailed(searched);
        return;
    }
    if (!found) {
        // The list was older than the file: it shows the file's records again, the first one
        // current, rather than leave the last record's values under a name no longer stored.
        m_controls.name.Clear();
        const qb::Status listed = listRecords();
        if (listed.ok()) {
            setFormValues();
        }
        busy.done();
        // Once the list is rebuilt, the box says the name is not stored; if rebuilding failed, it
        // says the table cannot be read instead.
        showBox(listed.ok() ? notStored(m_side, name).errorText()
                            : unreadablePrompt(m_side, listed));
        return;
    }
    setFormValues();
}

void PropertyRecords::readFailed(const qb::Status& status) {
    // A record gone since the list was made is reported as not stored, and the list is left as it
    // is.
    if (status.is(qb::FailureKind::RecordGone)) {
        showBox(notStored(m_side, m_controls.name.Text()).errorText());
        return;
    }
    // Nothing of a damaged file is shown, as if its records were good.
    if (status.is(qb::FailureKind::Damaged)) {
        m_controls.name.clearList();
        m_controls.data.close();
    }
    showBox(unreadablePrompt(m_side, status));
}

void PropertyRecords::showBox(const QString& prompt) {
    if (m_controls.form.isVisible()) {
        showDatabaseBox(m_side, prompt);
    } else {
        // Only the latest prompt is kept; another one while the form is hidden replaces it.
        m_pendingBox = prompt;
    }
}

void PropertyRecords::showPendingBox() {
    if (!m_pendingBox.isEmpty()) {
        showDatabaseBox(m_side, std::exchange(m_pendingBox, QString()));
    }
}

void PropertyRecords::save(const std::function<void()>& checkFields) {
    // checkFields reports a bad field by setting InputError, so the flag is reset first; the save
    // goes on only while it stays false.
    prog().ui.InputError = FlagFalse;
    qb::BusyPointer busy;
    checkFields();
    if (prog().ui.InputError == FlagFalse) {
        prog().db.DBOpMode = DBOperation::None;
        decideSave();
    }
}

void PropertyRecords::decideSave() {
    DBOpState& db = prog().db;
    bool found = false;
    bool same = false;
    if (!search(m_controls.name.Text(), found)) {
        return;
    }
    // A name not found becomes an Add behind the confirmation dialog. A name found with the same
    // values needs no save, so DBOpMode returns to None. A name found with other values becomes a
    // Save shown through the message dialog.
    if (!found) {
        db.DBOpMode = DBOperation::Add;
        showChainDialog(m_side.confirmationDialog());
    } else if (compare(same)) {
        if (same) {
            const MessageTexts& msg = prog().msg;
            showMessage(msg.*m_side.existsPrompt, msg.MsgStyle.toInt(), msg.*m_side.existsTitle);
            db.DBOpMode = DBOperation::None;
        } else {
            db.DBOpMode = DBOperation::Save;
            showChainDialog(m_side.messageDialog());
        }
    }
}

void PropertyRecords::remove() {
    DBOpState& db = prog().db;
    db.DBOpMode = DBOperation::None;
    bool found = false;
    bool same = false;
    if (!search(m_controls.name.Text(), found)) {
        return;
    }
    // A name absent from the table gives DeleteFromSimulation. A name found with equal values
    // gives DeleteFromDatabase with the confirmation dialog. A name found with different values
    // gives Delete with the message dialog.
    if (!found) {
        db.DBOpMode = DBOperation::DeleteFromSimulation;
        showChainDialog(m_side.confirmationDialog());
    } else if (compare(same)) {
        db.DBOpMode = same ? DBOperation::DeleteFromDatabase : DBOperation::Delete;
        showChainDialog(same ? m_side.confirmationDialog() : m_side.messageDialog());
    }
}

bool PropertyRecords::search(const QString& name, bool& found, Ambiguous ambiguous) {
    qb::BusyPointer busy;
    const qb::Status searched = searchRecords(m_side, m_controls.data, name, found);
    busy.done();
    // Where the caller allows it, a name matching more than one row counts as found and sets the
    // side's found flag rather than being a fault.
    if (ambiguous == Ambiguous::Stored && searched.is(qb::FailureKind::AmbiguousName)) {
        found = true;
        prog().db.*m_side.found = FlagTrue;
        return true;
    }
    if (!searched.ok()) {
        reportDatabaseFault(m_side, searched);
        return false;
    }
    return true;
}

bool PropertyRecords::compare(bool& same) {
    qb::BusyPointer busy;
    const qb::Status compared = qb::sameValues(m_controls.data, m_controls.values, same);
    prog().db.SameAsDB = same ? FlagTrue : FlagFalse;
    busy.done();
    if (!compared.ok()) {
        reportDatabaseFault(m_side, compared);
        return false;
    }
    return true;
}

// A dialog whose Load has already ended the chain (its stored row could not be read) is
// not shown.
void PropertyRecords::showChainDialog(qb::Form& dialog) {
    if (dialog.isUnloaded()) {
        return;
    }
    // The strip turns grey while a chain dialog is up; acceptNew and cancelNew give it its colour
    // back.
    m_controls.titleStrip.setBackColor(qb::titleStripGrey);
    dialog.ShowModal();
}

qb::Status PropertyRecords::writeTable(const std::function<qb::Status()>& write) {
    // The list stays empty during the write. On failure it is refilled from the data control's
    // names; on success it is left for refill.
    m_controls.name.clearList();
    const qb::Status written = write();
    if (!written.ok()) {
        m_controls.name.AddItems(m_controls.data.names());
    }
    return written;
}

void PropertyRecords::refill(const QString& shownName) {
    qb::DataControl& data = m_controls.data;
    m_controls.name.Clear();
    // The write is stored. A table that cannot be read now is said so, never shown in part.
    if (qb::Status read = openRecords(m_side, data); !read.ok()) {
        readFailed(read);
        return;
    }
    m_controls.name.AddItems(data.names());
    const DBOperation mode = prog().db.DBOpMode;
    // After an add, a rename or a change, the record just written is sought so that it becomes
    // current. Other modes show whichever row is current after opening.
    if (mode == DBOperation::Add || mode == DBOperation::AddRenamed ||
        mode == DBOperation::Change) {
        bool found = false;
        if (qb::Status searched = data.findName(shownName, qb::NameMatch::Exact, found);
            !searched.ok()) {
            readFailed(searched);
            return;
        }
    }
    // At the end of the table (name not found or no rows), the name box stays empty and no row is
    // shown.
    if (!data.isEOF()) {
        QString name;
        (void)qb::valueText(data, m_side.nameColumn, name);
        m_controls.name.setText(name);
        showRow();
    }
}

void PropertyRecords::cancel(void (*snapshot)(), WorkflowStep step) {
    prog().ui.RestorePending = FlagTrue;
    // RestorePending is set before the snapshot runs. The form is hidden before the workflow hears
    // that the step was cancelled.
    snapshot();
    prog().db.DBOpMode = DBOperation::None;
    m_controls.form.Hide();
    workflow().stepCancelled(step);
}

void PropertyRecords::acceptNew(qb::Form& dialog, const std::function<void()>& checkFields,
                                const std::function<void()>& copyInto) {
    qb::BusyPointer busy;
    prog().ui.InputError = FlagFalse;
    checkFields();
    if (prog().ui.InputError == FlagFalse) {
        m_controls.titleStrip.setBackColor(qb::titleStripColour);
        copyInto();
        dialog.Unload();
        const MessageTexts& msg = prog().msg;
        showMessage(msg.*m_side.newRecordPrompt, msg.MsgStyle.toInt(), msg.*m_side.newRecordTitle);
    }
}

void PropertyRecords::cancelNew(qb::Form& dialog) {
    m_controls.titleStrip.setBackColor(qb::titleStripColour);
    dialog.Unload();
}
