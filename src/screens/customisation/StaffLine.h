#pragma once

namespace qs {

class Text;
struct ProfileData;

/// For staff only: where the local avatar stands and that profile's look, in the form that the NPC sheet
/// takes.
void ShowStaffLine(Text& text, const ProfileData& look);

}  // namespace qs
