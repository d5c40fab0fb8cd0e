/* Preloaded into the game by window_figures.sh: prints, at the first frame
 * the game presents, the milliseconds since FROSTOVA_LAUNCH_NS (the launch
 * time on CLOCK_REALTIME in nanoseconds) and the CPU time the process has
 * used on all its threads until then, then lets SDL present it; once
 * the first frame is three seconds old, the longest time between two
 * presented frames since the first; and after each press of L (the language
 * key), the longest time between two of the frames presented in the half
 * second after it, beside two floors from the frames presented since the
 * press before it: the median time between two of them, and the longest in
 * the half second that began a second after that press's own half second. */
#define _GNU_SOURCE
#include <SDL.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

/* Frames after a press that count as its frames, at most this long after it. */
#define PRESS_MS 500.0
#define MOST_GAPS 4096

static double pressed_at;     /* the last press of L not yet reported, or 0 */
static double press_longest;  /* the longest gap after it so far */
static double gaps[MOST_GAPS];  /* gaps between frames since the last press's frames */
static int gap_count;
static double quiet_from;     /* when the last press's half second ended */
static double quiet_longest;  /* the longest gap in the half second a second after that */

static double now_ms(void)
{
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    return ((double)now.tv_sec * 1e9 + (double)now.tv_nsec) / 1e6;
}

static int by_value(const void* a, const void* b)
{
    double x = *(const double*)a, y = *(const double*)b;
    return x < y ? -1 : x > y;
}

int SDL_PollEvent(SDL_Event* event)
{
    static int (*poll)(SDL_Event*);
    if (!poll)
        poll = (int (*)(SDL_Event*))dlsym(RTLD_NEXT, "SDL_PollEvent");
    int got = poll(event);
    if (got && event && event->type == SDL_KEYDOWN && !event->key.repeat && event->key.keysym.sym == SDLK_l &&
        pressed_at == 0) {
        pressed_at = now_ms();
        press_longest = 0;
    }
    return got;
}

void SDL_RenderPresent(SDL_Renderer* renderer)
{
    static void (*present)(SDL_Renderer*);
    static int frames;
    static double first, last, longest;
    if (!present)
        present = (void (*)(SDL_Renderer*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    present(renderer);
    double now = now_ms();
    if (frames++ == 0) {
        first = now;
        const char* launch = getenv("FROSTOVA_LAUNCH_NS");
        struct timespec cpu;
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
        fprintf(stderr, "CPU before the first frame: %.1f ms\n", (double)cpu.tv_sec * 1e3 + (double)cpu.tv_nsec / 1e6);
        if (launch)
            fprintf(stderr, "first frame presented after %.1f ms\n", now - strtod(launch, NULL) / 1e6);
    } else {
        if (first > 0) {
            if (now - last > longest)
                longest = now - last;
            if (now - first >= 3000) {
                fprintf(stderr, "longest frame of the first 3 s: %.1f ms\n", longest);
                first = 0;
            }
        }
        if (pressed_at > 0) {
            /* The frame under way at the press is the press's too. */
            if (now - last > press_longest)
                press_longest = now - last;
            if (now - pressed_at >= PRESS_MS) {
                double median = 0;
                if (gap_count > 0) {
                    qsort(gaps, gap_count, sizeof gaps[0], by_value);
                    median = gap_count % 2 ? gaps[gap_count / 2] : (gaps[gap_count / 2 - 1] + gaps[gap_count / 2]) / 2;
                }
                fprintf(stderr,
                        "language key: longest frame %.1f ms, frames before it %.1f ms apart, "
                        "longest in a half second of them %.1f ms\n",
                        press_longest, median, quiet_longest);
                pressed_at = 0;
                gap_count = 0;
                quiet_from = now;
                quiet_longest = 0;
            }
        } else {
            if (gap_count < MOST_GAPS)
                gaps[gap_count++] = now - last;
            if (quiet_from > 0 && last >= quiet_from + 1000 && now <= quiet_from + 1000 + PRESS_MS &&
                now - last > quiet_longest)
                quiet_longest = now - last;
        }
    }
    last = now;
}
