/*
 * Keeps the object tree, the activity flags and the ownership of components consistent while hooks
 * change them. Each link is held twice, as parent_ and as an entry in the list that Siblings()
 * picks, so both must change together and in the right order. Activity is cached down the tree by
 * SpreadActivity before Scene::Wake runs hooks. DestroyNow closes the components of a subtree,
 * unlinks its top and buries the rest with it.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace qs {

SceneObject::~SceneObject() = default;

void SceneObject::SetLayerWithChildren(int layer) {
    layer_ = layer;
    for (SceneObject* child : children_) child->SetLayerWithChildren(layer);
}

void SceneObject::SetActive(bool active) {
    active_ = active;
    UpdateActivity();
}

void SceneObject::UpdateActivity() {
    // The whole subtree is switched before any hook runs, so that no hook sees it half way.
    std::vector<Component*> affected;
    SpreadActivity(affected);
    Scene::Wake(affected);
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = active_ && !IsDestroyed() && (!parent_ || parent_->activeInHierarchy_);
    // Children depend on this object only through activeInHierarchy_, so if that stays the same,
    // so does the subtree. Switching off a child of an inactive parent ends here, without hooks.
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    for (const auto& component : components_) {
        if (!active) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (SceneObject* child : children_) child->SpreadActivity(affected);
}

void SceneObject::Destroy() { Service<Scene>().doomedObjects_.emplace_back(this); }

void SceneObject::DestroyNow() {
    // A hook that destroys the object being closed returns here instead of closing it again.
    if (std::exchange(closing_, true)) return;

    // Closing hooks still see the whole subtree. They may add to it, so look again until all are closed.
    for (;;) {
        // Collected first, because hooks may add or remove components and children, which would
        // break a walk in progress.
        std::vector<Component*> open;
        VisitComponents(Inactive::Include, [&](Component& component) {
            if (!component.closing_) open.push_back(&component);
        });
        if (open.empty()) break;
        for (Component* component : open) {
            // An earlier hook may have moved the component's object out of this subtree; it then
            // lives on.
            if (component->object().IsInside(*this)) component->Close();
        }
    }
    if (IsDestroyed()) return;  // A hook destroyed one of its parents.
    // Must come before parent_ is cleared, or Siblings() would search the roots instead.
    std::erase(Siblings(), this);
    parent_ = nullptr;
    Bury();
}

// Hands the whole subtree to the scene's burial list. Links below the top stay as they are, and
// closing_ makes a later DestroyNow on a child do nothing.
void SceneObject::Bury() {
    closing_ = true;
    activeInHierarchy_ = false;
    EndLife();
    for (const auto& component : components_) component->EndLife();
    for (SceneObject* child : children_) child->Bury();
    Service<Scene>().Bury(*this);
}

SceneObject& SceneObject::AddChild(std::string childName, Vector3 localPosition) {
    SceneObject& child = CreateObject(std::move(childName), this);
    child.SetLocalPosition(localPosition);
    return child;
}

SceneObject& SceneObject::Root() { return parent_ ? parent_->Root() : *this; }

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    if (parent == parent_ || IsDestroyed()) return;
    // IsInside is true for the object itself too, so this rules out both self-parenting and
    // cycles.
    if (parent && (parent->IsInside(*this) || parent->IsDestroyed())) {
        throw std::logic_error(fmt::format("'{}' cannot become a child of '{}'", name, parent->name));
    }
    // A copy, not a reference: the setters below cause world_ to be computed anew.
    const WorldPlacement before = World();
    std::erase(Siblings(), this);
    parent_ = parent;
    Siblings().push_back(this);
    // The world placement changes even when the local values do not, and the local setters mark
    // only changed values.
    MarkMoved();

    if (keep == Keep::World) {
        SetPosition(before.matrix.Column(3));
        SetRotation(before.rotation);
        const Vector3 outer = parent ? parent->WorldScale() : Vector3::one;
        // World scale 2 under a parent of scale 4 becomes local scale 0.5. If the parent is flat
        // on any axis, the local scale is left alone rather than divided by zero.
        if (outer.x * outer.y * outer.z != 0) {
            SetLocalScale({before.scale.x / outer.x, before.scale.y / outer.y, before.scale.z / outer.z});
        }
    }
    // Last, so that hooks run with the links and the placement settled.
    UpdateActivity();
}

SceneObject* SceneObject::FindChild(std::string_view childName) const {
    for (SceneObject* child : children_) {
        if (child->name == childName) return child;
        if (SceneObject* found = child->FindChild(childName)) return found;
    }
    return nullptr;
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
    return parent_ ? parent_->children_ : Service<Scene>().roots_;
}

int SceneObject::SiblingIndex() const {
    return int(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    // A destroyed root is no longer in the list and must not be put back.
    if (std::erase(siblings, this) == 0) return;
    // The size is taken after the removal. Moving A of A, B, C to index 3 clamps to 2 and gives B,
    // C, A; SetAsLastSibling relies on this.
    siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), this);
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(int(Siblings().size())); }

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    if (IsDestroyed()) ThrowEmpty("a component was added to a destroyed object");
    Component& added = *components_.emplace_back(std::move(component));
    // Set before Admit, which outside a build runs hooks at once.
    added.object_ = this;
    Service<Scene>().Admit(added);
    return added;
}

// The component must belong to this object, as the search result is used unchecked. Its memory
// goes to the scene until the frame ends, since it may be what is calling.
void SceneObject::Release(Component& component) {
    const auto found = std::ranges::find(components_, &component, &std::unique_ptr<Component>::get);
    Service<Scene>().buriedComponents_.push_back(std::move(*found));
    components_.erase(found);
}

// This object's own components are visited even if it is inactive; only children are tested. The
// visitor must not add or remove any.
void SceneObject::VisitComponents(Inactive inactive, const std::function<void(Component&)>& visit) const {
    for (const auto& component : components_) visit(*component);
    for (const SceneObject* child : children_) {
        if (child->active_ || inactive == Inactive::Include) child->VisitComponents(inactive, visit);
    }
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("'{}' has no {}", name, TypeName(type)));
}

}  // namespace qs
