// Root of every persistent object: a 16-bit object id, a class code, and the hooks with which an
// object table registers the object and writes or reads its definition. The root owns nothing.
//
// The destructor is protected and not virtual: objects are always destroyed through a pointer to
// their own class (a collection deletes through its element type), never through this root.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <type_traits>
#include <typeinfo>

class Tablica_obiektow;
class TKol_baza;

class PDC_Obiekt {
public:
    // Takes the next id of one program-wide counter that no live object holds: the first object
    // of a run gets 1, the next ones 2, 3 and so on. The counter never goes back, and it passes
    // over every id that a live object holds (one that a load gave it, Nadaj_obiekt_ID), so that a
    // new object never takes the id of a live one, also when the ids of a loaded file have gaps
    // or lie ahead of the counter. After 32767 it wraps round to -32768 and counts on, passing
    // over -1 (the saved file's mark of a missing link) to 0; an id is free again once no live
    // object holds it. Only when every one of the 65535 ids is held does an object take an id
    // that another holds (and a table that is given both refuses to save).
    PDC_Obiekt();
    PDC_Obiekt(const PDC_Obiekt&) = delete;
    PDC_Obiekt& operator=(const PDC_Obiekt&) = delete;

    // Moves the program-wide counter to the next id that no live object holds (never -1) and
    // returns it; only the constructor calls it.
    std::int16_t Podaj_nast_obiekt_ID();
    // The object's id, and an id given in its place (a loaded object takes its saved one); the
    // object then holds the new id and no longer the old one.
    std::int16_t Podaj_obiekt_ID() const { return obiekt_ID; }
    void Nadaj_obiekt_ID(std::int16_t _obiekt_ID);

    // The class codes the framework takes for itself: the object table's own format and every
    // collection. An application numbers its classes from PIERWSZY_KOD_APLIKACJI up, without gaps;
    // each class names its code once, as a constant KOD_KLASY that its Podaj_kod_klasy returns and
    // its class map uses. Codes are written into saved files: a class keeps its code.
    static constexpr std::int16_t KOD_TABLICY = 0;
    static constexpr std::int16_t KOD_KOLEKCJI = 1;
    static constexpr std::int16_t PIERWSZY_KOD_APLIKACJI = 2;

    // The class code: it names the object's class in a saved file and selects its format.
    virtual std::int16_t Podaj_kod_klasy() const = 0;
    // The object as a collection, or null when it is none: one call, where a cast through the
    // class tree walks it (a collection's format asks it of every object it writes).
    virtual const TKol_baza* Jako_kolekcja() const { return nullptr; }
    // Registers the objects that this object holds; a plain object holds none.
    virtual void Zarejestruj_powiazania(Tablica_obiektow* tablica_obiektow);

    // Registers this object under its own id, then walks what it holds.
    void Zarejestruj_w_tablicy(Tablica_obiektow* tablica_obiektow);
    // Write or read this object's definition through the format of its class code in the table's
    // class map; both do nothing when the table has no class map or no format for the code
    // (the table checks that before it starts a save or load).
    void Zachowaj_wg_tablicy(std::ostream& plik_wy, Tablica_obiektow* tablica_obiektow);
    void Odtworz_wg_tablicy(std::istream& plik_we, Tablica_obiektow* tablica_obiektow);

protected:
    // Gives the object's id back: no live object holds it any more, unless another one does.
    ~PDC_Obiekt();

private:
    std::int16_t obiekt_ID;
    static std::int16_t nast_obiekt_ID;
};

// A plain persistent object prints nothing.
std::ostream& operator<<(std::ostream& a, const PDC_Obiekt& b);

// The object as a T, or null when it is none (or null itself), as dynamic_cast gives it; for a
// class that nothing derives from, a comparison of the object's exact class gives the same
// answer at less cost.
template <class T>
T* Jako(PDC_Obiekt* obiekt) {
    if constexpr (std::is_final_v<T>) {
        return obiekt != nullptr && typeid(*obiekt) == typeid(T) ? static_cast<T*>(obiekt) : nullptr;
    } else {
        return dynamic_cast<T*>(obiekt);
    }
}
