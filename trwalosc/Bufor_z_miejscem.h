// Bufor_z_miejscem: the one way in which the framework's writers put text into a stream buffer
// without the stream's insertions. Such a buffer hands out room after what it holds, "room or
// null" (Miejsce_na); the writer fills it in place and adds what it wrote (Dopisane). A derived
// buffer makes room when it can (Zrob_miejsce: the text of a save and the text of a file being
// loaded grow on the heap, Powieksz_blok; the console's buffer, which writes when it is full,
// makes none and lets the stream's way write). Every buffer is filled this way: the formats'
// lines into the save's text, the console's lines into its buffer, a file's bytes into the
// loaded text (Tekst_w_pamieci, which is then read).
//
// Pisz_w_miejscu is the writer's side, written once for every writer: it decides whether the
// stream may be passed by (Mozna_pominac), takes the room of a buffer of the class it is given
// (compared exactly, which costs far less than a cast through the class tree), and otherwise
// composes the text in an array of its own and writes it through the buffer in one piece (Wstaw).
// Either way the stream ends in the state that writing the text through the stream gives. The
// checks are forced inline: they run for every line the programs print or save, and a call of
// their own would cost as much as the checks; the array's way is out of line (Pisz_przez_tablice).
// A writer that composes its text in place itself (the formats' line writer) takes the same steps
// one by one: Bufor_wprost, Miejsce_na, then Dopisane_wprost, or Pisz_przez_tablice without room.
#pragma once

#include <climits>
#include <cstddef>
#include <memory>
#include <ostream>
#include <streambuf>
#include <type_traits>
#include <typeinfo>

class Bufor_z_miejscem : public std::streambuf {
public:
    // Room for n more characters after what the buffer holds, for the caller to fill and then add
    // with Dopisane(n); null when the buffer has not and cannot make that much room.
    char* Miejsce_na(std::size_t n) { return Wolne() >= n || Zrob_miejsce(n) ? pptr() : nullptr; }
    // Adds the n characters the caller put into the room that Miejsce_na gave.
    void Dopisane(std::size_t n) {
        if (n <= static_cast<std::size_t>(INT_MAX)) {
            pbump(static_cast<int>(n));
        } else {
            Dopisane_dlugo(n);
        }
    }

protected:
    Bufor_z_miejscem() = default;
    // The characters of room left after what the buffer holds.
    std::size_t Wolne() const { return static_cast<std::size_t>(epptr() - pptr()); }
    // Makes room for at least n more characters after what the buffer holds; false when it
    // cannot. The base makes none.
    virtual bool Zrob_miejsce(std::size_t n);
    // For a buffer whose room is the heap block `blok` (the put area runs over it): moves what it
    // holds into a block with room for at least n more characters, twice the size of the old one
    // or, when that is less, what is needed, and never less than `najmniej`; the put area then
    // runs over the new block with the same characters held. False when no memory could be had
    // (nothing changes). The block is allocated without throwing.
    bool Powieksz_blok(std::unique_ptr<char[]>& blok, std::size_t n, std::size_t najmniej);

private:
    // Dopisane for a count beyond what pbump takes at once.
    void Dopisane_dlugo(std::size_t n);
};

// True when a writer may pass by the stream and write into its buffer directly: the stream is
// good, tied to no other stream and not flushed at every insertion, so that its insertions would
// do nothing but hand the characters to the buffer.
[[gnu::always_inline]] inline bool Mozna_pominac(const std::ostream& a) {
    return a.good() && a.tie() == nullptr && (a.flags() & std::ios_base::unitbuf) == 0;
}

// The buffer as a B, a final class derived from Bufor_z_miejscem, or null when it is a buffer of
// another class (or null).
template <class B>
[[gnu::always_inline]] inline B* Bufor_jako(std::streambuf* bufor) {
    static_assert(std::is_final_v<B> && std::is_base_of_v<Bufor_z_miejscem, B>);
    return bufor != nullptr && typeid(*bufor) == typeid(B) ? static_cast<B*>(bufor) : nullptr;
}

// The stream's buffer as a B when it is one and the stream may be passed by; else null.
template <class B>
[[gnu::always_inline]] inline B* Bufor_wprost(std::ostream& a) {
    B* bufor = Bufor_jako<B>(a.rdbuf());
    return bufor != nullptr && Mozna_pominac(a) ? bufor : nullptr;
}

// Writes `dlugosc` characters, and when `koniec_wiersza` flushes the stream, as the stream's
// write and flush do; the characters go into the buffer in one piece. On a stream that may be
// passed by they go to the buffer directly: a buffer that does not take them whole makes the
// stream bad, and so does a failed flush. On any other stream they are written and flushed
// through the stream.
void Wstaw(std::ostream& a, const char* tekst, std::size_t dlugosc, bool koniec_wiersza);

// The longest text that Pisz_w_miejscu composes in an array of its own.
inline constexpr std::size_t DL_WIERSZA = 256;

// Pisz_w_miejscu's way when the text does not go straight into a buffer's room: composed in an
// array of DL_WIERSZA characters and written with Wstaw; false, with nothing written, when
// `dlugosc` is more than that array holds. Kept out of line, so that the writers' common way
// stays short where it is inlined; wypelnij is taken by value, so that a writer's own copy of it
// (and what it holds by value) never escapes the common way.
template <class Wypelnij>
[[gnu::noinline]] bool Pisz_przez_tablice(std::ostream& a, std::size_t dlugosc, bool koniec_wiersza,
                                          Wypelnij wypelnij) {
    if (dlugosc > DL_WIERSZA) {
        return false;
    }
    char wiersz[DL_WIERSZA];
    Wstaw(a, wiersz, static_cast<std::size_t>(wypelnij(wiersz) - wiersz), koniec_wiersza);
    return true;
}

// The common way for a writer that composes its text in place itself, once it has the room of
// the stream's buffer (Bufor_wprost, then Miejsce_na): adds the characters written there, from
// cel up to koniec, and when `koniec_wiersza` flushes the stream (a failed flush makes it bad).
template <class B>
[[gnu::always_inline]] inline void Dopisane_wprost(std::ostream& a, B& bufor, const char* cel, const char* koniec,
                                                   bool koniec_wiersza) {
    bufor.Dopisane(static_cast<std::size_t>(koniec - cel));
    if (koniec_wiersza && bufor.pubsync() == -1) {
        a.setstate(std::ios_base::badbit);
    }
}

// Writes the characters that wypelnij(cel) puts at cel, at most `dlugosc` of them, and returns
// one past the last (a piece of a line, or a whole line ending with its newline when
// `koniec_wiersza`, which then flushes the stream), as Wstaw writes them: straight into the room
// of a buffer of class B when the stream may be passed by and the buffer has room for `dlugosc`,
// else composed in an array of DL_WIERSZA characters and written with Wstaw. False, with nothing
// written, when `dlugosc` is more than that array holds and no room was had: the caller then
// writes the text its own way.
template <class B, class Wypelnij>
[[gnu::always_inline]] inline bool Pisz_w_miejscu(std::ostream& a, std::size_t dlugosc, bool koniec_wiersza,
                                                  Wypelnij wypelnij) {
    if (B* bufor = Bufor_wprost<B>(a)) {
        if (char* cel = bufor->Miejsce_na(dlugosc)) {
            Dopisane_wprost(a, *bufor, cel, wypelnij(cel), koniec_wiersza);
            return true;
        }
    }
    return Pisz_przez_tablice(a, dlugosc, koniec_wiersza, wypelnij);
}
