#include "ComboBox.h"

#include "EnterKey.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <QStringListModel>

namespace qb {

ComboBox::ComboBox(QWidget* parent, const QString& name, const Place& place)
    : Control<QComboBox>(parent, name, place) {
    initBackColor(sysWindowBackground);
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setMaxVisibleItems(8);
    // A list of plain texts: a long name list costs one shared text per entry, not an item
    // object each.
    setModel(new QStringListModel(this));
    connect(this, &QComboBox::editTextChanged, this, &ComboBox::textEdited);
    connect(this, &QComboBox::activated, this, &ComboBox::Click);
}

void ComboBox::setText(const QString& text) {
    setEditText(text);
}

void ComboBox::Clear() {
    clear();
    setEditText(QString());
}

void ComboBox::AddItem(const QString& item) {
    AddItems(QStringList{item});
}

void ComboBox::AddItems(const QStringList& items) {
    const QString kept = currentText();
    const int keptIndex = currentIndex();
    {
        const QSignalBlocker blocker(this);
        auto* names = static_cast<QStringListModel*>(model());
        names->setStringList(names->stringList() + items);
        // Adding the first entries would otherwise select one and show it as the text.
        setCurrentIndex(keptIndex);
        setEditText(kept);
    }
    m_lastText = kept;
}

void ComboBox::keyPressEvent(QKeyEvent* event) {
    // Enter belongs to the window's default button; an editable Qt combo would take it to
    // select a matching entry.
    if (isEnterKey(*event)) {
        event->ignore();
        return;
    }
    Control<QComboBox>::keyPressEvent(event);
}

void ComboBox::textEdited(const QString& text) {
    if (text == m_lastText) {
        return;
    }
    m_lastText = text;
    emit Change();
}

} // namespace qb
