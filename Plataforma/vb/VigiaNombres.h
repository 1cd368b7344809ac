#pragma once
// The watch that keeps each mark of this process on the file at its name (Marcas.h) while the copy
// stands idle: whatever becomes of the folders on the way to the file (a file renamed into place, the
// folder renamed away and another put at its name, removed and made again, a link on the way pointed
// elsewhere), the file now at the name is marked at once. The system reports changes of a folder to
// a watch of that folder itself, not of its name: so every folder on the way is watched, down from
// the root, and the watches are set again on the folders now at those names after each change. A
// file server does not report another machine's changes: a name on a network file system (EnRed),
// or one whose folders cannot be watched, is looked at twice a second instead; and so is a name
// whose new file is held alone meanwhile, until its mark has moved to it.
#include <memory>
#include <string>

namespace vb::marcas {

// Follows the name `fichero` (as the mark was asked for) for as long as `marca` lives, from now on:
// on a thread of the process's own, which the first call starts.
void VigilarNombre(const std::string& fichero, std::weak_ptr<void> marca);

}  // namespace vb::marcas
