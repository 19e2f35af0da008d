// The TNEF stream reader: reading primitives, the process-wide flags word, the
// trace output and the main loop that turns a winmail stream into files.
#pragma once

#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace tnef {

constexpr uint32_t TNEF_SIGNATURE = 0x223E9F78;

constexpr int LVL_MESSAGE = 1;
constexpr int LVL_ATTACHMENT = 2;

// Bits of decoder_flags.
constexpr uint32_t FLAG_WARN = 0x0001;
constexpr uint32_t FLAG_TRACE = 0x0002;
constexpr uint32_t FLAG_LIST_ONLY = 0x0004;
constexpr uint32_t FLAG_WINDOWS_PATHS = 0x0008;
constexpr uint32_t FLAG_OVERWRITE = 0x0010;
constexpr uint32_t FLAG_CONFIRM = 0x0020;
constexpr uint32_t FLAG_NUMBER_NEW = 0x0040;
constexpr uint32_t FLAG_SAVE_BODY = 0x0080;
constexpr uint32_t FLAG_LIST_TYPES = 0x0100;
constexpr uint32_t FLAG_LENIENT_CHECKSUM = 0x0200;
constexpr uint32_t FLAG_LENIENT_MAPI = 0x0400;
constexpr uint32_t FLAG_TRAILING_CRLF = 0x0800;
constexpr uint32_t FLAG_ESCAPE_SHELL = 0x1000;
constexpr uint32_t FLAG_KEEP_ABSOLUTE = 0x2000;
// An attachment that is a message of its own is decoded into a folder named
// after its subject; with FLAG_KEEP_OBJECT its raw object is written too.
constexpr uint32_t FLAG_EMBEDDED = 0x4000;
constexpr uint32_t FLAG_KEEP_OBJECT = 0x8000;

// Embedded messages deeper than this are written as their raw objects.
constexpr int MAX_EMBEDDED_DEPTH = 8;

// Set from the flags argument at the start of every decode and read by every
// module of the decoder.
extern uint32_t decoder_flags;

// One form of the message body, held until the end of the stream.
struct BodyBuffer
{
    uint64_t len;
    unsigned char *data;
    bool damaged; // read from an attribute whose checksum failed
};

// What a decode read past: with FLAG_LENIENT_CHECKSUM an attribute whose checksum
// fails is kept, and the files made from such attributes are named here.
struct DecodeReport
{
    uint64_t bad_checksums = 0;
    std::vector<std::string> damaged_files; // full paths as written
};

// Decodes a whole stream into `directory`. Returns 0 when the stream was a TNEF
// stream read to its end, 1 when it was not one or decoding stopped on a fatal
// condition. Only one decode runs at a time in a process: a second caller waits.
// report, when given, receives what was read past (it is added to, not emptied).
int decode_tnef_stream(FILE *stream, const char *directory, const char *body_name,
                       const char *body_pref, uint32_t flags, DecodeReport *report = nullptr);

// The report of the decode in progress, or null (read by the modules of the decoder).
DecodeReport *current_report();

// Reading primitives; a short read stops the decoding.
void read_exact(FILE *stream, void *buffer, size_t n);
uint8_t read_u8(FILE *stream);
uint16_t read_u16(FILE *stream);
uint32_t read_u32(FILE *stream);

// Little-endian getters over a buffer.
inline uint16_t get_u16(const unsigned char *p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
inline uint32_t get_u32(const unsigned char *p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// Whether another attribute is expected after the current position.
bool stream_has_more(FILE *stream);

// printf-style output on standard output under FLAG_TRACE, flushed at once.
void trace(const char *format, ...) __attribute__((format(printf, 1, 2)));

// Releases `count` slots (absent ones included) and the list itself.
void free_body_list(BodyBuffer **list, uint64_t count);

// --- internal to the decoder -------------------------------------------------

// Thrown to stop the decoding once its report has been written; only
// decode_tnef_stream catches it.
struct decode_stop
{
};

[[noreturn]] void stop_decoding();

// Held for the whole of a decode; guards decoder_flags, the allocation limit and
// the name buffers.
std::mutex &decoder_mutex();

// The bytes left in a stream with a size (a regular file); false for a pipe or
// a terminal, whose end is only known when it is reached.
bool stream_remaining(FILE *stream, uint64_t *remaining);

// Reports "Unexpected end of input" and stops the decoding.
[[noreturn]] void unexpected_end(FILE *stream);

// Writes "<prefix>: <system error text>" to standard error (perror's form).
void report_system_error(const char *prefix, int error);

[[noreturn]] void assert_failed(const char *condition, const char *file, int line,
                                const char *function);

} // namespace tnef

// Programming errors stop the process in every build type, naming the module
// and the condition.
#define TNEF_ASSERT(cond)                                                                          \
    ((cond) ? static_cast<void>(0) : ::tnef::assert_failed(#cond, __FILE__, __LINE__, __func__))
