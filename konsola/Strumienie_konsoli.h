// The two console streams of the programs: Wyjscie() prints to standard output and Bledy() to
// standard error, each a std::ostream over a Bufor_konsoli of its own on its descriptor. Nothing
// else prints to either descriptor, so the programs need none of the standard streams.
//
// Each stream is made on its first use and held until the program ends; what it still holds
// then is written. Both hold what is printed until they are flushed: standard output at every
// end of line (std::endl) and every key wait, standard error at the end of every message, which
// is one line ended by std::endl. Before anything is printed to standard error, what standard
// output holds is written, so that on one terminal the two keep the order they were printed in.
// A test captures either stream by putting a buffer of its own on it (rdbuf) and giving the
// previous one back.
#pragma once

#include <iosfwd>

namespace konsola {

// The stream of standard output.
std::ostream& Wyjscie();
// The stream of standard error, tied to Wyjscie().
std::ostream& Bledy();

}  // namespace konsola
