/*
 * Tells the user of an environment database fault, with the fault's own error text, and then ends
 * the dialog chain. Ending clears the pending operation and the new name, and recolours the
 * properties dialog's title strip.
 */
#include "EnvDatabaseFault.h"

#include "frmEnvProp.h"

#include <FieldChecks.h>
#include <MousePointer.h>
#include <WindowRegistry.h>

void reportEnvDatabaseFault(const qb::DbStatus& status) {
    qb::setMousePointer(qb::MousePointer::Default);
    showFieldMessage(FieldFailure{QStringLiteral("Environment Database Error"),
                                  QStringLiteral("The Environment Database could not be read "
                                                 "or written:\r\n%1\r\nNothing has been changed.")
                                      .arg(status.errorText())});
    endEnvironmentChain();
}

void endEnvironmentChain() {
    prog().db.DBOpMode = QString();
    prog().db.NewEnvName = QString();
    // Checked first, so a closed properties dialog is left alone.
    if (qb::formExists<frmEnvProp>()) {
        qb::form<frmEnvProp>().Label1.setBackColor(qb::titleStripColour);
    }
}
