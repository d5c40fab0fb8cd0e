// What the process sets up for itself before anything else runs: the
// signal a file-size limit sends, and the three standard streams.
#include "shell/shell.h"

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

// Under a file-size limit (ulimit -f) the system would kill the game at the
// first write past it and leave a cut file. Ignored, the write fails like
// one to a full disk and takes the same way out: a message, the cut file
// removed, the old file kept.
//
// A standard stream that was closed gets /dev/null opened for reading in
// its place. Otherwise the next file the game opens would take its number,
// and the result line or a message meant for the console would be written
// into a picture or a save; now they fail instead, and can be reported.
void prepare_process()
{
    signal(SIGXFSZ, SIG_IGN);
    // Taken in order, each closed one is the lowest free number, which open gives.
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; fd++)
        if (fcntl(fd, F_GETFD) == -1)
            open("/dev/null", O_RDONLY);
}
