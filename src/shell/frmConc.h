#pragma once

#include <CommandButton.h>
#include <Form.h>
#include <Frame.h>
#include <Label.h>
#include <TextBox.h>

// The concentrations step: the total concentration in water and the concentration in
// sediment solids, validated on OK and stored into the model's inputs.
class frmConc : public qb::Form {
    Q_OBJECT
public:
    frmConc();

    qb::Label Label1{
        this, QStringLiteral("Label1"), {0, 0, 5895, 255}, QStringLiteral("Concentrations")};
    qb::Frame Frame1{this, QStringLiteral("Frame1"), {240, 360, 5415, 1575}};
    qb::Label Label2{&Frame1, QStringLiteral("Label2"), {240, 360, 3375, 255}};
    qb::TextBox Text2{&Frame1,
                      QStringLiteral("Text2"),
                      {3840, 360, 1215, 285},
                      QStringLiteral(".0001")}; // CWTOT, g/m³
    qb::Label Label3{&Frame1,
                     QStringLiteral("Label3"),
                     {240, 960, 3375, 255},
                     QStringLiteral("Chemical Concentration in Sediment (ug/g)")};
    qb::TextBox Text1{&Frame1,
                      QStringLiteral("Text1"),
                      {3840, 960, 1215, 285},
                      QStringLiteral("10")}; // CSED, µg/g
    qb::CommandButton cmdEmOK{
        this, QStringLiteral("cmdEmOK"), {2280, 2160, 975, 375}, QStringLiteral("OK")};
    qb::CommandButton cmdCanc{
        this, QStringLiteral("cmdCanc"), {3480, 2160, 975, 375}, QStringLiteral("Cancel")};
    qb::CommandButton cmdHelp{
        this, QStringLiteral("cmdHelp"), {4680, 2160, 975, 375}, QStringLiteral("Help")};

    // Validates Text2, Text1 and the pair; the first failure sets InputError.
    void CheckFields();
    // CSED and CWTOT from the two fields, rounded to 4-byte floats.
    void AssignValues();

protected:
    void Form_Load() override;

private:
    // The number checks of one field and its sign rule; false after a failure.
    bool checkConcentration(qb::TextBox& field);

    void cmdEmOK_Click();
    void cmdCanc_Click();
    void cmdHelp_Click();
    void Text1_Change();
    void Text2_Change();
};
