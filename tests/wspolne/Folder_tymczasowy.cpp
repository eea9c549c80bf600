#include "wspolne/Folder_tymczasowy.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

void Folder_tymczasowy::SetUp() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string nazwa = test != nullptr ? test->test_suite_name() : "test";
    std::string szablon = (std::filesystem::temp_directory_path() / (nazwa + "_XXXXXX")).string();
    ASSERT_NE(mkdtemp(szablon.data()), nullptr) << szablon;
    folder = szablon;
}

void Folder_tymczasowy::TearDown() {
    if (!folder.empty()) {
        std::error_code blad;
        std::filesystem::remove_all(folder, blad);
    }
}

std::string Folder_tymczasowy::Sciezka(const std::string& nazwa) const { return (folder / nazwa).string(); }

std::vector<std::string> Folder_tymczasowy::Pliki() const {
    std::vector<std::string> nazwy;
    for (const auto& wpis : std::filesystem::directory_iterator(folder)) {
        nazwy.push_back(wpis.path().filename().string());
    }
    std::sort(nazwy.begin(), nazwy.end());
    return nazwy;
}
