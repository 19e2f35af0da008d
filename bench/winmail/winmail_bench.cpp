// Helper of bench/winmail.sh.
//
//   winmail_bench make FILE [ATTACHMENT_MB]   writes a large winmail file: one big
//       attachment (default 200 MB), several small ones, and a compressed RTF
//       body of a few MB
//   winmail_bench rtf-speed                   prints the RTF decompression speed
//       in MB/s of uncompressed output
//   winmail_bench peak PROGRAM [ARGUMENT...]  runs the program and prints its peak
//       resident memory ("peak RSS: N MB"); exits with the program's status
#include "winmail/lib/rtf.h"
#include "winmail/tnef_builder.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace tnef_test;

namespace {

const size_t RTF_SIZE = 5u << 19; // 2.5 MB

struct Random
{
    uint64_t state = 0x9E3779B97F4A7C15ull;
    uint64_t next()
    {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    }
};

// RTF text as mail programs write it for a long report: a header, some
// paragraphs of words, then a large table whose rows differ in their figures.
// Rows repeat within the 4 KB dictionary, so the text compresses about as
// well as real bodies of that kind (ytnef refuses property blocks over 512 KB).
Bytes rtf_text(size_t size)
{
    static const char *const words[] = {
        "the",    "meeting", "agenda",   "attached", "please", "review",   "before",  "Friday",
        "budget", "report",  "figures",  "quarter",  "thanks", "regards",  "project", "schedule",
        "update", "draft",   "comments", "team",     "office", "customer", "invoice", "delivery"};
    Random random;
    Bytes text = "{\\rtf1\\ansi\\ansicpg1252\\fromhtml1 \\deff0{\\fonttbl{\\f0\\fswiss Arial;}"
                 "{\\f1\\fmodern Courier New;}}{\\colortbl\\red0\\green0\\blue0;\\red5\\green99"
                 "\\blue193;}\r\n";
    for (int p = 0; p < 40; ++p) {
        text += "{\\*\\htmltag64 <p>}\\htmlrtf {\\htmlrtf0 ";
        int count = 8 + static_cast<int>(random.next() % 24);
        for (int i = 0; i < count; ++i) {
            text += words[random.next() % std::size(words)];
            text += (random.next() % 9 == 0) ? ", " : " ";
        }
        text += ".\r\n\\par }\\htmlrtf0 \r\n";
    }
    char row[512];
    for (unsigned n = 1; text.size() < size; ++n) {
        snprintf(row, sizeof row,
                 "\\trowd\\trgaph108\\trleft-108\\cellx1800\\cellx3600\\cellx5400\\cellx7200"
                 "\\pard\\intbl\\f0\\fs20 Item %u\\cell %s\\cell %u.00\\cell open\\cell\\row\r\n",
                 n, words[random.next() % std::size(words)],
                 static_cast<unsigned>(random.next() % 1000));
        text += row;
    }
    text.resize(size - 1);
    return text + "}";
}

void write_bytes(FILE *out, const Bytes &bytes)
{
    if (fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size()) {
        perror("write");
        exit(1);
    }
}

int make(const char *path, uint64_t attachment_mb)
{
    FILE *out = fopen(path, "wb");
    if (out == nullptr) {
        perror(path);
        return 1;
    }
    MapiBlock message;
    message.counted(0x0102, 0x1009, {rtf_compress(rtf_text(RTF_SIZE))})
        .counted(0x001E, 0x0037, {Bytes("Quarterly figures\0", 18)})
        .single(0x0003, 0x0E07, u32(1));
    write_bytes(out, stream({attribute(1, 0x0008, 0x9006, u32(0x00010000)),
                             attribute(1, 0x0008, 0x9007, u32(1252) + u32(0)),
                             attribute(1, 0x0007, 0x8008, Bytes("IPM.Microsoft Mail.Note\0", 24)),
                             attribute(1, 0x0006, 0x9003, message.bytes())}));

    // The big attachment, written in pieces.
    write_bytes(out, att_renddata() + att_title("video.mp4"));
    uint64_t size = attachment_mb << 20;
    write_bytes(out, attribute_header(2, 0x0006, 0x800F, static_cast<uint32_t>(size)));
    Random random;
    uint32_t sum = 0;
    std::vector<uint64_t> chunk(1 << 17);
    for (uint64_t done = 0; done < size;) {
        for (auto &word : chunk) {
            word = random.next();
        }
        size_t n = static_cast<size_t>(std::min<uint64_t>(chunk.size() * 8, size - done));
        const auto *bytes = reinterpret_cast<const unsigned char *>(chunk.data());
        for (size_t i = 0; i < n; ++i) {
            sum += bytes[i];
        }
        if (fwrite(bytes, 1, n, out) != n) {
            perror("write");
            return 1;
        }
        done += n;
    }
    write_bytes(out, u16(sum & 0xFFFF));

    // Several small ones.
    for (int i = 0; i < 6; ++i) {
        Bytes data;
        size_t n = 2000u << (2 * i); // 2 KB .. 2 MB
        data.reserve(n);
        while (data.size() < n) {
            data.push_back(static_cast<char>(random.next()));
        }
        MapiBlock props;
        props.counted(0x001E, 0x3707,
                      {"small file " + std::to_string(i) + ".bin" + Bytes(1, '\0')});
        write_bytes(out, att_renddata() + att_title("SMALL" + std::to_string(i) + ".BIN") +
                             att_data(data) + attribute(2, 0x0006, 0x9005, props.bytes()));
    }
    if (fclose(out) != 0) {
        perror(path);
        return 1;
    }
    return 0;
}

int rtf_speed()
{
    const Bytes text = rtf_text(RTF_SIZE);
    const Bytes value = rtf_compress(text);
    const auto *contents = reinterpret_cast<const unsigned char *>(value.data()) + 16;
    uint64_t lenc = value.size() - 16;
    std::vector<unsigned char> out(text.size());
    double best = 1e30;
    for (int round = 0; round < 7; ++round) {
        std::fill(out.begin(), out.end(), 0);
        auto start = std::chrono::steady_clock::now();
        tnef::decompress_rtf_data(contents, lenc, out.data(), out.size());
        double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        best = std::min(best, seconds);
    }
    if (memcmp(out.data(), text.data(), text.size()) != 0) {
        fprintf(stderr, "rtf-speed: the decompressed text differs\n");
        return 1;
    }
    printf("RTF decompression: %.1f MB of RTF from %.1f MB compressed: %.0f MB/s\n",
           text.size() / 1e6, lenc / 1e6, text.size() / 1e6 / best);
    return 0;
}

int peak(char **argv)
{
    pid_t child = fork();
    if (child < 0) {
        perror("fork");
        return 1;
    }
    if (child == 0) {
        execvp(argv[0], argv);
        perror(argv[0]);
        _exit(127);
    }
    int status = 0;
    struct rusage usage = {};
    if (wait4(child, &status, 0, &usage) != child) {
        perror("wait4");
        return 1;
    }
    // ru_maxrss is in kilobytes.
    printf("peak RSS: %.1f MB\n", usage.ru_maxrss / 1024.0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 3 && strcmp(argv[1], "peak") == 0) {
        return peak(argv + 2);
    }
    if (argc >= 3 && strcmp(argv[1], "make") == 0) {
        return make(argv[2], argc >= 4 ? strtoull(argv[3], nullptr, 10) : 200);
    }
    if (argc == 2 && strcmp(argv[1], "rtf-speed") == 0) {
        return rtf_speed();
    }
    fprintf(stderr, "usage: winmail_bench make FILE [ATTACHMENT_MB] | winmail_bench rtf-speed | "
                    "winmail_bench peak PROGRAM [ARGUMENT...]\n");
    return 2;
}
