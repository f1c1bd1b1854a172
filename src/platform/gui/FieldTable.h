#pragma once

#include "DataControl.h"
#include "Label.h"
#include "Status.h"
#include "TextBox.h"

#include <QString>
#include <QStringList>
#include <optional>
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
//     Status s = openTable(data, path, "Chemicals");  // first row current; data.names() listed
//     s = showRow(data, fields, unusable);              // current row -> boxes
//     copyFields(otherWindowsFields, fields);           // boxes -> boxes, matched by column
//     s = searchName(data, path, "Chemicals", name, found); // found row current
//     s = sameValues(data, fields, same);               // boxes == found row, as numbers
//     s = writeRow(data, WriteTo::CurrentRow, "ChemName", name, fields); // one transaction
//
// The searches take the name from the table's first column. Texts, captions and orders stay
// the windows'.

// A field that carries one value as text: a text box, or a label that shows a value.
class FieldBox {
public:
    FieldBox(TextBox& box) : m_box(&box) {}
    FieldBox(Label& label) : m_label(&label) {}

    QString text() const;
    // A text box's Change runs as for any write.
    void setText(const QString& text) const;
    QWidget& widget() const;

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
[[nodiscard]] Status openTable(DataControl& data, const QString& path, const QString& table);

// The text form of a stored value: a number as its shortest 8-byte text, a text as it stands.
// A row without a value in the column fails.
[[nodiscard]] Status valueText(const DataControl& data, const QString& column, QString& text);

// The number a stored value holds: a number, or a text that reads wholly as a finite one. None
// for an empty value or any other text.
std::optional<double> storedNumber(const FieldValue& value);

// The current row's values into the boxes as the texts of their stored numbers; a box whose
// column has no usable number is emptied and its column listed in `unusable`, in the order of
// `fields`. Without a current row no box changes; nor when the row cannot be read, which fails.
[[nodiscard]] Status showRow(const DataControl& data, const FieldTable& fields,
                             QStringList& unusable);

// Each box of `to` takes the text of the box of `from` that holds the same column, unchanged.
void copyFields(const FieldTable& from, const FieldTable& to);

// The one name search: opens the table afresh and makes the row named `name` current, the one
// named so exactly where there is one, else the one whose name equals it with letter case
// ignored (nothing trimmed). Not found leaves no row current; a name that rows hold in more
// than one other letter case fails as AmbiguousName, no row current.
[[nodiscard]] Status searchName(DataControl& data, const QString& path, const QString& table,
                                const QString& name, bool& found);

// Whether every box, read as a number (a text not beginning with one reads as 0), equals the
// current row's value exactly, in table order. A stored value without a usable number equals
// only an empty box, which is how the dialogs show it. A row that cannot be read fails.
[[nodiscard]] Status sameValues(const DataControl& data, const FieldTable& fields, bool& same);

enum class WriteTo {
    NewRow,     // a row added
    CurrentRow, // the one a search found; none current fails
};

// Writes the name and every box, each read by the program's number reading, in one
// transaction: all or nothing. A box that does not read as a number fails before anything
// is written.
[[nodiscard]] Status writeRow(DataControl& data, WriteTo row, const QString& nameColumn,
                              const QString& name, const FieldTable& fields);

} // namespace qb
