/*
 * Helpers that run the game binary through sh in a scratch folder and collect its exit code,
 * standard output and standard error, plus small file helpers. Each run builds one command: cd
 * into the folder, then env unsets OLPI_LYDPROEVE and any names the test asks for, sets HOME to
 * the folder and the dummy SDL drivers unless told not to, adds the test's own settings, an
 * optional prefix such as timeout or prlimit, the binary and the quoted arguments. Output goes to
 * hidden files in the folder, which are read back and removed. TempDir makes a folder under /tmp
 * and deletes it with rm -rf when destroyed.
 */
#include "run.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>

const char* const walk_level =
    "[bane 1]\n"
    "navn Prøve\n"
    "felter\n"
    "...............\n...............\n...............\n...............\n"
    "...............\n...............\n...............\n...............\n"
    "...............\n...............\n...............\n"
    "T.....K.......D\n";

TempDir::TempDir()
{
    // mkdtemp fills in the XXXXXX in place, so the template has to be a writable array rather than
    // a string literal.
    char name[] = "/tmp/frostova-shell-XXXXXX";
    path = mkdtemp(name);
}

TempDir::~TempDir()
{
    // rm -rf also removes whatever the run left in the folder; a failure is only printed.
    std::string command = "rm -rf '" + path + "'";
    if (std::system(command.c_str()) != 0)
        std::fprintf(stderr, "could not remove %s\n", path.c_str());
}

static std::string quoted(const std::string& word)
{
    std::string q = "'";
    // Each single quote becomes '\'' (close the quote, an escaped quote, reopen it), so it's turns
    // into 'it'\''s' and sh sees one word.
    for (char c : word)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

static Outcome run_command(const std::string& prefix, const std::string& dir, const std::vector<std::string>& args,
                           const std::vector<std::string>& env)
{
    // OLPI_LYDPROEVE is always removed first, so the sound test runs only when a test sets it
    // again.
    std::string unset = " -u OLPI_LYDPROEVE";
    std::string set;
    bool home = true, video = true;
    for (const std::string& e : env) {
        // A word starting with "-u " names a variable to unset; unsetting HOME or SDL_VIDEODRIVER
        // also drops the value this helper would otherwise give it.
        if (e.rfind("-u ", 0) == 0) {
            unset += " -u " + quoted(e.substr(3));
            home = home && e.substr(3) != "HOME";
            video = video && e.substr(3) != "SDL_VIDEODRIVER";
        } else {
            set += " " + quoted(e);
        }
    }
    // The dummy drivers come before the test's own assignments, and env applies them in order, so
    // a test's SDL_VIDEODRIVER=... wins.
    set = (video ? " SDL_VIDEODRIVER=dummy" : "") + std::string(" SDL_AUDIODRIVER=dummy") + set;
    // The signal of a file-size limit keeps its default action here: the
    // game itself must make it fail the write instead of killing the run.
    std::string command = "cd " + quoted(dir) + " && env" + unset + (home ? " HOME=" + quoted(dir) : "") + set;
    command += " " + prefix + quoted(FROSTOVA_BIN);
    for (const std::string& a : args)
        command += " " + quoted(a);
    command += " >" + quoted(dir + "/.stdout") + " 2>" + quoted(dir + "/.stderr");
    int status = std::system(command.c_str());
    Outcome run;
    // -1 when the shell itself did not exit normally.
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = read_text(dir + "/.stdout");
    run.err = read_text(dir + "/.stderr");
    std::remove((dir + "/.stdout").c_str());
    std::remove((dir + "/.stderr").c_str());
    return run;
}

Outcome run_game(const std::string& dir, const std::vector<std::string>& args, const std::vector<std::string>& env)
{
    return run_command("", dir, args, env);
}

Outcome run_game_then_quit(double seconds, const std::string& dir, const std::vector<std::string>& args,
                           const std::vector<std::string>& env)
{
    // With --preserve-status the exit code after TERM is the game's own, not timeout's.
    return run_command("timeout --preserve-status -s TERM " + std::to_string(seconds) + " ", dir, args, env);
}

Outcome run_game_bounded(double seconds, long file_limit, const std::string& dir, const std::vector<std::string>& args,
                         const std::vector<std::string>& env)
{
    // KILL ends a run that blocks, for example one opening a FIFO, so a test never hangs; the code
    // it then reports differs from 0 and 1.
    std::string prefix = "timeout -s KILL " + std::to_string(seconds) + " ";
    if (file_limit > 0)
        prefix += "prlimit --fsize=" + std::to_string(file_limit) + " ";
    return run_command(prefix, dir, args, env);
}

std::string read_text(const std::string& path)
{
    // A file that is missing or unreadable yields an empty string.
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void write_text(const std::string& path, const std::string& text)
{
    // The temporary stream is written and closed at the end of the statement; a failure goes
    // unreported.
    std::ofstream(path, std::ios::binary) << text;
}

bool file_exists(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

long file_size(const std::string& path)
{
    struct stat st;
    // -1 when stat fails, which the tests read as no such file.
    return stat(path.c_str(), &st) == 0 ? (long)st.st_size : -1;
}
