/*
 * Builds and shows the message boxes of the record dialogs' database chain, and ends that chain.
 * reportDatabaseFault sorts a failed Status by its kind into the side's name-in-use box, the
 * property dialog's readFailed, the bare reason or a general box saying nothing was changed. It
 * then always calls endRecordChain, which clears the pending operation and the side's new name in
 * prog().db and restores the title strip colour. The prompt builders only compose text from the
 * side's names and take no action of their own.
 */
#include "RecordFault.h"

#include "PropertyRecords.h"

#include <ModalSeam.h>
#include <ShowMessage.h>

#include <QDir>

void showDatabaseBox(const RecordSide& side, const QString& prompt) {
    showMessage(prompt, prog().msg.MsgStyle.toInt(), side.databaseTitle);
}

void reportDatabaseFault(const RecordSide& side, const qb::Status& status) {
    if (status.is(qb::FailureKind::NameInUse)) {
        const MessageTexts& msg = prog().msg;
        // The side holds pointers to members of MessageTexts, so one function serves the texts of
        // either side.
        showMessage(msg.*side.existsPrompt, msg.MsgStyle.toInt(), msg.*side.existsTitle);
    } else if (status.is(qb::FailureKind::Damaged)) {
        // A damaged file goes to the property dialog, whose readFailed shows the box and empties
        // the list.
        side.properties().readFailed(status);
    } else if (status.is(qb::FailureKind::AmbiguousName)) {
        // The error text of an ambiguous name is shown as it stands, without the general wrapper
        // below.
        showDatabaseBox(side, status.errorText());
    } else {
        showDatabaseBox(side, QStringLiteral("Nothing has been changed in the %1:\r\n%2")
                                  .arg(side.databaseName, status.errorText()));
    }
    // Every branch ends here, so no operation stays pending after a fault.
    endRecordChain(side);
}

void endRecordChain(const RecordSide& side) {
    prog().db.DBOpMode = DBOperation::None;
    prog().db.*side.newName = QString();
    side.properties().controls().titleStrip.setBackColor(qb::titleStripColour);
}

qb::Status notStored(const RecordSide& side, const QString& name) {
    return qb::Status::failure(
        QStringLiteral("The %1 \"%2\" is no longer stored.").arg(side.recordName, name));
}

QString unreadablePrompt(const RecordSide& side, const qb::Status& status) {
    // side.path selects the side's file path among the members of prog().db.
    const QString& path = prog().db.*side.path;
    const QString& reason = status.errorText();
    // The file is named once, by the reason where that names it.
    const QString file =
        reason.contains(path) ? QString() : QDir::toNativeSeparators(path) + QStringLiteral("\r\n");
    return QStringLiteral("The %1 cannot be read:\r\n%2%3").arg(side.databaseName, file, reason);
}

QString ambiguousPrompt(const RecordSide& side, const QString& name, const QStringList& stored) {
    // A box of a screenful at most.
    constexpr qsizetype mostNamesShown = 10;
    QStringList lines;
    for (const QString& each : stored.mid(0, mostNamesShown)) {
        lines.append(QStringLiteral("\"%1\"").arg(each));
    }
    // Example: 13 stored names show the first 10, then the line "and 3 more".
    if (stored.size() > mostNamesShown) {
        lines.append(QStringLiteral("and %1 more").arg(stored.size() - mostNamesShown));
    }
    return QStringLiteral("The %1 holds no %2 named \"%3\" exactly so, but more than one whose "
                          "name differs from it only in letter case:\r\n%4\r\nNothing has been "
                          "changed. Please type the name as one of them is stored.")
        .arg(side.databaseName, side.recordName, name, lines.join(QStringLiteral("\r\n")));
}

QString tableRulesPrompt(const RecordSide& side, const QString& name, bool recordTakenAway,
                         bool otherRecordsChanged) {
    const QString others = QStringLiteral("changed other records as well");
    const QString notKept = QStringLiteral("did not keep the %1 \"%2\"").arg(side.recordName, name);
    // Example: taken away and others changed gives "did not keep the X "n" and changed other
    // records as well". With neither flag set the others text is still chosen; the confirmation
    // dialog calls this only when one flag is true.
    const QString what = !recordTakenAway      ? others
                         : otherRecordsChanged ? notKept + QStringLiteral(" and ") + others
                                               : notKept;
    return QStringLiteral("The %1's own rules %2.\r\nThe list shows the records as they are "
                          "stored now.")
        .arg(side.databaseName, what);
}

QString unusablePrompt(const RecordSide& side, const QString& name, const QStringList& columns) {
    QStringList quantities;
    for (const QString& column : columns) {
        quantities.append(side.quantityOf(column));
    }
    // One column takes the singular sentence; any other count takes the plural one.
    return QStringLiteral("The %1 \"%2\" in the %3 has no usable value for:\r\n%4\r\n%5")
        .arg(side.recordName, name, side.databaseName, quantities.join(QStringLiteral(", ")),
             columns.size() == 1 ? QStringLiteral("Its box is left empty.")
                                 : QStringLiteral("Their boxes are left empty."));
}
