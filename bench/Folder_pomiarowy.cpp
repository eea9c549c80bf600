/*
 * Creates a uniquely named folder and deletes it with its contents on destruction.
 */
#include "Folder_pomiarowy.h"

#include <cstdlib>
#include <system_error>

Folder_pomiarowy::Folder_pomiarowy() {
    std::string szablon = (std::filesystem::current_path() / "pomiary_XXXXXX").string();
    // mkdtemp replaces the six X's in place, so szablon holds the real name afterwards.
    if (mkdtemp(szablon.data()) == nullptr) {
        std::abort();
    }
    folder = szablon;
}

Folder_pomiarowy::~Folder_pomiarowy() {
    std::error_code blad;
    std::filesystem::remove_all(folder, blad);
}

Folder_pomiarowy& Folder_pomiarowy::Wspolny() {
    static Folder_pomiarowy folder;
    return folder;
}
