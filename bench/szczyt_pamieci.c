/* Runs a program and reports the peak resident memory of that program's own process image
 * (VmHWM, in KiB), read just before the process ends. The peak that the kernel reports for a
 * child after it ends would also count the memory of whatever process image it replaced, which
 * for a child of the comparison script is the script's own interpreter.
 *
 * Usage: szczyt_pamieci PROGRAM [ARGUMENTS...]
 * The program inherits the standard streams and the working folder; the figure goes to
 * standard error as the last line, "szczyt_pamieci: N". The exit status is the program's. */
#define _GNU_SOURCE
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ptrace.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

/* VmHWM of the process, in KiB; -1 when it cannot be read. */
static long Szczyt(pid_t pid) {
    char sciezka[64];
    char wiersz[256];
    long kib = -1;
    FILE* status;
    snprintf(sciezka, sizeof sciezka, "/proc/%d/status", (int)pid);
    status = fopen(sciezka, "r");
    if (status == NULL) {
        return -1;
    }
    while (fgets(wiersz, sizeof wiersz, status) != NULL) {
        if (strncmp(wiersz, "VmHWM:", 6) == 0) {
            kib = strtol(wiersz + 6, NULL, 10);
            break;
        }
    }
    fclose(status);
    return kib;
}

int main(int argc, char** argv) {
    pid_t pid;
    int status = 0;
    long kib = -1;
    if (argc < 2) {
        fprintf(stderr, "usage: szczyt_pamieci PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    pid = fork();
    if (pid < 0) {
        return 2;
    }
    if (pid == 0) {
        ptrace(PTRACE_TRACEME, 0, NULL, NULL);
        execv(argv[1], argv + 1);
        _exit(127);
    }
    /* The first stop is the successful exec; from then on only the stop at the exit matters. */
    if (waitpid(pid, &status, 0) != pid || !WIFSTOPPED(status)) {
        return 2;
    }
    ptrace(PTRACE_SETOPTIONS, pid, NULL, (void*)(long)(PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL));
    ptrace(PTRACE_CONT, pid, NULL, NULL);
    for (;;) {
        if (waitpid(pid, &status, 0) != pid) {
            return 2;
        }
        if (WIFEXITED(status) || WIFSIGNALED(status)) {
            break;
        }
        if (WIFSTOPPED(status)) {
            int sygnal = WSTOPSIG(status);
            if ((status >> 8) == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
                kib = Szczyt(pid);
                sygnal = 0;
            } else if (sygnal == SIGTRAP) {
                sygnal = 0;
            }
            ptrace(PTRACE_CONT, pid, NULL, (void*)(long)sygnal);
        }
    }
    fprintf(stderr, "szczyt_pamieci: %ld\n", kib);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
