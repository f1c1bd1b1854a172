#pragma once

#include "ChemRecords.h"

#include <ComboBox.h>
#include <CommandButton.h>
#include <DataControl.h>
#include <Form.h>
#include <Frame.h>
#include <Label.h>
#include <PropertyRecords.h>
#include <TextBox.h>

// The chemical step of the workflow: pick a stored chemical or type one, edit its seven
// properties, accept them into the model, or save and delete them in the chemical database.
// OK and Cancel hide the dialog; the output views read cboChemName afterwards.
class frmChemProp : public qb::Form {
    Q_OBJECT
public:
    frmChemProp();

    qb::Label Label1{
        this, QStringLiteral("Label1"), {0, 0, 7575, 255}, QStringLiteral("Chemical Properties")};
    qb::Label Label2{
        this, QStringLiteral("Label2"), {360, 480, 1455, 255}, QStringLiteral("Chemical Name")};
    qb::Frame Frame1{this, QStringLiteral("Frame1"), {360, 1080, 6615, 3615}};
    qb::Frame Frame2{this,
                     QStringLiteral("Frame2"),
                     {360, 4800, 2655, 975},
                     QStringLiteral("Database Operations")};

    qb::Label Label6{&Frame1,
                     QStringLiteral("Label6"),
                     {480, 240, 4455, 255},
                     QStringLiteral("Molar Mass (g/mol)")};
    qb::Label Label7{&Frame1, QStringLiteral("Label7"), {480, 720, 4455, 255}};  // set at load
    qb::Label Label8{&Frame1, QStringLiteral("Label8"), {480, 1200, 4455, 255}}; // set at load
    qb::Label Label9{&Frame1,
                     QStringLiteral("Label9"),
                     {480, 1680, 4455, 255},
                     QStringLiteral("Vapour Pressure (Pa)")};
    qb::Label Label10{
        &Frame1, QStringLiteral("Label10"), {480, 2160, 4455, 255}, QStringLiteral("Log Kow")};
    qb::Label Label26{&Frame1,
                      QStringLiteral("Label26"),
                      {480, 2640, 2415, 435},
                      QStringLiteral("Mineral-Water Partition Coefficient (L/kg)")};
    qb::Label Label3{&Frame1,
                     QStringLiteral("Label3"),
                     {480, 3120, 4455, 255},
                     QStringLiteral("Degradation Half-Life (hours)")};

    // Declared in tab order.
    qb::CommandButton cmdCPOK{
        this, QStringLiteral("cmdCPOK"), {3240, 5160, 1095, 375}, QStringLiteral("OK")};
    qb::CommandButton cdmCPCanc{
        this, QStringLiteral("cdmCPCanc"), {4560, 5160, 1095, 375}, QStringLiteral("Cancel")};
    qb::CommandButton cmdCPHelp{
        this, QStringLiteral("cmdCPHelp"), {5880, 5160, 1095, 375}, QStringLiteral("Help")};
    qb::CommandButton cmdNewChem{
        this, QStringLiteral("cmdNewChem"), {5160, 480, 1815, 375}, QStringLiteral("New Chemical")};
    qb::ComboBox cboChemName{this, QStringLiteral("cboChemName"), {1920, 480, 3135, 315}};
    qb::TextBox Text1{&Frame1, QStringLiteral("Text1"), {5160, 240, 975, 285}};    // W, g/mol
    qb::TextBox Text2{&Frame1, QStringLiteral("Text2"), {5160, 720, 975, 285}};    // TC, °C
    qb::TextBox Text3{&Frame1, QStringLiteral("Text3"), {5160, 1200, 975, 285}};   // S, g/m³
    qb::TextBox Text4{&Frame1, QStringLiteral("Text4"), {5160, 1680, 975, 285}};   // P, Pa
    qb::TextBox Text5{&Frame1, QStringLiteral("Text5"), {5160, 2160, 975, 285}};   // LKOW
    qb::TextBox Text18{&Frame1, QStringLiteral("Text18"), {5160, 2640, 975, 285}}; // KPM, L/kg
    qb::TextBox Text6{&Frame1, QStringLiteral("Text6"), {5160, 3120, 975, 285}};   // TSH, h
    qb::CommandButton cmdSave{
        &Frame2, QStringLiteral("cmdSave"), {120, 360, 1095, 375}, QStringLiteral("Save")};
    qb::CommandButton cmdDelete{
        &Frame2, QStringLiteral("cmdDelete"), {1440, 360, 1095, 375}, QStringLiteral("Delete")};

    // Every access to table Chemicals runs through this one connection, also for the
    // snapshot and the database message and confirmation dialogs.
    qb::DataControl dbChemData;

    // Shows the current row of dbChemData in the seven boxes.
    void SetFormValues();

    // The list, the stored rows and the Save and Delete decisions.
    PropertyRecords& records() { return m_records; }

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void cboChemName_Click();
    void cboChemName_Change();
    void valueBox_Change(qb::TextBox& box);
    void cmdCPOK_Click();
    void cdmCPCanc_Click();
    void cmdCPHelp_Click();
    void cmdNewChem_Click();
    void cmdSave_Click();
    void cmdDelete_Click();

    void AssignVar();
    void CheckFields();

    PropertyRecords m_records{chemRecords(),
                              {*this, Label1, cboChemName, dbChemData, chemValueFields(*this)}};
};
