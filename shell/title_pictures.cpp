// The title-picture mode: two frames of the title screen written as BMP
// pictures without a window, the help panel at tick 31 and the high-score
// panel at tick 451, both with the invitation showing.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include "shell/shell.h"
#include "shell/local.h"

// The same moment of each panel, so that the invitation shows in both.
enum { HELP_TICK = 31, HIGH_SCORES_TICK = TICKS_PER_PANEL + HELP_TICK };

static int32_t save_title(const WindowlessScreen& screen, int32_t tick, const char* path)
{
    shell.frame_counter = tick;
    return save_windowless_frame(screen, draw_title, path);
}

// The first picture that cannot be written ends the mode with its name.
int run_title_pictures(const char* file)
{
    const WindowlessScreen screen = open_windowless_screen();
    if (!screen.renderer)
        return report_unwritable(file, ENOMEM);
    if (save_title(screen, HELP_TICK, file) != 0)
        return report_unwritable(file, errno);
    // A name too long for the second path is not cut short: the shortened
    // path could name the first picture or some other file.
    size_t size = strlen(file) + sizeof ".2.bmp";
    char* second = (char*)malloc(size);
    if (!second)
        return report_unwritable(file, ENOMEM);
    snprintf(second, size, "%s.2.bmp", file);
    int fault = size > OUT_PATH_BYTES ? ENAMETOOLONG
                : save_title(screen, HIGH_SCORES_TICK, second) != 0 ? errno : 0;
    int code = fault ? report_unwritable(second, fault) : 0;
    free(second);
    return code;
}
