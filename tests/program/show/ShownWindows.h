#pragma once

#include "Form.h"
#include "TabControl.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Every window of the program by class name (and a mode where its load reads one), opened as
// the program would have it: before start-up, after it, or over a computed simulation with
// the property dialogs loaded. For looking at windows and for checking their layouts.
namespace shown_windows {

QStringList names();

// Opens the window NAME over copies of the databases put in dir; nullptr (with the reason on
// stderr) when that cannot be done. The caller starts from a program with no window loaded.
qb::Form* open(const QString& name, const QTemporaryDir& dir);

// The window's first tab control, if it has one.
qb::TabControl* tabsOf(qb::Form& window);

} // namespace shown_windows
