#pragma once

#include "RecordSide.h"

#include <DataControl.h>
#include <Status.h>

// A side's table as the record dialogs read it: afresh each time, through the property
// dialog's data control, and only while it has the columns the program needs (the name
// column first, where the searches read it, and every value column).

// Opens the table, first row current.
[[nodiscard]] qb::Status openRecords(const RecordSide& side, qb::DataControl& data);

// The name search: the row named `name` exactly so, else the one whose name equals it with
// letter case ignored, becomes current; not found leaves no row current. A name stored in more
// than one other letter case fails as AmbiguousName with the box's prompt that names them. The
// side's found flag tells the outcome.
[[nodiscard]] qb::Status searchRecords(const RecordSide& side, qb::DataControl& data,
                                       const QString& name, bool& found);
