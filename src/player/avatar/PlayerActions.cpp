// What an avatar holds, wears and rides. The owner decides, and every other copy follows.
#include "engine/animation/Animator.h"
#include "engine/core/Graph.h"
#include "engine/core/Time.h"
#include "engine/net/Network.h"
#include "engine/net/NetworkServer.h"
#include "player/avatar/Player.h"
#include "screens/journal/UIJournal.h"
#include "world/items/InventoryManager.h"
#include "world/items/SetItemActionID.h"

namespace qs {
namespace {

Player::TriggerActionType EnableIf(bool on) {
    return on ? Player::TriggerActionType::Enable : Player::TriggerActionType::Disable;
}

}  // namespace

void Player::TriggerAction(ItemContainer& item, bool disablePrevious, bool skipTrigger) {
    if (!RequireClient()) return;
    if (item.item.itemInteraction == ItemInteraction::Equip) {
        if (&item != skateboardItem) DropItem(holdingItem);
        InventoryManager& inventory = *InventoryManager::Instance();
        inventory.EquipItem(item, {skateboardItem});
        TriggerAction(item.item.actionID, disablePrevious, skipTrigger,
                      EnableIf(inventory.ItemEquipped(item)));
    }
    UIJournal::Instance()->InventoryItemActivated(item);
}

void Player::TriggerAction(int actionID, bool disablePrevious, bool skipTrigger, TriggerActionType type) {
    if (!RequireClient()) return;
    if (IsLocalPlayer() && (actionID == skateboardAction || actionID == allActions)) {
        if (actionID == skateboardAction) actionIDItems->SetActionID(skateboardAction, type, false);
        const bool skating =
            actionID == skateboardAction && InventoryManager::Instance()->ItemEquipped(*skateboardItem);
        animator->SetBool("Skating", skating);
        CmdTriggerSkateboard(skating);
    }
    if (actionID == skateboardAction) return;

    const bool names = actionID != allActions && actionID != 0;
    const auto effect =
        EnableIf(names && type != TriggerActionType::Disable && animator->GetInteger("ActionID") != actionID);
    SwitchAction(actionID, disablePrevious, skipTrigger, effect);
    if (IsLocalPlayer()) CmdTriggerAction(actionID, disablePrevious, skipTrigger, effect);
}

void Player::SwitchAction(int actionID, bool disablePrevious, bool skipTrigger, TriggerActionType effect) {
    animator->SetInteger("ActionID", effect == TriggerActionType::Disable ? 0 : actionID);
    actionIDItems->SetActionID(actionID, effect, disablePrevious);
    if (!skipTrigger) animator->SetTrigger("Action");
}

void Player::HandleCmdTriggerAction(int actionID, bool disablePrevious, bool skipTrigger,
                                    TriggerActionType type) {
    // Each time that the balloon is put out, one pop of it may count. Switching everything off puts it away.
    const bool ofTheBalloon = balloonItem && actionID == balloonItem->item.actionID;
    if (ofTheBalloon) balloonOut = type == TriggerActionType::Enable;
    if (actionID == 0 || actionID == allActions) balloonOut = false;
    arrivalsTold = 0;
    RpcTriggerAction(actionID, disablePrevious, skipTrigger, type);
}

void Player::HandleRpcTriggerAction(int actionID, bool disablePrevious, bool skipTrigger,
                                    TriggerActionType type) {
    if (!IsLocalPlayer()) SwitchAction(actionID, disablePrevious, skipTrigger, type);
}

void Player::HandleCmdTriggerSkateboard(bool enabled) { RpcTriggerSkateboard(enabled); }

void Player::HandleRpcTriggerSkateboard(bool enabled) {
    if (IsLocalPlayer()) return;
    animator->SetBool("Skating", enabled);
    actionIDItems->SetActionID(skateboardAction, EnableIf(enabled), false);
}

void Player::UpdateActionIDs() { CmdUpdateActionIDs(actionIDItems->GetActiveIDs()); }

/// Everyone sends this at each arrival. Passing all of them on to all would swamp a full server, and so would
/// passing on a list longer than the avatar's entries.
void Player::HandleCmdUpdateActionIDs(const std::vector<int>& indexes) {
    std::vector<bool> named(std::size_t(std::max(heldEntries, 0)));
    for (const int index : indexes) {
        if (index < 0 || index >= heldEntries || named[std::size_t(index)]) {
            return Log::Warning("[{}] sent a list of held items that it cannot hold", backendID.Get());
        }
        named[std::size_t(index)] = true;
    }
    // Everyone else has seen the changes themselves as they were made, so a change goes to all only once in a
    // while; the list that follows goes to the latecomers.
    constexpr double changeInterval = 1;  // Game seconds.
    NetworkServer& server = Service<NetworkServer>();
    if (std::exchange(relayedActionIDs, indexes) != indexes &&
        Time::Now() - listToldAllAt >= changeInterval) {
        arrivalsTold = 0;
        listToldAllAt = Time::Now();
    }
    server.SendToLatecomers(std::exchange(arrivalsTold, server.ArrivalCount()),
                            [&] { RpcUpdateActionIDs(indexes); });
}

void Player::HandleRpcUpdateActionIDs(const std::vector<int>& indexes) {
    if (!IsLocalPlayer()) actionIDItems->SetActiveIDs(indexes);
}

void Player::ActivateSkateboard() { SendCustomEvent(object(), "OnActivateSkateboard"); }

void Player::DeactivateSkateboard() { SendCustomEvent(object(), "OnDeactivateSkateboard"); }

void Player::ActivateShoe() { SendCustomEvent(object(), "OnActivateShoe"); }

void Player::DeactivateShoe() { SendCustomEvent(object(), "OnDeactivateShoe"); }

}  // namespace qs
