#pragma once

#include <FieldChecks.h>
#include <TextBox.h>

#include <QString>
#include <array>
#include <optional>

// The validation of the two chemical dialogs: the name, then the seven value boxes from top
// to bottom, stopping at the first failure.

// The seven boxes in check order: W, TC, S, P, LKOW, KPM, TSH.
using ChemValueBoxes = std::array<qb::TextBox*, 7>;

std::optional<FieldFailure> checkChemicalName(const QString& name);
// The common number checks in 4-byte precision, then the row's own rules.
std::optional<FieldFailure> checkChemicalValue(int row, const QString& text);

template <class NameControl>
void checkChemicalFields(NameControl& name, const ChemValueBoxes& boxes) {
    if (const auto failure = checkChemicalName(name.Text())) {
        failField(name, *failure);
        return;
    }
    for (int row = 0; row < int(boxes.size()); ++row) {
        if (const auto failure = checkChemicalValue(row, boxes[row]->Text())) {
            failField(*boxes[row], *failure);
            return;
        }
    }
}
