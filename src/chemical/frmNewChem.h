/*
 * Declares the New Chemical dialog: a name box and, inside Frame1, seven value boxes with their
 * caption labels, plus OK, Cancel and Help. Each value box shares its top with the caption label
 * on its row, so the rows sit 480 apart, from 240 down to 3120. The OK, Cancel and Help buttons
 * share one row below the frame.
 */
#pragma once

#include <CommandButton.h>
#include <Form.h>
#include <Frame.h>
#include <Label.h>
#include <TextBox.h>

// Entry of a chemical that is not stored: its name and seven properties, validated and copied
// into the chemical properties dialog. Nothing reaches the database or the model here.
class frmNewChem : public qb::Form {
    Q_OBJECT
public:
    // Styles and wires the controls. The controls must already exist, which holds because they are
    // member initializers.
    frmNewChem();

    qb::Label Label1{
        this, QStringLiteral("Label1"), {0, 0, 5535, 255}, QStringLiteral("New Chemical")};
    qb::Label Label2{
        this, QStringLiteral("Label2"), {480, 600, 1455, 255}, QStringLiteral("Chemical Name")};
    qb::Frame Frame1{this, QStringLiteral("Frame1"), {360, 1080, 4815, 3615}};

    qb::Label Label6{&Frame1,
                     QStringLiteral("Label6"),
                     {360, 240, 3015, 255},
                     QStringLiteral("Molar Mass (g/mol)")};
    // Label7 and Label8 get their captions in Form_Load, which inserts the degree and
    // superscript-three signs from prog().units.
    qb::Label Label7{&Frame1, QStringLiteral("Label7"), {360, 720, 3015, 255}};  // set at load
    qb::Label Label8{&Frame1, QStringLiteral("Label8"), {360, 1200, 3015, 255}}; // set at load
    qb::Label Label9{&Frame1,
                     QStringLiteral("Label9"),
                     {360, 1680, 3015, 255},
                     QStringLiteral("Vapor Pressure (Pa)")};
    qb::Label Label10{
        &Frame1, QStringLiteral("Label10"), {360, 2160, 3015, 255}, QStringLiteral("Log Kow")};
    // Label26 is taller and narrower than the other captions, to hold its longer text.
    qb::Label Label26{&Frame1,
                      QStringLiteral("Label26"),
                      {360, 2640, 2415, 435},
                      QStringLiteral("Mineral-Water Partition Coefficient (L/kg)")};
    // The half-life row is the last in the frame, matching Text6, the last value checked.
    qb::Label Label3{&Frame1,
                     QStringLiteral("Label3"),
                     {360, 3120, 3015, 255},
                     QStringLiteral("Degradation Half-Life (hours)")};

    // Declared in tab order: the name first.
    qb::TextBox txtChemName{this, QStringLiteral("txtChemName"), {1920, 600, 3255, 285}};
    // The boxes carry the same names as in frmChemProp, Text18 included, because chemValueFields
    // is applied to both forms.
    qb::TextBox Text1{&Frame1, QStringLiteral("Text1"), {3480, 240, 975, 285}};    // W, g/mol
    qb::TextBox Text2{&Frame1, QStringLiteral("Text2"), {3480, 720, 975, 285}};    // TC, °C
    qb::TextBox Text3{&Frame1, QStringLiteral("Text3"), {3480, 1200, 975, 285}};   // S, g/m³
    qb::TextBox Text4{&Frame1, QStringLiteral("Text4"), {3480, 1680, 975, 285}};   // P, Pa
    qb::TextBox Text5{&Frame1, QStringLiteral("Text5"), {3480, 2160, 975, 285}};   // LKOW
    qb::TextBox Text18{&Frame1, QStringLiteral("Text18"), {3480, 2640, 975, 285}}; // KPM, L/kg
    qb::TextBox Text6{&Frame1, QStringLiteral("Text6"), {3480, 3120, 975, 285}};   // TSH, h
    // The constructor makes cmdCPOK the default button and cdmCPCanc the cancel button.
    qb::CommandButton cmdCPOK{
        this, QStringLiteral("cmdCPOK"), {1440, 4920, 1095, 375}, QStringLiteral("OK")};
    qb::CommandButton cdmCPCanc{
        this, QStringLiteral("cdmCPCanc"), {2760, 4920, 1095, 375}, QStringLiteral("Cancel")};
    qb::CommandButton cmdCPHelp{
        this, QStringLiteral("cmdCPHelp"), {4080, 4920, 1095, 375}, QStringLiteral("Help")};

protected:
    // Sets the window position and the two captions that depend on unit signs.
    void Form_Load() override;

private:
    // The shared Change handler of all eight text boxes.
    void field_Change(qb::TextBox& box);
    void cmdCPOK_Click();
    void cdmCPCanc_Click();
    void cmdCPHelp_Click();

    // Validates the name first and then the seven values, stopping at the first failure.
    void CheckFields();
    // Passed to acceptNew, which decides when the copy into frmChemProp runs.
    void UpdateChemProp();
};
