#pragma once

#include "Form.h"
#include "Frame.h"
#include "Image.h"
#include "Label.h"
#include "MousePointer.h"
#include "Timer.h"

#include <optional>

// The first window: name, description, ownership and version, for 3000 ms; then the main
// window comes up and the splash goes.
class frmSplash : public qb::Form {
    Q_OBJECT
public:
    frmSplash();

    qb::Timer SplashTimer{this, QStringLiteral("SplashTimer"), 3000, true};
    qb::Frame Frame1{this, QStringLiteral("Frame1"), {360, 360, 4815, 3135}};
    qb::Image Image1{&Frame1, QStringLiteral("Image1"), {1200, 360, 480, 480}};
    // The product name is one line of the installed 24 pt font, a few pixels taller than the
    // design's 495 twips.
    qb::Label Label1{
        &Frame1, QStringLiteral("Label1"), {2040, 360, 2175, 555}, QStringLiteral("Quellbed")};
    qb::Label Label2{&Frame1, QStringLiteral("Label2"), {120, 1200, 4575, 735}};
    // Two lines of the installed font need 390 twips.
    qb::Label Label3{&Frame1, QStringLiteral("Label3"), {120, 2040, 4575, 390}};
    qb::Label Label4{
        &Frame1, QStringLiteral("Label4"), {120, 2640, 4575, 255}, QStringLiteral("Tarnwick")};

protected:
    void Form_Load() override;

private:
    void SplashTimer_Timer();

    // The hourglass from the splash's Load until its timer has put the main window on the screen.
    std::optional<qb::BusyPointer> m_busy;
};
