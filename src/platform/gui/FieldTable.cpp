#include "FieldTable.h"

#include "NumberText.h"

namespace qb {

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

DbStatus openTable(DataControl& data, const QString& path, const QString& table) {
    data.setDatabaseName(path);
    data.setRecordSource(table);
    return data.Refresh();
}

DbStatus readNames(DataControl& data, QStringList& names) {
    names.clear();
    if (DbStatus moved = data.MoveFirst(); !moved.ok()) {
        return moved;
    }
    while (!data.isEOF()) {
        FieldValue name;
        if (DbStatus read = data.field(0, name); !read.ok()) {
            return read;
        }
        names.append(name.kind == FieldValue::Kind::Number ? doubleText(name.number) : name.text);
        if (DbStatus moved = data.MoveNext(); !moved.ok()) {
            return moved;
        }
    }
    return DbStatus::success();
}

DbStatus valueText(const DataControl& data, const QString& column, QString& text) {
    FieldValue value;
    if (DbStatus read = data.field(column, value); !read.ok()) {
        return read;
    }
    switch (value.kind) {
    case FieldValue::Kind::Number:
        text = doubleText(value.number);
        return DbStatus::success();
    case FieldValue::Kind::Text:
        text = value.text;
        return DbStatus::success();
    case FieldValue::Kind::Null:
        break;
    }
    return DbStatus::failure(
        QStringLiteral("The stored row has no value in column %1.").arg(column));
}

DbStatus showRow(const DataControl& data, const FieldTable& fields) {
    for (const FieldColumn& field : fields) {
        QString text;
        if (DbStatus read = valueText(data, field.column, text); !read.ok()) {
            return read;
        }
        field.box.setText(text);
    }
    return DbStatus::success();
}

void copyFields(const FieldTable& from, const FieldTable& to) {
    for (const FieldColumn& target : to) {
        for (const FieldColumn& source : from) {
            if (source.column == target.column) {
                target.box.setText(source.box.text());
                break;
            }
        }
    }
}

DbStatus searchName(DataControl& data, const QString& path, const QString& table,
                    const QString& name, bool& found) {
    found = false;
    data.setDatabaseName(path);
    data.setRecordSource(table);
    return data.findName(name, NameMatch::IgnoreCase, found);
}

DbStatus sameValues(const DataControl& data, const FieldTable& fields, bool& same) {
    same = true;
    for (const FieldColumn& field : fields) {
        FieldValue stored;
        if (DbStatus read = data.field(field.column, stored); !read.ok()) {
            return read;
        }
        if (stored.kind != FieldValue::Kind::Number) {
            return DbStatus::failure(
                QStringLiteral("The stored value in column %1 is not a number.").arg(field.column));
        }
        if (leadingNumber(field.box.text()) != stored.number) {
            same = false;
            return DbStatus::success();
        }
    }
    return DbStatus::success();
}

DbStatus writeRow(DataControl& data, RowWrite mode, const QString& nameColumn, const QString& name,
                  const FieldTable& fields) {
    std::vector<double> values;
    for (const FieldColumn& field : fields) {
        const NumberReading reading = readNumber(field.box.text());
        if (!reading.ok()) {
            return DbStatus::failure(
                QStringLiteral("The value for column %1 is not a number.").arg(field.column));
        }
        values.push_back(reading.value);
    }
    if (DbStatus started = mode == RowWrite::Add ? data.AddNew() : data.Edit(); !started.ok()) {
        return started;
    }
    // A failing setField spoils the row buffer, so Update then writes nothing.
    DbStatus set = data.setField(nameColumn, name);
    for (size_t i = 0; set.ok() && i < fields.size(); ++i) {
        set = data.setField(fields[i].column, values[i]);
    }
    DbStatus updated = data.Update();
    return set.ok() ? updated : set;
}

} // namespace qb
