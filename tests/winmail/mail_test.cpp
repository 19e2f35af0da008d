// Mail files around winmail.dat: the TNEF parts found with GMime and decoded,
// the mail's header, and what tells a mail from a winmail file.
#include "winmail/decoder_test_support.h"
#include "winmail/lib/mail.h"
#include "winmail/mail_builder.h"

#include <gmock/gmock.h>

using namespace tnef_test;
using testing::HasSubstr;

namespace {

// The name is Latin-1 in quoted-printable form (0xFC), the subject UTF-8 in base64, so both kinds
// of encoded word are decoded. The last line needs its CRLF because mail() appends its own fields
// directly.
const std::string HEADERS = "From: =?iso-8859-1?q?J=FCrgen?= <j@example.org>\r\n"
                            "To: you@example.org\r\n"
                            "Subject: =?utf-8?b?R3LDvMOfZQ==?=\r\n"
                            "Date: Tue, 01 Jun 2021 14:00:00 +0200\r\n";

Bytes attachment(const Bytes &name, const Bytes &data)
{
    return att_renddata() + att_title(name) + att_data(data);
}

// The text is stored with its terminating NUL, which counts towards the attribute's length.
Bytes subject(const Bytes &text)
{
    return attribute(1, 0x0001, 0x8004, text + Bytes(1, '\0'));
}

// Runs the decoder on a mail held in memory and collects the return code and both output streams.
// "MailBody" is the base name of the body file, which the cases expect as MailBody.txt.
DecodeRun decode_mail_bytes(const Bytes &input, const std::string &dir, uint32_t flags)
{
    DecodeRun run;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    run.rc = tnef::decode_mail(reinterpret_cast<const unsigned char *>(input.data()), input.size(),
                               dir.c_str(), "MailBody", "all", flags);
    // Flushes text still held in stdio buffers, so that it lands in this capture and not in the
    // next one.
    fflush(nullptr);
    run.out = testing::internal::GetCapturedStdout();
    run.err = testing::internal::GetCapturedStderr();
    return run;
}

} // namespace

TEST(MailFiles, ZeroOneAndTwoTnefParts)
{
    // Only the first stream has a subject. When a mail has several parts, the second one must
    // therefore take its folder name from the part's file name.
    Bytes first = stream({subject("First"), attachment("a.txt", "A"), att_body("one")});
    Bytes second = stream({attachment("b.txt", "B")});
    // A single part is decoded straight into the target directory even though it has a subject;
    // folders appear only with two parts. The damaged part loses its last three bytes and must
    // fail without leaving any file behind.
    const struct
    {
        const char *label;
        Bytes mail;
        int rc;
        std::map<std::string, Bytes> files;
    } cases[] = {
        {"no TNEF part",
         mail(HEADERS,
              {text_part("Hello"),
               {"application/pdf; name=\"x.pdf\"", "attachment; filename=\"x.pdf\"", "%PDF-1.4"}}),
         tnef::MAIL_NO_TNEF,
         {}},
        {"one part",
         mail(HEADERS, {text_part("see attached"), tnef_part(first)}),
         0,
         {{"a.txt", "A"}, {"MailBody.txt", "one"}}},
        {"two parts, each in its own folder",
         mail(HEADERS, {tnef_part(first), tnef_part(second, "winmail.dat")}),
         0,
         {{"First/a.txt", "A"}, {"First/MailBody.txt", "one"}, {"winmail.dat/b.txt", "B"}}},
        {"two parts with the same subject",
         mail(HEADERS, {tnef_part(first), tnef_part(first, "other.dat")}),
         0,
         {{"First/a.txt", "A"},
          {"First/MailBody.txt", "one"},
          {"First.1/a.txt", "A"},
          {"First.1/MailBody.txt", "one"}}},
        {"named winmail.dat but typed octet-stream, inside an attached mail",
         mail(HEADERS,
              {text_part("fwd"),
               {"message/rfc822", "attachment",
                mail("Subject: inner\r\n",
                     {tnef_part(second, "WINMAIL.DAT", "application/octet-stream")}, "=_inner"),
                true}}),
         0,
         {{"b.txt", "B"}}},
        {"an empty TNEF part", mail(HEADERS, {tnef_part("")}), 1, {}},
        {"a damaged TNEF part",
         mail(HEADERS, {tnef_part(first.substr(0, first.size() - 3))}),
         1,
         {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        TempDir dir;
        DecodeRun run = decode_mail_bytes(c.mail, dir.path(), tnef::FLAG_SAVE_BODY);
        EXPECT_EQ(run.rc, c.rc) << run.err;
        // Comparing the whole map makes a stray extra file fail the case as well as a missing one.
        EXPECT_EQ(files_in(dir.path()), c.files);
        if (c.rc == tnef::MAIL_NO_TNEF) {
            EXPECT_EQ(run.err,
                      "tnef: The mail holds no winmail.dat (application/ms-tnef) attachment\n");
        }
    }
}

TEST(MailFiles, HeaderAndParts)
{
    Bytes tnef = stream({attachment("a.txt", "A")});
    Bytes input = mail(HEADERS, {text_part("x"), tnef_part(tnef, "winmail.dat")});
    tnef::MailContents contents;
    ASSERT_TRUE(tnef::mail_read(reinterpret_cast<const unsigned char *>(input.data()), input.size(),
                                &contents));
    // The literal is split because a hex escape takes in all hex digits that follow: "\x9Fe" would
    // be read as one number.
    EXPECT_STREQ(contents.header.subject, "Gr\xC3\xBC\xC3\x9F"
                                          "e");
    EXPECT_STREQ(contents.header.sender_name, "J\xC3\xBCrgen");
    EXPECT_STREQ(contents.header.sender_address, "j@example.org");
    EXPECT_EQ(contents.header.date.year, 2021);
    // 14:00 at +0200 is 12:00 UTC.
    EXPECT_EQ(contents.header.date.hour, 12) << "in UTC";
    ASSERT_EQ(contents.count, 1u);
    // Built with an explicit length, because a TNEF stream contains NUL bytes that would end a C
    // string.
    EXPECT_EQ(Bytes(reinterpret_cast<char *>(contents.parts[0].data), contents.parts[0].len), tnef);
    EXPECT_STREQ(contents.parts[0].file_name, "winmail.dat");
    // The strings and part data checked above are reached through contents, so it is released
    // after the last check.
    tnef::mail_free(&contents);
}

TEST(MailFiles, WhatLooksLikeAMail)
{
    // A stream without attributes still has the TNEF signature, which is what the check has to
    // notice.
    Bytes tnef = stream({});
    // The .eml ending is enough in either case, even for an empty file, but TNEF content overrules
    // it. Under another name, a header field or an mbox "From " line at the start decides; a colon
    // later in plain prose doesn't count.
    const struct
    {
        const char *path;
        Bytes head;
        bool mail;
    } cases[] = {
        {"message.eml", "anything", true},
        {"MESSAGE.EML", "", true},
        {"winmail.dat", "Received: from x\r\n", true},
        {"winmail.dat", "From someone Tue Jun  1 12:00:00 2021\n", true},
        {"winmail.dat", "just some text: with a colon", false},
        {"winmail.dat", tnef, false},
        {"message.eml", tnef, false},
        {"winmail.dat", "", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.path) + " / " + c.head);
        EXPECT_EQ(tnef::looks_like_mail(c.path,
                                        reinterpret_cast<const unsigned char *>(c.head.data()),
                                        c.head.size()),
                  c.mail);
    }
}
