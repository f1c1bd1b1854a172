#pragma once

#include <QStyle>
#include <QStyleOption>

namespace qb {

// Styles draw the focus frame only after the keyboard moved the focus; the program's own
// focus moves (a step's SetFocus) and clicks have to show where the focus is as well.
inline void showFocusCue(QStyleOption& option) {
    if (option.state.testFlag(QStyle::State_HasFocus)) {
        option.state |= QStyle::State_KeyboardFocusChange;
    }
}

} // namespace qb
