// Format_PDC_obiektow<PDC_Typ>: a format bound to one persistent class, which adds the object id
// line to the definition (begin, class name, id, attributes, links, end). It borrows the object
// it is bound to and owns nothing; an unbound format writes and reads nothing (and refuses the
// save it was asked to write into).
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>

#include "format_tekstu/Format_obiektow.h"
#include "kolekcje/PDC_Obiekt.h"
#include "trwalosc/Tablica_obiektow.h"

template <class PDC_Typ>
class Format_PDC_obiektow : public Format_obiektow {
public:
    Format_PDC_obiektow() = default;

    // Writes the bound object's definition: begin, class name, id, attributes, links, end. An
    // unbound format writes nothing and refuses the save (Odrzuc).
    void Zachowaj(std::ostream& plik_wy) override;
    // Reads a definition into the bound object, in the same order; the id line is consumed
    // without changing the object's id (Odtworz_obiekt_ID).
    void Odtworz(std::istream& plik_we, Tablica_obiektow* tablica_obiektow) override;
    // Binds the format to a PDC_Obiekt* converted to void*; an object of another class than
    // PDC_Typ (or null) leaves the format unbound.
    void Nadaj_obiekt(void* _obiekt) override { pdc_obiekt = Jako<PDC_Typ>(static_cast<PDC_Obiekt*>(_obiekt)); }

    // The object id line: "<Obiekt_ID><id>" and the bound object's id.
    void Zachowaj_obiekt_ID(std::ostream& plik_wy);
    // Reads the object id line and leaves the object's id as it is: an object takes its id from
    // its entry of the table section, and a definition cannot give it another one (a duplicate
    // or -1, which a later save would write). A definition without it misses a value.
    void Odtworz_obiekt_ID(std::istream& plik_we);

    // Binds the format to an object of its class directly, and gives the bound object (null
    // when unbound).
    void Nadaj_pdc_obiekt(PDC_Typ& obiekt) { pdc_obiekt = &obiekt; }
    PDC_Typ* Podaj_pdc_obiekt() const { return pdc_obiekt; }

protected:
    // One link line, "<tag><id>N": the tag, then the id of cel, or -1 when cel is null.
    static void Zachowaj_powiazanie(std::ostream& plik_wy, const char* etykieta, const PDC_Obiekt* cel);
    // Reads one link line. Without the tag the link is not in the file and `dotychczasowe` is
    // returned unchanged (a value missing from the definition); otherwise the object of class Cel
    // with the id read, resolved through the object table, or null for -1, for an id of no object,
    // for an object of another class (the last two noted as links dropped), and without a table.
    template <class Cel>
    static Cel* Odtworz_powiazanie(std::istream& plik_we, const char* etykieta, Tablica_obiektow* tablica_obiektow,
                                   Cel* dotychczasowe);

    PDC_Typ* pdc_obiekt = nullptr;
};

template <class PDC_Typ>
void Format_PDC_obiektow<PDC_Typ>::Zachowaj(std::ostream& plik_wy) {
    // Unbound, as it is after being given an object of another class (a class map whose formats
    // stand under the wrong class codes): the object would be missing from the file.
    if (pdc_obiekt == nullptr) {
        Odrzuc(plik_wy, OBIEKT_INNEJ_KLASY);
        return;
    }
    Zachowaj_poczatek_def(plik_wy);
    Zachowaj_nazwe_klasy(plik_wy);
    Zachowaj_obiekt_ID(plik_wy);
    Zachowaj_atrybuty(plik_wy);
    Zachowaj_powiazania(plik_wy);
    Zachowaj_koniec_def(plik_wy);
}

template <class PDC_Typ>
void Format_PDC_obiektow<PDC_Typ>::Odtworz(std::istream& plik_we, Tablica_obiektow* tablica_obiektow) {
    if (pdc_obiekt == nullptr) {
        return;
    }
    Odtworz_poczatek_def(plik_we);
    Pomin_nazwe_klasy(plik_we);
    Odtworz_obiekt_ID(plik_we);
    Odtworz_atrybuty(plik_we);
    Odtworz_powiazania(plik_we, tablica_obiektow);
    Odtworz_koniec_def(plik_we);
}

template <class PDC_Typ>
void Format_PDC_obiektow<PDC_Typ>::Zachowaj_obiekt_ID(std::ostream& plik_wy) {
    if (pdc_obiekt == nullptr) {
        return;
    }
    const std::int16_t obiekt_ID = pdc_obiekt->Podaj_obiekt_ID();
    Zachowaj_etykiete(plik_wy, "Obiekt_ID");
    Zachowaj_ID(plik_wy, obiekt_ID);
}

template <class PDC_Typ>
void Format_PDC_obiektow<PDC_Typ>::Odtworz_obiekt_ID(std::istream& plik_we) {
    if (pdc_obiekt == nullptr) {
        return;
    }
    if (Odtworz_etykiete(plik_we, "Obiekt_ID") == 0) {
        Odnotuj_brak(plik_we);
        return;
    }
    Odtworz_ID(plik_we);
}

template <class PDC_Typ>
void Format_PDC_obiektow<PDC_Typ>::Zachowaj_powiazanie(std::ostream& plik_wy, const char* etykieta,
                                                       const PDC_Obiekt* cel) {
    Zachowaj_etykiete(plik_wy, etykieta);
    Zachowaj_ID(plik_wy, cel != nullptr ? cel->Podaj_obiekt_ID() : std::int16_t{-1});
}

template <class PDC_Typ>
template <class Cel>
Cel* Format_PDC_obiektow<PDC_Typ>::Odtworz_powiazanie(std::istream& plik_we, const char* etykieta,
                                                      Tablica_obiektow* tablica_obiektow, Cel* dotychczasowe) {
    if (Odtworz_etykiete(plik_we, etykieta) == 0) {
        Odnotuj_brak(plik_we);
        return dotychczasowe;
    }
    const std::int16_t id = Odtworz_ID(plik_we);
    if (id == -1 || tablica_obiektow == nullptr) {
        return nullptr;
    }
    Cel* cel = tablica_obiektow->template Obiekt_klasy<Cel>(id);
    if (cel == nullptr) {
        tablica_obiektow->Odnotuj_porzucone_powiazanie(tablica_obiektow->Szukaj_ID(id) == 1
                                                           ? Ustalenia_odczytu::Rodzaj::Powiazanie_innej_klasy
                                                           : Ustalenia_odczytu::Rodzaj::Powiazanie_do_niczego,
                                                       id);
    }
    return cel;
}
