#pragma once

#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

namespace qb::testing {

// The control of that object name in the window; fails the test when there is none.
QWidget* findControl(QWidget& window, const QString& name);

template <class T>
T* control(QWidget& window, const QString& name) {
    T* found = qobject_cast<T*>(findControl(window, name));
    if (found == nullptr) {
        ADD_FAILURE() << "control " << name.toStdString() << " is not of the kind asked for";
    }
    return found;
}

// What a user does: type a text into a text or combo box (replacing its text), click a
// button, option or check box, pick a combo entry with the arrow keys, press a key where
// the focus is, close the window from the window manager.
void typeInto(QWidget& window, const QString& name, const QString& text);
void click(QWidget& window, const QString& name);
void pickItem(QWidget& window, const QString& comboName, int index);
void pressKey(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void closeFromWindowManager(QWidget& window);

// Runs pending events, deferred deletions included.
void processEvents();

} // namespace qb::testing
