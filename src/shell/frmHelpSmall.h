#pragma once

#include "HelpViewer.h"

#include <CommandButton.h>

// The small help viewer: keys SIMID, CONCENTRATION, ENVPARA, RESULTS, DIAG. Windows open it
// with showHelp<frmHelpSmall>, or set prog().ui.HelpKey and show it where they have no title
// strip.
class frmHelpSmall : public HelpViewer {
    Q_OBJECT
public:
    frmHelpSmall();

    qb::CommandButton Command1{
        this, QStringLiteral("Command1"), {2760, 4320, 855, 375}, QStringLiteral("Close")};

private:
    void Command1_Click();
};
