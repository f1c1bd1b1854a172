#pragma once

#include "CommandButton.h"
#include "Form.h"
#include "Frame.h"
#include "Grid.h"
#include "Label.h"
#include "OptionButton.h"
#include "TabControl.h"

#include <QString>

// The results view: the input concentrations and the system's amount above six pages of
// result tables; the water and sediment tables switch between moles and grams and between
// percentages of the system and of their compartment.
class frmResults : public qb::Form {
    Q_OBJECT
public:
    frmResults();

    qb::Label Label1{this, QStringLiteral("Label1"), {0, 0, 9500, 255}, QStringLiteral("Results")};
    qb::Frame Frame1{this, QStringLiteral("Frame1"), {240, 360, 3495, 615}};
    qb::Label lblChemName{&Frame1, QStringLiteral("lblChemName"), {120, 240, 3135, 255}};
    qb::Frame Frame2{this, QStringLiteral("Frame2"), {5640, 360, 3495, 615}};
    qb::Label lblEnvName{&Frame2, QStringLiteral("lblEnvName"), {120, 240, 3255, 255}};
    qb::TabControl SSTab1{this, QStringLiteral("SSTab1"), {240, 2160, 8895, 3735}};

private:
    // Elements of the control arrays, reached as Grid2(i), Grid3(i), fmUnitsCA(i), Frame3(i).
    qb::Grid m_grid3_0;
    qb::Grid m_grid3_1;
    qb::Grid m_grid2_0;
    qb::Grid m_grid2_1;
    qb::Frame m_fmUnitsCA_0;
    qb::Frame m_frame3_0;
    qb::Frame m_fmUnitsCA_1;
    qb::Frame m_frame3_1;

public:
    qb::Grid& Grid2(int index) { return index == 0 ? m_grid2_0 : m_grid2_1; }
    qb::Grid& Grid3(int index) { return index == 0 ? m_grid3_0 : m_grid3_1; }
    qb::Frame& fmUnitsCA(int index) { return index == 0 ? m_fmUnitsCA_0 : m_fmUnitsCA_1; }
    qb::Frame& Frame3(int index) { return index == 0 ? m_frame3_0 : m_frame3_1; }
    qb::OptionArray optUnitConcAmt{this, QStringLiteral("optUnitConcAmt")};
    qb::OptionArray optPercent{this, QStringLiteral("optPercent")};

    qb::Grid Grid4; // "Biota"
    qb::Grid Grid1; // "Fugacity"
    qb::Grid Grid5; // "Transfer Rates"
    qb::Grid Grid6; // "Half-time"
    qb::CommandButton cmdEP_OK{
        this, QStringLiteral("cmdEP_OK"), {6960, 6000, 975, 375}, QStringLiteral("OK")};
    qb::CommandButton cmdR_Help{
        this, QStringLiteral("cmdR_Help"), {8160, 6000, 975, 375}, QStringLiteral("Help")};

    void LoadGrid1_R();
    void LoadGrid2_R();
    void LoadGrid3_R();
    void LoadGrid4_R();
    void LoadGrid5_R();
    void LoadGrid6_R();

protected:
    void Form_Load() override;

private:
    void cmdEP_OK_Click();
    void cmdR_Help_Click();
    void optUnitConcAmt_Click(int Index);
    void optPercent_Click(int Index);
};
