// Preloaded into the game by bench/first_frame.sh: prints, at the first buffer swap, how long
// the process has run (from its start as the kernel records it), then lets the swap go on.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

typedef void (*swap_fn)(void*, unsigned long);

static double process_age(void) {
    // Field 22 of /proc/self/stat: start time in clock ticks since boot.
    FILE* f = fopen("/proc/self/stat", "r");
    if (!f) return -1.0;
    char buf[4096];
    size_t n = fread(buf, 1, sizeof buf - 1, f);
    fclose(f);
    buf[n] = 0;
    // The name (field 2) may hold spaces; count from the ')' that ends it.
    char* p = strrchr(buf, ')');
    if (!p) return -1.0;
    for (int field = 2; field < 22 && p; ++field) p = strchr(p + 1, ' ');
    if (!p) return -1.0;
    double start = strtod(p + 1, NULL) / (double)sysconf(_SC_CLK_TCK);
    struct timespec now;
    clock_gettime(CLOCK_BOOTTIME, &now);
    return now.tv_sec + now.tv_nsec / 1e9 - start;
}

void glXSwapBuffers(void* display, unsigned long drawable) {
    static swap_fn real = NULL;
    static int swaps = 0;
    if (!real) real = (swap_fn)dlsym(RTLD_NEXT, "glXSwapBuffers");
    real(display, drawable);
    if (swaps++ == 0) fprintf(stderr, "FIRST_SWAP %.0f ms after the process started\n", process_age() * 1000.0);
}
