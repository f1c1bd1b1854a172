/*
 * Drives the program's widgets for the shell tests the way a user would, by control name. Each
 * helper looks the control up among the window's children, records a non-fatal failure and does
 * nothing more when it is missing or of the wrong kind, and otherwise acts through Qt's own events
 * or calls. Focus names treat a tab control and its tab strip as one control, and processEvents
 * also runs deferred deletions so unloaded windows are gone before the next step.
 */
#include "GuiActions.h"

#include "CommandButton.h"
#include "TabControl.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

namespace qb::testing {

QWidget* findControl(QWidget& window, const QString& name) {
    // findChild searches at any depth below the window.
    auto* found = window.findChild<QWidget*>(name);
    if (found == nullptr) {
        ADD_FAILURE() << "no control " << name.toStdString() << " in "
                      << window.objectName().toStdString();
    }
    return found;
}

void typeInto(QWidget& window, const QString& name, const QString& text) {
    QWidget* target = findControl(window, name);
    if (target == nullptr) {
        return;
    }
    target->setFocus(Qt::OtherFocusReason);
    // insert replaces the selected text, so selecting all first makes the typing replace the old
    // value.
    if (auto* combo = qobject_cast<QComboBox*>(target)) {
        combo->lineEdit()->selectAll();
        combo->lineEdit()->insert(text);
    } else if (auto* edit = qobject_cast<QLineEdit*>(target)) {
        edit->selectAll();
        edit->insert(text);
    } else {
        ADD_FAILURE() << name.toStdString() << " takes no typing";
    }
}

void click(QWidget& window, const QString& name) {
    if (auto* button = control<QAbstractButton>(window, name)) {
        // The check is non-fatal, and click is still called after it.
        EXPECT_TRUE(button->isEnabled() && button->isVisible())
            << name.toStdString() << " cannot be clicked";
        button->click();
    }
}

void pickItem(QWidget& window, const QString& comboName, int index) {
    auto* combo = control<QComboBox>(window, comboName);
    if (combo == nullptr) {
        return;
    }
    combo->setFocus(Qt::OtherFocusReason);
    // One arrow-key press per entry, as a user would, so the combo's own key handling runs; going
    // from 0 to 3 takes three Down presses.
    while (combo->currentIndex() != index) {
        const Qt::Key key = combo->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up;
        const int before = combo->currentIndex();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(combo, &press);
        // An index that did not move means the keys cannot reach the entry; stopping here ends
        // what would otherwise loop forever.
        if (combo->currentIndex() == before) {
            ADD_FAILURE() << "cannot reach entry " << index << " of " << comboName.toStdString();
            return;
        }
    }
}

void pressKey(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // Keys go to the window's focus widget, or to the window itself when none has focus; press and
    // release are both sent.
    QWidget* target = window.focusWidget() != nullptr ? window.focusWidget() : &window;
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(target, &release);
}

void closeFromWindowManager(QWidget& window) {
    // A close event sent straight to the window, as a window manager's close would send it; the
    // processing after it lets any deferred deletion finish.
    QCloseEvent close;
    QApplication::sendEvent(&window, &close);
    processEvents();
}

bool activate(QWidget& window) {
    // Activations still queued (of a window that has just closed) come first.
    QCoreApplication::processEvents();
    window.activateWindow();
    // False when the window does not become active within QTest's default wait.
    if (!QTest::qWaitForWindowActive(&window)) {
        return false;
    }
    // The offscreen platform reports no deactivation when the active window hides: shown
    // again, it is active to the window system while the widgets have no active window.
    if (QApplication::activeWindow() != window.window()) {
        QApplication::setActiveWindow(window.window());
    }
    // True only once the application agrees that the window is active.
    return QApplication::activeWindow() == window.window();
}

void keyOnFocus(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr) {
        ADD_FAILURE() << "no widget has the focus";
        return;
    }
    // The key goes to whichever widget has the focus at this moment, in any window.
    QTest::keyClick(focus, key, modifiers);
}

void typeOnFocus(const QString& text) {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr) {
        ADD_FAILURE() << "no widget has the focus";
        return;
    }
    QTest::keyClicks(focus, text);
}

void clickTab(QWidget& window, const QString& tabControlName, int page) {
    auto* tabs = dynamic_cast<TabControl*>(findControl(window, tabControlName));
    if (tabs == nullptr) {
        ADD_FAILURE() << tabControlName.toStdString() << " is no tab control";
        return;
    }
    QTabBar* strip = tabs->tabStrip();
    // Clicks the centre of the page's tab in the strip, then checks that the control switched to
    // that page.
    QTest::mouseClick(strip, Qt::LeftButton, Qt::NoModifier, strip->tabRect(page).center());
    EXPECT_EQ(tabs->Tab(), page);
}

namespace {

// A tab control's strip takes the focus for the control.
QString controlName(const QWidget* focus) {
    if (focus == nullptr) {
        return QString();
    }
    const auto* tabs = dynamic_cast<const TabControl*>(focus->parentWidget());
    // A focused strip reports its tab control's name; any other widget reports its own.
    return tabs != nullptr && tabs->tabStrip() == focus ? tabs->objectName() : focus->objectName();
}

} // namespace

void focusOn(QWidget& window, const QString& name) {
    QWidget* control = findControl(window, name);
    if (auto* tabs = dynamic_cast<TabControl*>(control)) {
        // The strip is the widget that takes the focus for a tab control.
        control = tabs->tabStrip();
    }
    if (control != nullptr) {
        control->setFocus(Qt::OtherFocusReason);
    }
}

QString focusedName() {
    // The application-wide focus widget, in whichever window is active.
    return controlName(QApplication::focusWidget());
}

QString focusName(QWidget& window) {
    // The window's own focus widget, which Qt keeps even while that window is not active.
    return controlName(window.focusWidget());
}

ClickLog::ClickLog(QWidget& window) {
    for (CommandButton* button : window.findChildren<CommandButton*>()) {
        // Connections are tied to m_context, so they end with the log; only buttons present when
        // the log is made are recorded.
        QObject::connect(button, &CommandButton::Click, &m_context,
                         [this, button] { m_clicked.append(button->objectName()); });
    }
}

void processEvents() {
    QCoreApplication::processEvents();
    // processEvents alone does not run deleteLater; sending the DeferredDelete events makes
    // unloaded windows actually go.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace qb::testing
