#include "app/ORSingleInstance.h"
#include "app/ORSupportedFormats.h"

#include <gtest/gtest.h>

namespace {

TEST(SupportedFormats, ExtensionsAreComparedExactly)
{
    const QStringList &list = ORSupportedFormats::fileFormatArray();
    EXPECT_EQ(list.size(), 95);
    EXPECT_EQ(list.first(), "z01");
    EXPECT_EQ(list.last(), "tlz");
    const struct
    {
        const char *path;
        bool supported;
    } cases[] = {
        {"/x/a.zip", true},         {"/x/A.ZIP", false},       {"/x/notes.txt", false},
        {"/x/backup.r05", true},    {"/x/backup.r09", false},  {"/x/photos", false},
        {"/x/photos.tar.gz", true}, {"/x/s.part01.rar", true}, {"/x/a.z02", false},
        {"/x.zip/inside", false},   {"/x/a.7z", true},         {"/x/archive.", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ORSupportedFormats::isSupportedPath(c.path), c.supported) << c.path;
    EXPECT_EQ(ORSupportedFormats::filterSupportedPaths({"b.rar", "c.TXT", "a.zip"}),
              (QStringList{"b.rar", "a.zip"}));
}

TEST(HandOff, RequestsSurviveTheTripAndRubbishIsRefused)
{
    const ORSingleInstance::Request sent{3, {"/a/b c.zip", QString::fromUtf8("/ü/ß.rar")}};
    ORSingleInstance::Request got;
    ASSERT_TRUE(ORSingleInstance::decode(ORSingleInstance::encode(sent), &got));
    EXPECT_EQ(got.kind, 3);
    EXPECT_EQ(got.paths, sent.paths);
    for (const char *bad : {"", "not json", "[1,2]", "{\"kind\":1}", "{\"kind\":1,\"paths\":[3]}"})
        EXPECT_FALSE(ORSingleInstance::decode(bad, &got)) << bad;
}

} // namespace
