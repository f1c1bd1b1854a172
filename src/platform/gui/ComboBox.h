#pragma once

#include "Control.h"

#include <QComboBox>

namespace qb {

// An editable text with an unsorted drop-down list. Click runs only when the user picks an
// entry; Change on every change of the text (not on an equal write); typed text never enters
// the list; Enter goes on to the window's default button.
class ComboBox : public Control<QComboBox> {
    Q_OBJECT
public:
    ComboBox(QWidget* parent, const QString& name, const Place& place);

    QString Text() const { return currentText(); }
    void setText(const QString& text);

    // Empties the list and the text.
    void Clear();
    // Appends to the list; the text stays as it is.
    void AddItem(const QString& item);
    // Appends every item at once, as AddItem would one by one.
    void AddItems(const QStringList& items);
    int ListCount() const { return count(); }
    QString List(int index) const { return itemText(index); }

signals:
    void Click();
    void Change();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void textEdited(const QString& text);

    QString m_lastText;
};

} // namespace qb
