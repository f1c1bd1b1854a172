#pragma once

#include "Form.h"

#include <QPointer>
#include <typeindex>

namespace qb {

// The one owner of the program's windows, one instance per window class. The first access to
// a window (or through it to any of its controls) creates it and runs its Load; Unload takes
// it out, so the next access creates it afresh.
class WindowRegistry {
public:
    template <class T>
    static T& get() {
        if (Form* existing = find(typeid(T))) {
            return static_cast<T&>(*existing);
        }
        T* created = new T();
        add(typeid(T), created);
        created->runLoad();
        return *created;
    }

    template <class T>
    static bool exists() {
        return find(typeid(T)) != nullptr;
    }

    // Destroying a window that does not exist does nothing.
    template <class T>
    static void unload() {
        if (Form* existing = find(typeid(T))) {
            existing->Unload();
        }
    }

    // Every window, hidden ones included, as when the program ends.
    static void unloadAll();

    // By the window's name, for code that does not know the window's class: nullptr, or
    // nothing done, when no such window exists.
    static Form* findByName(const QString& name);
    static void unloadByName(const QString& name);

private:
    friend class Form;
    static Form* find(std::type_index type);
    static void add(std::type_index type, Form* form);
    static void forget(Form* form);
};

// The window of class T, created and loaded on first access.
template <class T>
T& form() {
    return WindowRegistry::get<T>();
}

template <class T>
bool formExists() {
    return WindowRegistry::exists<T>();
}

template <class T>
void unloadForm() {
    WindowRegistry::unload<T>();
}

} // namespace qb
