/*
 * Copies the benchmark graph in two passes. The first creates a plain struct for each library
 * object and records which struct stands for which address. The second walks the copies, loans and
 * reservations again and translates each library pointer through that record. It finds the struct
 * to fill by the index of its original, so the target registers must start empty. The register
 * links of titles and clients are set last.
 */
#include "Graf_z_biblioteki.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace {

// The copy of each library object, by its address; null for a null link.
class Odpowiedniki {
public:
    template <class T, class K>
    void Dodaj(const T* obiekt, K* kopia) {
        kopie[obiekt] = kopia;
    }
    // The map keeps bare addresses without types, so the caller must name as K the very struct
    // type that was stored for this kind of object.
    template <class K, class T>
    K* Podaj(const T* obiekt) const {
        // Null is never added as a key, so a null link is simply not found and comes back as null.
        const auto znaleziony = kopie.find(obiekt);
        return znaleziony != kopie.end() ? static_cast<K*>(znaleziony->second) : nullptr;
    }

private:
    std::unordered_map<const void*, void*> kopie;
};

// Copies every element of `rejestr` with `kopiuj` into `cel`, remembering each copy.
template <class T, class K, class Kopiowanie>
void Przepisz(const Kolekcja_pomiarowa<T>& rejestr, std::vector<K*>& cel, Odpowiedniki& odpowiedniki,
              Kopiowanie kopiuj) {
    for (std::int16_t i = 0; i < rejestr.Podaj_ile(); ++i) {
        const T* element = rejestr.Element(i);
        K* kopia = new K(kopiuj(*element));
        odpowiedniki.Dodaj(element, kopia);
        // Appending in step with i is what keeps the copy at the same index as its original.
        cel.push_back(kopia);
    }
}

}  // namespace

void Przepisz_graf(const Rejestry_pomiarowe& r, graf_boost::Rejestry& graf) {
    using namespace graf_boost;
    Odpowiedniki o;
    // First every object with its fields, then the links, which may point forward.
    Przepisz(r.zasoby, graf.zasoby, o, [](const TTytul& t) {
        return Tytul{t.Podaj_nazwe(), t.Podaj_autora(), t.Podaj_ISBN(), nullptr, nullptr};
    });
    // A copy and its loan point to each other, so no order of creation could fill both links at
    // once; they stay null until the second pass.
    Przepisz(r.pozycje, graf.pozycje, o, [](const TPozycja& p) { return Pozycja{p.Podaj_Numer(), nullptr, nullptr}; });
    Przepisz(r.klienci, graf.klienci, o, [](const TDane_klienta& k) {
        std::int16_t numer = 0;
        // The std::string members of Klient copy these local buffers, so nothing refers to them
        // after the return.
        char nazwisko[DL_TEKSTU], adres[DL_TEKSTU], miasto[DL_TEKSTU], kod[DL_TEKSTU];
        k.Podaj_dane_klienta(numer, nazwisko, adres, miasto, kod);
        return Klient{numer, nazwisko, adres, miasto, kod, nullptr, nullptr};
    });
    Przepisz(r.wypozyczenia, graf.wypozyczenia, o, [](const TWypozyczenie&) { return Wypozyczenie{}; });
    Przepisz(r.rezerwacje, graf.rezerwacje, o, [](const TRezerwacja&) { return Rezerwacja{}; });

    for (std::int16_t i = 0; i < r.pozycje.Podaj_ile(); ++i) {
        const TPozycja* p = r.pozycje.Element(i);
        graf.pozycje[static_cast<std::size_t>(i)]->tytul = o.Podaj<Tytul>(p->Podaj_tytul());
        // A copy that is not on loan has a null link here and keeps it in the peer's graph.
        graf.pozycje[static_cast<std::size_t>(i)]->wypozyczenie = o.Podaj<Wypozyczenie>(p->Podaj_wypozyczenie());
    }
    for (std::int16_t i = 0; i < r.wypozyczenia.Podaj_ile(); ++i) {
        const TWypozyczenie* w = r.wypozyczenia.Element(i);
        graf.wypozyczenia[static_cast<std::size_t>(i)]->pozycja = o.Podaj<Pozycja>(w->Podaj_pozycje());
        graf.wypozyczenia[static_cast<std::size_t>(i)]->klient = o.Podaj<Klient>(w->Podaj_klienta());
    }
    for (std::int16_t i = 0; i < r.rezerwacje.Podaj_ile(); ++i) {
        const TRezerwacja* z = r.rezerwacje.Element(i);
        graf.rezerwacje[static_cast<std::size_t>(i)]->tytul = o.Podaj<Tytul>(z->Podaj_tytul());
        graf.rezerwacje[static_cast<std::size_t>(i)]->klient = o.Podaj<Klient>(z->Podaj_klienta());
    }
    graf.Polacz();
}
