#pragma once

#include <QString>
#include <QStringList>

namespace qb::testing {

// Every row of a table in table order, the given columns' values joined by "|" ("NULL" where
// a value cannot be read).
QStringList tableRows(const QString& databasePath, const QString& table,
                      const QStringList& columns);

// Runs SQL on a database behind the program's back, as another program would.
void execSql(const QString& databasePath, const QString& sql);

} // namespace qb::testing
