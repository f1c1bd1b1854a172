#pragma once

#include <CommandButton.h>
#include <Frame.h>
#include <Image.h>
#include <Label.h>
#include <RecordConfirmForm.h>

// Shows the pending addition, change or deletion of a chemical and carries it out, then
// refreshes the chemical properties dialog from the table.
class frmDatabaseOp : public RecordConfirmForm {
    Q_OBJECT
public:
    frmDatabaseOp();

    qb::Label Label3{this, QStringLiteral("Label3"), {0, 0, 6255, 255}}; // title strip
    qb::Image Image1{this, QStringLiteral("Image1"), {720, 480, 480, 480}};
    // The message; wider than designed, so that its longest line fits the font in use.
    qb::Label Label1{this, QStringLiteral("Label1"), {1320, 360, 4695, 615}};
    qb::Label Label2{this, QStringLiteral("Label2"), {600, 1080, 5055, 495}}; // the instruction
    qb::Frame Frame1{this, QStringLiteral("Frame1"), {600, 1800, 5055, 615}};
    qb::Label Label4{
        &Frame1, QStringLiteral("Label4"), {360, 240, 1575, 255}, QStringLiteral("Chemical Name")};
    qb::Label Label5{&Frame1, QStringLiteral("Label5"), {1680, 240, 3135, 255}}; // the name
    qb::Frame Frame2{this, QStringLiteral("Frame2"), {600, 2520, 5055, 2895}};
    qb::Label Label11{&Frame2,
                      QStringLiteral("Label11"),
                      {360, 240, 3375, 255},
                      QStringLiteral("Molar Mass (g/mol)")};
    qb::Label Label7{&Frame2, QStringLiteral("Label7"), {360, 600, 3375, 255}}; // set at load
    qb::Label Label8{&Frame2, QStringLiteral("Label8"), {360, 960, 3375, 255}}; // set at load
    qb::Label Label9{&Frame2,
                     QStringLiteral("Label9"),
                     {360, 1320, 3375, 255},
                     QStringLiteral("Vapour Pressure (Pa)")};
    qb::Label Label10{
        &Frame2, QStringLiteral("Label10"), {360, 1680, 3375, 255}, QStringLiteral("Log Kow")};
    qb::Label Label26{&Frame2,
                      QStringLiteral("Label26"),
                      {360, 2040, 3375, 255},
                      QStringLiteral("Mineral-Water Partition Coefficient (L/kg)")};
    qb::Label Label6{&Frame2,
                     QStringLiteral("Label6"),
                     {360, 2400, 3375, 255},
                     QStringLiteral("Degradation Half-Life (hours)")};
    // The value labels; one whose text does not fit is widened.
    qb::Label Label12{&Frame2, QStringLiteral("Label12"), {3840, 240, 735, 255}};  // W
    qb::Label Label13{&Frame2, QStringLiteral("Label13"), {3840, 600, 735, 255}};  // TC
    qb::Label Label14{&Frame2, QStringLiteral("Label14"), {3840, 960, 735, 255}};  // S
    qb::Label Label15{&Frame2, QStringLiteral("Label15"), {3840, 1320, 735, 255}}; // P
    qb::Label Label16{&Frame2, QStringLiteral("Label16"), {3840, 1680, 735, 255}}; // LKOW
    qb::Label Label17{&Frame2, QStringLiteral("Label17"), {3840, 2040, 735, 255}}; // KPM
    qb::Label Label18{&Frame2, QStringLiteral("Label18"), {3840, 2400, 735, 255}}; // TSH
    qb::CommandButton cmdDB_OK{this, QStringLiteral("cmdDB_OK"), {2280, 5640, 975, 375}, QString()};
    qb::CommandButton cmdDB_Canc{
        this, QStringLiteral("cmdDB_Canc"), {3480, 5640, 975, 375}, QStringLiteral("Cancel")};
    qb::CommandButton cmdDB_Help{
        this, QStringLiteral("cmdDB_Help"), {4680, 5640, 975, 375}, QStringLiteral("Help")};

protected:
    void Form_Load() override;
};
