// Kolekcja_testowa<K>: a collection of kind K (TKol1<T> to TKol4<T>) that deletes its elements
// when it ends, so that a test that fails a check half-way leaks nothing. It owns its elements as
// every collection does; a test that wants them kept takes them out first.
#pragma once

template <class K>
class Kolekcja_testowa final : public K {
public:
    // Deletes every element left (Usun_kolekcje).
    ~Kolekcja_testowa() { this->Usun_kolekcje(); }

    // Appends a newly made element (Wstaw_nowy at the end); false, and the element destroyed,
    // when the collection cannot take it.
    template <class T>
    bool Dodaj(T* element) {
        return this->Wstaw_nowy(element, this->Podaj_ile()) == 1;
    }
};
