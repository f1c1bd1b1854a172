#include "TabControl.h"

#include "FocusCue.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

namespace qb {

namespace {

// The current caption shows the focus frame whenever the captions have the focus.
class TabStrip : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    void initStyleOption(QStyleOptionTab* option, int tabIndex) const override {
        QTabBar::initStyleOption(option, tabIndex);
        showFocusCue(*option);
    }
};

} // namespace

TabControl::TabControl(QWidget* parent, const QString& name, const Place& place)
    : Control<QWidget>(parent, name, place), m_strip(new TabStrip(this)) {
    // A click on a caption focuses the captions before the page changes, so the focus never
    // falls to a box of another page (where the next keys typed would replace its text).
    m_strip->setFocusPolicy(Qt::StrongFocus);
    m_strip->setExpanding(true);
    m_strip->setUsesScrollButtons(false);
    m_strip->setElideMode(Qt::ElideNone);
    m_strip->setDrawBase(false);
    connect(m_strip, &QTabBar::currentChanged, this, &TabControl::tabStrip_CurrentChanged);

    auto* next = new QShortcut(this);
    next->setKeys(
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)});
    connect(next, &QShortcut::activated, this, [this] { showNextPage(1); });
    // With Shift the window system reports Tab as Backtab.
    auto* previous = new QShortcut(this);
    previous->setKeys({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                       QKeySequence(Qt::CTRL | Qt::Key_PageUp)});
    connect(previous, &QShortcut::activated, this, [this] { showNextPage(-1); });
}

int TabControl::addTab(const QString& caption) {
    auto* newPage = new QWidget(this);
    newPage->setObjectName(QStringLiteral("page%1").arg(m_pages.size()));
    m_pages.append(newPage);
    // The strip stays above the pages, which overlap it.
    m_strip->raise();
    const int index = m_strip->addTab(caption);
    if (m_current < 0) {
        m_current = index;
    }
    layoutPages();
    return index;
}

QString TabControl::TabCaption(int index) const {
    return m_strip->tabText(index);
}

void TabControl::setTab(int index) {
    if (index < 0 || index >= Tabs()) {
        qWarning("TabControl: tab %d out of range", index);
        return;
    }
    m_current = index;
    m_strip->setCurrentIndex(index);
    layoutPages();
}

QWidget* TabControl::page(int index) const {
    return index >= 0 && index < Tabs() ? m_pages[index] : nullptr;
}

void TabControl::tabStrip_CurrentChanged(int index) {
    if (index >= 0 && index != m_current) {
        m_current = index;
        layoutPages();
    }
}

// Round from the last page to the first and back. The focus on the page that goes out of view
// moves to the strip, as a click on a caption moves it.
void TabControl::showNextPage(int step) {
    if (Tabs() < 2) {
        return;
    }
    const QWidget* focus = window()->focusWidget();
    if (focus != nullptr && m_pages[m_current]->isAncestorOf(focus)) {
        m_strip->setFocus(Qt::TabFocusReason);
    }
    setTab((m_current + step + Tabs()) % Tabs());
}

void TabControl::layoutPages() {
    m_strip->setGeometry(0, 0, width(), m_strip->sizeHint().height());
    for (int i = 0; i < Tabs(); ++i) {
        m_pages[i]->setGeometry(rect());
        m_pages[i]->setVisible(i == m_current);
    }
    update();
}

void TabControl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutPages();
}

void TabControl::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    const int stripBottom = m_strip->geometry().bottom() + 1;
    frame.rect = QRect(0, stripBottom - 1, width(), height() - stripBottom + 1);
    frame.tabBarSize = m_strip->size();
    frame.shape = QTabBar::RoundedNorth;
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
}

} // namespace qb
