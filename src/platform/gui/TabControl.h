#pragma once

#include "Control.h"

#include <QList>
#include <QString>
#include <QWidget>

class QTabBar;

namespace qb {

// Tabbed pages in one row of tabs. Each page covers the whole control, tab strip included,
// so controls on a page are placed in the tab control's own coordinates. Controls on a page
// out of view can still be given the focus. Ctrl+Tab and Ctrl+PgDn show the next page,
// Ctrl+Shift+Tab and Ctrl+PgUp the one before, wherever the focus is in the window.
class TabControl : public Control<QWidget> {
public:
    TabControl(QWidget* parent, const QString& name, const Place& place);

    // The caption as designed: "&" marks an access key, "&&" shows one ampersand.
    int addTab(const QString& caption);
    int Tabs() const { return static_cast<int>(m_pages.size()); }
    QString TabCaption(int index) const;

    // The page shown; kept while the control or its window is hidden.
    void setTab(int index);
    int Tab() const { return m_current; }

    // Parent for the controls of one page.
    QWidget* page(int index) const;

    QTabBar* tabStrip() const { return m_strip; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void tabStrip_CurrentChanged(int index);
    void showNextPage(int step);
    void layoutPages();

    QTabBar* m_strip;
    QList<QWidget*> m_pages;
    int m_current = -1;
};

} // namespace qb
