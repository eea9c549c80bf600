// The peer's durable save of a text file, in the steps of the object table's save: a temporary
// file beside the target, given the permissions of the file it replaces (or those of a new file
// under the umask), the text, fdatasync, then the rename over the target and the flush of its
// folder. The text, which the peer holds whole, goes in one write. A crash at any point leaves
// the previous file or the new one, never a part of it.
#pragma once

#include <string_view>

// Saves `tekst` as the file `nazwa`; 1 on success, 0 on failure (the temporary file removed,
// the target untouched).
int Zapisz_trwale(const char* nazwa, std::string_view tekst);
