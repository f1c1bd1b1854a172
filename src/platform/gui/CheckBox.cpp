#include "CheckBox.h"

namespace qb {

CheckBox::CheckBox(QWidget* parent, const QString& name, const Place& place, const QString& caption)
    : Control<QCheckBox>(parent, name, place) {
    setText(caption);
    connect(this, &QCheckBox::toggled, this, &CheckBox::Click);
}

} // namespace qb
