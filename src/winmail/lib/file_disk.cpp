#include "winmail/lib/file_disk.h"

#include "winmail/lib/file.h"
#include "winmail/lib/tnef.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tnef {

namespace {

// The stream's date as a time for the file system; false for a date that
// is not set or not a real one. Dates are read as UTC.
bool file_time(const TnefDate &date, struct timespec *time)
{
    if (date.year < 1970 || date.year > 9999 || date.month < 1 || date.month > 12 || date.day < 1 ||
        date.day > 31 || date.hour > 23 || date.min > 59 || date.sec > 60) {
        return false;
    }
    struct tm tm = {};
    tm.tm_year = date.year - 1900;
    tm.tm_mon = date.month - 1;
    tm.tm_mday = date.day;
    tm.tm_hour = date.hour;
    tm.tm_min = date.min;
    tm.tm_sec = date.sec;
    time_t t = timegm(&tm);
    if (t == static_cast<time_t>(-1)) {
        return false;
    }
    time->tv_sec = t;
    time->tv_nsec = 0;
    return true;
}

// The permission bits a new file gets (0666 less the umask), read without changing the
// process's umask.
mode_t new_file_mode()
{
    mode_t mask = 022;
    if (FILE *status = fopen("/proc/self/status", "re")) {
        char line[128];
        while (fgets(line, sizeof line, status) != nullptr) {
            unsigned int value = 0;
            if (sscanf(line, "Umask: %o", &value) == 1) {
                mask = static_cast<mode_t>(value);
                break;
            }
        }
        fclose(status);
    }
    return static_cast<mode_t>(0666 & ~mask);
}

} // namespace

// Writes the file's data (or, from a descriptor, source's) to a new file at full_path.
void write_data(const char *full_path, const OutputFile *file, int source)
{
    int open_flags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW;
    if (decoder_flags & FLAG_OVERWRITE) {
        // Overwriting replaces a link at the name, never the file it points to.
        struct stat st;
        if (lstat(full_path, &st) == 0 && S_ISLNK(st.st_mode)) {
            unlink(full_path);
        }
    } else {
        // The name was free a moment ago; never replace what appeared since.
        open_flags |= O_EXCL;
    }
    int fd = open(full_path, open_flags, 0666);
    if (fd < 0) {
        report_system_error(full_path, errno);
        stop_decoding();
    }
    const auto write_all = [&](const unsigned char *p, uint64_t left) {
        while (left > 0) {
            size_t chunk = left < (1u << 30) ? static_cast<size_t>(left) : (1u << 30);
            ssize_t written = write(fd, p, chunk);
            if (written < 0 && errno == EINTR) {
                continue;
            }
            if (written <= 0) {
                int error = written < 0 ? errno : EIO;
                close(fd);
                report_system_error(full_path, error);
                stop_decoding();
            }
            p += written;
            left -= static_cast<uint64_t>(written);
        }
    };
    if (source >= 0) {
        // The data of a spool file on another file system, copied in pieces.
        unsigned char buffer[1 << 16];
        for (;;) {
            ssize_t n = read(source, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n < 0) {
                int error = errno;
                close(fd);
                report_system_error(full_path, error);
                stop_decoding();
            }
            if (n == 0) {
                break;
            }
            write_all(buffer, static_cast<uint64_t>(n));
        }
    } else {
        write_all(file->data, file->data != nullptr ? file->len : 0);
    }
    struct timespec times[2];
    if (file_time(file->date, &times[1])) {
        times[0].tv_sec = 0;
        times[0].tv_nsec = UTIME_OMIT; // access time: now, as the write left it
        futimens(fd, times);
    }
    if (close(fd) != 0) {
        report_system_error(full_path, errno);
        stop_decoding();
    }
}

// Gives the spool file its name: a rename that never replaces (unless overwriting was
// asked), as write_data's O_EXCL would refuse; across file systems, a copy.
void place_spool(const char *full_path, OutputFile *file)
{
    chmod(file->spool_path, new_file_mode());
    int error = 0;
    if (decoder_flags & FLAG_OVERWRITE) {
        // A link at the name is replaced itself, never the file it points to.
        error = rename(file->spool_path, full_path) == 0 ? 0 : errno;
    } else if (renameat2(AT_FDCWD, file->spool_path, AT_FDCWD, full_path, RENAME_NOREPLACE) != 0) {
        error = errno;
        if (error == EINVAL || error == ENOSYS) {
            // No such rename here: a hard link fails as well on a taken name.
            error = link(file->spool_path, full_path) == 0 ? 0 : errno;
            if (error == 0) {
                unlink(file->spool_path);
            }
        }
    }
    if (error == EXDEV) {
        int in = open(file->spool_path, O_RDONLY | O_CLOEXEC);
        if (in < 0) {
            report_system_error(file->spool_path, errno);
            stop_decoding();
        }
        try {
            write_data(full_path, file, in);
        } catch (...) {
            close(in);
            throw;
        }
        close(in);
        unlink(file->spool_path);
        error = 0;
    } else if (error != 0) {
        report_system_error(full_path, error);
        stop_decoding();
    }
    free(file->spool_path);
    file->spool_path = nullptr;
    struct timespec times[2];
    if (file_time(file->date, &times[1])) {
        times[0].tv_sec = 0;
        times[0].tv_nsec = UTIME_OMIT;
        utimensat(AT_FDCWD, full_path, times, AT_SYMLINK_NOFOLLOW);
    }
}

} // namespace tnef
