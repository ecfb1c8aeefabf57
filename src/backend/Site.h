#pragma once

#include "backend/Answer.h"

namespace qs {

/// A file of the demonstration website, from content/site/ or from what the build made. It is read anew at
/// every request, so an edit shows at once. "/sheets/NAME/export" gives NAME.tsv, as a spreadsheet service
/// would.
Answer SiteFile(std::string path);

/// The names of the lecturers, the NPCs that a member of staff stands for, in the NPC sheet behind a sharing
/// link such as "/sheets/npcs/edit", when this site serves it; none for a sheet elsewhere.
std::vector<std::string> LecturersInSheet(const std::string& sharingLink);

}  // namespace qs
