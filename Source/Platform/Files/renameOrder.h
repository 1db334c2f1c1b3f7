// Whether a file system keeps the data of a file ahead of the rename that puts it in another's place. Where it does, a
// power cut after the rename leaves the old file or the new one whole even if the new one was never flushed; elsewhere
// the name may be found on a file whose data never reached the disk, and the file must be flushed before its rename.
#pragma once

#include <filesystem>
#include <string_view>

namespace kelbrin::renameOrder {

// For the file system that holds `folder`; false where that cannot be told.
bool keepsDataAheadOfRename(const std::filesystem::path& folder);

// From the options, one a line, that ext4 lists for a mount. With a journal, a replacing rename waits for the blocks
// that the new file was given, but delayed allocation gives them only as the data is written out: auto_da_alloc does
// that at the rename. With dioread_nolock, which is the default, those blocks start as unwritten and are marked written
// only once the data is on the disk, which may be after the rename is committed: the file would then read as zeros.
bool ext4KeepsDataAheadOfRename(std::string_view options);

} // namespace kelbrin::renameOrder
