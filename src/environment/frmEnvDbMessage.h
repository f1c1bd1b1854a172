#pragma once

#include <CommandButton.h>
#include <Frame.h>
#include <Image.h>
#include <Label.h>
#include <RecordMessageForm.h>
#include <TextBox.h>

// Asks how to treat an environment stored under the same name with other values: for a save,
// Change or Rename; for a deletion, Database or Simulation. Every choice but Cancel sets the
// pending operation and hands over to the confirmation dialog. Destroyed by each choice.
class frmEnvDbMessage : public RecordMessageForm {
    Q_OBJECT
public:
    frmEnvDbMessage();

    qb::Label Label1{
        this, QStringLiteral("Label1"), {0, 0, 7935, 255}, QStringLiteral("Database Message")};
    qb::Frame Frame1{this, QStringLiteral("Frame1"), {600, 480, 6615, 975}};
    qb::Image Image1{&Frame1, QStringLiteral("Image1"), {120, 240, 480, 480}};
    qb::Label Label2{&Frame1, QStringLiteral("Label2"), {720, 240, 5175, 615}};
    qb::Frame Frame3{this, QStringLiteral("Frame3"), {600, 1680, 6615, 975}};
    qb::Label Label3{&Frame3, QStringLiteral("Label3"), {120, 240, 6375, 495}};
    qb::Frame Frame4{this, QStringLiteral("Frame4"), {600, 2760, 6615, 1695}};
    qb::Label Label6{&Frame4, QStringLiteral("Label6"), {120, 240, 6375, 615}};
    qb::Label Label7{&Frame4,
                     QStringLiteral("Label7"),
                     {840, 1170, 1935, 255},
                     QStringLiteral("New Environment Name")};
    qb::Frame Frame2{this, QStringLiteral("Frame2"), {600, 3120, 6615, 1095}};
    qb::Label Label5{&Frame2, QStringLiteral("Label5"), {240, 360, 5895, 495}};
    qb::Frame Frame5{this, QStringLiteral("Frame5"), {600, 4560, 6615, 975}};
    qb::Label Label4{&Frame5, QStringLiteral("Label4"), {120, 240, 6375, 495}};

    // Declared in tab order.
    qb::CommandButton cmdDBMess1{this,
                                 QStringLiteral("cmdDBMess1"),
                                 {2160, 5880, 1095, 375},
                                 QString()}; // "Change" or "Database", set at load
    qb::CommandButton cmdDBMess3{
        this, QStringLiteral("cmdDBMess3"), {3480, 5880, 1095, 375}, QStringLiteral("Simulation")};
    qb::CommandButton cmdDBMess2{
        this, QStringLiteral("cmdDBMess2"), {3480, 5880, 1095, 375}, QStringLiteral("Rename")};
    qb::CommandButton cmdDBMessCanc{
        this, QStringLiteral("cmdDBMessCanc"), {4800, 5880, 1095, 375}, QStringLiteral("Cancel")};
    qb::CommandButton cmdDBOpHelp{
        this, QStringLiteral("cmdDBOpHelp"), {6120, 5880, 1095, 375}, QStringLiteral("Help")};
    qb::TextBox Text1{&Frame4, QStringLiteral("Text1"), {2880, 1080, 2895, 375}}; // new name
};
