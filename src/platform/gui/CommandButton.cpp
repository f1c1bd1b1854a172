#include "CommandButton.h"

#include "Form.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace qb {

CommandButton::CommandButton(QWidget* parent, const QString& name, const Place& place,
                             const QString& caption)
    : Control<QPushButton>(parent, name, place) {
    setText(caption);
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, &CommandButton::Click);
}

void CommandButton::setDefault(bool isDefault) {
    QPushButton::setDefault(isDefault);
}

void CommandButton::setCancel(bool isCancel) {
    m_cancel = isCancel;
    if (auto* owner = qobject_cast<Form*>(window())) {
        if (isCancel) {
            owner->setCancelButton(this);
        } else if (owner->cancelButton() == this) {
            owner->setCancelButton(nullptr);
        }
    }
}

// The caption breaks between words where it does not fit on one line, as captions like
// "Compute       -->" or "Environmental Properties" need in their design sizes.
void CommandButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect area =
        style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).adjusted(1, 0, -1, 0);
    painter.drawItemText(area, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                         option.palette, isEnabled(), caption, QPalette::ButtonText);
}

} // namespace qb
