#include "support/game/Visitor.h"

#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "foundation/account/AccountManager.h"
#include "player/avatar/Player.h"
#include "support/TestUi.h"
#include "support/game/Pace.h"

namespace qs {

Visitor::Visitor(Pace& pace, const std::string& name, std::vector<std::string> arguments, double wallTime)
    : TestPeer(name, std::move(arguments), wallTime), hands(*this, [&pace] { pace.Frame(); }), pace_(pace) {}

std::string Visitor::PlayerId() {
    return Do([] { return AccountManager::backendID.Get(); });
}

bool Visitor::IsInWorld() {
    return Do(
        [] { return Player::localPlayer && Player::localPlayer->object().LocalScale() == Vector3::one; });
}

Player& Visitor::player() {
    return *Do([] { return Player::localPlayer.Get(); });
}

Vector3 Visitor::Position() { return player().object().Position(); }

ProfileData& Visitor::Profile() {
    return *Do([] { return AccountManager::profileData.Get(); });
}

Player* Visitor::SeenBy(TestPeer& other) {
    const NetworkIdentity* copy = other.Do([&] { return Network::Find(player().Identity().Id()); });
    return copy ? copy->object().Find<Player>() : nullptr;
}

std::string Visitor::VisibleText() { return qs::VisibleText(*this); }

void Visitor::ClickOn(std::string_view label) {
    qs::ClickOn(*this, label);
    pace_.Frame();
}

void Visitor::ClickAt(Vector3 place) {
    const Vector3 seen = Do([&] { return Camera::Main()->WorldToScreen(place); });
    const Vector2 pixel{seen.x, seen.y};
    if (Do(Application::IsMobile)) return hands.Tap(pixel);
    hands.MoveMouse(pixel);
    pace_.Frame(2);  // The target under the pointer is found in a physics step.
    hands.Click(pixel);
}

void Visitor::Teleport(Vector3 place) {
    // A report of a walk from before the jump could reach the server after it, which would take that, refuse
    // the jump and put the avatar back. So the avatar halts first, until its client has no report on the way.
    Do([&] { player().TransportPlayer(Position()); });
    pace_.Pass(0.25s);
    Do([&] { player().TransportPlayer(place + Vector3::up * 0.05F); });
    pace_.Placed(*this, place);
    pace_.Pass(1s);
}

bool Visitor::WalkTo(Vector3 place, Duration limit, float near) {
    Do([&] { player().SetDestination(place, true); });
    return pace_.Await([&] { return Distance(Position(), place) < near; }, limit);
}

void Visitor::Quit() {
    Do([] { Application::Quit(); });
    EXPECT_TRUE(pace_.Await([this] { return Do(Application::HasFinished); }));
    Crash();
}

void Visitor::Crash() {
    if (leave) leave();
}

}  // namespace qs
