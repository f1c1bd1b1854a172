/*
 * Ends a failed chemical database operation: the pointer returns to normal, a box shows the error,
 * its answer is stored in MsgAnswer, and endChemicalChain clears the pending mode and new name.
 */
#include "ChemDatabaseFault.h"

#include "frmChemProp.h"

#include <Label.h>
#include <ModalSeam.h>
#include <MousePointer.h>
#include <ProgramState.h>
#include <WindowRegistry.h>

void reportChemDatabaseFault(const qb::DbStatus& status) {
    qb::setMousePointer(qb::MousePointer::Default);
    const int answer = qb::MsgBox(QStringLiteral("The Chemical Database could not be read or "
                                                 "written:\r\n%1\r\nNothing has been changed.")
                                      .arg(status.errorText()),
                                  qb::mbExclamation, QStringLiteral("Chemical Database Error"));
    prog().ui.MsgAnswer = QString::number(answer);
    endChemicalChain();
}

void endChemicalChain() {
    prog().db.DBOpMode = QString();
    prog().db.NewChemName = QString();
    // Checked first, so a property dialog that is not loaded is not created just to recolour its
    // title strip.
    if (qb::formExists<frmChemProp>()) {
        qb::form<frmChemProp>().Label1.setBackColor(qb::titleStripColour);
    }
}
