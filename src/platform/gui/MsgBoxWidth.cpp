#include "MsgBoxWidth.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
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

QLabel* promptLabel(const QMessageBox& box) {
    for (QLabel* label : box.findChildren<QLabel*>()) {
        if (label->text() == box.text()) {
            return label;
        }
    }
    return nullptr;
}

// The box with the prompt's lines unbroken.
int promptWidth(QMessageBox& box, QLabel* prompt) {
    if (prompt != nullptr) {
        prompt->setWordWrap(false);
    }
    box.layout()->activate();
    return box.layout()->totalMinimumSize().width();
}

// The most a box takes of the screen's width, frame and layout spacing left over.
int widestBox(const QMessageBox& box) {
    const QScreen* screen = box.screen();
    return screen != nullptr ? screen->availableGeometry().width() * 9 / 10 : QWIDGETSIZE_MAX;
}

} // namespace

void widenToFit(QMessageBox& box) {
    QLayout* layout = box.layout();
    if (layout == nullptr) {
        return;
    }
    const QMargins margins = layout->contentsMargins();
    QLabel* prompt = promptLabel(box);
    int whole = std::max(titleWidth(box), promptWidth(box, prompt));
    // A line longer than the screen is wide breaks after all.
    if (const int widest = widestBox(box); whole > widest) {
        whole = widest;
        if (prompt != nullptr) {
            prompt->setWordWrap(true);
        }
    }
    const int width = whole - margins.left() - margins.right();
    // The box sizes itself to its layout's minimum width whenever it lays itself out.
    auto* spacer = new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        grid->addItem(spacer, grid->rowCount(), 0, 1, grid->columnCount());
    } else {
        layout->addItem(spacer);
    }
}

} // namespace qb
