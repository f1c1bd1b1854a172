#pragma once

#include "CommandButton.h"
#include "Form.h"
#include "Label.h"
#include "TextBox.h"

// The first input step: a free name or identifier of the simulation and a description.
// Nothing is validated; OK is the only way out.
class frmSimID : public qb::Form {
    Q_OBJECT
public:
    frmSimID();

    qb::Label lblUseID{
        this, QStringLiteral("lblUseID"), {0, 0, 5175, 255}, QStringLiteral("Simulation ID")};
    qb::Label lbUseNm{this, QStringLiteral("lbUseNm"), {240, 480, 4575, 375}};
    qb::TextBox txtUseNm{this, QStringLiteral("txtUseNm"), {360, 960, 4335, 285}};
    qb::Label lblAddCom{this, QStringLiteral("lblAddCom"), {240, 1560, 4575, 330}};
    qb::TextBox txtComments{this, QStringLiteral("txtComments"), {360, 1920, 4335, 285}};
    qb::CommandButton cmdUseOK{
        this, QStringLiteral("cmdUseOK"), {2520, 2520, 975, 375}, QStringLiteral("OK")};
    qb::CommandButton cmdHelp{
        this, QStringLiteral("cmdHelp"), {3720, 2520, 975, 375}, QStringLiteral("Help")};

protected:
    void Form_Load() override;

private:
    void cmdUseOK_Click();
    void cmdHelp_Click();
};
