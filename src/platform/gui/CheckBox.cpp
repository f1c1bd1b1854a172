/*
 * Builds a captioned check box control whose toggled signal drives Click, and adds the focus cue
 * to the style option it is drawn with.
 */
#include "CheckBox.h"

#include "FocusCue.h"

#include <QStyleOptionButton>

namespace qb {

CheckBox::CheckBox(QWidget* parent, const QString& name, const Place& place, const QString& caption)
    : Control<QCheckBox>(parent, name, place) {
    setText(caption);
    connect(this, &QCheckBox::toggled, this, &CheckBox::Click);
}

void CheckBox::initStyleOption(QStyleOptionButton* option) const {
    Control<QCheckBox>::initStyleOption(option);
    showFocusCue(*option);
}

} // namespace qb
