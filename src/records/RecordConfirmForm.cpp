#include "RecordConfirmForm.h"

#include "PropertyRecords.h"
#include "RecordFault.h"
#include "RecordTable.h"

#include <MousePointer.h>
#include <NumberText.h>
#include <Screen.h>
#include <frmHelpLarge.h>

#include <QFontMetrics>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

RecordConfirmForm::RecordConfirmForm(const QString& name, qb::FormStyle style, int clientWidthTwips,
                                     int clientHeightTwips, const RecordSide& side)
    : qb::Form(name, style, clientWidthTwips, clientHeightTwips), m_side(side) {}

void RecordConfirmForm::attach(const Controls& controls) {
    m_controls = std::make_unique<Controls>(controls);
    const Controls& c = *m_controls;
    qb::makeTitleStrip(c.titleStrip);
    c.name.setBreakLongWords(true);
    for (qb::CommandButton* button : {&c.cmdDB_OK, &c.cmdDB_Canc, &c.cmdDB_Help}) {
        button->setBold(true);
    }
    connect(&c.cmdDB_OK, &qb::CommandButton::Click, this, &RecordConfirmForm::cmdDB_OK_Click);
    connect(&c.cmdDB_Canc, &qb::CommandButton::Click, this, &RecordConfirmForm::cmdDB_Canc_Click);
    connect(&c.cmdDB_Help, &qb::CommandButton::Click, this, &RecordConfirmForm::cmdDB_Help_Click);
}

bool RecordConfirmForm::FormSettings() {
    const Controls& c = *m_controls;
    qb::BusyPointer busy;
    const DBOperation mode = prog().db.DBOpMode;
    const ConfirmTexts& texts =
        mode == DBOperation::Add || mode == DBOperation::AddRenamed ? m_side.add
        : mode == DBOperation::Change                               ? m_side.change
        : mode == DBOperation::DeleteFromDatabase                   ? m_side.deleteFromDatabase
                                                                    : m_side.deleteFromSimulation;
    c.titleStrip.setCaption(texts.title);
    c.message.setCaption(texts.message);
    c.instruction.setCaption(texts.instruction);
    c.cmdDB_OK.setCaption(texts.action);
    c.name.setCaption(mode == DBOperation::AddRenamed ? prog().db.*m_side.newName
                                                      : m_side.properties().controls().name.Text());
    qb::Status shown = qb::Status::success();
    if (mode == DBOperation::DeleteFromDatabase) {
        shown = SetFrames_DEL();
    } else {
        SetFrames();
    }
    showTextsWhole();
    m_readFrom = m_side.properties().controls().data.fileSerial();
    busy.done();
    if (!shown.ok()) {
        reportDatabaseFault(m_side, shown);
        return false;
    }
    return true;
}

// The values that will be stored, as typed in the property dialog's boxes.
void RecordConfirmForm::SetFrames() {
    qb::copyFields(m_side.properties().controls().values, m_controls->values);
}

// The stored values of the row to delete, which may differ from the property dialog's; a
// value that is no usable number shows empty, and the row can still be deleted.
qb::Status RecordConfirmForm::SetFrames_DEL() {
    if (qb::Status found = findShownRecord(); !found.ok()) {
        return found;
    }
    QStringList unusable;
    return qb::showRow(m_side.properties().controls().data, m_controls->values, unusable);
}

qb::Status RecordConfirmForm::findShownRecord() {
    const QString name = m_controls->name.Caption();
    qb::DataControl& table = m_side.properties().controls().data;
    bool found = false;
    qb::Status searched = searchRecords(m_side, table, name, found);
    // What the user confirmed was read from one file: none other is changed for it, whatever
    // that other one holds.
    if (m_readFrom) {
        if (qb::Status same = table.sameFileAs(*m_readFrom); !same.ok()) {
            return same;
        }
    }
    if (searched.ok() && !found) {
        searched = notStored(m_side, name);
    }
    return searched;
}

qb::Status RecordConfirmForm::AddRecord() {
    qb::DataControl& table = m_side.properties().controls().data;
    if (qb::Status opened = openRecords(m_side, table); !opened.ok()) {
        return opened;
    }
    return qb::writeRow(table, qb::WriteTo::NewRow, m_side.nameColumn, m_controls->name.Caption(),
                        m_controls->values);
}

// Only the row the search found is changed, never a row a failed search left current.
qb::Status RecordConfirmForm::ChangeRecord() {
    if (qb::Status found = findShownRecord(); !found.ok()) {
        return found;
    }
    return qb::writeRow(m_side.properties().controls().data, qb::WriteTo::CurrentRow,
                        m_side.nameColumn, m_controls->name.Caption(), m_controls->values);
}

qb::Status RecordConfirmForm::DeleteRecord() {
    if (qb::Status found = findShownRecord(); !found.ok()) {
        return found;
    }
    return m_side.properties().controls().data.Delete();
}

void RecordConfirmForm::cmdDB_OK_Click() {
    qb::BusyPointer busy;
    qb::Status written = qb::Status::success();
    bool wrote = true;
    PropertyRecords& records = m_side.properties();
    switch (prog().db.DBOpMode) {
    case DBOperation::Add:
    case DBOperation::AddRenamed:
        written = records.writeTable([this] { return AddRecord(); });
        break;
    case DBOperation::Change:
        written = records.writeTable([this] { return ChangeRecord(); });
        break;
    case DBOperation::DeleteFromDatabase:
        written = records.writeTable([this] { return DeleteRecord(); });
        break;
    default:
        wrote = false; // the simulation-only deletion writes nothing
        break;
    }
    // The check inside the write found the record gone: named as the search names it.
    if (written.is(qb::FailureKind::RecordGone)) {
        written = notStored(m_side, m_controls->name.Caption());
    }
    if (written.ok()) {
        const qb::DataControl& table = records.controls().data;
        const bool othersChanged = wrote && table.otherRowsChanged();
        const bool takenAway = wrote && table.rowTakenAway();
        const QString name = m_controls->name.Caption();
        records.refill(name);
        endRecordChain(m_side);
        busy.done();
        if (othersChanged || takenAway) {
            showDatabaseBox(m_side, tableRulesPrompt(m_side, name, takenAway, othersChanged));
        }
    } else {
        // Nothing was written: the property dialog keeps the name, list and fields it had.
        busy.done();
        reportDatabaseFault(m_side, written);
    }
    Unload();
}

void RecordConfirmForm::cmdDB_Canc_Click() {
    endRecordChain(m_side);
    Unload();
}

void RecordConfirmForm::cmdDB_Help_Click() {
    showHelp<frmHelpLarge>(m_controls->titleStrip, m_side.confirmationHelpKey);
}

namespace {

const int lineFlags = Qt::TextWordWrap;

// The height of the label's text wrapped at that width.
int textHeight(const qb::Label& label, int width) {
    return QFontMetrics(label.font())
        .boundingRect(QRect(0, 0, width, 100000), lineFlags, label.text())
        .height();
}

} // namespace

void RecordConfirmForm::showTextsWhole() {
    for (const qb::FieldColumn& value : m_controls->values) {
        QWidget& label = value.box.widget();
        const int needed =
            QFontMetrics(label.font())
                .boundingRect(QRect(0, 0, 100000, 100000), lineFlags, value.box.text())
                .width();
        const int frame = label.width() - label.contentsRect().width();
        if (needed > label.contentsRect().width()) {
            const int widest = label.width() + roomToGrow().width();
            label.resize(std::min(needed + frame, widest), label.height());
            if (auto* cut = qobject_cast<qb::Label*>(&label); cut && needed + frame > widest) {
                cut->setEllipsis(true);
            }
            growRightAround(label);
        }
    }
    qb::Label& name = m_controls->name;
    const int extra = textHeight(name, name.contentsRect().width()) - name.contentsRect().height();
    if (extra <= 0) {
        return;
    }
    const int room = roomToGrow().height();
    growDown(name, std::min(extra, room));
    if (extra > room) {
        scrollName();
    }
}

// Nine tenths of the screen's free area, in its middle: room left for the border a window
// manager draws, which is not known before the window is first shown.
QRect RecordConfirmForm::placeOnScreen() const {
    const QRect area = qb::availableArea(*this);
    const int across = area.width() / 20;
    const int down = area.height() / 20;
    return area.marginsRemoved(QMargins(across, down, across, down));
}

QSize RecordConfirmForm::roomToGrow() const {
    return (placeOnScreen().size() - frameGeometry().size()).expandedTo(QSize(0, 0));
}

// The name in a box of the place it has, the rest of its lines reachable by scrolling.
void RecordConfirmForm::scrollName() {
    qb::Label& name = m_controls->name;
    auto* box = new QScrollArea(name.parentWidget());
    box->setGeometry(name.geometry());
    box->setFrameShape(QFrame::NoFrame);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->viewport()->setAutoFillBackground(false);
    // The box would paint the label over the frame's panel.
    const bool transparent = name.Transparent();
    box->setWidget(&name);
    name.setTransparent(transparent);
    const int frame = name.height() - name.contentsRect().height();
    name.resize(box->width() - box->verticalScrollBar()->sizeHint().width(), name.height());
    name.setBreakLongWords(true); // broken again at the narrower width
    name.resize(name.width(), textHeight(name, name.contentsRect().width()) + frame);
}

// A control grown to the right: each container it now runs out of grows to hold it, and the
// window, keeping its middle, with the strips that span it.
void RecordConfirmForm::growRightAround(QWidget& grown) {
    for (QWidget* widget = &grown; widget != this; widget = widget->parentWidget()) {
        QWidget& container = *widget->parentWidget();
        // A frame keeps a little room inside its border; the window's own edge is the limit.
        const int room = &container == this ? 0 : qb::twipsToPixels(120);
        const int overflow = widget->x() + widget->width() + room - container.width();
        if (overflow <= 0) {
            return;
        }
        if (&container != this) {
            container.resize(container.width() + overflow, container.height());
            continue;
        }
        const int oldWidth = width();
        for (QObject* child : children()) {
            auto* strip = qobject_cast<QWidget*>(child);
            if (strip != nullptr && strip->x() <= 0 && strip->width() >= oldWidth) {
                strip->resize(strip->width() + overflow, strip->height());
            }
        }
        growWindow(overflow, 0);
    }
}

// The control grows by `extraPixels`; what lies below it in each of its containers moves
// down, each container grows, and the window grows, keeping its middle where it was.
void RecordConfirmForm::growDown(QWidget& grown, int extraPixels) {
    for (QWidget* widget = &grown; widget != this; widget = widget->parentWidget()) {
        const int bottom = widget->y() + widget->height();
        widget->resize(widget->width(), widget->height() + extraPixels);
        for (QObject* child : widget->parentWidget()->children()) {
            auto* sibling = qobject_cast<QWidget*>(child);
            if (sibling != nullptr && sibling != widget && sibling->y() >= bottom) {
                sibling->move(sibling->x(), sibling->y() + extraPixels);
            }
        }
    }
    growWindow(0, extraPixels);
}

// The window grows by the pixels given, keeping its middle where it was as far as it stays in
// its place on the screen.
void RecordConfirmForm::growWindow(int extraWidth, int extraHeight) {
    if (style() == qb::FormStyle::Dialog) {
        setFixedSize(width() + extraWidth, height() + extraHeight);
    } else {
        resize(width() + extraWidth, height() + extraHeight);
    }
    const QRect place = placeOnScreen();
    const QSize outer = frameGeometry().size();
    const int left = std::min(x() - extraWidth / 2, place.x() + place.width() - outer.width());
    const int top = std::min(y() - extraHeight / 2, place.y() + place.height() - outer.height());
    setLeft(qb::pixelsToTwips(std::max(left, place.x())));
    setTop(qb::pixelsToTwips(std::max(top, place.y())));
}
