/*
 * Keeps one program-wide pointer state and mirrors it in Qt's override-cursor stack. BusyPointer
 * sets the hourglass when it is made and resets it once, through done() or its destructor.
 */
#include "MousePointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace qb {

namespace {
MousePointer s_pointer = MousePointer::Default;
}

void setMousePointer(MousePointer pointer) {
    // The early return pushes one override per switch to Hourglass and pops only after one was
    // pushed.
    if (pointer == s_pointer) {
        return;
    }
    s_pointer = pointer;
    if (pointer == MousePointer::Hourglass) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    } else {
        QGuiApplication::restoreOverrideCursor();
    }
}

MousePointer mousePointer() {
    return s_pointer;
}

BusyPointer::BusyPointer() {
    setMousePointer(MousePointer::Hourglass);
}

BusyPointer::~BusyPointer() {
    done();
}

void BusyPointer::done() {
    // m_busy makes the reset happen at most once.
    if (m_busy) {
        m_busy = false;
        setMousePointer(MousePointer::Default);
    }
}

} // namespace qb
