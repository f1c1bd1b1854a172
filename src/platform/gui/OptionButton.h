#pragma once

#include "Control.h"

#include <QList>
#include <QRadioButton>

namespace qb {

// One button of an option array. Exclusive with the other option buttons of its container.
class OptionButton : public Control<QRadioButton> {
    Q_OBJECT
public:
    OptionButton(QWidget* parent, const QString& name, const Place& place, const QString& caption);

    bool Value() const { return isChecked(); }
    void setValue(bool selected) { setChecked(selected); }
    QString Caption() const { return text(); }

protected:
    void initStyleOption(QStyleOptionButton* option) const override;
};

// Option buttons sharing one name, told apart by an index from 0, with one Click that gets
// the index; it runs when a button becomes selected, by the user or by the program.
// The Qt object name of element i is "name(i)".
class OptionArray : public QObject {
    Q_OBJECT
public:
    OptionArray(QObject* owner, const QString& name);

    // Adds element `index` in `container`.
    OptionButton& add(int index, QWidget* container, const Place& place, const QString& caption);
    OptionButton& operator()(int index) const;
    int count() const { return static_cast<int>(m_buttons.size()); }

signals:
    void Click(int index);

private:
    QString m_name;
    QList<OptionButton*> m_buttons;
};

} // namespace qb
