// The allocation of a test program that links testy_przydzial, replaced so that tests can see
// and break it; a program holds one replacement of an operator new only, so no other may link
// it. Every form of operator new and delete goes to malloc and free. The nothrow forms (those
// through which the product allocates its domain objects, formats and read buffers) are counted
// and can be made to fail; the single objects they return are tracked while they live, each
// with its sequence number, and an observer can be told of every tracked object just before it
// is released. While no failure is asked for, every form allocates as the ordinary one does.
#pragma once

#include <cstddef>

namespace przydzialy {

// Starts counting the nothrow allocations from zero; the n-th one from now (n >= 1) fails, or
// with kazda_dalsza every one from the n-th on; n = 0 makes none fail.
void Zawiedz(long n, bool kazda_dalsza = false);
// Nothrow allocations asked for since the last Zawiedz, failed ones included.
long Proby();

// Tracked single objects alive now.
std::size_t Zywe();
bool Zywy(const void* obiekt);
// The tracked object alive now that was allocated last, with its sequence number (null, 0 when
// none is alive). Sequence numbers grow with every tracked allocation of the run.
const void* Najmlodszy(long* numer);
long Ostatni_numer();

using Obserwator = void (*)(const void* obiekt);
// Called for each tracked object just before it is released; null for none.
void Nadaj_obserwatora(Obserwator obserwator);

}  // namespace przydzialy
