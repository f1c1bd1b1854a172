#pragma once

#include <FieldTable.h>
#include <RecordSide.h>

// The chemical side of the record dialogs: table Chemicals, the chemical windows and their
// texts.
const RecordSide& chemRecords();

// The seven value boxes in the order of every copy and comparison. The property dialog and
// the new-chemical dialog name their boxes alike.
template <class Window>
qb::FieldTable chemValueFields(Window& window) {
    return {{window.Text1, QStringLiteral("W")},    {window.Text2, QStringLiteral("TC")},
            {window.Text3, QStringLiteral("S")},    {window.Text4, QStringLiteral("P")},
            {window.Text5, QStringLiteral("LKOW")}, {window.Text18, QStringLiteral("KPM")},
            {window.Text6, QStringLiteral("TSH")}};
}
