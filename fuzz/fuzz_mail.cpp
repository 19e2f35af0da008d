// Fuzzes the mail path: a mail (RFC 822 / MIME) read with GMime, its
// winmail.dat parts found and decoded with the pane's flags into a fresh
// temporary folder.
//
// Input: the mail itself.
#include "fuzz_input.h"
#include "winmail/lib/mail.h"
#include "winmail/lib/tnef.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace {

std::string temp_root;

constexpr uint32_t PANE_FLAGS = tnef::FLAG_SAVE_BODY | tnef::FLAG_NUMBER_NEW | tnef::FLAG_EMBEDDED;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    quiet_decoder_output();
    std::string pattern = (std::filesystem::temp_directory_path() / "fuzz-mail-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        abort();
    }
    temp_root = pattern;
    atexit([] { std::filesystem::remove_all(temp_root); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    tnef::MailContents contents;
    if (tnef::mail_read(data, size, &contents)) {
        for (uint64_t i = 0; i < contents.count; ++i) {
            tnef::MessageSummary summary;
            if (tnef::read_message_summary(contents.parts[i].data, contents.parts[i].len,
                                           &summary)) {
                tnef::summary_free(&summary);
            }
        }
        tnef::mail_free(&contents);
    }
    std::string dir = temp_root + "/out";
    std::filesystem::create_directory(dir);
    tnef::decode_mail(data, size, dir.c_str(), "MailBody", "all", PANE_FLAGS);
    std::filesystem::remove_all(dir);
    return 0;
}
