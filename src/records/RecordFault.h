#pragma once

#include "RecordSide.h"

#include <Status.h>

#include <QStringList>

// The boxes with which the record dialogs report their database, each with the side's
// database title and the style MsgStyle; their answers go to MsgAnswer.

// A step of a Save, Delete, Rename or confirmed operation failed: nothing is written, nothing
// is pending afterwards and the property dialog keeps its fields, title strip restored. A name
// another record took meanwhile gets the side's "already exists" box, a damaged file the
// unreadable one. The caller's hourglass has ended before.
void reportDatabaseFault(const RecordSide& side, const qb::Status& status);

// What ends every chain of database dialogs: nothing pending, no new name, the property
// dialog's title strip restored.
void endRecordChain(const RecordSide& side);

// The reason a change or deletion fails when its row has gone meanwhile.
qb::Status notStored(const RecordSide& side, const QString& name);

// The prompt of a database file that cannot be read, naming it and the reason.
QString unreadablePrompt(const RecordSide& side, const qb::Status& status);

// The prompt of a name that no record holds as typed and records hold in more than one other
// letter case: it names them and asks for the name as one of them is stored.
QString ambiguousPrompt(const RecordSide& side, const QString& name, const QStringList& stored);

// The prompt after a write of the record `name` whose table's own rules took that record away
// again, or changed other records as well, or both.
QString tableRulesPrompt(const RecordSide& side, const QString& name, bool recordTakenAway,
                         bool otherRecordsChanged);

// The prompt of a stored record whose columns hold no usable number.
QString unusablePrompt(const RecordSide& side, const QString& name, const QStringList& columns);

// A box with the side's database title.
void showDatabaseBox(const RecordSide& side, const QString& prompt);
