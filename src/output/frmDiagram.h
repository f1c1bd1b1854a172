#pragma once

#include "CommandButton.h"
#include "Form.h"
#include "Label.h"
#include "WindowPicture.h"

#include <memory>

class QSvgRenderer;

// The process diagram: the compartments and transfer processes over a drawing, with the names,
// fugacities, concentrations and fluxes of the last computation. The print dialog prints it
// hidden, with the date and identity labels shown just for the print.
class frmDiagram : public qb::Form, public qb::WindowPicture {
    Q_OBJECT
public:
    frmDiagram();
    ~frmDiagram() override;

    // The product name is one line of the installed 24 pt font, a few pixels taller than the
    // design's 495 twips.
    qb::Label Label11{this, QStringLiteral("Label11"), {120, 0, 2415, 555}};
    qb::Label Label10{this, QStringLiteral("Label10"), {0, 600, 2415, 255}}; // version
    qb::Label Label14{this, QStringLiteral("Label14"), {3120, 120, 1335, 375}};
    qb::Label Label1{this, QStringLiteral("Label1"), {5040, 120, 5175, 375}}; // chemical
    qb::Label Label13{this, QStringLiteral("Label13"), {3120, 480, 1815, 375}};
    qb::Label Label12{this, QStringLiteral("Label12"), {5040, 480, 4815, 375}};  // environment
    qb::Label Label7{this, QStringLiteral("Label7"), {840, 1200, 3135, 255}};    // FWU
    qb::Label Label8{this, QStringLiteral("Label8"), {840, 1440, 3135, 255}};    // CWTOT
    qb::Label Label2{this, QStringLiteral("Label2"), {1080, 2280, 1575, 255}};   // RDEPKG
    qb::Label Label3{this, QStringLiteral("Label3"), {3000, 2280, 1455, 255}};   // RDWSKG
    qb::Label Label16{this, QStringLiteral("Label16"), {4560, 2280, 1575, 255}}; // RDSWKG
    qb::Label Label4{this, QStringLiteral("Label4"), {6240, 2280, 2055, 255}};   // RRESKG
    qb::Label Label9{this, QStringLiteral("Label9"), {6000, 3960, 2295, 255}};   // FSU
    qb::Label Label15{this, QStringLiteral("Label15"), {6000, 4200, 2295, 255}}; // CSTG
    qb::Label Label5{this, QStringLiteral("Label5"), {360, 5640, 1215, 255}};    // RREAKG
    qb::Label Label6{this, QStringLiteral("Label6"), {2520, 5640, 1215, 255}};   // RBURKG
    qb::Label lblDate{this, QStringLiteral("lblDate"), {5400, 5760, 3375, 255}};
    qb::Label lblSimID{this, QStringLiteral("lblSimID"), {120, 6120, 8775, 495}};
    qb::CommandButton cmdDiag_OK{
        this, QStringLiteral("cmdDiag_OK"), {6720, 6120, 975, 375}, QStringLiteral("OK")};
    qb::CommandButton cmdDiag_Help{
        this, QStringLiteral("cmdDiag_Help"), {7800, 6120, 975, 375}, QStringLiteral("Help")};

    // Writes every text of the window from the current state.
    void SetForm();

    // Whether the last build found and read the background picture.
    bool hasPicture() const { return m_picture != nullptr; }
    // The background picture over the client area; nothing when there is none.
    void drawPicture(QPainter& painter) const override;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildDiagram();
    void loadPicture();
    void cmdDiag_OK_Click();
    void cmdDiag_Help_Click();

    std::unique_ptr<QSvgRenderer> m_picture;
};
