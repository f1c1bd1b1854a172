#include "MsgBoxWidth.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QSpacerItem>
#include <algorithm>

namespace qb {

namespace {

int titleWidth(const QMessageBox& box) {
    // Window managers commonly draw the title bold, whatever font Qt reports for it.
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QFontMetrics metrics(font);
    // The window icon and the minimise, maximise and close buttons, each about a line high,
    // with the padding between them.
    return metrics.horizontalAdvance(box.windowTitle()) + 8 * metrics.height();
}

// The box with the prompt's lines unbroken.
int promptWidth(QMessageBox& box) {
    for (QLabel* label : box.findChildren<QLabel*>()) {
        if (label->text() == box.text()) {
            label->setWordWrap(false);
        }
    }
    box.layout()->activate();
    return box.layout()->totalMinimumSize().width();
}

} // namespace

void widenToFit(QMessageBox& box) {
    QLayout* layout = box.layout();
    if (layout == nullptr) {
        return;
    }
    const QMargins margins = layout->contentsMargins();
    const int width =
        std::max(titleWidth(box), promptWidth(box)) - margins.left() - margins.right();
    // The box sizes itself to its layout's minimum width whenever it lays itself out.
    auto* spacer = new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        grid->addItem(spacer, grid->rowCount(), 0, 1, grid->columnCount());
    } else {
        layout->addItem(spacer);
    }
}

} // namespace qb
