// A fixture with a fresh folder of its own under the system's temporary folder, named after the
// test suite, and removed with everything in it when the test ends. A fixture deriving from it
// that overrides SetUp calls Folder_tymczasowy::SetUp first and stops when it failed.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

class Folder_tymczasowy : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The path of nazwa inside the folder.
    std::string Sciezka(const std::string& nazwa) const;
    // The names in the folder, sorted.
    std::vector<std::string> Pliki() const;

    std::filesystem::path folder;
};
