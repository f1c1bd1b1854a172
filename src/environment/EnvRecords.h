#pragma once

#include <FieldTable.h>
#include <RecordSide.h>

// The environment side of the record dialogs: table Env, the environment windows and their
// texts.
const RecordSide& envRecords();

// The 18 value boxes in the table's column order, the order of every read, comparison and
// write of a row. The property dialog and the new-environment dialog name their boxes alike.
template <class Window>
qb::FieldTable envValueFields(Window& window) {
    return {{window.Text5, QStringLiteral("A")},       {window.Text6, QStringLiteral("YW")},
            {window.Text8, QStringLiteral("YS")},      {window.Text10, QStringLiteral("YD")},
            {window.Text11, QStringLiteral("VFS_2")},  {window.Text12, QStringLiteral("CSP")},
            {window.Text2, QStringLiteral("FOCP")},    {window.Text1, QStringLiteral("FOCS")},
            {window.Text18, QStringLiteral("FOCM")},   {window.Text3, QStringLiteral("GDN")},
            {window.Text4, QStringLiteral("GRN")},     {window.Text7, QStringLiteral("GBN")},
            {window.Text9, QStringLiteral("LW")},      {window.Text13, QStringLiteral("LS")},
            {window.Text14, QStringLiteral("BW")},     {window.Text15, QStringLiteral("DEN(2)")},
            {window.Text16, QStringLiteral("DEN(3)")}, {window.Text17, QStringLiteral("DEN(4)")}};
}
