/*
 * Turns changes in the overlap of volumes into Enter, Stay and Exit calls on trigger listeners.
 * Retest lists the volumes to look at; Step tests them, delivers the running stays and then
 * empties the queue of notices. An overlap stands in the touching lists of both its volumes, and
 * the two lists have to change together. Since stays go out before the queue, an overlap that
 * begins in one step gets its first Stay in the next.
 */
#include "engine/physics/internal/Triggers.h"

#include "engine/physics/TriggerListener.h"

namespace qs {
namespace {

bool Holds(const std::vector<Volume*>& volumes, const Volume* volume) {
    return std::ranges::find(volumes, volume) != volumes.end();
}

// With a body on either side, the two must not share it, so colliders of one body ignore each
// other. With none, at least one side must have moved and neither object may be inside the other.
bool MayNotice(const Volume& a, const Volume& b) {
    if (a.body || b.body) return a.body.Get() != b.body.Get();
    const SceneObject& first = a.collider.object();
    const SceneObject& second = b.collider.object();
    return (a.hasMoved || b.hasMoved) && !first.IsInside(second) && !second.IsInside(first);
}

std::vector<Component*> ListenersOf(const Collider& collider) {
    std::vector<Component*> listeners;
    const auto collect = [&](const SceneObject& object) {
        for (const auto& component : object.Components()) {
            if (dynamic_cast<TriggerListener*>(component.get())) listeners.push_back(component.get());
        }
    };
    // The collider's own object comes first, then its body's if that is another one; the
    // comparison keeps listeners from being called twice.
    collect(collider.object());
    const RigidBody* body = collider.Body();
    if (body && &body->object() != &collider.object()) collect(body->object());
    return listeners;
}

}  // namespace

// The flag mirrors membership of untested_, so repeated calls list a volume once.
void Triggers::Retest(Volume& volume) {
    if (!std::exchange(volume.untested, true)) untested_.push_back(&volume);
}

void Triggers::Remove(Volume& volume) {
    if (std::exchange(volume.untested, false)) std::erase(untested_, &volume);

    // A side that has not yet heard of the entry hears of no exit either.
    const auto end = [&](Collider& self, Collider& other) {
        StopStaying(self, other);
        // Each side is judged alone: if only one has had its Enter, that one gets an Exit and the
        // other's waiting Enter is simply dropped.
        const auto unheard = std::erase_if(notices_, [&](const Notice& notice) {
            return notice.phase == Phase::Enter && notice.self == &self && notice.other == &other;
        });
        if (unheard == 0) notices_.push_back({Phase::Exit, self, other});
    };
    for (Volume* other : std::exchange(volume.touching, {})) {
        std::erase(other->touching, &volume);
        end(volume.collider, other->collider);
        end(other->collider, volume.collider);
    }
}

void Triggers::Step(const Space& space) {
    for (Volume* volume : untested_) Test(*volume, space);
    untested_.clear();

    // Any listener may end an overlap, and with it a stay that is still to come in this step.
    for (std::size_t i = 0; i < stays_.size(); ++i) {
        // Delivers a copy, because a listener may cause StopStaying to clear the entry while it is
        // being told.
        Deliver(Notice(stays_[i]));
        if (stays_[i].self && !WantsStay(*stays_[i].self)) stays_[i].self = nullptr;
    }
    std::erase_if(stays_, [](const Notice& stay) { return !stay.self; });

    while (!notices_.empty()) {
        // Taken off the queue before delivery, so a Remove called by the listener counts this
        // Enter as heard and queues an Exit, which this same loop still delivers.
        const Notice notice = std::move(notices_.front());
        notices_.pop_front();
        // Listed before the Enter goes out, so that a listener which ends the overlap at once also
        // cancels the stay.
        if (notice.phase == Phase::Enter && notice.self && WantsStay(*notice.self)) {
            stays_.push_back({Phase::Stay, notice.self, notice.other});
        }
        Deliver(notice);
    }
}

void Triggers::Test(Volume& volume, const Space& space) {
    volume.untested = false;
    // A trigger looks for solids and triggers, a solid only for triggers, so two solids never
    // pair.
    std::vector<Volume*> touching = volume.collider.IsTrigger()
                                        ? space.Near(volume.bounds, TriggerRule::Include)
                                        : space.TriggersNear(volume.bounds);
    std::erase_if(touching, [&](Volume* other) {
        return !Intersects(volume.bounds, other->bounds) ||
               !space.LayersCollide(volume.Layer(), other->Layer()) || !MayNotice(volume, *other) ||
               !Overlaps(volume, *other);
    });
    for (Volume* other : volume.touching) {
        if (Holds(touching, other)) continue;
        std::erase(other->touching, &volume);
        StopStaying(volume.collider, other->collider);
        StopStaying(other->collider, volume.collider);
        Announce(Phase::Exit, volume, *other);
    }
    for (Volume* other : touching) {
        if (Holds(volume.touching, other)) continue;
        // If the partner is tested later in this step, it finds the pair already listed and does
        // not announce it again.
        other->touching.push_back(&volume);
        Announce(Phase::Enter, volume, *other);
    }
    // Replaced last, since both loops above compare the old list with the new one.
    volume.touching = std::move(touching);
}

void Triggers::Announce(Phase phase, const Volume& first, const Volume& second) {
    notices_.push_back({phase, first.collider, second.collider});
    notices_.push_back({phase, second.collider, first.collider});
}

bool Triggers::WantsStay(const Collider& collider) {
    return std::ranges::any_of(ListenersOf(collider), [](Component* component) {
        return dynamic_cast<TriggerListener&>(*component).wantsStay_;
    });
}

void Triggers::StopStaying(const Collider& self, const Collider& other) {
    // Entries are only cleared here, not erased, because Step may be walking the list by index; it
    // erases them afterwards.
    for (Notice& stay : stays_) {
        if (stay.self == &self && stay.other == &other) stay.self = nullptr;
    }
}

// Only delivers what is queued, so Remove has to come first to queue the exits. They are moved out
// before any listener runs, as listeners can change the queue.
void Triggers::DeliverLastExits(const Collider& collider) {
    const auto concerns = [&](const Notice& notice) {
        return notice.self == &collider || notice.other == &collider;
    };
    std::vector<Notice> exits;
    std::ranges::copy_if(notices_, std::back_inserter(exits), concerns);
    std::erase_if(notices_, concerns);
    for (const Notice& exit : exits) Deliver(exit);
}

void Triggers::Deliver(const Notice& notice) {
    if (silent || !notice.self) return;
    for (Component* component : ListenersOf(*notice.self)) {
        // Asked again before each listener, because an earlier one may have done away with the
        // other collider.
        if (!notice.other) return;
        auto& listener = dynamic_cast<TriggerListener&>(*component);
        if (component->IsActiveAndEnabled()) {
            Guarded("A trigger contact", &typeid(*component), [&] {
                if (notice.phase == Phase::Enter) listener.OnTriggerEnter(*notice.other);
                if (notice.phase == Phase::Stay) listener.OnTriggerStay(*notice.other);
                if (notice.phase == Phase::Exit) listener.OnTriggerExit(*notice.other);
            });
        }
    }
}

}  // namespace qs
