#include "foundation/util/NameRules.h"

#include "engine/core/Strings.h"
#include "foundation/util/BannedWords.h"

namespace qs::NameRules {

bool HasFitLength(const std::string& name) {
    const int length = TextLength(name);
    return length >= shortest && length <= longest;
}

bool IsFit(const std::string& name) { return HasFitLength(name) && !BannedWords::isBanned(name); }

}  // namespace qs::NameRules
