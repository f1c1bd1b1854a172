#pragma once

#include "CommandButton.h"
#include "Form.h"
#include "Frame.h"
#include "Grid.h"
#include "Label.h"

// The chemical parameters view: the accepted chemical's properties beside the values the
// computation derived from them, in one read-only table.
class frmChemParm : public qb::Form {
    Q_OBJECT
public:
    frmChemParm();

    qb::Label Label1{
        this, QStringLiteral("Label1"), {0, 0, 7500, 255}, QStringLiteral("Chemical Parameters")};
    qb::Frame Frame1{this, QStringLiteral("Frame1"), {240, 360, 4095, 615}};
    qb::Label LblChemName{&Frame1, QStringLiteral("LblChemName"), {120, 240, 3855, 255}};
    // In line with Frame1 rather than at 360: the widened grid would otherwise reach the
    // window's right edge.
    qb::Grid Grid1{this, QStringLiteral("Grid1"), 240, 1200};
    qb::CommandButton cmdEP_OK{
        this, QStringLiteral("cmdEP_OK"), {4920, 5400, 975, 375}, QStringLiteral("OK")};
    qb::CommandButton cmdCP_Help{
        this, QStringLiteral("cmdCP_Help"), {6120, 5400, 975, 375}, QStringLiteral("Help")};

    void LoadGrid1_CP();

protected:
    void Form_Load() override;

private:
    void cmdEP_OK_Click();
    void cmdCP_Help_Click();
};
