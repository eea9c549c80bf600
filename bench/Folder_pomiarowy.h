// A fresh folder for one benchmark program's files, under the build folder's working directory
// (so a save lands on the same file system as the programs' files), removed at exit.
#pragma once

#include <filesystem>
#include <string>

class Folder_pomiarowy {
public:
    Folder_pomiarowy();
    ~Folder_pomiarowy();
    Folder_pomiarowy(const Folder_pomiarowy&) = delete;
    Folder_pomiarowy& operator=(const Folder_pomiarowy&) = delete;

    std::string Sciezka(const char* nazwa) const { return (folder / nazwa).string(); }

private:
    std::filesystem::path folder;
};
