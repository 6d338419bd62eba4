// Setting a broken store file aside, kept for a person to look at: never deleted, never overwritten.
#pragma once

#include <filesystem>
#include <system_error>

namespace eng {

// Renames `file` to `<file>.corrupt-N` with the first N not taken, together with its SQLite companions
// `-wal` and `-shm` (as `<file>.corrupt-N-wal`, so SQLite still pairs them). Returns the new path, or
// an empty path with `error` set when a rename failed.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::error_code& error);

// Renames only the companions `-wal` and `-shm` of `file`, to `<file>.foreign-N-wal` and `-shm`: a
// journal that belongs to another file. The file stays.
std::filesystem::path MoveJournalAside(const std::filesystem::path& file, std::error_code& error);

}  // namespace eng
