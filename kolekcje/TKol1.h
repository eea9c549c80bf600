// TKol1<T>: an ordered sequence of pointers to T in one heap slot array that grows by exactly one
// slot per insertion. The collection owns its elements and deletes those it removes; destroying
// the collection deletes no element (whoever wants them gone calls Usun_kolekcje first) and only
// releases the slot array, which nothing else can reach.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <type_traits>

#include "kolekcje/TKol_baza.h"
#include "konsola/Konsola.h"

template <class T>
class TKol1 : public TKol_baza {
public:
    // 0 for a match; for the binary searches also negative when the element sorts before the key.
    using Predykat = std::int16_t (*)(const T* element, const void* klucz);

    TKol1() = default;
    // Releases the slot array and deletes no element.
    ~TKol1() { std::free(elem); }

    // 1 for a null slot array (a resize that failed), else 0.
    static std::int16_t Pusty(T** p) { return p == nullptr ? 1 : 0; }

    // Resizes the slot array to ile + delta slots; 1 on success, 0 when the resize failed or was
    // not a valid size (fewer slots than elements, no slot at all, or more than MAX_ILE). The
    // first step of an insertion: Zmien(1), and only when it returns 1, Wstaw once; when Zmien
    // fails the object stays the caller's.
    std::int16_t Zmien(std::int16_t delta);
    // 1 when ktory is the position of an element (0..ile-1), else 0.
    std::int16_t Zakres(std::int16_t ktory) const { return ktory >= 0 && ktory < ile ? 1 : 0; }
    // Inserts dane at position 0..ile into a spare slot, moving the later elements up; 1 on
    // success. A null element, a position out of range and a call without a spare slot give 0,
    // so nothing is ever written past the slot array.
    std::int16_t Wstaw(T* dane, std::int16_t ktory);
    // Takes over a newly made element: makes room for it and inserts it at ktory (both steps
    // above), which is how a new object is inserted. 1 when the collection holds it; otherwise 0
    // and the element is destroyed, so it is either held or gone. A null element (an allocation
    // that failed) gives 0.
    std::int16_t Wstaw_nowy(T* dane, std::int16_t ktory);
    // Deletes the element at ktory and closes the gap, keeping the slot array as it is; 1 on
    // success, 0 for a position out of range.
    std::int16_t Usun(std::int16_t ktory);
    // Usun, then the slot array cut to the elements left (released when none is left).
    void _Usun(std::int16_t ktory);
    // Deletes every element, from the last to the first, and releases the slot array.
    void Usun_kolekcje();

    // The linear search from the last element: the first element, going backwards, for which p
    // gives 0, with its position in ktory; null when there is none. TKol2 and TKol3 override it
    // with binary searches.
    virtual T* Szukaj(Predykat p, std::int16_t& ktory, const void* b);

    // Registers every element in the table after the collection (collections of persistent
    // objects only; any other collection registers nothing).
    void Zarejestruj_powiazania(Tablica_obiektow* tablica_obiektow) override;

    // Read access to the elements, for printers and tests; null outside 0..ile-1.
    T* Element(std::int16_t ktory) const { return Zakres(ktory) ? elem[ktory] : nullptr; }
    bool Ma_tablice() const { return elem != nullptr; }

protected:
    T** elem = nullptr;
};

template <class T>
std::int16_t TKol1<T>::Zmien(std::int16_t delta) {
    const int sloty = ile + delta;
    if (sloty < ile || sloty <= 0 || sloty > MAX_ILE) {
        return 0;
    }
    void* blok = Realokuj(elem, static_cast<std::size_t>(sloty) * sizeof(T*));
    T** nowe = static_cast<T**>(blok);
    if (Pusty(nowe)) {
        return 0;
    }
    elem = nowe;
    pojemnosc = static_cast<std::int16_t>(sloty);
    return 1;
}

template <class T>
std::int16_t TKol1<T>::Wstaw(T* dane, std::int16_t ktory) {
    if (dane == nullptr || ktory < 0 || ktory > ile || ile >= pojemnosc) {
        return 0;
    }
    if (ktory < ile) {  // an element appended moves none
        std::memmove(elem + ktory + 1, elem + ktory, static_cast<std::size_t>(ile - ktory) * sizeof(T*));
    }
    elem[ktory] = dane;
    ++ile;
    return 1;
}

template <class T>
std::int16_t TKol1<T>::Wstaw_nowy(T* dane, std::int16_t ktory) {
    if (dane == nullptr) {
        return 0;
    }
    if (Zmien(1) == 1 && Wstaw(dane, ktory) == 1) {
        return 1;
    }
    delete dane;
    return 0;
}

template <class T>
std::int16_t TKol1<T>::Usun(std::int16_t ktory) {
    if (!Zakres(ktory)) {
        return 0;
    }
    delete elem[ktory];
    --ile;
    std::memmove(elem + ktory, elem + ktory + 1, static_cast<std::size_t>(ile - ktory) * sizeof(T*));
    return 1;
}

template <class T>
void TKol1<T>::_Usun(std::int16_t ktory) {
    Usun(ktory);
    if (ile == 0) {
        Usun_kolekcje();
    } else {
        Zmien(0);
    }
}

template <class T>
void TKol1<T>::Usun_kolekcje() {
    for (int i = ile - 1; i >= 0; --i) {
        delete elem[i];
    }
    std::free(elem);
    elem = nullptr;
    ile = 0;
    pojemnosc = 0;
}

template <class T>
T* TKol1<T>::Szukaj(Predykat p, std::int16_t& ktory, const void* b) {
    std::int16_t pom = 1;
    ktory = ile;
    while (ktory > 0 && pom != 0) {
        --ktory;
        pom = p(elem[ktory], b);
    }
    return pom == 0 ? elem[ktory] : nullptr;
}

template <class T>
void TKol1<T>::Zarejestruj_powiazania(Tablica_obiektow* tablica_obiektow) {
    // Only collections of persistent objects have anything to register; the class map's list of
    // formats is a collection too, and is never registered.
    if constexpr (std::is_base_of_v<PDC_Obiekt, T>) {
        for (std::int16_t i = 0; i < ile; ++i) {
            static_cast<PDC_Obiekt*>(elem[i])->Zarejestruj_w_tablicy(tablica_obiektow);
        }
    }
}

// Writes each element with its own operator<<; on the console's stream (konsola::Wyjscie) it
// waits for one key after each, into any other stream it writes them straight through.
template <class T>
std::ostream& operator<<(std::ostream& a, const TKol1<T>& k) {
    for (std::int16_t i = 0; i < k.Podaj_ile(); ++i) {
        a << *k.Element(i);
        konsola::Czekaj_po_elemencie(a);
    }
    return a;
}
