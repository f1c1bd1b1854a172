#pragma once

#include "HelpViewer.h"

#include <CommandButton.h>

// The large help viewer: every help key but those of the small one. Windows open it with
// showHelp<frmHelpLarge>, or set prog().ui.HelpKey and show it where they have no title strip.
class frmHelpLarge : public HelpViewer {
    Q_OBJECT
public:
    frmHelpLarge();

    qb::CommandButton cmdClose{
        this, QStringLiteral("cmdClose"), {3960, 5520, 975, 375}, QStringLiteral("Close")};

private:
    void cmdClose_Click();
};
