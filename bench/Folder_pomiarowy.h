// A fresh folder for one benchmark program's files, under the working directory (so a save lands
// on the same file system as the programs' files), removed at exit. Wspolny is the one folder
// that every benchmark of the process writes into.
#pragma once

#include <filesystem>
#include <string>

class Folder_pomiarowy {
public:
    Folder_pomiarowy();
    ~Folder_pomiarowy();
    Folder_pomiarowy(const Folder_pomiarowy&) = delete;
    Folder_pomiarowy& operator=(const Folder_pomiarowy&) = delete;

    // The folder of the whole benchmark program, made at the first call.
    static Folder_pomiarowy& Wspolny();

    std::string Sciezka(const char* nazwa) const { return (folder / nazwa).string(); }

private:
    std::filesystem::path folder;
};
