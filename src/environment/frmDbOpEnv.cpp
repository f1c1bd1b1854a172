#include "frmDbOpEnv.h"

#include "EnvRecords.h"

#include <NumberText.h>
#include <ProgramState.h>
#include <SimulationState.h>

frmDbOpEnv::frmDbOpEnv()
    : RecordConfirmForm(QStringLiteral("frmDbOpEnv"), qb::FormStyle::SizableDialog, 8160, 6150,
                        envRecords()) {
    Frame5.setBold(true);
    Frame2.setBold(true);
    // Captions and values alike are plain text on their panel; a value is level with its
    // caption.
    for (qb::Label* label : findChildren<qb::Label*>()) {
        label->setTransparent(label != &Label23);
    }
    for (qb::Label* value : {&Label21, &Label28, &Label29, &Label30, &Label31, &Label32, &Label33,
                             &Label34, &Label35, &Label36, &Label37, &Label38, &Label39, &Label40,
                             &Label41, &Label42, &Label43, &Label44, &Label46}) {
        value->setMiddle(true);
    }
    // The window manager's close cancels; Esc does not.
    setCloseBoxButton(&cmdDB_Canc);
    // The value labels in the table's column order.
    attach({Label23,
            Label1,
            Label24,
            Label27,
            cmdDB_OK,
            cmdDB_Canc,
            cmdDB_Help,
            {{Label28, QStringLiteral("A")},
             {Label29, QStringLiteral("YW")},
             {Label30, QStringLiteral("YS")},
             {Label38, QStringLiteral("YD")},
             {Label31, QStringLiteral("VFS_2")},
             {Label32, QStringLiteral("CSP")},
             {Label33, QStringLiteral("FOCP")},
             {Label34, QStringLiteral("FOCS")},
             {Label46, QStringLiteral("FOCM")},
             {Label39, QStringLiteral("GDN")},
             {Label40, QStringLiteral("GRN")},
             {Label41, QStringLiteral("GBN")},
             {Label35, QStringLiteral("LW")},
             {Label36, QStringLiteral("LS")},
             {Label37, QStringLiteral("BW")},
             {Label42, QStringLiteral("DEN(2)")},
             {Label43, QStringLiteral("DEN(3)")},
             {Label44, QStringLiteral("DEN(4)")}}});
}

void frmDbOpEnv::Form_Load() {
    const UnitSymbols& units = prog().units;
    Frame1.setCaption(QStringLiteral("Densities (kg/m") + units.Sup3Sign + QStringLiteral(")"));
    Label21.setCaption(qb::fixedText(sim().env.DEN[1], 3));
    Label2.setCaption(QStringLiteral("Area (m") + units.Sup2Sign + QStringLiteral(")"));
    Label6.setCaption(QStringLiteral("Concentration of Susp. Sed. in Water (g/m") + units.Sup3Sign +
                      QStringLiteral(")"));
    Label20.setCaption(QStringLiteral("Transfer Rates (g/m") + units.Sup2Sign +
                       QStringLiteral("/day):"));
    Label19.setCaption(QStringLiteral("Molecular Diffusivity of Chemical in Water (m") +
                       units.Sup2Sign + QStringLiteral("/h)"));
    Frame5.setBackColor(BackColor());
    Label45.setBackColor(BackColor());
    centre();
    // A missing icon leaves its place empty.
    (void)Image1.loadPicture(QStringLiteral("\\Images\\W95Info.ico"));
    SSTab1.setTab(1);
    if (!FormSettings()) {
        Unload();
        return;
    }
    cmdDB_Help.SetFocus();
}
