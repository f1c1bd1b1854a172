/*
 * Keeps one guarded pointer per window class in a function-local static map, so lookups pass over
 * windows already destroyed or unloaded. Unloading goes through each Form's own Unload.
 */
#include "WindowRegistry.h"

#include <QList>
#include <map>

namespace qb {

namespace {

std::map<std::type_index, QPointer<Form>>& windows() {
    static std::map<std::type_index, QPointer<Form>> registry;
    return registry;
}

} // namespace

Form* WindowRegistry::find(std::type_index type) {
    const auto it = windows().find(type);
    if (it == windows().end() || it->second.isNull() || it->second->isUnloaded()) {
        return nullptr;
    }
    return it->second.data();
}

void WindowRegistry::add(std::type_index type, Form* form) {
    windows()[type] = form;
}

void WindowRegistry::forget(Form* form) {
    for (auto it = windows().begin(); it != windows().end();) {
        // Entries whose window is already destroyed are dropped along with the form's own. Taking
        // the iterator that erase returns keeps the walk valid.
        if (it->second.isNull() || it->second.data() == form) {
            it = windows().erase(it);
        } else {
            ++it;
        }
    }
}

Form* WindowRegistry::findByName(const QString& name) {
    for (const auto& entry : windows()) {
        Form* form = entry.second.data();
        if (form != nullptr && !form->isUnloaded() && form->objectName() == name) {
            return form;
        }
    }
    return nullptr;
}

void WindowRegistry::unloadByName(const QString& name) {
    if (Form* existing = findByName(name)) {
        existing->Unload();
    }
}

void WindowRegistry::unloadAll() {
    // The forms are copied out first, so the Unload calls run outside the walk over the map.
    QList<Form*> all;
    for (const auto& entry : windows()) {
        if (!entry.second.isNull()) {
            all.append(entry.second.data());
        }
    }
    for (Form* form : all) {
        form->Unload();
    }
}

} // namespace qb
