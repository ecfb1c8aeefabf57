#include "Bot.h"

#include "engine/core/Log.h"
#include "engine/core/Peer.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "foundation/account/BackendClient.h"
#include "foundation/account/TitleSettings.h"
#include "foundation/network/Messages.h"
#include "foundation/util/ExtensionMethods.h"
#include "world/items/ItemCatalogue.h"

namespace qs {
namespace {

constexpr float walkingSpeed = 4;
constexpr double stepInterval = 1.0 / 20;
constexpr std::string_view chatText = "Has anyone found the duck yet? ";

/// What a visitor can find that pays: the server pays for nothing else.
const std::vector<std::string>& AnnouncedItems() {
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> announced;
        for (const ItemContainer& container : ItemCatalogue().items) {
            if (container.item.itemType == ItemType::Single) announced.push_back(container.item.ID);
        }
        return announced;
    }();
    return ids;
}

double RealNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

Shared<ProfileData> BotProfile(const std::string& nickname) {
    const auto profile = ProfileData::BlankChar();
    profile->nickname = nickname;
    profile->skinColourIndex = Random::Int(0, 8);
    profile->hairColourIndex = Random::Int(0, 8);
    profile->shirtPantsIndex = Random::Int(0, 9);
    profile->hatPrefabIndex = Random::Int(0, 7);
    profile->hairPrefabIndex = Random::Int(1, 9);
    profile->accessoriesPrefabIndex = Random::Int(0, 4);
    profile->bodyShapeFull = Random::Float(0, 100);
    for (int index = 0; index < 6; ++index) {
        const std::string id = Format("earlier-{}", index);
        profile->XPHistory->Add(id);
        profile->questProgression->questProgression.push_back(
            Shared<QuestProgress>::New(id, std::vector(6, true)));
        profile->passportStickerProgression->passportStickerProgression.push_back(
            Shared<PassportStickerData>::New(StickerType::XP_50, "A quest well done", profile->faction,
                                             "2026-03-14"));
    }
    return profile;
}

Shared<ProfileData> FullProfile(const std::string& nickname) {
    const auto profile = BotProfile(nickname);
    profile->wardrobeUnlocks->itemIDs.emplace_back("");
    MaybeText& padding = profile->wardrobeUnlocks->itemIDs.back();
    const auto size = [&] { return ToWire(PublicView(profile)).size(); };
    padding = std::string(ProfileData::largestPublicView - size(), 'p');
    while (size() > ProfileData::largestPublicView) padding.pop_back();
    return profile;
}

void LogInAsPlayer(Object& owner, const std::string& deviceId, const Shared<ProfileData>& profile,
                   std::function<void(const std::string& playerId, const std::string& ticket)> admitted,
                   Action refused) {
    const BackendClient::OnError onRefusal{owner, std::move(refused)};
    const auto loggedIn = [=, &owner](const calls::Login& login) {
        BackendClient& backend = Service<BackendClient>();
        const std::string& session = login.sessionToken;
        backend.Send(calls::GetUserData{login.playerId}, {}, onRefusal, session);
        backend.Send(calls::UpdateDisplayName{profile->nickname}, {}, onRefusal, session);
        backend.Send(calls::GetTitleData{}, {}, onRefusal, session);
        backend.Send(calls::UpdateUserData{login.playerId, "UserProfile", ToJson(profile).ToText()}, {},
                     onRefusal, session);
        const auto ticketed = [=, playerId = login.playerId](const calls::JoinTicket& result) {
            admitted(playerId, result.ticket);
        };
        backend.Send(calls::CreateJoinTicket{}, {owner, ticketed}, onRefusal, session);
    };
    const calls::LoginWithDevice call{.deviceId = deviceId,
                                      .titleId = Service<Settings>().Text("backend.title_id")};
    Service<BackendClient>().Send(call, {owner, loggedIn}, onRefusal);
}

std::unique_ptr<Transport> DialServer(int port) {
    auto transport = TransportFactory().Make(TransportKind::ReliableUdp);
    transport->Connect("127.0.0.1", port);
    return transport;
}

Bot::Bot(int number, int serverPort, Bounds area, float chatInterval, Traffic& traffic, bool fullProfile)
    : serverPort_(serverPort),
      area_(area),
      chatInterval_(chatInterval),
      traffic_(traffic),
      profile_((fullProfile ? FullProfile : BotProfile)(Format("Bot {}", number))),
      position_(ExtensionMethods::RandomPointInBounds(area)),
      goal_(position_) {
    const auto admitted = [this](const std::string& playerId, const std::string& ticket) {
        playerId_ = playerId;
        ticket_ = ticket;
        transport_ = DialServer(serverPort_);
    };
    // The server sets a joiner down where its profile says it last stood, and walks it on from there.
    profile_->transformPosRot = {position_, 0};
    LogInAsPlayer(*this, Format("bot-{}", number), profile_, admitted, [this] { dropped_ = true; });
}

void Bot::Update() {
    if (!transport_ || dropped_) return;
    for (const TransportEvent& event : transport_->Poll()) {
        if (event.kind == TransportEvent::Kind::Opened) {
            link_ = event.link;
            outbox_ += Framed(Op::Proof, ToWire(ticket_));
        }
        if (event.kind == TransportEvent::Kind::Packet) Read(event.bytes);
        dropped_ |= event.kind == TransportEvent::Kind::Closed;
    }
    if (!link_) return;
    if (IsTime(nextPing_, 2)) outbox_ += Framed(Op::Ping, ToWire(Time::UnscaledNow()));
    if (IsPlaying()) Act();
    if (!outbox_.empty()) Send(Channel::Reliable, std::exchange(outbox_, {}));
}

void Bot::Send(Channel channel, std::string_view packet) {
    ++traffic_.packetsUp;
    traffic_.bytesUp += long(packet.size());
    transport_->Send(*link_, channel, packet);
    transport_->Flush();
}

void Bot::Read(std::string_view packet) {
    ++traffic_.packetsDown;
    traffic_.bytesDown += long(packet.size());
    for (Reader messages(packet); !messages.AtEnd();) {
        auto [op, reader] = Unframe(TakeFramed(messages));
        if (op == Op::Accepted)
            outbox_ += Framed(Op::Ready) + FramedTyped(SpawnMessage{position_, {}, playerId_});
        if (op == Op::Spawn) Spawned(reader);
        if (op == Op::Call) Called(reader);
        if (op != Op::Snapshot) continue;
        reader.Take<double>();
        traffic_.snapshotsDown += !reader.TakeBool();
    }
}

void Bot::Spawned(Reader& reader) {
    const auto id = reader.Take<NetworkId>();
    reader.TakeBool();
    if (GeneratedNetworkCode::Read<std::string>(reader) != "Player") return;
    if (!reader.TakeBool()) {
        if (IsPlaying()) Command(player, "CmdUpdateActionIDs", std::vector{0});
        return;
    }
    avatar_ = id;
    Command(player, "CmdCheckEventsState");
    Command(userProfile, "CmdUpdateProfileToClients", profile_);
    Command(player, "CmdMakeVisible");
}

void Bot::Called(Reader& reader) {
    reader.TakeBytes(sizeof(NetworkId) + 1);
    if (reader.Take<std::uint32_t>() != WireId("RpcSendChatMessage")) return;
    const auto line = GeneratedNetworkCode::Read<std::string>(reader);
    if (line.starts_with(chatText))
        traffic_.chatDelays.push_back(float(RealNow() - std::stod(line.substr(chatText.size()))));
}

bool Bot::IsTime(double& next, float interval) {
    const double now = Time::UnscaledNow();
    if (next == 0) next = now + Random::Float(0, interval);
    if (now < next) return false;
    next = now + interval * Random::Float(0.8F, 1.2F);
    return true;
}

void Bot::Act() {
    Walk();
    if (IsTime(nextHeartBeat_, 10)) Command(player, "CmdHeartBeat");
    if (IsTime(nextEmote_, 60)) Command(emotions, "CmdSetEmote", Random::Int(1, 9));
    if (IsTime(nextAward_, 120)) {
        // Once it has found them all, a find again pays nothing, as for a person.
        const auto& items = AnnouncedItems();
        Command(userProfile, "CmdClientAddXP", XPEventType::Item, items[awards_++ % items.size()],
                profile_->faction);
    }
    if (IsTime(nextChat_, chatInterval_)) {
        Command(player, "CmdOpenCloseChat", true);
        Command(player, "CmdSendChatMessage", Format("{}{:.4f}", chatText, RealNow()));
    }
}

void Bot::Walk() {
    if (Time::UnscaledNow() < nextStep_) return;
    nextStep_ = std::max(nextStep_ + stepInterval, Time::UnscaledNow());
    if (position_ == goal_) goal_ = ExtensionMethods::RandomPointInBounds(area_);
    const Quaternion facing = Quaternion::Yaw(YawOf(goal_ - position_));
    position_ = MoveTowards(position_, goal_, walkingSpeed * stepInterval);
    Send(Channel::Unreliable,
         Framed(Op::OwnerPose, ToWire(avatar_, ++sequence_, position_, facing, Vector3::one)));
}

}  // namespace qs
