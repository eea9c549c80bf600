// The whole run of the build-and-save program, from the cleared screen to the final key wait:
// the catalogue, client, lending and reservation phases with their printouts, the save of the
// library to "prob1.txt" in the current folder, and the clearing of the registers. It runs once
// per program run: it expects empty registers and a fresh id counter.
#pragma once

void Skrypt_zapisu();
