// A fixture with a fresh folder of its own, named after the test suite, and removed with
// everything in it when the test ends (also what a test left without write or search permission).
// The folder is made in memory where the system has such a folder (/dev/shm), else under the
// system's temporary folder: some tests save thousands of small files, and every save waits for
// its file to reach the disk. A fixture deriving from it that overrides SetUp calls
// Folder_tymczasowy::SetUp first and stops when it failed.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

class Folder_tymczasowy : public ::testing::Test {
protected:
    // Makes the folder; the test fails when it cannot be made.
    void SetUp() override;
    // Gives every folder in it its owner's permissions back, then removes it whole.
    void TearDown() override;

    // The path of nazwa inside the folder.
    std::string Sciezka(const std::string& nazwa) const;
    // The names in the folder, sorted.
    std::vector<std::string> Pliki() const;

    std::string folder;
};
