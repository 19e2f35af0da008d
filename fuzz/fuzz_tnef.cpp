// Fuzzes the whole decoder: a stream decoded into a fresh temporary folder.
//
// Input: 2 bytes of flags (little-endian; FLAG_CONFIRM is dropped because it
// reads standard input, bit 0x8000 selects a stream without a size), 1 byte
// choosing the body preference (its bits 0x40 and 0x80 add FLAG_EMBEDDED and
// FLAG_KEEP_OBJECT), then the stream.
#include "fuzz_input.h"
#include "winmail/lib/tnef.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace {

const char *const PREFERENCES[] = {"all", "rht", "t", "hr", "", "x"};

std::string temp_root;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    quiet_decoder_output();
    std::string pattern = (std::filesystem::temp_directory_path() / "fuzz-tnef-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        abort();
    }
    temp_root = pattern;
    atexit([] { std::filesystem::remove_all(temp_root); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 3) {
        return 0;
    }
    uint32_t flags = (data[0] | (data[1] << 8)) & ~tnef::FLAG_CONFIRM;
    bool unsized = (flags & 0x8000) != 0;
    flags &= 0x3FFF;
    if (data[2] & 0x40) {
        flags |= tnef::FLAG_EMBEDDED;
    }
    if (data[2] & 0x80) {
        flags |= tnef::FLAG_KEEP_OBJECT;
    }
    const char *pref = PREFERENCES[(data[2] & 0x3F) % (sizeof PREFERENCES / sizeof PREFERENCES[0])];
    const uint8_t *bytes = data + 3;
    size_t n = size - 3;

    FILE *stream = nullptr;
    if (unsized && n > 0) {
        // fmemopen has no descriptor, so the decoder cannot know its size.
        stream = fmemopen(const_cast<uint8_t *>(bytes), n, "rb");
    } else {
        int fd = memfd_create("tnef", 0);
        if (fd < 0 || write(fd, bytes, n) != static_cast<ssize_t>(n)) {
            abort();
        }
        lseek(fd, 0, SEEK_SET);
        stream = fdopen(fd, "rb");
    }
    if (stream == nullptr) {
        abort();
    }
    std::string dir = temp_root + "/out";
    std::filesystem::create_directory(dir);
    tnef::decode_tnef_stream(stream, dir.c_str(), "MailBody", pref, flags);
    fclose(stream);
    std::filesystem::remove_all(dir);
    return 0;
}
