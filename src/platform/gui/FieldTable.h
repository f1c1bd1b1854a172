#pragma once

#include "DataControl.h"
#include "DbStatus.h"
#include "Label.h"
#include "TextBox.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace qb {

// The record dialogs (a property dialog, its new-record dialog and its confirmation dialog)
// show the same numeric columns of one table in their own boxes. Each window lists its boxes
// once, in its own order, with the column each holds:
//
//     const qb::FieldTable fields{{Text1, "W"}, {Text2, "TC"}, {Text3, "S"}};
//
// and that one table drives every copy and comparison:
//
//     DbStatus s = openTable(data, path, "Chemicals");  // first row current
//     s = showRow(data, fields);                        // current row -> boxes
//     copyFields(otherWindowsFields, fields);           // boxes -> boxes, matched by column
//     s = searchName(data, path, "Chemicals", name, found); // found row current
//     s = sameValues(data, fields, same);               // boxes == found row, as numbers
//     s = writeRow(data, RowWrite::Change, "ChemName", name, fields); // one transaction
//
// The name is always the table's first column. Texts, captions and orders stay the windows'.

// A field that carries one value as text: a text box, or a label that shows a value.
class FieldBox {
public:
    FieldBox(TextBox& box) : m_box(&box) {}
    FieldBox(Label& label) : m_label(&label) {}

    QString text() const;
    // A text box's Change runs as for any write.
    void setText(const QString& text) const;

private:
    TextBox* m_box = nullptr;
    Label* m_label = nullptr;
};

struct FieldColumn {
    FieldBox box;
    QString column;
};

using FieldTable = std::vector<FieldColumn>;

// Points the data control at the table of the database file and opens it, first row current.
[[nodiscard]] DbStatus openTable(DataControl& data, const QString& path, const QString& table);

// The first column of every row, from the first row in table order (duplicates kept; a row
// without a name gives an empty entry). Afterwards no row is current.
[[nodiscard]] DbStatus readNames(DataControl& data, QStringList& names);

// The text form of a stored value: a number as its shortest 8-byte text, a text as it stands.
// A row without a value in the column fails.
[[nodiscard]] DbStatus valueText(const DataControl& data, const QString& column, QString& text);

// The current row's values into the boxes, in table order; a failing column ends it there and
// the boxes from it on keep their texts.
[[nodiscard]] DbStatus showRow(const DataControl& data, const FieldTable& fields);

// Each box of `to` takes the text of the box of `from` that holds the same column, unchanged.
void copyFields(const FieldTable& from, const FieldTable& to);

// The one name search: opens the table afresh and makes the first row whose name equals `name`
// with letter case ignored (nothing trimmed) current. Not found leaves no row current.
[[nodiscard]] DbStatus searchName(DataControl& data, const QString& path, const QString& table,
                                  const QString& name, bool& found);

// Whether every box, read as a number (a text not beginning with one reads as 0), equals the
// current row's value exactly, in table order. A row value that is no number fails.
[[nodiscard]] DbStatus sameValues(const DataControl& data, const FieldTable& fields, bool& same);

enum class RowWrite {
    Add,    // a new row
    Change, // the current row, the one a search found; none current fails
};

// Writes the name and every box, each read by the program's number reading, in one
// transaction: all or nothing. A box that does not read as a number fails before anything
// is written.
[[nodiscard]] DbStatus writeRow(DataControl& data, RowWrite mode, const QString& nameColumn,
                                const QString& name, const FieldTable& fields);

} // namespace qb
