#pragma once

#include <TabControl.h>

// The three pages on which the environment dialogs show an environment's values.
class EnvTabs : public qb::TabControl {
public:
    EnvTabs(QWidget* parent, const QString& name, const qb::Place& place);
};
