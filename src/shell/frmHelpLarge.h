#pragma once

#include "HelpViewer.h"

#include <CommandButton.h>

// The large help viewer: every help key but those of the small one. A caller greys its title
// strip, sets prog().ui.HelpKey and calls qb::form<frmHelpLarge>().ShowModal().
class frmHelpLarge : public HelpViewer {
    Q_OBJECT
public:
    frmHelpLarge();

    qb::CommandButton cmdClose{
        this, QStringLiteral("cmdClose"), {3960, 5520, 975, 375}, QStringLiteral("Close")};

private:
    void cmdClose_Click();
};
