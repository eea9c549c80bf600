#include "Graf_boost.h"

#include <boost/archive/text_iarchive.hpp>
#include <boost/archive/text_oarchive.hpp>
#include <boost/serialization/string.hpp>
#include <boost/serialization/vector.hpp>
#include <istream>
#include <ostream>

namespace graf_boost {

// The fields of each struct, in the order of the library's formats. A link is a pointer: the
// archive writes its object in full the first time it meets it and a reference afterwards.
// (Kept out of formatting, which takes the archive's operator & for a reference.)
// clang-format off
template <class Archiwum>
void serialize(Archiwum& a, Tytul& t, unsigned) {
    a & t.nazwa & t.autor & t.ISBN;
}

template <class Archiwum>
void serialize(Archiwum& a, Pozycja& p, unsigned) {
    a & p.numer & p.tytul & p.wypozyczenie;
}

template <class Archiwum>
void serialize(Archiwum& a, Klient& k, unsigned) {
    a & k.numer & k.nazwisko & k.adres & k.miasto & k.kod;
}

template <class Archiwum>
void serialize(Archiwum& a, Wypozyczenie& w, unsigned) {
    a & w.pozycja & w.klient;
}

template <class Archiwum>
void serialize(Archiwum& a, Rezerwacja& r, unsigned) {
    a & r.tytul & r.klient;
}

template <class Archiwum>
void serialize(Archiwum& a, Rejestry& r, unsigned) {
    a & r.zasoby & r.pozycje & r.klienci & r.wypozyczenia & r.rezerwacje;
}
// clang-format on

namespace {

template <class T>
void Usun(std::vector<T*>& rejestr) {
    for (T* element : rejestr) {
        delete element;
    }
    rejestr.clear();
}

}  // namespace

void Rejestry::Wyczysc() {
    Usun(rezerwacje);
    Usun(wypozyczenia);
    Usun(pozycje);
    Usun(klienci);
    Usun(zasoby);
}

void Rejestry::Zapomnij() {
    rezerwacje.clear();
    wypozyczenia.clear();
    pozycje.clear();
    klienci.clear();
    zasoby.clear();
}

void Rejestry::Polacz() {
    for (Tytul* tytul : zasoby) {
        tytul->pozycje = &pozycje;
        tytul->rezerwacje = &rezerwacje;
    }
    for (Klient* klient : klienci) {
        klient->wypozyczenia = &wypozyczenia;
        klient->rezerwacje = &rezerwacje;
    }
}

std::size_t Rejestry::Liczba_obiektow() const {
    return 5 + zasoby.size() + pozycje.size() + klienci.size() + wypozyczenia.size() + rezerwacje.size();
}

int Zapisz_do(std::ostream& wy, const Rejestry& rejestry) {
    try {
        boost::archive::text_oarchive archiwum(wy);
        archiwum << rejestry;
    } catch (...) {
        return 0;
    }
    return wy.good() ? 1 : 0;
}

int Odczytaj_z(std::istream& we, Rejestry& rejestry) {
    try {
        boost::archive::text_iarchive archiwum(we);
        try {
            archiwum >> rejestry;
        } catch (...) {
            // An object reached only through a link of another is in no register yet: the
            // archive destroys every object it finished reading.
            rejestry.Zapomnij();
            archiwum.delete_created_pointers();
            return 0;
        }
    } catch (...) {
        return 0;  // no archive header
    }
    rejestry.Polacz();
    return 1;
}

}  // namespace graf_boost
