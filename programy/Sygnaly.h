// The signal set-up of both programs, made first in main. A closed reader of the standard output
// (SIGPIPE) and the file-size limit (SIGXFSZ) would end a program at a write that it can survive:
// with both ignored the write fails instead, console output may be lost, and a save still
// happens or fails cleanly (the previous file as it was, no temporary file left). The signals
// that end a program (Ctrl-C, SIGTERM, ...) keep their actions: a save holds them until it has
// ended (Zapis_pliku).
#pragma once

// Ignores SIGPIPE and SIGXFSZ for the rest of the run.
void Ignoruj_sygnaly_zapisu();
