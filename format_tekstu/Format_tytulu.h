// The file format of a title (class code TTytul::KOD_KLASY, 2). It belongs to the library, not to
// the framework: it is built into the biblioteka target and only the library's class map registers
// it. It fills the title's three texts directly and owns nothing.
#pragma once

#include <iosfwd>

#include "biblioteka/TTytul.h"
#include "format_tekstu/Format_PDC_obiektow.h"

class Format_tytulu : public Format_PDC_obiektow<TTytul> {
public:
    Format_tytulu() = default;

    // The class name line "<Nazwa_klasy>TTytul".
    void Zachowaj_nazwe_klasy(std::ostream& plik_wy) override;
    // The attribute block "<" name, author, ISBN, one value a line. A text that is empty or holds
    // white space would not come back: writing it fails the stream (failbit).
    void Zachowaj_atrybuty(std::ostream& plik_wy) override;
    // Reads the three texts, each as one word; a longer word is consumed whole and its first 19
    // characters are kept. No links: the collections a title points to are set when it is made.
    void Odtworz_atrybuty(std::istream& plik_we) override;
};
