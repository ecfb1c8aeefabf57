#pragma once

#include <string>
#include <string_view>

#include "foundation/profile/Faction.h"

/// The rules for what others see of a player: its name and its faculty. The game server, the backend and
/// every board, podium and Hall of Fame hold to these.
namespace qs::NameRules {

/// A name's length in UTF-16 units, as the name field counts it.
constexpr int shortest = 3;
constexpr int longest = 25;

/// Whether a name may be shown to everyone: of a fit length also once its invisible characters and outer
/// spaces are left out, without control or direction characters, and without a word of abuse however
/// disguised.
bool IsFit(std::string_view name);
bool HasFitLength(std::string_view name);

/// Whether two names read as one: alike once folded as NameFolding::Words folds them.
bool AreSame(std::string_view name, std::string_view other);

/// A visitor chooses among the faculties, or is a guest; only staff stand for the college itself.
bool MayHave(Faction faction, bool staff);

/// The name to show on a board for a name that some account stored: a refused one is shown as none.
std::string Shown(const std::string& name);

}  // namespace qs::NameRules
