// Two decodes at once: each must keep its own flags from start to end, so the
// second caller waits for the first.
#include "winmail/decoder_test_support.h"

#include <atomic>
#include <thread>

using namespace tnef_test;

TEST(TnefConcurrency, SimultaneousDecodesKeepTheirOwnFlags)
{
    // Every file write reads the flags again, so a decode that saw the other
    // one's flags would name or place its files differently.
    const int count = 40;
    std::vector<Bytes> attributes;
    for (int i = 0; i < count; ++i) {
        attributes.push_back(att_renddata() + att_title("f " + std::to_string(i)) +
                             att_data(Bytes(2000, static_cast<char>('a' + i % 26))));
    }
    TempDir holder;
    const std::string path = holder / "in.tnef";
    write_file(path, stream(attributes));

    std::atomic<int> wrong{0};
    auto decode = [&](const std::string &dir, uint32_t flags) {
        FILE *in = fopen(path.c_str(), "rb");
        int rc = tnef::decode_tnef_stream(in, dir.c_str(), "MailBody", "all", flags);
        fclose(in);
        if (rc != 0) {
            ++wrong;
        }
    };
    // One replaces files that are already there...
    std::thread overwriting([&] {
        for (int round = 0; round < 25; ++round) {
            TempDir dir;
            for (int i = 0; i < count; ++i) {
                write_file(dir / ("f " + std::to_string(i)), "old");
            }
            decode(dir.path(), tnef::FLAG_OVERWRITE);
            auto files = files_in(dir.path());
            if (files.size() != count || files["f 0"] == "old" || files["f 39"] == "old") {
                ++wrong;
            }
        }
    });
    // ...the other escapes the spaces of fresh names.
    std::thread escaping([&] {
        for (int round = 0; round < 25; ++round) {
            TempDir dir;
            decode(dir.path(), tnef::FLAG_ESCAPE_SHELL);
            auto files = files_in(dir.path());
            if (files.size() != count || files.count("f%200") != 1 || files.count("f%2039") != 1) {
                ++wrong;
            }
        }
    });
    overwriting.join();
    escaping.join();
    EXPECT_EQ(wrong.load(), 0);
}
