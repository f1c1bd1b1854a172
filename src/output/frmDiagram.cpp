/*
 * Builds the process diagram window. A drawing is read from an SVG program file and painted under
 * transparent labels. These carry the chemical and environment names, the fugacities and
 * concentrations in water and sediment, and six fluxes in kg/yr. Form_Load and Form_Activate both
 * run buildDiagram, which reloads the drawing, centres the window and rewrites every caption
 * through SetForm. The shown values therefore follow the current state each time the window is
 * activated. paintEvent draws the picture before the base class paints the controls, and
 * drawPicture is also offered through WindowPicture.
 */
#include "frmDiagram.h"

#include "DateTimeText.h"
#include "FormatForDisplay.h"
#include "MousePointer.h"
#include "ProgramFiles.h"
#include "ProgramState.h"
#include "SimulationState.h"
#include "WindowRegistry.h"
#include "Workflow.h"
#include "frmChemProp.h"
#include "frmEnvProp.h"
#include "frmHelpSmall.h"

#include <QPainter>
#include <QSvgRenderer>

namespace {

// This is the client area in twips. It is used both for the window's size and as the rectangle the
// drawing is scaled into.
constexpr int ClientWidth = 9000;
constexpr int ClientHeight = 6585;
constexpr qb::Colour White = 0xFFFFFF;

void makeWhite(qb::Label& label, double points) {
    label.setBackColor(White);
    label.setFontSize(points);
}

// A transparent label lets the drawing show through around its text.
void makeClear(qb::Label& label, bool centred) {
    label.setTransparent(true);
    if (centred) {
        label.setAlignment(qb::alignCenter);
    }
}

// The design font has no italic of its own; set once, after the size and weight.
void makeDiagramNameLabel(qb::Label& label) {
    makeClear(label, false);
    label.setFontSpec(qb::FontSpec{QStringLiteral("MS Sans Serif"), 12, true});
    QFont font = label.font();
    font.setItalic(true);
    label.setFont(font);
}

QString kgPerYear(float flux) {
    return FormatForDisplay(flux) + QStringLiteral(" kg/yr");
}

} // namespace

frmDiagram::frmDiagram()
    : Form(QStringLiteral("frmDiagram"), qb::FormStyle::Dialog, ClientWidth, ClientHeight) {
    setBackColor(qb::sysTitleBarText);

    Label11.setCaption(QStringLiteral("Quellbed"));
    makeWhite(Label11, 24);
    makeClear(Label10, true);
    Label14.setCaption(QStringLiteral("Chemical:"));
    makeWhite(Label14, 13.5);
    Label13.setCaption(QStringLiteral("Environment:"));
    makeWhite(Label13, 13.5);
    makeDiagramNameLabel(Label1);
    makeDiagramNameLabel(Label12);
    // The fugacity and concentration labels stay left-aligned, while the six flux labels below are
    // centred.
    for (qb::Label* label : {&Label7, &Label8, &Label9, &Label15}) {
        makeClear(*label, false);
    }
    for (qb::Label* label : {&Label2, &Label3, &Label16, &Label4, &Label5, &Label6}) {
        makeClear(*label, true);
    }
    // The date and identity labels start hidden. SetForm still fills them at every build, although
    // this window never shows them itself.
    for (qb::Label* label : {&lblDate, &lblSimID}) {
        label->setBackColor(White);
        label->hide();
    }
    cmdDiag_OK.setDefault(true);
    cmdDiag_OK.setBold(true);
    cmdDiag_Help.setBold(true);

    connect(&cmdDiag_OK, &qb::CommandButton::Click, this, &frmDiagram::cmdDiag_OK_Click);
    connect(&cmdDiag_Help, &qb::CommandButton::Click, this, &frmDiagram::cmdDiag_Help_Click);
}

// The drawing's type is known here only.
frmDiagram::~frmDiagram() = default;

void frmDiagram::Form_Load() {
    buildDiagram();
}

void frmDiagram::Form_Activate() {
    buildDiagram();
}

void frmDiagram::buildDiagram() {
    // The busy pointer lasts for the whole build. The picture is loaded before the window is
    // centred and the captions are written.
    qb::BusyPointer busy;
    loadPicture();
    centre();
    SetForm();
}

// Read at every build; a missing or unreadable drawing leaves the white background.
void frmDiagram::loadPicture() {
    // The old picture is reset first, so a failed load never leaves the drawing from an earlier
    // build in place.
    m_picture.reset();
    const qb::FoundFile file = qb::findProgramFile(QStringLiteral("\\Images\\Qubd_Diag.svg"));
    if (file.ok) {
        auto picture = std::make_unique<QSvgRenderer>(file.path);
        // A file that does not parse is dropped here rather than kept as an invalid renderer, so
        // hasPicture reports false for it.
        if (picture->isValid()) {
            m_picture = std::move(picture);
        }
    }
    // Asks for a repaint so that the new picture, or its absence, is shown.
    update();
}

void frmDiagram::SetForm() {
    const SimulationState& state = sim();
    const UnitSymbols& units = prog().units;
    // The unit suffixes are built once from the program's unit symbols and reused by both fugacity
    // labels and both concentration labels.
    const QString microPascal = QStringLiteral(" ") + units.MicroSign + QStringLiteral("Pa");
    const QString gramsPerCubicMetre = QStringLiteral(" g/m") + units.Sup3Sign;

    Label10.setCaption(prog().info.VersionText);
    Label1.setCaption(qb::form<frmChemProp>().cboChemName.Text());
    Label12.setCaption(qb::form<frmEnvProp>().cboEnvName.Text());
    Label7.setCaption(QStringLiteral("Fugacity = ") + FormatForDisplay(state.fugacity.FWU) +
                      microPascal);
    Label8.setCaption(QStringLiteral("Concentration = ") + FormatForDisplay(state.conc.CWTOT) +
                      gramsPerCubicMetre);
    Label9.setCaption(QStringLiteral("Fugacity = ") + FormatForDisplay(state.fugacity.FSU) +
                      microPascal);
    Label15.setCaption(QStringLiteral("Concentration = ") +
                       FormatForDisplay(state.concResult.CSTG) + gramsPerCubicMetre);
    Label2.setCaption(kgPerYear(state.transfer.RDEPKG));
    Label3.setCaption(kgPerYear(state.transfer.RDWSKG));
    Label4.setCaption(kgPerYear(state.transfer.RRESKG));
    Label5.setCaption(kgPerYear(state.transfer.RREAKG));
    Label6.setCaption(kgPerYear(state.transfer.RBURKG));
    Label16.setCaption(kgPerYear(state.transfer.RDSWKG));
    // The date and time are read at each build, so they show when the diagram was last built, not
    // when the computation ran.
    const qb::DateTimeTexts now = qb::currentDateTimeTexts();
    lblDate.setCaption(QStringLiteral("Date:  ") + now.date + QStringLiteral("   Time:  ") +
                       now.time);
    lblSimID.setCaption(QStringLiteral("Simulation ID:   ") + state.identity.SimulationID +
                        QStringLiteral("\r\nAdditional Comments:   ") + state.identity.SimComments);
}

void frmDiagram::drawPicture(QPainter& painter) const {
    if (m_picture) {
        // The drawing is scaled to fill the whole client area, converted from twips to pixels,
        // whatever the file's own size.
        m_picture->render(&painter, QRectF(0, 0, qb::twipsToPixels(ClientWidth),
                                           qb::twipsToPixels(ClientHeight)));
    }
}

void frmDiagram::paintEvent(QPaintEvent* event) {
    {
        QPainter painter(this);
        drawPicture(painter);
    }
    Form::paintEvent(event);
}

void frmDiagram::cmdDiag_OK_Click() {
    // Unloads the window, then moves the workflow's focus to the display step.
    Unload();
    workflow().moveFocusTo(WorkflowButton::Display);
}

void frmDiagram::cmdDiag_Help_Click() {
    // The help key is stored in program state before the small help window is opened modally.
    prog().ui.HelpKey = QStringLiteral("DIAG");
    qb::form<frmHelpSmall>().ShowModal();
}
