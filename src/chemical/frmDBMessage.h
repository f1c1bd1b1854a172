#pragma once

#include <CommandButton.h>
#include <Frame.h>
#include <Image.h>
#include <Label.h>
#include <RecordMessageForm.h>
#include <TextBox.h>

// Asks what to do with a chemical that is stored under the same name with other values: in
// the save layout Change, Rename or Cancel; in the delete layout Database, Simulation or Cancel.
class frmDBMessage : public RecordMessageForm {
    Q_OBJECT
public:
    frmDBMessage();

    qb::Label Label1{
        this, QStringLiteral("Label1"), {0, 0, 7695, 255}, QStringLiteral("Database Message")};
    qb::Frame Frame5{this, QStringLiteral("Frame5"), {600, 480, 6375, 975}};
    qb::Image Image1{&Frame5, QStringLiteral("Image1"), {240, 360, 480, 480}};
    qb::Label Label2{&Frame5, QStringLiteral("Label2"), {840, 240, 5295, 615}}; // what was found
    qb::Frame Frame1{this, QStringLiteral("Frame1"), {600, 1560, 6375, 975}};
    qb::Label Label3{&Frame1, QStringLiteral("Label3"), {120, 240, 6135, 495}}; // first choice
    qb::Frame Frame4{this, QStringLiteral("Frame4"), {600, 2640, 6375, 1695}};  // save layout
    qb::Label Label6{&Frame4, QStringLiteral("Label6"), {120, 360, 6135, 615}}; // rename choice
    qb::Label Label7{&Frame4,
                     QStringLiteral("Label7"),
                     {600, 1200, 1695, 255},
                     QStringLiteral("New Chemical Name")};
    qb::TextBox txtNewChemNm{&Frame4, QStringLiteral("txtNewChemNm"), {2640, 1080, 2895, 375}};
    qb::Frame Frame2{this, QStringLiteral("Frame2"), {600, 2880, 6375, 1095}};  // delete layout
    qb::Label Label5{&Frame2, QStringLiteral("Label5"), {240, 360, 5895, 495}}; // simulation only
    qb::Frame Frame3{this, QStringLiteral("Frame3"), {600, 4440, 6375, 975}};
    qb::Label Label4{&Frame3, QStringLiteral("Label4"), {120, 240, 5895, 495}}; // the way back
    qb::CommandButton cmdDBMess1{
        this, QStringLiteral("cmdDBMess1"), {1920, 5640, 1095, 375}, QString()};
    qb::CommandButton cmdDBMess2{
        this, QStringLiteral("cmdDBMess2"), {3240, 5640, 1095, 375}, QStringLiteral("Rename")};
    qb::CommandButton cmdDBMess3{
        this, QStringLiteral("cmdDBMess3"), {3240, 5640, 1095, 375}, QStringLiteral("Simulation")};
    qb::CommandButton cmdDBMessCanc{
        this, QStringLiteral("cmdDBMessCanc"), {4560, 5640, 1095, 375}, QStringLiteral("Cancel")};
    qb::CommandButton cmdDBOpHelp{
        this, QStringLiteral("cmdDBOpHelp"), {5880, 5640, 1095, 375}, QStringLiteral("Help")};
};
