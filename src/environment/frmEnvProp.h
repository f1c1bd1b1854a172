#pragma once

#include "EnvPagesForm.h"
#include "EnvRecords.h"

#include <ComboBox.h>
#include <CommandButton.h>
#include <DataControl.h>
#include <PropertyRecords.h>

// The environment step of the workflow: pick a stored environment or type one, edit its 18
// values on three tab pages, accept them into the model, or save and delete them in the
// environment database. OK and Cancel hide the dialog; the output views read cboEnvName
// afterwards. The value boxes Text1 to Text18 and the air density Label21 are EnvPagesForm's.
class frmEnvProp : public EnvPagesForm {
    Q_OBJECT
public:
    frmEnvProp();

    qb::Label Label1{this,
                     QStringLiteral("Label1"),
                     {0, 0, 8280, 255},
                     QStringLiteral("Environment Properties")};
    qb::Label Label16{
        this, QStringLiteral("Label16"), {240, 480, 1545, 195}, QStringLiteral("Environment Name")};
    qb::ComboBox cboEnvName{this, QStringLiteral("cboEnvName"), {1800, 480, 3615, 315}};
    qb::CommandButton cmdNewEnv{this,
                                QStringLiteral("cmdNewEnv"),
                                {6120, 480, 1935, 375},
                                QStringLiteral("New Environment")};
    qb::Frame Frame5{this,
                     QStringLiteral("Frame5"),
                     {120, 4800, 4095, 975},
                     QStringLiteral("Database Operations")};
    qb::CommandButton cmdSave{
        &Frame5, QStringLiteral("cmdSave"), {600, 360, 975, 375}, QStringLiteral("Save")};
    qb::CommandButton cmdDelete{
        &Frame5, QStringLiteral("cmdDelete"), {2520, 360, 975, 375}, QStringLiteral("Delete")};
    qb::CommandButton cmdEP_OK{
        this, QStringLiteral("cmdEP_OK"), {4680, 5160, 975, 375}, QStringLiteral("OK")};
    qb::CommandButton cmdEnvParmCanc{
        this, QStringLiteral("cmdEnvParmCanc"), {5880, 5160, 975, 375}, QStringLiteral("Cancel")};
    qb::CommandButton cmdEP_Help{
        this, QStringLiteral("cmdEP_Help"), {7080, 5160, 975, 375}, QStringLiteral("Help")};

    // Every access to table Env runs through this one connection, also for the database
    // message and confirmation dialogs.
    qb::DataControl dbEnvData;

    // Shows the current row of dbEnvData in the 18 boxes, in the table's column order.
    void SetFormValues_EP();

    // The list, the stored rows and the Save and Delete decisions.
    PropertyRecords& records() { return m_records; }

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void cboEnvName_Click();
    void cboEnvName_Change();
    void cmdEP_OK_Click();
    void cmdEnvParmCanc_Click();
    void cmdEP_Help_Click();
    void cmdNewEnv_Click();
    void cmdSave_Click();
    void cmdDelete_Click();

    void CheckFields();
    void AssignValues();

    PropertyRecords m_records{envRecords(),
                              {*this, Label1, cboEnvName, dbEnvData, envValueFields(*this)}};
};
