/*
 * Moves numeric column values between a data control's rows and the dialogs' boxes. FieldBox lets
 * a text box or a label stand as a box, and a FieldTable pairs each box with its column. showRow,
 * sameValues and writeRow act on the row that openTable or searchName made current. Each function
 * that reads several columns stops at the first failing read and returns that status.
 */
#include "FieldTable.h"

#include "NumberText.h"

#include <cmath>

namespace qb {

// Only one of the two pointers is set, by the constructor used, and the text box is tried first in
// every accessor.
QString FieldBox::text() const {
    return m_box ? m_box->Text() : m_label->Caption();
}

void FieldBox::setText(const QString& text) const {
    if (m_box) {
        m_box->setText(text);
    } else {
        m_label->setCaption(text);
    }
}

QWidget& FieldBox::widget() const {
    return m_box ? static_cast<QWidget&>(*m_box) : static_cast<QWidget&>(*m_label);
}

Status openTable(DataControl& data, const QString& path, const QString& table) {
    data.setDatabaseName(path);
    data.setRecordSource(table);
    return data.Refresh();
}

// A stored Null, or any kind the switch does not list, ends in the failure below.
Status valueText(const DataControl& data, const QString& column, QString& text) {
    FieldValue value;
    if (Status read = data.field(column, value); !read.ok()) {
        return read;
    }
    switch (value.kind) {
    case FieldValue::Kind::Number:
        text = doubleText(value.number);
        return Status::success();
    case FieldValue::Kind::Text:
        text = value.text;
        return Status::success();
    case FieldValue::Kind::Null:
        break;
    }
    return Status::failure(QStringLiteral("The stored row has no value in column %1.").arg(column));
}

std::optional<double> storedNumber(const FieldValue& value) {
    double number = value.number;
    if (value.kind == FieldValue::Kind::Text) {
        const NumberReading reading = readNumber(value.text);
        if (!reading.ok()) {
            return std::nullopt;
        }
        number = reading.value;
    } else if (value.kind == FieldValue::Kind::Null) {
        return std::nullopt;
    }
    // A number that is infinite or NaN counts as none, whether it was stored as a number or read
    // from text.
    if (!std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

Status showRow(const DataControl& data, const FieldTable& fields, QStringList& unusable) {
    unusable.clear();
    if (data.isEOF()) {
        return Status::success();
    }
    // All columns are read before any box changes, so a failing read leaves every box as it was.
    std::vector<std::optional<double>> numbers;
    for (const FieldColumn& field : fields) {
        FieldValue value;
        if (Status read = data.field(field.column, value); !read.ok()) {
            return read;
        }
        numbers.push_back(storedNumber(value));
    }
    for (std::size_t i = 0; i < fields.size(); ++i) {
        fields[i].box.setText(numbers[i] ? doubleText(*numbers[i]) : QString());
        if (!numbers[i]) {
            unusable.append(fields[i].column);
        }
    }
    return Status::success();
}

void copyFields(const FieldTable& from, const FieldTable& to) {
    for (const FieldColumn& target : to) {
        for (const FieldColumn& source : from) {
            // The first source with the same column wins, and a target without one keeps its text.
            if (source.column == target.column) {
                target.box.setText(source.box.text());
                break;
            }
        }
    }
}

Status searchName(DataControl& data, const QString& path, const QString& table, const QString& name,
                  bool& found) {
    // Cleared first, so a failing search still reports not found.
    found = false;
    data.setDatabaseName(path);
    data.setRecordSource(table);
    return data.findName(name, NameMatch::ExactElseIgnoreCase, found);
}

Status sameValues(const DataControl& data, const FieldTable& fields, bool& same) {
    same = true;
    if (data.isEOF()) {
        return Status::failure(QStringLiteral("No current record."));
    }
    for (const FieldColumn& field : fields) {
        FieldValue value;
        if (Status read = data.field(field.column, value); !read.ok()) {
            return read;
        }
        const std::optional<double> stored = storedNumber(value);
        const QString typed = field.box.text();
        // A stored number compares with the box's leading number exactly, with no tolerance. A
        // stored none matches only an empty box, so even a box holding a single space differs.
        if (stored ? leadingNumber(typed) != *stored : !typed.isEmpty()) {
            same = false;
            return Status::success();
        }
    }
    return Status::success();
}

Status writeRow(DataControl& data, WriteTo row, const QString& nameColumn, const QString& name,
                const FieldTable& fields) {
    // Every box is read before AddNew or Edit, so a bad value fails with the data control
    // untouched.
    std::vector<double> values;
    for (const FieldColumn& field : fields) {
        const NumberReading reading = readNumber(field.box.text());
        if (!reading.ok()) {
            return Status::failure(
                QStringLiteral("The value for column %1 is not a number.").arg(field.column));
        }
        values.push_back(reading.value);
    }
    if (Status started = row == WriteTo::NewRow ? data.AddNew() : data.Edit(); !started.ok()) {
        return started;
    }
    // A failing setField spoils the row buffer, so Update then writes nothing.
    Status set = data.setField(nameColumn, name);
    for (size_t i = 0; set.ok() && i < fields.size(); ++i) {
        set = data.setField(fields[i].column, values[i]);
    }
    Status updated = data.Update();
    // Update runs even after a failed set. The set's failure is the one reported, otherwise
    // Update's status is returned.
    return set.ok() ? updated : set;
}

} // namespace qb
