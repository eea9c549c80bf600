// Format_PDC_obiektow<PDC_Typ>: a format bound to one persistent class. It keeps a pointer to the
// object being written or read and adds the object id line to the definition: begin, class name,
// id, attributes, links, end. Reading consumes the id line without changing the object's id. Nadaj_obiekt takes a PDC_Obiekt* converted to void*; an object of
// another class than PDC_Typ leaves the format unbound, and an unbound format writes and reads
// nothing. The link helpers write a link as "<tag><id>N" (a null link as -1) and resolve a link
// read back through the object table; an id of no object of the linked class gives null.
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

    void Zachowaj(std::ostream& plik_wy) override;
    void Odtworz(std::istream& plik_we, Tablica_obiektow* tablica_obiektow) override;
    void Nadaj_obiekt(void* _obiekt) override {
        pdc_obiekt = dynamic_cast<PDC_Typ*>(static_cast<PDC_Obiekt*>(_obiekt));
    }

    void Zachowaj_obiekt_ID(std::ostream& plik_wy);
    // Reads the object id line and leaves the object's id as it is: an object takes its id from
    // its entry of the table section, and a definition cannot give it another one (a duplicate
    // or -1, which a later save would write).
    void Odtworz_obiekt_ID(std::istream& plik_we);

    void Nadaj_pdc_obiekt(PDC_Typ& obiekt) { pdc_obiekt = &obiekt; }
    PDC_Typ* Podaj_pdc_obiekt() const { return pdc_obiekt; }

protected:
    // One link line: the tag, then the id of cel, or -1 when cel is null.
    static void Zachowaj_powiazanie(std::ostream& plik_wy, const char* etykieta, const PDC_Obiekt* cel);
    // Reads one link line. Without the tag the link is not in the file and `dotychczasowe` is
    // returned unchanged; otherwise the object of class Cel with the id read, or null for -1, for
    // an id of no object, and for an object of another class.
    template <class Cel>
    static Cel* Odtworz_powiazanie(std::istream& plik_we, const char* etykieta,
                                   Tablica_obiektow* tablica_obiektow, Cel* dotychczasowe);

    PDC_Typ* pdc_obiekt = nullptr;
};

template <class PDC_Typ>
void Format_PDC_obiektow<PDC_Typ>::Zachowaj(std::ostream& plik_wy) {
    if (pdc_obiekt == nullptr) {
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
    Odtworz_nazwe_klasy(plik_we);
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
    if (pdc_obiekt == nullptr || Odtworz_etykiete(plik_we, "Obiekt_ID") == 0) {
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
                                                      Tablica_obiektow* tablica_obiektow,
                                                      Cel* dotychczasowe) {
    if (Odtworz_etykiete(plik_we, etykieta) == 0) {
        return dotychczasowe;
    }
    const std::int16_t id = Odtworz_ID(plik_we);
    if (id == -1 || tablica_obiektow == nullptr) {
        return nullptr;
    }
    return tablica_obiektow->template Obiekt_klasy<Cel>(id);
}
