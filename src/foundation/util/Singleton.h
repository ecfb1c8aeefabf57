#pragma once

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace qs {

/// The base of a manager of which the scene holds one: `class Journal : public Singleton<Journal>`.
template <class T>
class Singleton : public Component {
public:
    /// The first active one, found once and again when it has been destroyed. Empty, with a warning, when
    /// the scene has none.
    static Ref<T> Instance() {
        if (!Find())
            Log::Warning("An instance of {} is needed in the scene, but there is none.", TypeName(typeid(T)));
        return instance.Get();
    }

    /// The same without the warning, for a caller that can do without it.
    static T* Find() {
        if (!instance) instance = FindInScene<T>();
        return instance.Get();
    }

private:
    friend T;
    Singleton() = default;

    static inline PeerLocal<Ref<T>> instance;
};

}  // namespace qs
