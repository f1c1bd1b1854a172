#pragma once

#include "EnvPagesForm.h"

#include <CommandButton.h>

// A new environment typed from empty fields. OK validates it as the properties dialog does and
// copies the texts, as typed, into the properties dialog; nothing reaches the database or the
// model here. Destroyed by OK and Cancel.
class frmNewEnv : public EnvPagesForm {
    Q_OBJECT
public:
    frmNewEnv();

    qb::Label Label1{
        this, QStringLiteral("Label1"), {0, 0, 8280, 255}, QStringLiteral("New Environment")};
    qb::Label Label16{this,
                      QStringLiteral("Label16"),
                      {240, 525, 1545, 195},
                      QStringLiteral("Environment  Name")};
    qb::TextBox txtNewEnv{this, QStringLiteral("txtNewEnv"), {1800, 480, 3615, 285}};
    qb::CommandButton cmdEP_OK{
        this, QStringLiteral("cmdEP_OK"), {4680, 5160, 975, 375}, QStringLiteral("OK")};
    qb::CommandButton cmdEnvParmCanc{
        this, QStringLiteral("cmdEnvParmCanc"), {5880, 5160, 975, 375}, QStringLiteral("Cancel")};
    qb::CommandButton cmdEP_Help{
        this, QStringLiteral("cmdEP_Help"), {7080, 5160, 975, 375}, QStringLiteral("Help")};

protected:
    void Form_Load() override;

private:
    void txtNewEnv_Change();
    void cmdEP_OK_Click();
    void cmdEnvParmCanc_Click();
    void cmdEP_Help_Click();

    void CheckFields();
    void UpdateEnvProp();
};
