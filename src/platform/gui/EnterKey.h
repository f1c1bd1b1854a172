#pragma once

#include <QKeyEvent>

namespace qb {

// Return, or Enter on the keypad, without other modifiers: the key that presses a button.
inline bool isEnterKey(const QKeyEvent& event) {
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    return enter && (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace qb
