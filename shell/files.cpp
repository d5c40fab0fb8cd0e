// Reading and writing the game's files: the whole-file reader, the safe
// write, the settings and high-score files, the own levels, and the end of
// high-score name entry.
#include "shell/shell.h"
#include "shell/local.h"
#include "levels/levels.h"
#include "rules/rules.h"
#include "sound/sound.h"
#include "text/text.h"

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// Every file the game reads goes through here. It is opened without waiting
// (a FIFO without a writer would otherwise block in open), and only a regular
// file is read: a FIFO, a device such as /dev/zero or a folder counts as a
// file that cannot be read. The read loop ends at the size fstat gave, so a
// file that grows meanwhile cannot keep it going. None of the game's files
// comes near READ_LIMIT_BYTES; a bigger one is refused before anything is
// read or allocated, instead of taking gigabytes of memory.
char* read_whole_file(const char* path, size_t* size)
{
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return nullptr;
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0 || info.st_size > READ_LIMIT_BYTES) {
        close(fd);
        return nullptr;
    }
    size_t want = (size_t)info.st_size;
    char* text = (char*)malloc(want + 1);
    size_t have = 0;
    while (text && have < want) {
        ssize_t n = read(fd, text + have, want - have);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            free(text);
            text = nullptr;
            break;
        }
        have += (size_t)n;
    }
    close(fd);
    if (!text)
        return nullptr;
    text[want] = 0;
    if (size)
        *size = want;
    return text;
}

// Many editors begin a UTF-8 file with a byte-order mark; it is no part of
// the level text.
char* read_file(const char* path)
{
    size_t size = 0;
    char* text = read_whole_file(path, &size);
    static const char mark[] = "\xEF\xBB\xBF";
    const size_t mark_bytes = sizeof mark - 1;
    if (text && size >= mark_bytes && !memcmp(text, mark, mark_bytes))
        memmove(text, text + mark_bytes, size - mark_bytes + 1);
    return text;
}

// A piece as fgets with a buffer of piece_size bytes would give it: up to and
// including the next line feed, at most piece_size - 1 bytes.
int32_t next_piece(const char* text, size_t size, size_t* at, char* piece, int32_t piece_size)
{
    size_t start = *at;
    if (start >= size || piece_size < 2)
        return 0;
    size_t end = start;
    while (end < size && end - start < (size_t)piece_size - 1)
        if (text[end++] == '\n')
            break;
    memcpy(piece, text + start, end - start);
    piece[end - start] = 0;
    *at = end;
    return 1;
}

// A write that takes no byte and gives no error can only mean no room.
int32_t write_all(int fd, const void* data, size_t size)
{
    const char* bytes = (const char*)data;
    for (size_t done = 0; done < size;) {
        ssize_t n = write(fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0)
            errno = ENOSPC;
        if (n <= 0)
            return -1;
        done += (size_t)n;
    }
    return 0;
}

// The outputs of the windowless modes are named by the user and may be
// anything. The name is opened without following a link (a link planted
// there would have its target overwritten) and without waiting (a FIFO would
// hold the run forever), and the file is emptied only once it is known to be
// a regular file, so a device or a FIFO there is never written to.
int open_output(const char* path)
{
    int fd = open(path, O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0)
        return -1;
    struct stat info;
    int fault = 0;
    if (fstat(fd, &info) != 0)
        fault = errno;
    else if (!S_ISREG(info.st_mode))
        fault = NOT_A_REGULAR_FILE;
    else if (ftruncate(fd, 0) != 0)
        fault = errno;
    if (fault) {
        close(fd);
        errno = fault;
        return -1;
    }
    return fd;
}

// A cut output (a full disk) is worse than none: it would pass for a whole one.
// The reason of the first failure is what errno says afterwards.
int32_t close_output(int fd, const char* path, int32_t ok)
{
    int fault = ok ? 0 : errno;
    if (close(fd) != 0 && !fault)
        fault = errno;
    if (!fault)
        return 0;
    unlink(path);
    errno = fault;
    return -1;
}

int32_t write_output(const char* path, const void* data, size_t size)
{
    int fd = open_output(path);
    if (fd < 0)
        return -1;
    return close_output(fd, path, write_all(fd, data, size) == 0);
}

const char* shown_path(const char* path)
{
    return path[0] ? path : "\"\"";
}

int report_unwritable(const char* path, int fault)
{
    fprintf(stderr, "Kan ikke skrive %s: %s\n", shown_path(path), strerror(fault));
    return 1;
}

// The picture is made in memory first, so that the file gets it in one
// checked write. A 32-bit BMP is its pixels and a header of a few dozen bytes.
// A picture that cannot be made in memory fails for want of memory.
int32_t write_picture(SDL_Surface* surface, const char* path)
{
    if (!surface) {
        errno = ENOMEM;
        return -1;
    }
    size_t room = (size_t)surface->pitch * (size_t)surface->h + BMP_HEADER_ROOM;
    char* bytes = (char*)malloc(room);
    SDL_RWops* memory = bytes ? SDL_RWFromMem(bytes, (int)room) : nullptr;
    int made = memory && SDL_SaveBMP_RW(surface, memory, 0) == 0;
    Sint64 size = memory ? SDL_RWtell(memory) : -1;
    if (memory)
        SDL_RWclose(memory);
    made = made && size > 0 && (size_t)size <= room;
    int fault = made ? (write_output(path, bytes, (size_t)size) == 0 ? 0 : errno) : ENOMEM;
    free(bytes);
    errno = fault;
    return fault ? -1 : 0;
}

// The temporary names of write_file_safely: the file's own name, a mark no
// user would type and 16 lowercase hexadecimal digits, nothing more. The
// start-up clean-up removes only names of exactly this form.
static const char TEMPORARY_MARK[] = ".frostova-tmp-";
enum { TEMPORARY_DIGITS = 16 };

// Mixes the bits of a value well, so that nearby inputs give far-apart names.
static uint64_t mixed(uint64_t x)
{
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// The new text goes to a temporary file of a name no one else uses, made
// here and now (never an existing file or a link planted in its place), and
// replaces the old file only once it is wholly on disk: a crash, a full disk
// or a failed write leaves the old file as it was, and two games saving at
// once each rename a whole file of their own.
int32_t write_file_safely(const char* path, const char* data, int32_t size)
{
    if (!path[0] || size < 0) {
        errno = EINVAL;
        return -1;
    }
    static std::atomic<uint32_t> serial;
    char temp[DATA_PATH_BYTES + 48];
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; attempt++) {
        struct timespec now;
        clock_gettime(CLOCK_REALTIME, &now);
        uint64_t seed = ((uint64_t)getpid() << 32) ^ ((uint64_t)serial++ << 48) ^ (uint64_t)now.tv_sec * 1000000000ull ^
                        (uint64_t)now.tv_nsec;
        int n = snprintf(temp, sizeof temp, "%s%s%016llx", path, TEMPORARY_MARK, (unsigned long long)mixed(seed));
        if (n < 0 || n >= (int)sizeof temp) {
            errno = ENAMETOOLONG;
            return -1;
        }
        fd = open(temp, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return -1;
    }
    if (fd < 0)
        return -1;
    int fault = write_all(fd, data, (size_t)size) == 0 ? 0 : errno;
    if (fsync(fd) != 0 && !fault)
        fault = errno;
    if (close(fd) != 0 && !fault)
        fault = errno;
    if (!fault && rename(temp, path) != 0)
        fault = errno;
    if (fault) {
        unlink(temp);
        errno = fault;
        return -1;
    }
    return 0;
}

int is_temporary_name(const char* name, const char* base)
{
    size_t n = strlen(base), mark = sizeof TEMPORARY_MARK - 1;
    if (strncmp(name, base, n) != 0 || strncmp(name + n, TEMPORARY_MARK, mark) != 0)
        return 0;
    const char* digits = name + n + mark;
    for (int i = 0; i < TEMPORARY_DIGITS; i++)
        if (!isdigit((unsigned char)digits[i]) && !(digits[i] >= 'a' && digits[i] <= 'f'))
            return 0;
    return digits[TEMPORARY_DIGITS] == 0;
}

void save_settings()
{
    if (!shell.settings_path[0])
        return;
    char text[64];
    int n = snprintf(text, sizeof text, "sprog %s\n", language_code(get_language()));
    if (write_file_safely(shell.settings_path, text, n) != 0)
        report_unwritable(shell.settings_path, errno);
}

int32_t load_own_levels()
{
    if (!shell.own_levels_path[0])
        return 0;
    char* text = read_file(shell.own_levels_path);
    if (!text)
        return 0;
    char message[256];
    int count = parse_levels(text, message, sizeof message);
    free(text);
    if (count > 0)
        return 1;
    // The title stays as it was, so only the console can tell the level
    // writer why the file was not played.
    if (count < 0)
        fprintf(stderr, "Fejl i %s: %s\n", shell.own_levels_path, message);
    load_builtin_levels();
    return 0;
}

int32_t load_builtin_levels()
{
    char message[256];
    return parse_levels((const char*)builtin_level_text, message, sizeof message);
}

void leave_own_levels()
{
    if (!shell.own_levels_mode)
        return;
    load_builtin_levels();
    shell.own_levels_mode = 0;
}

// Saves from games sharing the data folder take turns through an advisory
// lock on a file beside the table, so that each one inserts its row into
// the table the last one wrote. A lock that cannot be had (a read-only
// folder, a file system without locks) does not stop the save; a game that
// holds it for longer than any save takes is not waited for either.
enum { LOCK_WAIT_MS = 5000, LOCK_POLL_MS = 10 };

static int lock_records()
{
    char path[DATA_PATH_BYTES + 8];
    int n = snprintf(path, sizeof path, "%s.lock", shell.records_path);
    if (n < 0 || n >= (int)sizeof path)
        return -1;
    int fd = open(path, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
    struct stat info;
    if (fd >= 0 && (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))) {
        close(fd);
        return -1;
    }
    for (int waited = 0; fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) != 0; waited += LOCK_POLL_MS) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || waited >= LOCK_WAIT_MS)
            break;
        SDL_Delay(LOCK_POLL_MS);
    }
    return fd;
}

// Closing the lock file lets the lock go.
static void unlock_records(int fd)
{
    if (fd >= 0)
        close(fd);
}

int row_for_score(int32_t score)
{
    for (int i = 0; i < HIGH_SCORE_ROWS; i++)
        if (shell.high_scores[i].score < score)
            return i;
    return -1;
}

static void insert_new_row(int s)
{
    if (s < 0 || s >= HIGH_SCORE_ROWS)
        return;
    for (int i = HIGH_SCORE_ROWS - 1; i > s; i--)
        shell.high_scores[i] = shell.high_scores[i - 1];
    copy_clean_name(shell.high_scores[s].name, shell.typed_name);
    if (!shell.high_scores[s].name[0])
        strcpy(shell.high_scores[s].name, DEFAULT_HIGH_SCORE_NAME);
    shell.high_scores[s].score = play.score;
    shell.high_scores[s].level = play.level + 1;
}

// Another game sharing the data folder may have saved since this one read
// the table at start-up: the new row goes into the table as the file holds
// it now, and that table is the one the title then shows. A file that cannot
// be read now leaves the table as this game knows it.
void finish_name_entry()
{
    SDL_StopTextInput();
    if (!shell.records_path[0]) {
        insert_new_row(shell.high_score_slot);
    } else {
        int lock = lock_records();
        size_t size = 0;
        char* text = read_whole_file(shell.records_path, &size);
        if (text) {
            set_default_scores();
            parse_high_scores(text, size);
            free(text);
            shell.high_score_slot = row_for_score(play.score);
        }
        insert_new_row(shell.high_score_slot);
        char table[HIGH_SCORE_ROWS * 48];
        int n = 0;
        for (int i = 0; i < HIGH_SCORE_ROWS; i++)
            n += snprintf(table + n, sizeof table - n, "%d %d %s\n",
                          shell.high_scores[i].score, shell.high_scores[i].level, shell.high_scores[i].name);
        if (write_file_safely(shell.records_path, table, n) != 0)
            report_unwritable(shell.records_path, errno);
        unlock_records(lock);
    }

    // The title comes back on its high-score panel.
    return_to_title(TICKS_PER_PANEL);
}
