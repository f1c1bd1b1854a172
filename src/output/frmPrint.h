#pragma once

#include "CheckBox.h"
#include "CommandButton.h"
#include "Form.h"
#include "Frame.h"
#include "Label.h"
#include "OptionButton.h"
#include "TextBox.h"

// The print dialog: prints the report, the process diagram or both, after storing the edited
// simulation identity. Hidden, not destroyed, after use. The report's procedures live here too.
class frmPrint : public qb::Form {
    Q_OBJECT
public:
    frmPrint();

    qb::Label Label1{
        this, QStringLiteral("Label1"), {0, 0, 6975, 255}, QStringLiteral("Print Simulation")};
    qb::Label Label3{this, QStringLiteral("Label3"), {1440, 600, 4095, 255}};  // ChemName
    qb::Label Label2{this, QStringLiteral("Label2"), {1440, 1200, 4095, 255}}; // EnvName
    qb::Frame Frame3{
        this, QStringLiteral("Frame3"), {600, 1680, 5655, 855}, QStringLiteral("Simulation ID")};
    qb::TextBox Text2{&Frame3, QStringLiteral("Text2"), {360, 360, 5055, 285}}; // SimulationID
    qb::Frame Frame1{this,
                     QStringLiteral("Frame1"),
                     {600, 2760, 5655, 975},
                     QStringLiteral("Additional Description/Comments (Optional)")};
    qb::TextBox Text1{&Frame1, QStringLiteral("Text1"), {360, 360, 5055, 285}}; // SimComments
    qb::Frame Frame4{
        this, QStringLiteral("Frame4"), {600, 3960, 5655, 1215}, QStringLiteral("Date")};
    qb::CheckBox chkDate{&Frame4,
                         QStringLiteral("chkDate"),
                         {360, 360, 4935, 255},
                         QStringLiteral("Print  Date and Time ")};
    qb::TextBox Text3{&Frame4, QStringLiteral("Text3"), {360, 720, 4935, 285}}; // date of load
    qb::Frame Frame2{
        this, QStringLiteral("Frame2"), {600, 5400, 5655, 855}, QStringLiteral("Print")};
    qb::OptionArray OptPrint{this, QStringLiteral("OptPrint")};
    qb::CommandButton Command1{
        this, QStringLiteral("Command1"), {2880, 6480, 975, 375}, QStringLiteral("Print")};
    qb::CommandButton Command2{
        this, QStringLiteral("Command2"), {4080, 6480, 975, 375}, QStringLiteral("Cancel")};
    qb::CommandButton cmdPS_Help{
        this, QStringLiteral("cmdPS_Help"), {5280, 6480, 975, 375}, QStringLiteral("Help")};

    // The report: page set-up, header, then the chemical, environment and results sections.
    // The document stays open.
    void PrintSim();
    // The diagram window as it shows, rebuilt from the current state, with the print-only labels.
    void PrintDiag();

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void PrintChem();
    void PrintEnv();
    void PrintResults();

    void Command1_Click();
    void Command2_Click();
    void cmdPS_Help_Click();
};
