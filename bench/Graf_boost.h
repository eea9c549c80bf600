// The library's object graph as plain structs, for the peer of the benchmarks and of the
// whole-process comparison: Boost.Serialization's text archive saving and loading the same
// graph as the object table. Each struct mirrors one of the library's classes, field for field
// and link for link: titles (name, author, ISBN), copies (number, title, loan), clients (number,
// surname, address, city, postal code), loans (copy, client) and reservations (title, client).
// Texts are std::string, the form the archive takes as it is. A title's and a client's links to
// the shared registers are not saved: after a load they point to the registers that hold the
// graph, as the library's class map sets them.
//
// Rejestry owns every element of its five registers. Zapisz_do and Odczytaj_z throw nothing:
// whatever the archive throws becomes the result 0.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace graf_boost {

struct Pozycja;
struct Rezerwacja;
struct Wypozyczenie;

struct Tytul {
    std::string nazwa;
    std::string autor;
    std::string ISBN;
    std::vector<Pozycja*>* pozycje = nullptr;
    std::vector<Rezerwacja*>* rezerwacje = nullptr;
};

struct Pozycja {
    std::int16_t numer = 0;
    Tytul* tytul = nullptr;
    Wypozyczenie* wypozyczenie = nullptr;
};

struct Klient {
    std::int16_t numer = 0;
    std::string nazwisko;
    std::string adres;
    std::string miasto;
    std::string kod;
    std::vector<Wypozyczenie*>* wypozyczenia = nullptr;
    std::vector<Rezerwacja*>* rezerwacje = nullptr;
};

struct Wypozyczenie {
    Pozycja* pozycja = nullptr;
    Klient* klient = nullptr;
};

struct Rezerwacja {
    Tytul* tytul = nullptr;
    Klient* klient = nullptr;
};

// The five registers, in the order the programs save them; they own their elements.
struct Rejestry {
    std::vector<Tytul*> zasoby;
    std::vector<Pozycja*> pozycje;
    std::vector<Klient*> klienci;
    std::vector<Wypozyczenie*> wypozyczenia;
    std::vector<Rezerwacja*> rezerwacje;

    Rejestry() = default;
    Rejestry(const Rejestry&) = delete;
    Rejestry& operator=(const Rejestry&) = delete;
    ~Rejestry() { Wyczysc(); }

    // Destroys every element and empties the registers.
    void Wyczysc();
    // Empties the registers without destroying the elements (someone else destroys them).
    void Zapomnij();
    // Points every title's and client's register links to these registers.
    void Polacz();
    // The registers and their elements, counted as the object table counts them.
    std::size_t Liczba_obiektow() const;
};

// Writes the graph as a text archive; 1 when the archive was written, 0 otherwise.
int Zapisz_do(std::ostream& wy, const Rejestry& rejestry);
// Reads a text archive into the empty registers and links them; 1 on success, 0 on failure
// (the registers left empty). A failed load destroys every object the archive finished reading;
// the few it was still reading when the text broke off (the object and the links it was
// following) the archive has already forgotten, and they stay allocated until the process ends.
int Odczytaj_z(std::istream& we, Rejestry& rejestry);

}  // namespace graf_boost
