#pragma once
// Extensions on components: starting the result-bearing wrappers (see Coroutine.h), and putting a callback first in
// an event list.
#include "app/core/Coroutine.h"
#include "app/core/GorvikUtils.h"
#include "engine/Callback.h"

namespace hv {

class ComponentExt {
public:
    template <class T> static std::shared_ptr<Coroutine<T>> StartCoroutine(Component* obj, Task inner) {
        return Begin<Coroutine<T>>(obj, std::move(inner));
    }
    template <class T> static std::shared_ptr<Coroutine_Stop<T>> StartCoroutine_Stop(Component* obj, Task inner) {
        return Begin<Coroutine_Stop<T>>(obj, std::move(inner));
    }
    template <class T> static std::shared_ptr<Coroutine_State<T>> StartCoroutine_State(Component* obj, Task inner) {
        return Begin<Coroutine_State<T>>(obj, std::move(inner));
    }
    template <class T, class S>
    static std::shared_ptr<Coroutine_State<T, S>> StartCoroutine_State(Component* obj, Task inner) {
        return Begin<Coroutine_State<T, S>>(obj, std::move(inner));
    }

    /// Puts the callback first in the list, once (any equal entries go). A missing list is logged and left alone.
    template <class... A> static void AttachTo(Callback<A...> delegateItem, Event<A...>* list) {
        if (!list) {
            GorvikUtils::Log("[ERROR] | Attempting to add a callback to a list that's null");
            return;
        }
        list->AddFirst(std::move(delegateItem));
    }

private:
    template <class W> static std::shared_ptr<W> Begin(Component* obj, Task inner) {
        auto wrapper = std::make_shared<W>();
        inner.SetOwner(obj);
        wrapper->mCoroutine = obj->Start(W::Run(wrapper, std::move(inner)));
        return wrapper;
    }
};

} // namespace hv
