#pragma once

#include "ProgramState.h"
#include "RecordFixture.h"
#include "SimulationState.h"
#include "WindowRegistry.h"
#include "frmChemProp.h"

#include <QStringList>

// The chemical side of the record dialogs.
const Side& chemSide();

// The record dialogs' fixture over the chemical side.
class ChemTest : public RecordFixture {
protected:
    const Side& testedSide() const override { return chemSide(); }

    // The chemical properties dialog, loaded from the copy and shown.
    frmChemProp& chemProp();

    // The eight texts of the property dialog, name first.
    static QStringList shownTexts(frmChemProp& w);
    static void typeValues(QWidget& w, const QStringList& values);

    qb::testing::ScriptedSeam seam;
};

// The shipped rows used by the tests.
inline const QString BenzeneRow = QStringLiteral("Benzene|78.11|25|1780|12700|2.13|0.1|17000");
inline const QString TolueneRow = QStringLiteral("Toluene|92.14|25|515|3800|2.69|0.1|5500");
