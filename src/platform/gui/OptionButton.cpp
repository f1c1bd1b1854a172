/*
 * Wraps QRadioButton as an option button and groups such buttons into an OptionArray indexed from
 * 0. Buttons are exclusive within their parent widget; each new element's toggled signal is turned
 * into the array's Click(index).
 */
#include "OptionButton.h"

#include "FocusCue.h"

#include <QStyleOptionButton>

namespace qb {

OptionButton::OptionButton(QWidget* parent, const QString& name, const Place& place,
                           const QString& caption)
    : Control<QRadioButton>(parent, name, place) {
    setText(caption);
    // Exclusivity comes from the shared parent widget, not the array, so buttons of one array in
    // different containers are independent.
    setAutoExclusive(true);
}

void OptionButton::initStyleOption(QStyleOptionButton* option) const {
    Control<QRadioButton>::initStyleOption(option);
    showFocusCue(*option);
}

OptionArray::OptionArray(QObject* owner, const QString& name) : QObject(owner), m_name(name) {
    setObjectName(name);
}

OptionButton& OptionArray::add(int index, QWidget* container, const Place& place,
                               const QString& caption) {
    // Example: array "Opt", index 2 gives object name "Opt(2)".
    auto* button = new OptionButton(container, QStringLiteral("%1(%2)").arg(m_name).arg(index),
                                    place, caption);
    if (m_buttons.size() <= index) {
        // Indices may be added out of order; skipped slots stay null until added.
        m_buttons.resize(index + 1, nullptr);
    }
    m_buttons[index] = button;
    connect(button, &QRadioButton::toggled, this, [this, index](bool checked) {
        // toggled fires for both the button turned off and the one turned on, so only the latter
        // raises Click.
        if (checked) {
            emit Click(index);
        }
    });
    return *button;
}

OptionButton& OptionArray::operator()(int index) const {
    return *m_buttons.at(index);
}

} // namespace qb
