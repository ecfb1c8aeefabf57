#pragma once

namespace qs {

/// What only a client has of the cast's things: the duck's portal, the help point and the exhibits that talk.
void BuildQuestProps();

}  // namespace qs
