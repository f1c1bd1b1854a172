#pragma once

#include "CommandButton.h"
#include "Form.h"
#include "Frame.h"
#include "Grid.h"
#include "Label.h"
#include "TabControl.h"

// The environment parameters view: the environment's inputs as accepted and the volumes,
// fractions, densities, masses and diffusivities the computation derived, on three pages.
class frmEnvParm : public qb::Form {
    Q_OBJECT
public:
    frmEnvParm();

    qb::Label Label1{this,
                     QStringLiteral("Label1"),
                     {0, 0, 9045, 255},
                     QStringLiteral("Environmental Parameters")};
    qb::Frame Frame1{this, QStringLiteral("Frame1"), {5040, 360, 3735, 615}};
    qb::Label lblEnvName{&Frame1, QStringLiteral("lblEnvName"), {120, 240, 3375, 255}};
    qb::TabControl SSTab1{this, QStringLiteral("SSTab1"), {240, 1080, 8535, 4815}};
    qb::Grid Grid1; // "Dimensions", upper
    qb::Grid Grid4; // "Dimensions", lower
    qb::Grid Grid3; // "Organic Carbon & Lipid"
    qb::Grid Grid2; // "Transport"
    qb::CommandButton cmdEP_OK{
        this, QStringLiteral("cmdEP_OK"), {6600, 6000, 975, 375}, QStringLiteral("OK")};
    qb::CommandButton cmdEP_Help{
        this, QStringLiteral("cmdEP_Help"), {7800, 6000, 975, 375}, QStringLiteral("Help")};

    void LoadGrid1_EP();
    void LoadGrid2_EP();
    void LoadGrid3_EP();
    void LoadGrid4_EP();

protected:
    void Form_Load() override;

private:
    void cmdEP_OK_Click();
    void cmdEP_Help_Click();
};
