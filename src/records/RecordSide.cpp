/*
 * Maps a value column to its quantity; an unlisted column names itself.
 */
#include "RecordSide.h"

QString RecordSide::quantityOf(const QString& column) const {
    for (const RecordColumn& value : columns) {
        if (value.column == column) {
            return value.quantity;
        }
    }
    return column;
}
