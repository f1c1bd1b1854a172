#pragma once

#include "GuiActions.h"
#include "OperationNames.h"
#include "ProgramState.h"
#include "ScriptedSeam.h"
#include "SimulationState.h"
#include "WindowRegistry.h"
#include "frmChemProp.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Each test starts from the program's start-up state with the main window open and works on
// a copy of the shipped chemical database in a temporary folder.
class ChemTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The chemical properties dialog, loaded from the copy and shown.
    frmChemProp& chemProp();
    // Every row of Chemicals in table order, its values joined by "|".
    QStringList rows() const;
    // Runs SQL on the copy, as another program would.
    void execSql(const QString& sql) const;
    // The name of the control that has the focus in the window.
    static QString focusName(QWidget& window);

    // The eight texts of the property dialog, name first.
    static QStringList shownTexts(frmChemProp& w);
    static void typeValues(QWidget& w, const QStringList& values);

    QTemporaryDir m_dir;
    qb::testing::ScriptedSeam seam;
};

// The shipped rows used by the tests.
inline const QString BenzeneRow = QStringLiteral("Benzene|78.11|25|1780|12700|2.13|0.1|17000");
inline const QString TolueneRow = QStringLiteral("Toluene|92.14|25|515|3800|2.69|0.1|5500");
