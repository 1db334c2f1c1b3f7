#include "Platform/Files/renameOrder.h"

#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>

#include <fstream>
#include <sstream>
#include <string>

namespace kelbrin::renameOrder {
namespace {

namespace fs = std::filesystem;

bool hasLine(std::string_view text, std::string_view line) {
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (text.substr(start, end - start) == line) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

// The options of the ext4 mount that holds `folder`, which the system lists under the name of its block device.
std::string ext4Options(const fs::path& folder) {
    struct stat facts {};
    if (::stat(folder.c_str(), &facts) != 0) {
        return {};
    }
    std::error_code error;
    const fs::path device = fs::read_symlink(
        "/sys/dev/block/" + std::to_string(major(facts.st_dev)) + ':' + std::to_string(minor(facts.st_dev)), error);
    if (error) {
        return {};
    }
    std::ostringstream options;
    options << std::ifstream{"/proc/fs/ext4" / device.filename() / "options"}.rdbuf();
    return options.str();
}

} // namespace

bool keepsDataAheadOfRename(const fs::path& folder) {
    // Btrfs only starts writing the data at such a rename, unless it is mounted with flushoncommit, and XFS and the
    // others do not even that.
    struct statfs facts {};
    return ::statfs(folder.c_str(), &facts) == 0 && facts.f_type == EXT4_SUPER_MAGIC &&
           ext4KeepsDataAheadOfRename(ext4Options(folder));
}

bool ext4KeepsDataAheadOfRename(std::string_view options) {
    const auto has = [options](std::string_view option) { return hasLine(options, option); };
    // Without a journal, which lists no data mode, nothing is kept in order.
    if (has("data=journal")) {
        return true;
    }
    return has("data=ordered") && (has("nodelalloc") || (has("auto_da_alloc") && !has("dioread_nolock")));
}

} // namespace kelbrin::renameOrder
