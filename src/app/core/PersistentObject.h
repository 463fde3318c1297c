#pragma once
// The home of a component that serves the whole client (the message bus, the navigator, the REST pump, managers):
// a root object of its own that stays over scene changes.
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/World.h"

namespace hv {

/// A new persistent root object called `name`, holding a new T.
template <class T> Ref<T> AddPersistent(const char* name) {
    Ref<Object> object = Engine::Get().GetWorld().Create(name);
    object->MakePersistent();
    return object->Add<T>();
}

/// The T on the root object called `name`; a new persistent root holding a new one when there is none.
template <class T> Ref<T> FindOrAddPersistent(const char* name) {
    if (auto object = Engine::Get().GetWorld().FindRoot(name))
        if (auto found = object->Get<T>()) return found;
    return AddPersistent<T>(name);
}

/// `slot` once it holds a live T, else a new one put in it.
template <class T> Ref<T> KeepPersistent(Ref<T>& slot, const char* name) {
    if (!slot) slot = AddPersistent<T>(name);
    return slot;
}

/// The same for a listener of the platform's messages: the new one is added by its registered class name, so that
/// the component carries its class and the messages find its methods by name.
template <class T> Ref<T> KeepPersistentByName(Ref<T>& slot, const char* name, const char* className) {
    if (slot) return slot;
    Ref<Object> object = Engine::Get().GetWorld().Create(name);
    object->MakePersistent();
    slot = Ref<T>(dynamic_cast<T*>(object->AddByName(className).Get()));
    return slot;
}

} // namespace hv
