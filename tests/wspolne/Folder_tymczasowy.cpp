/*
 * SetUp stores the path only once mkdtemp has made the folder, so an empty path tells TearDown
 * that there is nothing to remove. Sciezka and Pliki build on the same path and need a SetUp that
 * succeeded.
 */
#include "wspolne/Folder_tymczasowy.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

fs::path Baza() {
    std::error_code blad;
    fs::path pamiec = "/dev/shm";
    // With an error_code, a missing /dev/shm gives false instead of an exception.
    if (fs::is_directory(pamiec, blad) && access(pamiec.c_str(), W_OK) == 0) {
        return pamiec;
    }
    return fs::temp_directory_path();
}

}  // namespace

void Folder_tymczasowy::SetUp() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string nazwa = test != nullptr ? test->test_suite_name() : "test";
    // mkdtemp overwrites the six X in place, so it needs a writable string.
    std::string szablon = (Baza() / (nazwa + "_XXXXXX")).string();
    ASSERT_NE(mkdtemp(szablon.data()), nullptr) << szablon;
    folder = szablon;
}

void Folder_tymczasowy::TearDown() {
    if (folder.empty()) {
        return;
    }
    std::error_code blad;
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, blad);
    // A folder is visited before increment opens it, so its permissions are back in time for its
    // contents to be listed and removed.
    for (auto wpis = fs::recursive_directory_iterator(folder, blad);
         !blad && wpis != fs::recursive_directory_iterator(); wpis.increment(blad)) {
        if (wpis->is_directory(blad)) {
            fs::permissions(wpis->path(), fs::perms::owner_all, fs::perm_options::add, blad);
        }
    }
    fs::remove_all(folder, blad);
}

std::string Folder_tymczasowy::Sciezka(const std::string& nazwa) const { return (fs::path(folder) / nazwa).string(); }

std::vector<std::string> Folder_tymczasowy::Pliki() const {
    std::vector<std::string> nazwy;
    for (const auto& wpis : fs::directory_iterator(folder)) {
        nazwy.push_back(wpis.path().filename().string());
    }
    std::sort(nazwy.begin(), nazwy.end());
    return nazwy;
}
