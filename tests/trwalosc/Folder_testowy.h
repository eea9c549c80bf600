// A fixture with a fresh folder of its own under the system's temporary folder, removed with
// everything in it when the test ends, and small helpers to read and write whole files there.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

class Folder_testowy : public ::testing::Test {
protected:
    void SetUp() override {
        std::string szablon = (std::filesystem::temp_directory_path() / "trwalosc_XXXXXX").string();
        ASSERT_NE(mkdtemp(szablon.data()), nullptr);
        folder = szablon;
    }
    void TearDown() override {
        std::error_code blad;
        std::filesystem::remove_all(folder, blad);
    }

    std::string Sciezka(const std::string& nazwa) const { return (folder / nazwa).string(); }

    static std::string Czytaj(const std::string& sciezka) {
        std::ifstream we(sciezka, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(we), std::istreambuf_iterator<char>());
    }
    static void Pisz(const std::string& sciezka, const std::string& tekst) {
        std::ofstream wy(sciezka, std::ios::binary | std::ios::trunc);
        wy << tekst;
    }
    // The names in the folder, sorted; a save leaves no temporary file behind.
    std::vector<std::string> Pliki() const {
        std::vector<std::string> nazwy;
        for (const auto& wpis : std::filesystem::directory_iterator(folder)) {
            nazwy.push_back(wpis.path().filename().string());
        }
        std::sort(nazwy.begin(), nazwy.end());
        return nazwy;
    }

    std::filesystem::path folder;
};
