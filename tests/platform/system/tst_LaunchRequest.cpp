/*
 * Checks how a launch request is read from JSON and written back. Each table row pairs a JSON
 * object with the request it must yield, and the one parameterised test reads the object, compares
 * the result, then sends it through toJson and fromJson again. The rows cover empty, full,
 * out-of-range and wrongly typed input.
 */
#include "platform/system/LaunchRequest.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <ostream>

namespace {
struct JsonCase {
    const char *name;
    QJsonObject json;
    LaunchRequest expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// JsonCase; without it a failing case is printed as raw bytes.
void PrintTo(const JsonCase &c, std::ostream *out)
{
    *out << c.name;
}

class LaunchRequestJsonTest : public ::testing::TestWithParam<JsonCase>
{
};
} // namespace

// A request from another process is read as the command line is: nothing points past
// the text, and what is not understood opens nothing.
TEST_P(LaunchRequestJsonTest, ReadsOnlyWhatTheTextHas)
{
    const JsonCase &c = GetParam();
    const LaunchRequest read = LaunchRequest::fromJson(c.json);
    EXPECT_EQ(read, c.expected) << QJsonDocument(read.toJson()).toJson().toStdString();
    // A field that toJson left out would come back as its default here and differ from the first
    // read.
    EXPECT_EQ(LaunchRequest::fromJson(read.toJson()), read);
}

// A bad sura drops the whole request, search text included, while a bad ayah costs only itself:
// 1:8 is read as 1:1. Row names become test names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, LaunchRequestJsonTest,
    ::testing::Values(JsonCase {"Empty", {}, LaunchRequest()},
                      JsonCase {"Full",
                                {{QStringLiteral("sura"), 2},
                                 {QStringLiteral("ayah"), 255},
                                 {QStringLiteral("search"), QStringLiteral("light")},
                                 {QStringLiteral("tajweed"), true}},
                                LaunchRequest(2, 255, 0, QStringLiteral("light"), true)},
                      JsonCase {"Page", {{QStringLiteral("page"), 604}}, LaunchRequest(0, 1, 604, {}, false)},
                      JsonCase {"SuraOutOfRange",
                                {{QStringLiteral("sura"), 115}, {QStringLiteral("search"), QStringLiteral("x")}},
                                LaunchRequest()},
                      JsonCase {"SuraAsText", {{QStringLiteral("sura"), QStringLiteral("2")}}, LaunchRequest()},
                      JsonCase {"AyahPastTheSura",
                                {{QStringLiteral("sura"), 1}, {QStringLiteral("ayah"), 8}},
                                LaunchRequest(1, 1, 0, {}, false)},
                      JsonCase {"NegativePage", {{QStringLiteral("page"), -3}}, LaunchRequest()}),
    [](const ::testing::TestParamInfo<JsonCase> &info) { return std::string(info.param.name); });
