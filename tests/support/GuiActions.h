#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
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

// Keys and clicks as real input events: keys go to the application's focus widget, so the
// window has to be the active one (activate waits until the window system has made it so).
bool activate(QWidget& window);
void keyOnFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void typeOnFocus(const QString& text);
// A mouse click on the caption of that page of the tab control.
void clickTab(QWidget& window, const QString& tabControlName, int page);
// Gives the control of that name the focus, as the program's SetFocus does; a tab control
// takes it on its strip.
void focusOn(QWidget& window, const QString& name);
// The object name of the application's focus widget ("" when there is none); a tab control's
// strip goes by the tab control's name.
QString focusedName();
// The object name of the control that has the focus in the window ("" when none has), named
// as focusedName names it.
QString focusName(QWidget& window);

// The command buttons of a window pressed while the log lives, by object name and in order:
// which Click handler ran.
class ClickLog {
public:
    explicit ClickLog(QWidget& window);
    const QStringList& clicked() const { return m_clicked; }
    void clear() { m_clicked.clear(); }

private:
    QObject m_context;
    QStringList m_clicked;
};

// Runs pending events, deferred deletions included.
void processEvents();

} // namespace qb::testing
