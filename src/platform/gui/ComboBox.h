#pragma once

#include "Control.h"
#include "TextList.h"

#include <QComboBox>
#include <functional>

namespace qb {

// An editable text with an unsorted drop-down list. Click runs only when the user picks an
// entry from the list (with the mouse, or the arrow keys, or Return in the open list); leaving
// the box, opening and closing the list and the program's own writes never run it. Change runs
// on every change of the text (not on an equal write); typed text never enters the list; Enter
// goes on to the window's default button. The text holds a name of any length whole.
class ComboBox : public Control<QComboBox> {
    Q_OBJECT
public:
    ComboBox(QWidget* parent, const QString& name, const Place& place);

    QString Text() const { return currentText(); }
    void setText(const QString& text);

    // Empties the list and the text.
    void Clear();
    // Empties the list; the text stays as it is.
    void clearList();
    // Appends to the list; the text stays as it is.
    void AddItem(const QString& item);
    // Appends every item at once, as AddItem would one by one.
    void AddItems(const QStringList& items);
    void AddItems(const TextList& items);
    int ListCount() const { return count(); }
    QString List(int index) const { return itemText(index); }

signals:
    void Click();
    void Change();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    class Entries;

    void textEdited(const QString& text);
    // Changes the list, keeping the text and the current entry as they are.
    void changeList(const std::function<void(Entries&)>& change);
    // The list's current entry becomes the first one that reads as the text, where there is
    // one: the box's own handling then never takes a text that matches an entry for a pick
    // when the box is left, and the arrow keys go on from the entry shown.
    void followText();

    Entries* m_entries;
    QString m_lastText;
};

} // namespace qb
