#include "GuiActions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace qb::testing {

QWidget* findControl(QWidget& window, const QString& name) {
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
    while (combo->currentIndex() != index) {
        const Qt::Key key = combo->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up;
        const int before = combo->currentIndex();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(combo, &press);
        if (combo->currentIndex() == before) {
            ADD_FAILURE() << "cannot reach entry " << index << " of " << comboName.toStdString();
            return;
        }
    }
}

void pressKey(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = window.focusWidget() != nullptr ? window.focusWidget() : &window;
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(target, &release);
}

void closeFromWindowManager(QWidget& window) {
    QCloseEvent close;
    QApplication::sendEvent(&window, &close);
    processEvents();
}

void processEvents() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace qb::testing
