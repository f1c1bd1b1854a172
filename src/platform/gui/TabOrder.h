#pragma once

#include <QWidget>
#include <initializer_list>

namespace qb {

// Makes Tab walk a window's controls in the order given, the first one taking the focus when
// the window opens. A frame or tab control stands for the controls inside it, in the order
// they were made (a tab control: its strip, then each page's controls); Tab passes over the
// controls of the pages not shown. The list names every control Tab reaches in the window.
void setTabOrder(std::initializer_list<QWidget*> controls);

} // namespace qb
