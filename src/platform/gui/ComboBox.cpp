#include "ComboBox.h"

#include "EnterKey.h"

#include <QAbstractListModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <limits>

namespace qb {

// The list's entries as the box shows them: a long list of names costs its characters, and a
// text is made only for an entry the list view draws.
class ComboBox::Entries : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    const TextList& texts() const { return m_texts; }
    void setTexts(const TextList& texts) {
        beginResetModel();
        m_texts = texts;
        endResetModel();
    }

    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : int(m_texts.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) {
            return {};
        }
        return m_texts.text(index.row());
    }

private:
    TextList m_texts;
};

namespace {

// The drop-down: a table of one column whose rows all have one height, which it lays out without
// visiting every row, and whose Home and End go to the first and last entry, as in a list.
class EntriesView : public QTableView {
public:
    explicit EntriesView(QWidget* parent) : QTableView(parent) {
        setShowGrid(false);
        setSelectionBehavior(QAbstractItemView::SelectRows);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        horizontalHeader()->hide();
        horizontalHeader()->setStretchLastSection(true);
        verticalHeader()->hide();
        verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        verticalHeader()->setMinimumSectionSize(0);
        fitRowHeight();
    }

protected:
    void changeEvent(QEvent* event) override {
        QTableView::changeEvent(event);
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
            fitRowHeight();
        }
    }

    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override {
        const bool wholeList = action == MoveHome || action == MoveEnd;
        return QTableView::moveCursor(action,
                                      wholeList ? modifiers | Qt::ControlModifier : modifiers);
    }

private:
    // The height the style gives a one-line entry of a list in the view's font, as the item
    // delegate measures it.
    void fitRowHeight() {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        option.features |= QStyleOptionViewItem::HasDisplay;
        option.text = QStringLiteral("Xg");
        const QSize entry =
            style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this);
        verticalHeader()->setDefaultSectionSize(entry.height());
    }
};

} // namespace

ComboBox::ComboBox(QWidget* parent, const QString& name, const Place& place)
    : Control<QComboBox>(parent, name, place), m_entries(new Entries(this)) {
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
    setModel(m_entries);
    // The box has the size it is placed with, and the drop-down lays out no row by row: neither
    // measures nor lays out every entry of a long list.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setView(new EntriesView(this));
    connect(this, &QComboBox::editTextChanged, this, &ComboBox::textEdited);
    connect(this, &QComboBox::activated, this, &ComboBox::Click);
}

void ComboBox::setText(const QString& text) {
    setEditText(text);
    followText();
}

void ComboBox::Clear() {
    m_entries->setTexts(TextList());
    setEditText(QString());
}

void ComboBox::clearList() {
    changeList([](Entries& entries) { entries.setTexts(TextList()); });
}

void ComboBox::AddItem(const QString& item) {
    AddItems(QStringList{item});
}

void ComboBox::AddItems(const QStringList& items) {
    TextList added;
    for (const QString& item : items) {
        added.append(item);
    }
    AddItems(added);
}

void ComboBox::AddItems(const TextList& items) {
    changeList([&items](Entries& entries) {
        TextList texts = entries.texts();
        texts.append(items);
        entries.setTexts(texts);
    });
    followText();
}

void ComboBox::changeList(const std::function<void(Entries&)>& change) {
    const QString kept = currentText();
    const int keptIndex = currentIndex();
    {
        const QSignalBlocker blocker(this);
        change(*m_entries);
        // A list given its first entries would otherwise select one and show it as the text.
        setCurrentIndex(keptIndex < count() ? keptIndex : -1);
        setEditText(kept);
    }
    m_lastText = kept;
}

void ComboBox::followText() {
    const QString text = currentText();
    if (currentIndex() >= 0 && itemText(currentIndex()) == text) {
        return;
    }
    const int entry = int(m_entries->texts().indexOf(text));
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
