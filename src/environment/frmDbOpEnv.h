/*
 * Lays out the confirmation dialog with the same frame and control coordinates as the environment
 * tab pages, placing read-only labels where those pages have text boxes. Above the tabs sit a
 * title strip, two message lines and a name panel, and below them three buttons. Captions marked
 * as set at load or by mode start empty; Form_Load and FormSettings fill them. SetFrames or
 * SetFrames_DEL fill the value labels, which then become the source of the row that AddRecord and
 * ChangeRecord write.
 */
#pragma once

#include "EnvTabs.h"

#include <CommandButton.h>
#include <Frame.h>
#include <Image.h>
#include <Label.h>
#include <RecordConfirmForm.h>

// Shows, read-only, the environment about to be added, changed or deleted (or dropped from
// the simulation), and carries the pending operation out on its action button, refreshing the
// properties dialog. Destroyed by its action button and Cancel.
class frmDbOpEnv : public RecordConfirmForm {
    Q_OBJECT
public:
    // Builds the controls, styles the labels and buttons and connects the three Click signals;
    // captions that depend on units or on the mode wait for Form_Load.
    frmDbOpEnv();

    // A left edge of -360 and a width of 8535 end at 8175, past the 8160 width the form is built
    // with, so the strip runs from edge to edge.
    qb::Label Label23{this, QStringLiteral("Label23"), {-360, 0, 8535, 255}}; // title by mode
    qb::Image Image1{this, QStringLiteral("Image1"), {240, 360, 480, 480}};
    // The message and the instruction each take two lines in the installed font, so both
    // are two lines high, in line, and everything below them is 150 twips lower.
    qb::Label Label1{this, QStringLiteral("Label1"), {840, 360, 7215, 390}};   // message by mode
    qb::Label Label24{this, QStringLiteral("Label24"), {840, 810, 7215, 390}}; // instruction
    // Name panel, given the form's own back colour at load.
    qb::Frame Frame5{this, QStringLiteral("Frame5"), {120, 1230, 7935, 615}};
    qb::Label Label45{&Frame5,
                      QStringLiteral("Label45"),
                      {240, 240, 1455, 255},
                      QStringLiteral("Environment Name")};
    // Search_envDB, AddRecord, ChangeRecord and UpdateEnvParm all read this caption as the record
    // key, so it must be set before any of them runs.
    qb::Label Label27{&Frame5, QStringLiteral("Label27"), {1800, 240, 3135, 255}}; // the name

    // Same size as the tab control in EnvPagesForm but 870 lower (1950 against 1080), which leaves
    // room for the messages and the name panel.
    EnvTabs SSTab1{this, QStringLiteral("SSTab1"), {120, 1950, 7920, 3615}};

    // "Dimensions"
    qb::Frame Frame2{SSTab1.page(0), QStringLiteral("Frame2"), {120, 480, 4095, 2775}};
    qb::Label Label2{&Frame2, QStringLiteral("Label2"), {240, 285, 2580, 195}}; // set at load
    qb::Label Label3{&Frame2,
                     QStringLiteral("Label3"),
                     {240, 765, 2580, 195},
                     QStringLiteral("Water Depth (m)")};
    qb::Label Label4{&Frame2,
                     QStringLiteral("Label4"),
                     {240, 1245, 2580, 195},
                     QStringLiteral("Sediment Depth (m)")};
    qb::Label Label5{&Frame2,
                     QStringLiteral("Label5"),
                     {240, 1635, 2580, 390},
                     QStringLiteral("Volume Fraction of Pore Water in Sediment")};
    qb::Label Label6{&Frame2, QStringLiteral("Label6"), {240, 2115, 2580, 390}};   // set at load
    // Value labels take the place and the 975 by 285 size of the pages' text boxes. valueLabels,
    // not declaration order, decides which column each shows, so Label38 (YD) and Label46 (FOCM)
    // fall between the others.
    qb::Label Label28{&Frame2, QStringLiteral("Label28"), {2880, 240, 975, 285}};  // A
    qb::Label Label29{&Frame2, QStringLiteral("Label29"), {2880, 720, 975, 285}};  // YW
    qb::Label Label30{&Frame2, QStringLiteral("Label30"), {2880, 1200, 975, 285}}; // YS
    qb::Label Label31{&Frame2, QStringLiteral("Label31"), {2880, 1680, 975, 285}}; // VFS_2
    qb::Label Label32{&Frame2, QStringLiteral("Label32"), {2880, 2160, 975, 285}}; // CSP

    qb::Frame Frame1{SSTab1.page(0), QStringLiteral("Frame1"), {4560, 600, 3135, 2655}};
    qb::Label Label7{
        &Frame1, QStringLiteral("Label7"), {240, 510, 1620, 195}, QStringLiteral("Air")};
    // Set only in Form_Load and left out of valueLabels, so this value is never stored.
    qb::Label Label21{&Frame1, QStringLiteral("Label21"), {1920, 480, 975, 285}}; // DEN(1)
    qb::Label Label8{
        &Frame1, QStringLiteral("Label8"), {240, 1005, 1620, 195}, QStringLiteral("Water")};
    qb::Label Label9{&Frame1,
                     QStringLiteral("Label9"),
                     {240, 1485, 1620, 195},
                     QStringLiteral("Organic Matter")};
    qb::Label Label10{&Frame1,
                      QStringLiteral("Label10"),
                      {240, 1965, 1620, 195},
                      QStringLiteral("Mineral Matter")};
    qb::Label Label42{&Frame1, QStringLiteral("Label42"), {1920, 960, 975, 285}};  // DEN(2)
    qb::Label Label43{&Frame1, QStringLiteral("Label43"), {1920, 1440, 975, 285}}; // DEN(3)
    qb::Label Label44{&Frame1, QStringLiteral("Label44"), {1920, 1920, 975, 285}}; // DEN(4)

    // "Organic Carbon & Lipid"
    qb::Frame Frame4{SSTab1.page(1), QStringLiteral("Frame4"), {240, 720, 7215, 2295}};
    qb::Label Label11{&Frame4,
                      QStringLiteral("Label11"),
                      {360, 480, 3255, 195},
                      QStringLiteral("Mass Fraction of Organic Carbon")};
    qb::Label Label12{&Frame4,
                      QStringLiteral("Label12"),
                      {480, 885, 1620, 195},
                      QStringLiteral("Suspended Particles")};
    qb::Label Label13{&Frame4,
                      QStringLiteral("Label13"),
                      {480, 1245, 1620, 195},
                      QStringLiteral("Sediment Solids")};
    qb::Label Label14{&Frame4,
                      QStringLiteral("Label14"),
                      {480, 1605, 1620, 195},
                      QStringLiteral("Organic Matter")};
    qb::Label Label33{&Frame4, QStringLiteral("Label33"), {2160, 840, 975, 285}};  // FOCP
    qb::Label Label34{&Frame4, QStringLiteral("Label34"), {2160, 1200, 975, 285}}; // FOCS
    qb::Label Label46{&Frame4, QStringLiteral("Label46"), {2160, 1560, 975, 285}}; // FOCM
    qb::Label Label15{&Frame4,
                      QStringLiteral("Label15"),
                      {4200, 600, 2895, 195},
                      QStringLiteral("Organism Lipid Fraction")};
    qb::Label Label16{&Frame4,
                      QStringLiteral("Label16"),
                      {4320, 1005, 1500, 195},
                      QStringLiteral("Water Organisms")};
    qb::Label Label17{&Frame4,
                      QStringLiteral("Label17"),
                      {4320, 1365, 1500, 195},
                      QStringLiteral("Benthic Organisms")};
    qb::Label Label35{&Frame4, QStringLiteral("Label35"), {5880, 960, 975, 285}};  // LW
    qb::Label Label36{&Frame4, QStringLiteral("Label36"), {5880, 1320, 975, 285}}; // LS

    // "Transport"
    qb::Frame Frame3{SSTab1.page(2), QStringLiteral("Frame3"), {120, 720, 7695, 2295}};
    qb::Label Label18{&Frame3,
                      QStringLiteral("Label18"),
                      {240, 885, 2580, 195},
                      QStringLiteral("Diffusion Path Length in Sedt. (m)")};
    qb::Label Label19{&Frame3, QStringLiteral("Label19"), {240, 1275, 2580, 390}}; // set at load
    // YD is the fourth column in the table although its label sits on the Transport page.
    qb::Label Label38{&Frame3, QStringLiteral("Label38"), {2880, 840, 975, 285}};  // YD
    qb::Label Label37{&Frame3, QStringLiteral("Label37"), {2880, 1320, 975, 285}}; // BW
    qb::Label Label20{&Frame3, QStringLiteral("Label20"), {4320, 480, 3255, 195}}; // set at load
    qb::Label Label22{&Frame3,
                      QStringLiteral("Label22"),
                      {4440, 885, 1860, 195},
                      QStringLiteral("Sediment Deposition")};
    qb::Label Label25{&Frame3,
                      QStringLiteral("Label25"),
                      {4440, 1245, 1860, 195},
                      QStringLiteral("Sediment Resuspension")};
    qb::Label Label26{
        &Frame3, QStringLiteral("Label26"), {4440, 1605, 1860, 195}, QStringLiteral("Burial")};
    qb::Label Label39{&Frame3, QStringLiteral("Label39"), {6360, 840, 975, 285}};  // GDN
    qb::Label Label40{&Frame3, QStringLiteral("Label40"), {6360, 1200, 975, 285}}; // GRN
    qb::Label Label41{&Frame3, QStringLiteral("Label41"), {6360, 1560, 975, 285}}; // GBN

    // Declared in tab order.
    qb::CommandButton cmdDB_Help{
        this, QStringLiteral("cmdDB_Help"), {7080, 5670, 975, 375}, QStringLiteral("Help")};
    // Stays without a caption until FormSettings names the action; SetFrames_DEL disables it when
    // the row cannot be shown.
    qb::CommandButton cmdDB_OK{
        this, QStringLiteral("cmdDB_OK"), {4680, 5670, 975, 375}, QString()}; // action by mode
    // Also acts as the window's close box through setCloseBoxButton.
    qb::CommandButton cmdDB_Canc{
        this, QStringLiteral("cmdDB_Canc"), {5880, 5670, 975, 375}, QStringLiteral("Cancel")};

protected:
    // Sets the unit captions, centres the form, loads the icon, selects a tab and then calls
    // FormSettings, so the mode must already be in place.
    void Form_Load() override;
};
