#pragma once

#include <CommandButton.h>
#include <Form.h>
#include <Frame.h>
#include <Image.h>
#include <Label.h>

// The program's name, description, ownership line, version, the theory it rests on and its
// maker; opens the new-features page.
class frmAbout : public qb::Form {
    Q_OBJECT
public:
    frmAbout();

    qb::Frame Frame1{this, QStringLiteral("Frame1"), {240, 120, 5895, 5775}};
    qb::Image Image1{&Frame1, QStringLiteral("Image1"), {1440, 360, 495, 495}};
    // The product name is one line of the installed 24 pt font, a few pixels taller than the
    // design's 495 twips.
    qb::Label Label1{
        &Frame1, QStringLiteral("Label1"), {2160, 360, 2295, 555}, QStringLiteral("Quellbed")};
    qb::Label Label3{&Frame1, QStringLiteral("Label3"), {360, 960, 5175, 615}};  // description
    qb::Label Label7{&Frame1, QStringLiteral("Label7"), {600, 1560, 4695, 495}}; // owner, version
    qb::CommandButton cmdNewFeat{&Frame1,
                                 QStringLiteral("cmdNewFeat"),
                                 {2280, 2160, 1335, 375},
                                 QStringLiteral("&New Features")};
    qb::Label Label4{&Frame1, QStringLiteral("Label4"), {120, 2760, 5655, 1695}}; // publications
    qb::Label Label5{&Frame1, QStringLiteral("Label5"), {120, 4560, 5655, 1095}}; // maker
    qb::CommandButton Command1{
        this, QStringLiteral("Command1"), {2760, 6000, 855, 375}, QStringLiteral("Close")};

protected:
    void Form_Load() override;

private:
    void cmdNewFeat_Click();
    void Command1_Click();
};
