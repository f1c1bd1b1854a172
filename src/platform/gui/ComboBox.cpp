#include "ComboBox.h"

#include "EnterKey.h"

#include <QLineEdit>
#include <QListView>
#include <QSignalBlocker>
#include <QStringListModel>
#include <limits>

namespace qb {

ComboBox::ComboBox(QWidget* parent, const QString& name, const Place& place)
    : Control<QComboBox>(parent, name, place) {
    initBackColor(sysWindowBackground);
    auto* edit = new QLineEdit(this);
    edit->setMaxLength(std::numeric_limits<int>::max());
    // Connected before the combo box connects its own handler, so that the list follows the
    // text before that handler compares them.
    connect(edit, &QLineEdit::editingFinished, this, &ComboBox::followText);
    setLineEdit(edit);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setMaxVisibleItems(8);
    // A list of plain texts: a long name list costs one shared text per entry, not an item
    // object each, and the drop-down lays out one entry's size, not every entry's.
    setModel(new QStringListModel(this));
    if (auto* list = qobject_cast<QListView*>(view())) {
        list->setUniformItemSizes(true);
    }
    connect(this, &QComboBox::editTextChanged, this, &ComboBox::textEdited);
    connect(this, &QComboBox::activated, this, &ComboBox::Click);
}

void ComboBox::setText(const QString& text) {
    setEditText(text);
    followText();
}

void ComboBox::Clear() {
    clear();
    setEditText(QString());
}

void ComboBox::clearList() {
    const QString kept = currentText();
    {
        const QSignalBlocker blocker(this);
        clear();
        setEditText(kept);
    }
    m_lastText = kept;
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
    followText();
}

void ComboBox::followText() {
    const QString text = currentText();
    if (currentIndex() >= 0 && itemText(currentIndex()) == text) {
        return;
    }
    const int entry = int(static_cast<QStringListModel*>(model())->stringList().indexOf(text));
    if (entry < 0) {
        return;
    }
    const QSignalBlocker blocker(this);
    setCurrentIndex(entry);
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
