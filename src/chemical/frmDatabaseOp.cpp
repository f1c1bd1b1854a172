#include "frmDatabaseOp.h"

#include "ChemRecords.h"

#include <ProgramState.h>

frmDatabaseOp::frmDatabaseOp()
    : RecordConfirmForm(QStringLiteral("frmDatabaseOp"), qb::FormStyle::Dialog, 6255, 6240,
                        chemRecords()) {
    // The frames draw their own panel; their labels show it through.
    for (qb::Label* label :
         {&Label4, &Label5, &Label11, &Label7, &Label8, &Label9, &Label10, &Label26, &Label6,
          &Label12, &Label13, &Label14, &Label15, &Label16, &Label17, &Label18}) {
        label->setTransparent(true);
    }
    Label1.setAlignment(qb::alignCenter);
    Label2.setAlignment(qb::alignCenter);
    Frame2.setBold(true);
    cmdDB_Canc.setCancel(true);
    attach({Label3,
            Label1,
            Label2,
            Label5,
            cmdDB_OK,
            cmdDB_Canc,
            cmdDB_Help,
            {{Label12, QStringLiteral("W")},
             {Label13, QStringLiteral("TC")},
             {Label14, QStringLiteral("S")},
             {Label15, QStringLiteral("P")},
             {Label16, QStringLiteral("LKOW")},
             {Label17, QStringLiteral("KPM")},
             {Label18, QStringLiteral("TSH")}}});
}

void frmDatabaseOp::Form_Load() {
    // Without its icon file the dialog shows an empty place and works on.
    (void)Image1.loadPicture(QStringLiteral("\\Images\\W95Info.ico"));
    centre();
    Label7.setCaption(QStringLiteral("Data Temperature (") + prog().units.DegSign +
                      QStringLiteral("C)"));
    Label8.setCaption(QStringLiteral("Water Solubility (g/m ") + prog().units.Sup3Sign +
                      QStringLiteral(")"));
    if (!FormSettings()) {
        Unload();
    }
}
