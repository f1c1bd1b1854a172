#pragma once

#include "CommandButton.h"

namespace qb {

// A command button whose caption breaks between words where it does not fit on one line,
// as a caption like "Compute       -->" or "Environmental Properties" needs in its design size.
class WrappingButton : public CommandButton {
    Q_OBJECT
public:
    using CommandButton::CommandButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace qb
