/*
 * Carries a peer from its first services through its frames to its teardown, making it current on
 * the thread each time so that `Service` and `PeerLocal` resolve to it. Lookup goes through
 * numbered slots, while a separate list owns the values in creation order. Systems join as they
 * are installed and run in that order, one stage of the frame at a time.
 */
#include "engine/core/Peer.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"

namespace qs {

Peer::Scope::Scope(Peer& peer) : previous_(std::exchange(current_, &peer)) {}

Peer::Scope::~Scope() { current_ = previous_; }

Peer::Peer(Options options) : options_(std::move(options)) {
    // Made first so that they go last: any other service may use them while it closes.
    const Scope scope(*this);
    Get<LogSink>();
    Get<Clock>();
    Get<Scheduler>();
    Get<Scene>();
}

Peer::~Peer() {
    const Scope scope(*this);
    RunSystems(&System::Shutdown);
    Get<Scene>().Close();
    Get<Scheduler>().StopAll();
    // Newest first. A slot is cleared only after the reset, so code called from the value's
    // destructor still finds it; a service made afresh by a destructor lands in `values_`, and the
    // loop takes it too.
    while (!values_.empty()) {
        std::shared_ptr<void> last = std::move(values_.back());
        values_.pop_back();
        void* address = last.get();
        last.reset();
        std::ranges::replace(slots_, address, nullptr);
    }
}

void Peer::Step(float seconds) {
    const Scope scope(*this);
    Clock& clock = Get<Clock>();
    Scene& scene = Get<Scene>();
    Scheduler& routines = Get<Scheduler>();

    clock.BeginFrame(seconds);
    scene.StartNewComponents();
    RunSystems(&System::PollDevices);
    RunSystems(&System::DispatchInput);
    RunSystems(&System::Receive);

    while (clock.BeginPhysicsStep()) {
        scene.RunHook(Scene::Hook::PhysicsStep);
        RunSystems(&System::Simulate);
        routines.Resume(Wait::Phase::PhysicsStep);
    }
    RunSystems(&System::Interpolate);

    scene.RunHook(Scene::Hook::Frame);
    routines.Resume(Wait::Phase::Frame);
    RunSystems(&System::Animate);
    scene.RunHook(Scene::Hook::LateFrame);

    RunSystems(&System::Layout);
    RunSystems(&System::Draw);
    routines.Resume(Wait::Phase::EndOfFrame);
    RunSystems(&System::Present);

    scene.EndFrame();
    RunSystems(&System::Send);
}

void Peer::FillSlot(Slot& slot, std::shared_ptr<void> value) {
    static Slot lastSlot = 0;
    // Numbers are shared by all peers: the first type used gets 1, which grows `slots_` to two
    // entries, and 0 keeps meaning unassigned.
    if (slot == 0) slot = ++lastSlot;
    if (slots_.size() <= slot) slots_.resize(slot + 1);
    slots_[slot] = value.get();
    values_.push_back(std::move(value));
}

void Peer::AddSystem(System* system) {
    // Null means a service that is not a System. The search keeps one object installed under two
    // interfaces from running twice a stage.
    if (system && std::ranges::find(systems_, system) == systems_.end()) systems_.push_back(system);
}

void Peer::RunSystems(void (System::*step)()) {
    // By index, because a step may bring a new system to life.
    for (std::size_t i = 0; i < systems_.size(); ++i) {
        System& system = *systems_[i];
        Guarded("A frame step", &typeid(system), [&] { (system.*step)(); });
    }
}

void Peer::ThrowNoPeer() { throw std::logic_error("no peer is current on this thread"); }

}  // namespace qs
