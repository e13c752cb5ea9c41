/*
 * Creates a uniquely named folder under the system's temporary one, and removes it with its
 * contents when the object goes.
 */
#include "scratch/ScratchFolder.h"

#include <cstdlib>
#include <stdexcept>

namespace support {

ScratchFolder::ScratchFolder() {
    std::string name = std::filesystem::temp_directory_path() / "quorlix-test-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot create " + name);
    path_ = name;
}

ScratchFolder::~ScratchFolder() {
    // Keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace support
