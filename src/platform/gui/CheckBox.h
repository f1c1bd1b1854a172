#pragma once

#include "Control.h"

#include <QCheckBox>

namespace qb {

// A check box with Value 1 (ticked) or 0; Click runs on every change of Value.
class CheckBox : public Control<QCheckBox> {
    Q_OBJECT
public:
    CheckBox(QWidget* parent, const QString& name, const Place& place, const QString& caption);

    int Value() const { return isChecked() ? 1 : 0; }
    void setValue(int value) { setChecked(value != 0); }
    QString Caption() const { return text(); }

signals:
    void Click();

protected:
    void initStyleOption(QStyleOptionButton* option) const override;
};

} // namespace qb
