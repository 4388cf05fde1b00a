/*
 * Checks how HTML fragments are reduced to formatting that neither runs code nor fetches images,
 * and how they are turned into plain text. The cases compare the whole output string, so they also
 * fix how kept tags are written: br loses its slash, and a stray angle bracket comes out as an
 * entity.
 */
#include "util/text/HtmlSanitizer.h"

#include <gtest/gtest.h>

namespace {

struct SanitizeCase {
    const char *name;
    QString html;
    QString expected;
};

class Sanitize : public ::testing::TestWithParam<SanitizeCase>
{
};

TEST_P(Sanitize, KeepsFormattingAndDropsWhatLoadsOrRuns)
{
    EXPECT_EQ(HtmlSanitizer::sanitize(GetParam().html), GetParam().expected);
}

// Script, style, iframe and object go with all they hold, but an unknown tag such as article loses
// only itself and leaves its text. The first script link hides its scheme behind a blank and an
// encoded tab, so entities have to be decoded and blanks ignored before the scheme is judged; only
// the href goes then. A data image stays, while http and protocol-relative ones go. In a style
// just the loading properties go, even with url spelled with a backslash.
INSTANTIATE_TEST_SUITE_P(
    Fragments, Sanitize,
    ::testing::Values(
        SanitizeCase {"formatting kept", QStringLiteral("<p>A <b>bold</b> &amp; <i>fine</i><br/>line</p>"),
                      QStringLiteral("<p>A <b>bold</b> &amp; <i>fine</i><br>line</p>")},
        SanitizeCase {"script and style with content",
                      QStringLiteral("a<script type=\"x\">alert('<b>')</script>b<STYLE>p{color:red}</style>c"),
                      QStringLiteral("abc")},
        SanitizeCase {"frames and objects",
                      QStringLiteral("<iframe src=\"https://x.org\">in</iframe><object data=\"y\"><embed src=\"z\">"
                                     "</object>ok"),
                      QStringLiteral("ok")},
        SanitizeCase {"event attributes", QStringLiteral("<p onclick=\"go()\" OnMouseOver=go() align=\"center\">t</p>"),
                      QStringLiteral("<p align=\"center\">t</p>")},
        SanitizeCase {"script links",
                      QStringLiteral("<a href=\" jav&#x09;ascript:go()\">x</a><a href=\"vbscript:y\">y</a>"),
                      QStringLiteral("<a>x</a><a>y</a>")},
        SanitizeCase {"web links kept", QStringLiteral("<a href=\"https://quran.com/2?a=1&amp;b=2\">q</a>"),
                      QStringLiteral("<a href=\"https://quran.com/2?a=1&amp;b=2\">q</a>")},
        SanitizeCase {"remote image", QStringLiteral("<img src=\"http://x.org/t.png\" width=3>after"),
                      QStringLiteral("after")},
        SanitizeCase {"protocol-relative image", QStringLiteral("<img src=//x.org/t.png>after"),
                      QStringLiteral("after")},
        SanitizeCase {"inline image kept", QStringLiteral("<img src=\"data:image/png;base64,AAAA\">"),
                      QStringLiteral("<img src=\"data:image/png;base64,AAAA\">")},
        SanitizeCase {"style loading nothing",
                      QStringLiteral("<span style=\"color: red; background-image: url(http://x.org/a.png); "
                                     "background: u\\rl(x)\">s</span>"),
                      QStringLiteral("<span style=\"color: red\">s</span>")},
        SanitizeCase {"unknown tags and comments", QStringLiteral("<html><body><!-- c --><article>t</article></body>"),
                      QStringLiteral("t")},
        SanitizeCase {"stray angle bracket", QStringLiteral("1 < 2 and <3"), QStringLiteral("1 &lt; 2 and &lt;3")},
        SanitizeCase {"unterminated tag", QStringLiteral("text <b onclick=\"x"),
                      QStringLiteral("text &lt;b onclick=\"x")},
        SanitizeCase {"unterminated script", QStringLiteral("a<script>never closed"), QStringLiteral("a")}),
    [](const auto &info) {
        QString name = QString::fromLatin1(info.param.name);
        // Hyphens are replaced too, because the protocol-relative row has one and test names may
        // not.
        return name.replace(u' ', u'_').replace(u'-', u'_').toStdString();
    });

TEST(HtmlSanitizerPlainText, GivesTheVisibleTextWithLineBreaks)
{
    // Leading blanks are trimmed, quotes decoded and the script dropped with its content. The
    // paragraphs are parted by one line break, with none at the end. The non-breaking space stays
    // U+00A0, so a comparison with a plain space would fail.
    EXPECT_EQ(HtmlSanitizer::toPlainText(
                  QStringLiteral("<p>  تفسير &quot;الآية&quot;</p><script>x</script><p>two&nbsp;words</p>")),
              QStringLiteral("تفسير \"الآية\"\ntwo") + QChar(0x00A0) + QStringLiteral("words"));
}

} // namespace
