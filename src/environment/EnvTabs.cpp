/*
 * Gives the environment tab control its three pages; the order of the addTab calls fixes the page
 * indices 0 to 2.
 */
#include "EnvTabs.h"

EnvTabs::EnvTabs(QWidget* parent, const QString& name, const qb::Place& place)
    : qb::TabControl(parent, name, place) {
    addTab(QStringLiteral("Dimensions"));
    // The doubled ampersand shows as one.
    addTab(QStringLiteral("Organic Carbon && Lipid"));
    addTab(QStringLiteral("Transport"));
}
