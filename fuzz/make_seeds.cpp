// Writes the hand-made seeds of the fuzz corpora: small streams that reach
// every part of the decoder, and compressed RTF values.
//
// Usage: fuzz_make_seeds FUZZ_DIR   (writes FUZZ_DIR/corpus/<target>/seed-*)
#include "winmail/tnef_builder.h"

#include <cstdio>
#include <fstream>
#include <string>

using namespace tnef_test;

namespace {

// dir must exist already: ofstream creates the file itself but no folders.
void save(const std::string &dir, const std::string &name, const Bytes &bytes)
{
    std::ofstream out(dir + "/seed-" + name, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The fuzz_tnef input: flags, body preference, stream.
Bytes tnef_input(uint32_t flags, int pref, const Bytes &stream_bytes)
{
    // Mirrors what LLVMFuzzerTestOneInput takes off the front. The low six bits of pref, modulo 6,
    // index PREFERENCES there: 0 gives "all", 1 gives "rht", 2 gives "t".
    return u16(flags) + Bytes(1, static_cast<char>(pref)) + stream_bytes;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: fuzz_make_seeds FUZZ_DIR\n");
        return 2;
    }
    const std::string tnef_dir = std::string(argv[1]) + "/corpus/fuzz_tnef";
    const std::string rtf_dir = std::string(argv[1]) + "/corpus/fuzz_rtf";

    const Bytes guid("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d\x0e\x0f\x10", 16);
    const Bytes rtf_text = "{\\rtf1\\ansi\\ansicpg1252\\pard hello hello hello world}\r\n";
    MapiBlock message;
    message.counted(0x0102, 0x1009, {rtf_compress(rtf_text)})
        .counted(0x0102, 0x1013, {"<html><body>hi</body></html>"})
        .counted(0x001F, 0x0037, {utf16le(u"Subject \u00e9\u20ac") + Bytes(2, '\0')})
        .single(0x0003, 0x0E07, u32(1))
        .single(0x000B, 0x0E1F, u32(1))
        .single(0x0040, 0x0039, u32(1) + u32(2))
        .single(0x0048, 0x1105, guid)
        .single(0x0005, 0x1101, u32(0) + u32(0x40090000))
        .named_numeric(0x0003, 0x8001, guid, 0x8233, u32(7))
        .named_strings(0x001E, 0x8002, guid, {utf16le(u"Keywords") + Bytes(2, '\0')},
                       counted_part({"red"}))
        .raw(u16(0x1003) + u16(0x0E21) + u32(2) + u32(10) + u32(20), 1)
        .raw(u16(0x101F) + u16(0x3A16) + counted_part({utf16le(u"a"), utf16le(u"bc")}), 1);
    MapiBlock attachment_props;
    // The explicit lengths keep the terminating NUL: "Long Name.txt" is 13 characters, so 14
    // bytes. A bare literal would stop before it.
    attachment_props.counted(0x001E, 0x3707, {Bytes("Long Name.txt\0", 14)})
        .counted(0x001E, 0x370E, {Bytes("text/plain\0", 11)})
        .counted(0x001E, 0x3712, {"cid@x"})
        .counted(0x000D, 0x3701, {guid + "embedded"});
    // The 5 and 4 count each string with its NUL: "Anna" takes 5 bytes and "a@b" takes 4, which
    // makes the literal 9 bytes. A changed name needs a new count and a new total.
    Bytes triple = u16(1) + u16(20) + u16(5) + u16(4) + Bytes("Anna\0a@b\0", 9);

    // The order carries meaning: message attributes (level 1) come first, then att_renddata opens
    // an attachment, and the title, date, data and properties after it belong to that one until
    // the next att_renddata.
    const Bytes full = stream({
        attribute(1, 0x0008, 0x9006, u32(0x00010000)),
        attribute(1, 0x0000, 0x8000, triple),
        attribute(1, 0x0001, 0x8004, Bytes("Subject\0", 8)),
        attribute(1, 0x0003, 0x8005, date_bytes(2021, 3, 7, 9, 5, 0, 0)),
        attribute(1, 0x0004, 0x800D, u16(2) + "x"),
        attribute(1, 0x0005, 0x8007, u32(1)),
        attribute(1, 0x0007, 0x1234, u16(1) + u16(2)),
        attribute(1, 0x0008, 0x9007, u32(1252) + u32(0)),
        attribute(1, 0x0006, 0x9003, message.bytes()),
        att_body("plain body"),
        att_renddata(),
        att_title("first.txt"),
        attribute(2, 0x0003, 0x8013, date_bytes(2020, 1, 2, 3, 4, 5, 4)),
        att_data("first data"),
        attribute(2, 0x0006, 0x9005, attachment_props.bytes()),
        att_renddata(1),
        att_title("docs\\second.txt"),
        att_data("second"),
    });
    save(tnef_dir, "full-pane", tnef_input(0x0080, 0, full));
    save(tnef_dir, "full-trace-list",
         tnef_input(0x0080 | 0x0002 | 0x0004 | 0x0001 | 0x0100, 0, full));
    // 0x8000 makes the target read through fmemopen instead of a memfd; its mask 0x3FFF then
    // removes the bit from the flags.
    save(tnef_dir, "full-windows-pipe",
         tnef_input(0x8000 | 0x0080 | 0x0008 | 0x2000 | 0x1000, 1, full));
    save(tnef_dir, "full-lenient",
         tnef_input(0x0080 | 0x0200 | 0x0400 | 0x0800 | 0x0040, 2, full + "\r\n"));
    // Only this attribute call passes a fifth argument; those in full rely on its default.
    save(tnef_dir, "bad-checksum",
         tnef_input(0x0080 | 0x0002, 0, stream({attribute(2, 6, 0x9002, "abc", 1)})));
    // Five bytes follow the last attribute, too few for another header, which takes 9: level 1, id
    // and type 4, length 4.
    save(tnef_dir, "garbage", tnef_input(0x0001, 0, stream({att_data("x")}) + "12345"));
    save(tnef_dir, "not-tnef", tnef_input(0, 0, "PK\x03\x04"));

    save(rtf_dir, "example-hello", Bytes(1, '\0') + rtf_compress(rtf_text));
    // After the first WXYZ, a dictionary reference can overlap the bytes it is still producing.
    save(rtf_dir, "fixed-crc", Bytes(1, '\1') + rtf_compress("{\\rtf1 WXYZWXYZWXYZWXYZWXYZ}"));
    save(rtf_dir, "raw", Bytes(1, '\2') + u16(64) + rtf_compress_contents("{\\rtf1 abcabcabc}"));
    // 5 is the length of the text: a brace, a backslash and three letters.
    save(rtf_dir, "uncompressed", Bytes(1, '\0') + rtf_value(0x414C454D, 5, "{\\rtf", 0));
    return 0;
}
