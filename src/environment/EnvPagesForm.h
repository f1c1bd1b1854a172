#pragma once

#include "EnvTabs.h"

#include <FieldChecks.h>
#include <Form.h>
#include <Frame.h>
#include <Label.h>
#include <TextBox.h>

#include <array>

// The three tab pages with which the environment properties and new-environment dialogs show
// an environment's 18 values and the air density; both dialogs place them alike.
class EnvPagesForm : public qb::Form {
    Q_OBJECT
public:
    // A box of this dialog.
    using Box = qb::TextBox EnvPagesForm::*;

    EnvPagesForm(const QString& name, int clientWidthTwips, int clientHeightTwips);

    EnvTabs SSTab1{this, QStringLiteral("SSTab1"), {120, 1080, 7920, 3615}};

    // "Dimensions"
    qb::Frame Frame2{SSTab1.page(0), QStringLiteral("Frame2"), {120, 480, 4095, 2775}};
    qb::Label Label13{&Frame2, QStringLiteral("Label13"), {240, 285, 2580, 195}}; // set at load
    qb::Label Label11{&Frame2,
                      QStringLiteral("Label11"),
                      {240, 765, 2580, 195},
                      QStringLiteral("Water Depth (m)")};
    qb::Label Label10{&Frame2,
                      QStringLiteral("Label10"),
                      {240, 1245, 2580, 195},
                      QStringLiteral("Sediment Depth (m)")};
    qb::Label Label6{&Frame2,
                     QStringLiteral("Label6"),
                     {240, 1635, 2580, 390},
                     QStringLiteral("Volume Fraction of Pore Water in Sediment")};
    qb::Label Label5{&Frame2, QStringLiteral("Label5"), {240, 2115, 2580, 390}};   // set at load
    qb::TextBox Text5{&Frame2, QStringLiteral("Text5"), {2880, 240, 975, 285}};    // A, m²
    qb::TextBox Text6{&Frame2, QStringLiteral("Text6"), {2880, 720, 975, 285}};    // YW, m
    qb::TextBox Text8{&Frame2, QStringLiteral("Text8"), {2880, 1200, 975, 285}};   // YS, m
    qb::TextBox Text11{&Frame2, QStringLiteral("Text11"), {2880, 1680, 975, 285}}; // VFS(2)
    qb::TextBox Text12{&Frame2, QStringLiteral("Text12"), {2880, 2160, 975, 285}}; // CSP, g/m³

    qb::Frame Frame1{SSTab1.page(0), QStringLiteral("Frame1"), {4560, 600, 3135, 2655}};
    qb::Label Label17{
        &Frame1, QStringLiteral("Label17"), {240, 510, 1620, 195}, QStringLiteral("Air")};
    qb::Label Label21{
        &Frame1, QStringLiteral("Label21"), {1920, 480, 975, 255}}; // DEN(1), set at load
    qb::Label Label18{
        &Frame1, QStringLiteral("Label18"), {240, 1005, 1620, 195}, QStringLiteral("Water")};
    qb::Label Label19{&Frame1,
                      QStringLiteral("Label19"),
                      {240, 1485, 1620, 195},
                      QStringLiteral("Organic Matter")};
    qb::Label Label20{&Frame1,
                      QStringLiteral("Label20"),
                      {240, 1965, 1620, 195},
                      QStringLiteral("Mineral Matter")};
    qb::TextBox Text15{&Frame1, QStringLiteral("Text15"), {1920, 960, 975, 285}};  // DEN(2), kg/m³
    qb::TextBox Text16{&Frame1, QStringLiteral("Text16"), {1920, 1440, 975, 285}}; // DEN(3), kg/m³
    qb::TextBox Text17{&Frame1, QStringLiteral("Text17"), {1920, 1920, 975, 285}}; // DEN(4), kg/m³

    // "Organic Carbon & Lipid"
    qb::Frame Frame4{SSTab1.page(1), QStringLiteral("Frame4"), {240, 720, 7215, 2295}};
    qb::Label Label23{&Frame4,
                      QStringLiteral("Label23"),
                      {360, 480, 3255, 195},
                      QStringLiteral("Mass Fraction of Organic Carbon")};
    qb::Label Label3{&Frame4,
                     QStringLiteral("Label3"),
                     {480, 885, 1620, 195},
                     QStringLiteral("Suspended Particles")};
    qb::Label Label2{&Frame4,
                     QStringLiteral("Label2"),
                     {480, 1245, 1620, 195},
                     QStringLiteral("Sediment Solids")};
    qb::Label Label25{&Frame4,
                      QStringLiteral("Label25"),
                      {480, 1605, 1620, 195},
                      QStringLiteral("Organic Matter")};
    qb::TextBox Text2{&Frame4, QStringLiteral("Text2"), {2160, 840, 975, 285}};    // FOCP
    qb::TextBox Text1{&Frame4, QStringLiteral("Text1"), {2160, 1200, 975, 285}};   // FOCS
    qb::TextBox Text18{&Frame4, QStringLiteral("Text18"), {2160, 1560, 975, 285}}; // FOCM
    qb::Label Label24{&Frame4,
                      QStringLiteral("Label24"),
                      {4200, 600, 2895, 195},
                      QStringLiteral("Organism Lipid Fraction")};
    qb::Label Label12{&Frame4,
                      QStringLiteral("Label12"),
                      {4320, 1005, 1500, 195},
                      QStringLiteral("Water Organisms")};
    qb::Label Label14{&Frame4,
                      QStringLiteral("Label14"),
                      {4320, 1365, 1500, 195},
                      QStringLiteral("Benthic Organisms")};
    qb::TextBox Text9{&Frame4, QStringLiteral("Text9"), {5880, 960, 975, 285}};    // LW
    qb::TextBox Text13{&Frame4, QStringLiteral("Text13"), {5880, 1320, 975, 285}}; // LS

    // "Transport"
    qb::Frame Frame3{SSTab1.page(2), QStringLiteral("Frame3"), {120, 720, 7695, 2295}};
    qb::Label Label7{&Frame3,
                     QStringLiteral("Label7"),
                     {240, 885, 2580, 195},
                     QStringLiteral("Diffusion Path Length in Sedt. (m)")};
    qb::Label Label15{&Frame3, QStringLiteral("Label15"), {240, 1275, 2580, 390}}; // set at load
    qb::TextBox Text10{&Frame3, QStringLiteral("Text10"), {2880, 840, 975, 285}};  // YD, m
    qb::TextBox Text14{&Frame3, QStringLiteral("Text14"), {2880, 1320, 975, 285}}; // BW, m²/h
    qb::Label Label22{&Frame3, QStringLiteral("Label22"), {4320, 480, 3255, 195}}; // set at load
    qb::Label Label4{&Frame3,
                     QStringLiteral("Label4"),
                     {4440, 885, 1860, 195},
                     QStringLiteral("Sediment Deposition")};
    qb::Label Label8{&Frame3,
                     QStringLiteral("Label8"),
                     {4440, 1245, 1860, 195},
                     QStringLiteral("Sediment Resuspension")};
    qb::Label Label9{
        &Frame3, QStringLiteral("Label9"), {4440, 1605, 1860, 195}, QStringLiteral("Burial")};
    qb::TextBox Text3{&Frame3, QStringLiteral("Text3"), {6360, 840, 975, 285}};  // GDN, g/m²/day
    qb::TextBox Text4{&Frame3, QStringLiteral("Text4"), {6360, 1200, 975, 285}}; // GRN, g/m²/day
    qb::TextBox Text7{&Frame3, QStringLiteral("Text7"), {6360, 1560, 975, 285}}; // GBN, g/m²/day

    // Checks the 18 values in the validation's order, the deposition warning and the
    // organic-carbon rule included; the first refusal sets InputError.
    void CheckValues();

protected:
    // The unit captions the two dialogs share, and the two they word differently; the air
    // density with three decimals.
    void setUnitCaptions(const QString& suspendedCaption, const QString& transferHeading);

    // The field-failure reaction on a box, its tab page shown first.
    void refuse(qb::TextBox& box, const FieldFailure& failure);

private:
    // A value's own rule after the common number checks, or a rule over several values.
    enum class Rule { Positive, Fraction, DepositionWarning, OrganicCarbon };
    struct CheckStep;
    static const std::array<CheckStep, 20> checkOrder;

    void valueBox_Change(qb::TextBox& box);
    bool checkValue(qb::TextBox& box, Rule rule, float& value);
    void depositionWarning();
    bool organicCarbonRule(float organicMatter);
    void showPageOf(const QWidget& control);
};
