// Running the decoder in tests: temporary folders, streams from bytes (a real
// file, or a pipe without a size), captured standard output and error.
#pragma once

#include "winmail/lib/tnef.h"
#include "winmail/tnef_builder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>

namespace tnef_test {

namespace fs = std::filesystem;

class TempDir
{
public:
    TempDir()
    {
        std::string pattern = (fs::temp_directory_path() / "tnef-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            ADD_FAILURE() << "mkdtemp failed";
        }
        path_ = pattern;
    }
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;
    ~TempDir()
    {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const std::string &path() const { return path_; }
    std::string operator/(const std::string &name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

inline void write_file(const std::string &path, const Bytes &bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline Bytes read_file(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every regular file below `dir` by relative path, with its content.
inline std::map<std::string, Bytes> files_in(const std::string &dir)
{
    std::map<std::string, Bytes> files;
    for (const auto &entry : fs::recursive_directory_iterator(dir)) {
        if (entry.is_regular_file()) {
            files[fs::relative(entry.path(), dir).string()] = read_file(entry.path().string());
        }
    }
    return files;
}

struct DecodeRun
{
    int rc = -1;
    std::string out;
    std::string err;
};

struct DecodeOptions
{
    uint32_t flags = tnef::FLAG_SAVE_BODY;
    const char *body_pref = "all";
    const char *body_name = "MailBody";
    bool through_pipe = false; // a stream without a size
    bool capture = true;       // false: the output goes to the real streams
    tnef::DecodeReport *report = nullptr;
};

// Decodes `input` into `dir` (which may be null) with captured output.
inline DecodeRun decode_bytes(const Bytes &input, const char *dir,
                              const DecodeOptions &options = {})
{
    DecodeRun run;
    FILE *stream = nullptr;
    std::thread feeder;
    TempDir holder;
    if (options.through_pipe) {
        // The decoder may stop before the writer is done.
        signal(SIGPIPE, SIG_IGN);
        int fds[2];
        if (pipe(fds) != 0) {
            ADD_FAILURE() << "pipe failed";
            return run;
        }
        feeder = std::thread([fd = fds[1], input] {
            size_t at = 0;
            while (at < input.size()) {
                ssize_t n = write(fd, input.data() + at, input.size() - at);
                if (n <= 0) {
                    break;
                }
                at += static_cast<size_t>(n);
            }
            close(fd);
        });
        stream = fdopen(fds[0], "rb");
    } else {
        std::string path = holder / "input.tnef";
        write_file(path, input);
        stream = fopen(path.c_str(), "rb");
    }
    if (options.capture) {
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
    }
    run.rc = tnef::decode_tnef_stream(stream, dir, options.body_name, options.body_pref,
                                      options.flags, options.report);
    fflush(nullptr);
    if (options.capture) {
        run.out = testing::internal::GetCapturedStdout();
        run.err = testing::internal::GetCapturedStderr();
    }
    fclose(stream);
    if (feeder.joinable()) {
        feeder.join();
    }
    return run;
}

inline DecodeRun decode_bytes(const Bytes &input, const std::string &dir,
                              const DecodeOptions &options = {})
{
    return decode_bytes(input, dir.c_str(), options);
}

inline DecodeOptions with_flags(uint32_t flags, const char *pref = "all")
{
    DecodeOptions o;
    o.flags = flags;
    o.body_pref = pref;
    return o;
}

// Captures what `fn` prints on standard output.
template <typename Fn> std::string stdout_of(Fn fn)
{
    testing::internal::CaptureStdout();
    fn();
    fflush(nullptr);
    return testing::internal::GetCapturedStdout();
}

template <typename Fn> std::string stderr_of(Fn fn)
{
    testing::internal::CaptureStderr();
    fn();
    fflush(nullptr);
    return testing::internal::GetCapturedStderr();
}

// Sets decoder_flags for tests that call a module directly, as a decode would.
class FlagsScope
{
public:
    explicit FlagsScope(uint32_t flags) : saved_(tnef::decoder_flags)
    {
        tnef::decoder_flags = flags;
    }
    ~FlagsScope() { tnef::decoder_flags = saved_; }

private:
    uint32_t saved_;
};

} // namespace tnef_test
