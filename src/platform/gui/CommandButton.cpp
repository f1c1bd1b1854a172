#include "CommandButton.h"

#include "Form.h"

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

} // namespace qb
