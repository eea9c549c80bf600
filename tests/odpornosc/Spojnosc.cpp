#include "Spojnosc.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "biblioteka/Tekst.h"
#include "konsola/Konsola.h"
#include "programy/Mapa_programu.h"
#include "programy/Rejestry.h"
#include "trwalosc/Tablica_obiektow.h"

namespace {

template <class T>
bool Zawiera(const TKol3<T>& rejestr, const T* obiekt) {
    for (std::int16_t i = 0; i < rejestr.Podaj_ile(); ++i) {
        if (rejestr.Element(i) == obiekt) {
            return true;
        }
    }
    return false;
}

bool Tekst_w_polu(const char* tekst) { return tekst != nullptr && ::strnlen(tekst, DL_TEKSTU) < DL_TEKSTU; }

// Count within the slot array, every element present and held once in its register.
template <class T>
std::string Niespojnosc_kolekcji(const TKol3<T>& rejestr, const char* nazwa) {
    const std::string przy = std::string(nazwa) + ": ";
    if (rejestr.Podaj_ile() < 0 || rejestr.Podaj_ile() > rejestr.Podaj_pojemnosc()) {
        return przy + "count " + std::to_string(rejestr.Podaj_ile()) + " beyond capacity " +
               std::to_string(rejestr.Podaj_pojemnosc());
    }
    if (rejestr.Podaj_pojemnosc() > 0 && !rejestr.Ma_tablice()) {
        return przy + "capacity without a slot array";
    }
    for (std::int16_t i = 0; i < rejestr.Podaj_ile(); ++i) {
        const T* element = rejestr.Element(i);
        if (element == nullptr) {
            return przy + "null element at " + std::to_string(i);
        }
        for (std::int16_t j = 0; j < i; ++j) {
            if (rejestr.Element(j) == element) {
                return przy + "element held twice, at " + std::to_string(j) + " and " + std::to_string(i);
            }
        }
    }
    return {};
}

std::string Przy(const char* nazwa, std::int16_t i) { return std::string(nazwa) + "[" + std::to_string(i) + "]: "; }

}  // namespace

std::string Niespojnosc_rejestrow() {
    for (const std::string& blad :
         {Niespojnosc_kolekcji(Zasoby, "Zasoby"), Niespojnosc_kolekcji(Pozycje, "Pozycje"),
          Niespojnosc_kolekcji(Klienci, "Klienci"), Niespojnosc_kolekcji(Wypozyczenia, "Wypozyczenia"),
          Niespojnosc_kolekcji(Rezerwacje, "Rezerwacje")}) {
        if (!blad.empty()) {
            return blad;
        }
    }
    for (std::int16_t i = 0; i < Zasoby.Podaj_ile(); ++i) {
        const TTytul* t = Zasoby.Element(i);
        if (!Tekst_w_polu(t->Podaj_nazwe()) || !Tekst_w_polu(t->Podaj_autora()) || !Tekst_w_polu(t->Podaj_ISBN())) {
            return Przy("Zasoby", i) + "a text runs past its field";
        }
        if (t->Podaj_kolekcje_pozycji() != &Pozycje || t->Podaj_kolekcje_rezerwacji() != &Rezerwacje) {
            return Przy("Zasoby", i) + "collections are not the registers";
        }
    }
    for (std::int16_t i = 0; i < Pozycje.Podaj_ile(); ++i) {
        const TPozycja* p = Pozycje.Element(i);
        if (p->Podaj_tytul() != nullptr && !Zawiera(Zasoby, p->Podaj_tytul())) {
            return Przy("Pozycje", i) + "title link to no title of Zasoby";
        }
        if (p->Podaj_wypozyczenie() != nullptr && !Zawiera(Wypozyczenia, p->Podaj_wypozyczenie())) {
            return Przy("Pozycje", i) + "loan link to no loan of Wypozyczenia";
        }
        if (p->Podaj_wypozyczenie() != nullptr && p->Podaj_wypozyczenie()->Podaj_pozycje() != p) {
            return Przy("Pozycje", i) + "its loan names another copy";
        }
    }
    for (std::int16_t i = 0; i < Klienci.Podaj_ile(); ++i) {
        const TDane_klienta* k = Klienci.Element(i);
        if (!Tekst_w_polu(k->Podaj_nazwisko())) {
            return Przy("Klienci", i) + "the surname runs past its field";
        }
        if (k->Podaj_kolekcje_wypozyczen() != &Wypozyczenia || k->Podaj_kolekcje_rezerwacji() != &Rezerwacje) {
            return Przy("Klienci", i) + "collections are not the registers";
        }
    }
    for (std::int16_t i = 0; i < Wypozyczenia.Podaj_ile(); ++i) {
        const TWypozyczenie* w = Wypozyczenia.Element(i);
        if (w->Podaj_pozycje() != nullptr && !Zawiera(Pozycje, w->Podaj_pozycje())) {
            return Przy("Wypozyczenia", i) + "copy link to no copy of Pozycje";
        }
        if (w->Podaj_pozycje() != nullptr && w->Podaj_pozycje()->Podaj_wypozyczenie() != w) {
            return Przy("Wypozyczenia", i) + "its copy names another loan";
        }
        if (w->Podaj_klienta() != nullptr && !Zawiera(Klienci, w->Podaj_klienta())) {
            return Przy("Wypozyczenia", i) + "client link to no client of Klienci";
        }
    }
    for (std::int16_t i = 0; i < Rezerwacje.Podaj_ile(); ++i) {
        const TRezerwacja* r = Rezerwacje.Element(i);
        if (r->Podaj_tytul() != nullptr && !Zawiera(Zasoby, r->Podaj_tytul())) {
            return Przy("Rezerwacje", i) + "title link to no title of Zasoby";
        }
        if (r->Podaj_klienta() != nullptr && !Zawiera(Klienci, r->Podaj_klienta())) {
            return Przy("Rezerwacje", i) + "client link to no client of Klienci";
        }
    }
    return {};
}

std::string Niespojnosc(const Tablica_obiektow& tablica) {
    std::string blad = Niespojnosc_rejestrow();
    if (!blad.empty()) {
        return blad;
    }
    if (tablica.Podaj_ile() < 0 || tablica.Podaj_ile() > Tablica_obiektow::MAX_OB) {
        return "table count " + std::to_string(tablica.Podaj_ile());
    }
    for (int i = 0; i < tablica.Podaj_ile(); ++i) {
        const PDC_Obiekt* o = tablica[i];
        const bool znany = o == &Zasoby || o == &Pozycje || o == &Klienci || o == &Wypozyczenia ||
                           o == &Rezerwacje || Zawiera(Zasoby, dynamic_cast<const TTytul*>(o)) ||
                           Zawiera(Pozycje, dynamic_cast<const TPozycja*>(o)) ||
                           Zawiera(Klienci, dynamic_cast<const TDane_klienta*>(o)) ||
                           Zawiera(Wypozyczenia, dynamic_cast<const TWypozyczenie*>(o)) ||
                           Zawiera(Rezerwacje, dynamic_cast<const TRezerwacja*>(o));
        if (!znany) {
            return "table entry " + std::to_string(i) + " is neither a register nor an element of one";
        }
    }
    return {};
}

namespace {

template <class T>
void Drukuj(std::ostream& a, const TKol3<T>& rejestr) {
    for (std::int16_t i = 0; i < rejestr.Podaj_ile(); ++i) {
        a << *rejestr.Element(i);
    }
    a << std::endl;
}

}  // namespace

std::string Wydruk_rejestrow() {
    std::ostringstream a;
    Drukuj(a, Zasoby);
    Drukuj(a, Pozycje);
    Drukuj(a, Klienci);
    Drukuj(a, Wypozyczenia);
    Drukuj(a, Rezerwacje);
    return a.str();
}

void Bez_czekania() {}

std::string Wczytaj_jak_demo_odczyt(int* wynik, std::string (*dodatkowe)(const Tablica_obiektow&), std::string* powod) {
    konsola::Nadaj_czekanie(Bez_czekania);
    Tablica_obiektow tablica_obiektow;
    tablica_obiektow.Nadaj_mape_klas(Podaj_mape_bibl());
    const int odczyt = tablica_obiektow.Odczytaj("prob1.txt");
    if (wynik != nullptr) {
        *wynik = odczyt;
    }
    if (powod != nullptr) {
        *powod = tablica_obiektow.Podaj_powod();
    }
    std::string blad = Niespojnosc(tablica_obiektow);
    if (blad.empty()) {
        tablica_obiektow.Zapisz("prob2.txt");
        Wydruk_rejestrow();
        std::ostringstream a;  // the collection printer too, with its key waits
        a << Zasoby << Pozycje << Klienci << Wypozyczenia << Rezerwacje;
        blad = Niespojnosc(tablica_obiektow);
    }
    if (blad.empty() && dodatkowe != nullptr) {
        blad = dodatkowe(tablica_obiektow);
    }
    Wyczysc_rejestry();
    return blad;
}

std::string Nowy_folder() {
    // In memory where the system has such a folder: the tests save thousands of small files, and
    // every save waits for its file to reach the disk.
    std::error_code blad;
    std::filesystem::path baza = "/dev/shm";
    if (!std::filesystem::is_directory(baza, blad) || access(baza.c_str(), W_OK) != 0) {
        baza = std::filesystem::temp_directory_path();
    }
    std::string szablon = (baza / "odpornosc_XXXXXX").string();
    if (mkdtemp(szablon.data()) == nullptr) {
        return {};
    }
    chmod(szablon.c_str(), 0777);  // children that drop root's rights still work in it
    return szablon;
}

void Usun_folder(const std::string& folder) {
    // Tests take write permission away from folders in it; give it back, so all can be removed.
    namespace fs = std::filesystem;
    std::error_code blad;
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, blad);
    for (auto wpis = fs::recursive_directory_iterator(folder, blad); !blad && wpis != fs::recursive_directory_iterator();
         wpis.increment(blad)) {
        if (wpis->is_directory(blad)) {
            fs::permissions(wpis->path(), fs::perms::owner_all, fs::perm_options::add, blad);
        }
    }
    fs::remove_all(folder, blad);
}

std::string Czytaj_plik(const std::string& sciezka) {
    std::ifstream we(sciezka, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(we), std::istreambuf_iterator<char>());
}

void Pisz_plik(const std::string& sciezka, const std::string& tresc) {
    std::ofstream wy(sciezka, std::ios::binary | std::ios::trunc);
    wy << tresc;
}
