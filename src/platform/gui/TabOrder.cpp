#include "TabOrder.h"

#include <QList>

namespace qb {

namespace {

// A widget Tab stops at: one whose focus another widget takes (the text of a combo box), and
// the parts of a control that takes the focus itself (the scroll arrows of a tab strip), are
// passed over.
bool isTabStop(const QWidget& widget, const QWidget& window) {
    if ((widget.focusPolicy() & Qt::TabFocus) == 0 || widget.focusProxy() != nullptr) {
        return false;
    }
    for (const QWidget* up = widget.parentWidget(); up != &window; up = up->parentWidget()) {
        if ((up->focusPolicy() & Qt::TabFocus) != 0) {
            return false;
        }
    }
    return true;
}

} // namespace

void setTabOrder(std::initializer_list<QWidget*> controls) {
    if (controls.size() == 0) {
        return;
    }
    QWidget& window = *(*controls.begin())->window();
    QList<QWidget*> stops;
    for (QWidget* next = window.nextInFocusChain(); next != &window;
         next = next->nextInFocusChain()) {
        if (isTabStop(*next, window)) {
            stops.append(next);
        }
    }
    QList<QWidget*> order;
    for (QWidget* control : controls) {
        for (QWidget* stop : stops) {
            if (stop == control || control->isAncestorOf(stop)) {
                order.append(stop);
            }
        }
    }
    if (order.isEmpty()) {
        return;
    }
    // Only the links between the controls are set: the window's focus chain is a ring, so from
    // the last control Tab comes round to the first (through any stop the list left out).
    for (qsizetype i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
    }
    // Where the round starts.
    order.front()->setFocus(Qt::OtherFocusReason);
}

} // namespace qb
