#pragma once

#include <deque>

#include "engine/core/Application.h"
#include "engine/core/Scene.h"

namespace qs {

/// Keeps objects that come and go often, and makes another from its template whenever none is idle.
/// A pool that adds nothing is declared beside its element: `class POOL_UINotice : public
/// ObjectPool<UINotice> {};`.
template <class T>
class ObjectPool : public Component {
public:
    /// The pool of this element type that was created last with `singleton` set.
    static inline PeerLocal<Ref<ObjectPool>> Instance;

    Template opPrefab;  ///< Puts a T on its root.
    bool singleton = true;
    Event<T&> OnGetFromPool;
    Event<T&> OnReturnToPool;

    /// Active, under this pool's object.
    virtual T& GetFromObjectPool() {
        T* element = nullptr;
        if (!pool.empty()) {
            element = pool.front();
            pool.pop_front();
        }
        if (!element) element = &Instantiate(opPrefab, &object()).template Get<T>();
        element->object().SetActive(true);
        OnGetFromPool.Raise(*element);
        return *element;
    }

    /// One that is already back is ignored, or two callers would later be handed the same object.
    virtual void ReturnToObjectPool(T& element) {
        if (isQuitting || std::ranges::find(pool, &element, &Ref<T>::Get) != pool.end()) return;
        pool.emplace_back(element);
        element.object().SetParent(&object(), Keep::Local);
        element.object().SetActive(false);
        OnReturnToPool.Raise(element);
    }

protected:
    void OnCreate() override {
        if (singleton) Instance = this;
        Application::OnQuitting.Join(*this, &ObjectPool::Quitting);
    }

    std::deque<Ref<T>> pool;

private:
    void Quitting() { isQuitting = true; }

    bool isQuitting = false;
};

}  // namespace qs
