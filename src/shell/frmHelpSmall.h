#pragma once

#include "HelpViewer.h"

#include <CommandButton.h>

// The small help viewer: keys SIMID, CONCENTRATION, ENVPARA, RESULTS, DIAG. A caller greys its
// title strip, sets prog().ui.HelpKey and calls qb::form<frmHelpSmall>().ShowModal().
class frmHelpSmall : public HelpViewer {
    Q_OBJECT
public:
    frmHelpSmall();

    qb::CommandButton Command1{
        this, QStringLiteral("Command1"), {2760, 4320, 855, 375}, QStringLiteral("Close")};

private:
    void Command1_Click();
};
