#include "CommandButton.h"

#include "EnterKey.h"
#include "FocusCue.h"
#include "Form.h"

#include <QPen>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace qb {

CommandButton::CommandButton(QWidget* parent, const QString& name, const Place& place,
                             const QString& caption)
    : Control<QPushButton>(parent, name, place) {
    setText(caption);
    // Qt's auto-default would make the last focused button the window's default; the focused
    // button and the default button are handled here and in Form instead.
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

bool CommandButton::showsAsDefault() const {
    const QWidget* focus = window()->focusWidget();
    if (focus == this) {
        return true;
    }
    return isDefault() && qobject_cast<const CommandButton*>(focus) == nullptr;
}

void CommandButton::initStyleOption(QStyleOptionButton* option) const {
    Control<QPushButton>::initStyleOption(option);
    option->features.setFlag(QStyleOptionButton::DefaultButton, showsAsDefault());
    showFocusCue(*option);
}

void CommandButton::keyPressEvent(QKeyEvent* event) {
    if (isEnterKey(*event)) {
        event->accept();
        click();
        return;
    }
    Control<QPushButton>::keyPressEvent(event);
}

void CommandButton::focusInEvent(QFocusEvent* event) {
    Control<QPushButton>::focusInEvent(event);
    updateWindowDefault();
}

void CommandButton::focusOutEvent(QFocusEvent* event) {
    Control<QPushButton>::focusOutEvent(event);
    updateWindowDefault();
}

void CommandButton::updateWindowDefault() {
    for (CommandButton* button : window()->findChildren<CommandButton*>()) {
        if (button->isDefault()) {
            button->update();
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
    if (option.state.testFlag(QStyle::State_HasFocus)) {
        // The style draws the focused and the default button alike; a dotted frame inside
        // tells which one has the focus.
        const QRect frame = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.setPen(QPen(option.palette.color(QPalette::ButtonText), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(frame.adjusted(0, 0, -1, -1));
    }
    const QRect area =
        style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).adjusted(1, 0, -1, 0);
    painter.drawItemText(area, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                         option.palette, isEnabled(), caption, QPalette::ButtonText);
}

} // namespace qb
