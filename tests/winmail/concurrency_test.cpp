// Two decodes at once: each must keep its own flags from start to end, so the
// second caller waits for the first.
#include "winmail/decoder_test_support.h"

#include <atomic>
#include <thread>

using namespace tnef_test;

TEST(TnefConcurrency, SimultaneousDecodesKeepTheirOwnFlags)
{
    // Many attachments keep each decode busy between reading the flags at the
    // start and using them in the body stage at the end.
    std::vector<Bytes> attributes;
    for (int i = 0; i < 40; ++i) {
        attributes.push_back(att_renddata() + att_title("f" + std::to_string(i)) +
                             att_data(Bytes(2000, static_cast<char>('a' + i % 26))));
    }
    attributes.push_back(att_body("the body"));
    const Bytes input = stream(attributes);
    TempDir holder;
    const std::string path = holder / "in.tnef";
    write_file(path, input);

    std::atomic<int> wrong{0};
    auto worker = [&](uint32_t flags, bool expect_body) {
        for (int round = 0; round < 25; ++round) {
            TempDir dir;
            FILE *stream = fopen(path.c_str(), "rb");
            int rc = tnef::decode_tnef_stream(stream, dir.path().c_str(), "MailBody", "all", flags);
            fclose(stream);
            auto files = files_in(dir.path());
            if (rc != 0 || files.size() != (expect_body ? 41u : 40u) ||
                (files.count("MailBody.txt") == 1) != expect_body) {
                ++wrong;
            }
        }
    };
    std::thread with_body(worker, tnef::FLAG_SAVE_BODY, true);
    std::thread without_body(worker, 0u, false);
    with_body.join();
    without_body.join();
    EXPECT_EQ(wrong.load(), 0);
}
