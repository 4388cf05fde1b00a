/*
 * Rewrites HTML down to an allowed set of tags, attributes and styles, or reduces it to plain
 * text. Both modes share one left-to-right scan: text collects until a tag, comment or declaration
 * is recognized, is flushed, and the tag is then parsed and dropped, turned into a line break or
 * written out anew. Kept tags are rebuilt from their parsed parts, never copied, so their
 * attribute values are decoded once, checked, and escaped again on output. Whatever does not parse
 * as a tag stays text.
 */
#include "util/text/HtmlSanitizer.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>

#include <optional>

namespace {

using Attribute = QPair<QString, QString>;

// Needs to be fresh for each parse: the parser only turns the flags on and only appends
// attributes. After a failed parse it may be half filled and must be discarded.
struct Tag {
    QString name; // lower case
    bool closing = false;
    bool selfClosing = false;
    QList<Attribute> attributes; // names lower case, values with entities decoded
};

// Elements whose content is code, a foreign document or a form control: gone with all
// they hold.
const QSet<QString> &droppedWithContent()
{
    // Names are compared in lower case, as the parser delivers them. This set is consulted before
    // the allowed tags, so a name in both would be dropped.
    static const QSet<QString> set {
        QStringLiteral("script"),   QStringLiteral("style"),    QStringLiteral("iframe"),   QStringLiteral("frame"),
        QStringLiteral("frameset"), QStringLiteral("object"),   QStringLiteral("embed"),    QStringLiteral("applet"),
        QStringLiteral("noscript"), QStringLiteral("template"), QStringLiteral("svg"),      QStringLiteral("math"),
        QStringLiteral("head"),     QStringLiteral("title"),    QStringLiteral("textarea"), QStringLiteral("select"),
        QStringLiteral("noembed"),  QStringLiteral("noframes"), QStringLiteral("xmp")};
    return set;
}

const QSet<QString> &voidElements()
{
    // These have no end tag: a stray one is swallowed, and a self-closing one gets none added.
    static const QSet<QString> set {QStringLiteral("br"), QStringLiteral("hr"), QStringLiteral("img")};
    return set;
}

// Formatting the renderer understands, with the attributes each may keep besides the
// shared ones. Every other tag is dropped and its text kept.
const QHash<QString, QStringList> &allowedTags()
{
    // An empty list still lets the shared attributes through. Only href, src and style have their
    // values checked later, so any other attribute added here is kept with whatever value it
    // carries.
    static const QHash<QString, QStringList> tags {
        {QStringLiteral("a"), {QStringLiteral("href"), QStringLiteral("name")}},
        {QStringLiteral("b"), {}},
        {QStringLiteral("strong"), {}},
        {QStringLiteral("i"), {}},
        {QStringLiteral("em"), {}},
        {QStringLiteral("u"), {}},
        {QStringLiteral("s"), {}},
        {QStringLiteral("strike"), {}},
        {QStringLiteral("del"), {}},
        {QStringLiteral("ins"), {}},
        {QStringLiteral("small"), {}},
        {QStringLiteral("big"), {}},
        {QStringLiteral("sub"), {}},
        {QStringLiteral("sup"), {}},
        {QStringLiteral("cite"), {}},
        {QStringLiteral("q"), {}},
        {QStringLiteral("abbr"), {}},
        {QStringLiteral("code"), {}},
        {QStringLiteral("tt"), {}},
        {QStringLiteral("nobr"), {}},
        {QStringLiteral("span"), {}},
        {QStringLiteral("font"), {QStringLiteral("color"), QStringLiteral("size"), QStringLiteral("face")}},
        {QStringLiteral("p"), {}},
        {QStringLiteral("div"), {}},
        {QStringLiteral("center"), {}},
        {QStringLiteral("blockquote"), {}},
        {QStringLiteral("pre"), {}},
        {QStringLiteral("br"), {}},
        {QStringLiteral("hr"), {QStringLiteral("width")}},
        {QStringLiteral("h1"), {}},
        {QStringLiteral("h2"), {}},
        {QStringLiteral("h3"), {}},
        {QStringLiteral("h4"), {}},
        {QStringLiteral("h5"), {}},
        {QStringLiteral("h6"), {}},
        {QStringLiteral("ul"), {QStringLiteral("type")}},
        {QStringLiteral("ol"), {QStringLiteral("type"), QStringLiteral("start")}},
        {QStringLiteral("li"), {QStringLiteral("value")}},
        {QStringLiteral("dl"), {}},
        {QStringLiteral("dt"), {}},
        {QStringLiteral("dd"), {}},
        {QStringLiteral("table"),
         {QStringLiteral("border"), QStringLiteral("cellspacing"), QStringLiteral("cellpadding"),
          QStringLiteral("width"), QStringLiteral("bgcolor")}},
        {QStringLiteral("caption"), {}},
        {QStringLiteral("thead"), {}},
        {QStringLiteral("tbody"), {}},
        {QStringLiteral("tfoot"), {}},
        {QStringLiteral("tr"), {QStringLiteral("valign"), QStringLiteral("bgcolor")}},
        {QStringLiteral("td"),
         {QStringLiteral("colspan"), QStringLiteral("rowspan"), QStringLiteral("width"), QStringLiteral("valign"),
          QStringLiteral("bgcolor"), QStringLiteral("nowrap")}},
        {QStringLiteral("th"),
         {QStringLiteral("colspan"), QStringLiteral("rowspan"), QStringLiteral("width"), QStringLiteral("valign"),
          QStringLiteral("bgcolor"), QStringLiteral("nowrap")}},
        {QStringLiteral("img"),
         {QStringLiteral("src"), QStringLiteral("width"), QStringLiteral("height"), QStringLiteral("alt")}},
    };
    return tags;
}

const QStringList &sharedAttributes()
{
    static const QStringList list {QStringLiteral("dir"), QStringLiteral("align"), QStringLiteral("style"),
                                   QStringLiteral("lang"), QStringLiteral("title")};
    return list;
}

const QSet<QString> &allowedStyleProperties()
{
    // Names must match exactly: "background-color" is kept, while the shorthand "background" is
    // not.
    static const QSet<QString> set {
        QStringLiteral("color"),           QStringLiteral("background-color"), QStringLiteral("font-weight"),
        QStringLiteral("font-style"),      QStringLiteral("font-size"),        QStringLiteral("font-family"),
        QStringLiteral("text-decoration"), QStringLiteral("text-align"),       QStringLiteral("text-indent"),
        QStringLiteral("direction"),       QStringLiteral("line-height"),      QStringLiteral("vertical-align"),
        QStringLiteral("white-space"),     QStringLiteral("margin"),           QStringLiteral("margin-top"),
        QStringLiteral("margin-bottom"),   QStringLiteral("margin-left"),      QStringLiteral("margin-right"),
        QStringLiteral("padding"),         QStringLiteral("padding-top"),      QStringLiteral("padding-bottom"),
        QStringLiteral("padding-left"),    QStringLiteral("padding-right")};
    return set;
}

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isTagNameChar(QChar c)
{
    // Digits are needed for h1 to h6. A colon ends the name, so "<o:p>" is read as the tag "o",
    // which is not allowed and goes.
    return isAsciiLetter(c) || (c >= u'0' && c <= u'9');
}

// Decodes in a single pass and never rereads its own output: "&amp;lt;" becomes "&lt;", not "<".
QString decodeEntities(QStringView text)
{
    static const QHash<QString, QString> named {
        {QStringLiteral("amp"), QStringLiteral("&")},     {QStringLiteral("lt"), QStringLiteral("<")},
        {QStringLiteral("gt"), QStringLiteral(">")},      {QStringLiteral("quot"), QStringLiteral("\"")},
        {QStringLiteral("apos"), QStringLiteral("'")},    {QStringLiteral("nbsp"), QString(QChar(0x00A0))},
        {QStringLiteral("colon"), QStringLiteral(":")},   {QStringLiteral("tab"), QStringLiteral("\t")},
        {QStringLiteral("newline"), QStringLiteral("\n")}};
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        if (c != u'&') {
            out.append(c);
            ++i;
            continue;
        }
        qsizetype end = i + 1;
        // Looks at no more than 11 characters after the ampersand, so a lone one in long text does
        // not set off a long scan.
        while (end < text.size() && end - i < 12 && text[end] != u';' && text[end] != u'&' && !text[end].isSpace())
            ++end;
        const QStringView body = text.sliced(i + 1, end - i - 1);
        bool decoded = false;
        if (body.startsWith(u'#')) {
            bool ok = false;
            const bool hex = body.size() > 1 && (body[1] == u'x' || body[1] == u'X');
            // "&#x41;" has the body "#x41", so the digits start at 2 and are read in base 16;
            // "&#65;" starts at 1 in base 10. Both give "A". A body with no digits fails the
            // conversion and stays text.
            const uint code = hex ? body.sliced(2).toUInt(&ok, 16) : body.sliced(1).toUInt(&ok, 10);
            if (ok && code > 0 && code <= 0x10FFFF) {
                out.append(QString::fromUcs4(reinterpret_cast<const char32_t *>(&code), 1));
                decoded = true;
            }
        } else if (const auto it = named.constFind(body.toString().toLower()); it != named.constEnd()) {
            // The name was lower-cased for the lookup, so "&AMP;" decodes as well.
            out.append(*it);
            decoded = true;
        }
        if (!decoded) {
            // Not an entity: the ampersand is kept and only it is passed over, so "a & b" comes
            // out unchanged.
            out.append(c);
            ++i;
            continue;
        }
        // The semicolon is optional. "&lt b" gives "< b", as scanning resumes at the blank that
        // ended the name.
        i = (end < text.size() && text[end] == u';') ? end + 1 : end;
    }
    return out;
}

// Parses the tag that starts at html[pos] ("<"); returns the index after its ">",
// or -1 when the text there is no complete tag (it is then text).
qsizetype parseTag(const QString &html, qsizetype pos, Tag &tag)
{
    const qsizetype n = html.size();
    qsizetype i = pos + 1;
    if (i < n && html[i] == u'/') {
        tag.closing = true;
        ++i;
    }
    // A letter must follow directly, which leaves "a < b" and "<3" as text.
    if (i >= n || !isAsciiLetter(html[i]))
        return -1;
    const qsizetype nameStart = i;
    while (i < n && isTagNameChar(html[i]))
        ++i;
    tag.name = html.sliced(nameStart, i - nameStart).toLower();
    while (i < n) {
        while (i < n && (html[i].isSpace() || html[i] == u'/')) {
            // Only a slash right before ">" marks the tag as self-closing; any other slash here
            // separates attributes like a blank.
            if (html[i] == u'/' && i + 1 < n && html[i + 1] == u'>')
                tag.selfClosing = true;
            ++i;
        }
        if (i >= n)
            return -1;
        if (html[i] == u'>')
            return i + 1;
        const qsizetype attrStart = i;
        // The first character is no blank, slash or ">", so either a name is read here or an "="
        // is consumed below. Each round therefore moves forward and the loop ends.
        while (i < n && !html[i].isSpace() && html[i] != u'=' && html[i] != u'>' && html[i] != u'/')
            ++i;
        const QString name = html.sliced(attrStart, i - attrStart).toLower();
        while (i < n && html[i].isSpace())
            ++i;
        QString value;
        // Without "=" the attribute keeps an empty value, as with a bare nowrap, and the loop goes
        // on with the next name.
        if (i < n && html[i] == u'=') {
            ++i;
            while (i < n && html[i].isSpace())
                ++i;
            if (i >= n)
                return -1;
            if (html[i] == u'"' || html[i] == u'\'') {
                const QChar quote = html[i];
                // Only the same quote ends the value, so title="a > b" does not end the tag early.
                // Without a closing quote the whole tag is treated as text.
                const qsizetype close = html.indexOf(quote, i + 1);
                if (close < 0)
                    return -1;
                value = decodeEntities(QStringView(html).sliced(i + 1, close - i - 1));
                i = close + 1;
            } else {
                const qsizetype valueStart = i;
                // A slash belongs to an unquoted value: "<a href=x/>" yields "x/" and is not
                // self-closing.
                while (i < n && !html[i].isSpace() && html[i] != u'>')
                    ++i;
                value = decodeEntities(QStringView(html).sliced(valueStart, i - valueStart));
            }
        }
        // A stray "=" gives a nameless attribute, which is parsed to get past it and then dropped.
        if (!name.isEmpty())
            tag.attributes.append({name, value});
    }
    return -1;
}

// Scheme as the renderer would see it: control characters and blanks inside it are
// ignored by browsers, so they are ignored here too.
QString schemeOf(const QString &url)
{
    QString compact;
    for (const QChar c : url) {
        // Removes everything up to and including the space character, so "Java", a tab and
        // "Script:x" are read as the scheme "javascript". Entities were already decoded by the
        // parser.
        if (c.unicode() > 0x20)
            compact.append(c.toLower());
    }
    const qsizetype colon = compact.indexOf(u':');
    if (colon < 0)
        return {};
    for (qsizetype i = 0; i < colon; ++i) {
        const QChar c = compact[i];
        // A colon after one of these belongs to a path, query or fragment: "page?t=1:2" has no
        // scheme.
        if (c == u'/' || c == u'?' || c == u'#')
            return {};
    }
    return compact.left(colon);
}

bool safeHref(const QString &url)
{
    const QString scheme = schemeOf(url);
    // No scheme means a relative link or an anchor such as "#note", which is kept.
    return scheme.isEmpty() || scheme == u"http" || scheme == u"https" || scheme == u"mailto";
}

bool safeImageSource(const QString &src)
{
    const QString lower = src.trimmed().toLower();
    // Accepts only images embedded as PNG, JPEG or GIF data, so a kept image makes the renderer
    // fetch nothing. Only the declared type is compared, not the data after it.
    return lower.startsWith(u"data:image/png") || lower.startsWith(u"data:image/jpeg")
        || lower.startsWith(u"data:image/gif");
}

QString safeStyle(const QString &style)
{
    QStringList kept;
    // Splits at every semicolon, even one inside quotes; a leftover piece without a property name
    // and colon is skipped below.
    const QStringList declarations = style.split(u';', Qt::SkipEmptyParts);
    for (const QString &declaration : declarations) {
        const qsizetype colon = declaration.indexOf(u':');
        if (colon <= 0)
            continue;
        const QString property = declaration.left(colon).trimmed().toLower();
        const QString value = declaration.mid(colon + 1).trimmed();
        const QString lower = value.toLower();
        // These are plain substring tests on the lower-cased value, and one hit drops the
        // declaration: "font-family: Manuscript" goes because it contains "script". Backslashes
        // and comment openers are refused because they can break up a word these tests look for.
        if (!allowedStyleProperties().contains(property) || lower.contains(u"url") || lower.contains(u"expression")
            || lower.contains(u'\\') || lower.contains(u"/*") || lower.contains(u'@') || lower.contains(u"script"))
            continue;
        kept.append(property + QStringLiteral(": ") + value);
    }
    // "COLOR: red; position: fixed" comes out as "color: red".
    return kept.join(QStringLiteral("; "));
}

// The attributes a kept tag may carry, already checked; empty optional when the whole
// element must go (an image from outside).
std::optional<QList<Attribute>> keptAttributes(const Tag &tag, const QStringList &own)
{
    QList<Attribute> out;
    bool hasSource = false;
    for (const Attribute &attribute : tag.attributes) {
        const QString &name = attribute.first;
        // Works by permission, so event handlers such as onclick fall out here without being
        // listed anywhere.
        if (!own.contains(name) && !sharedAttributes().contains(name))
            continue;
        QString value = attribute.second;
        // Only the address goes; the link element and its text stay.
        if (name == u"href" && !safeHref(value))
            continue;
        if (name == u"src") {
            // Gives up on the element, not just the attribute, because an image without its source
            // has nothing to show.
            if (!safeImageSource(value))
                return std::nullopt;
            hasSource = true;
        }
        if (name == u"style") {
            value = safeStyle(value);
            // A style with nothing left is omitted rather than written empty.
            if (value.isEmpty())
                continue;
        }
        out.append({name, value});
    }
    if (tag.name == u"img" && !hasSource)
        return std::nullopt;
    return out;
}

enum class Output { Html, PlainText };

QString process(const QString &html, Output mode)
{
    QString out;
    out.reserve(html.size());
    const qsizetype n = html.size();
    qsizetype i = 0;
    // Text from here up to the scan position has been read but not yet written.
    qsizetype textStart = 0;
    // Does not move textStart. Each caller flushes first, then sets textStart behind the markup it
    // skipped; otherwise text would be lost or written twice.
    auto flushText = [&](qsizetype end) {
        if (end <= textStart)
            return;
        const QStringView text = QStringView(html).sliced(textStart, end - textStart);
        if (mode == Output::PlainText) {
            // Entities are decoded only after the tags are split off, so "&lt;b&gt;" shows as
            // "<b>" and is not taken for a tag.
            out.append(decodeEntities(text));
        } else {
            for (const QChar c : text) {
                // Ampersands are copied as they are, since the source text is already HTML and
                // escaping them would show its entities literally.
                if (c == u'<')
                    out.append(QStringLiteral("&lt;"));
                else
                    out.append(c);
            }
        }
    };

    while (i < n) {
        if (html[i] != u'<') {
            ++i;
            continue;
        }
        // Comments, doctypes and processing instructions carry nothing to show.
        if (html.sliced(i).startsWith(QStringLiteral("<!--"))) {
            flushText(i);
            const qsizetype end = html.indexOf(QStringLiteral("-->"), i + 4);
            // An unclosed comment swallows the rest of the input.
            i = end < 0 ? n : end + 3;
            textStart = i;
            continue;
        }
        // Comments must be tested before this, since one may contain ">" and would end too early
        // here.
        if (i + 1 < n && (html[i + 1] == u'!' || html[i + 1] == u'?')) {
            flushText(i);
            const qsizetype end = html.indexOf(u'>', i + 2);
            i = end < 0 ? n : end + 1;
            textStart = i;
            continue;
        }
        Tag tag;
        const qsizetype end = parseTag(html, i, tag);
        if (end < 0) {
            // textStart stays put, so the "<" joins the pending text: "1 < 2" becomes "1 &lt; 2"
            // in HTML mode.
            ++i; // text; flushText escapes it
            continue;
        }
        flushText(i);
        i = end;
        textStart = i;

        if (droppedWithContent().contains(tag.name)) {
            // Skips to the first matching end tag without parsing what lies between, so a "<" in a
            // script is not read as markup. If there is no end tag, the rest of the input is
            // dropped. A stray end tag or a self-closing element loses only itself.
            if (!tag.closing && !tag.selfClosing) {
                const qsizetype close = html.indexOf(QStringLiteral("</") + tag.name, i, Qt::CaseInsensitive);
                const qsizetype closeEnd = close < 0 ? -1 : html.indexOf(u'>', close);
                i = closeEnd < 0 ? n : closeEnd + 1;
                textStart = i;
            }
            continue;
        }

        if (mode == Output::PlainText) {
            static const QSet<QString> breaking {
                QStringLiteral("br"), QStringLiteral("p"),  QStringLiteral("div"), QStringLiteral("li"),
                QStringLiteral("tr"), QStringLiteral("h1"), QStringLiteral("h2"),  QStringLiteral("h3"),
                QStringLiteral("h4"), QStringLiteral("h5"), QStringLiteral("h6"),  QStringLiteral("blockquote")};
            // Breaks come at the end of a block, so "<p>a</p><p>b</p>" gives "a" and "b" on two
            // lines. No break is added at the start or directly after another, so "<br><br>" makes
            // just one.
            if (breaking.contains(tag.name) && (tag.closing || tag.name == u"br") && !out.endsWith(u'\n')
                && !out.isEmpty())
                out.append(u'\n');
            continue;
        }

        const auto allowed = allowedTags().constFind(tag.name);
        // Only the tag itself has been skipped, so the text inside an unknown element still
        // reaches the output.
        if (allowed == allowedTags().constEnd())
            continue;
        if (tag.closing) {
            // End tags are rebuilt from the name alone, which discards any attributes they carry.
            if (!voidElements().contains(tag.name))
                out.append(QStringLiteral("</") + tag.name + u'>');
            continue;
        }
        const auto attributes = keptAttributes(tag, *allowed);
        // Only images are refused as a whole, and they have no end tag, so no unmatched one is
        // left behind.
        if (!attributes)
            continue;
        out.append(u'<' + tag.name);
        // Values were decoded while parsing, so they must be escaped again: a double quote from a
        // single-quoted title becomes "&quot;" and cannot end the attribute.
        for (const Attribute &attribute : *attributes)
            out.append(u' ' + attribute.first + QStringLiteral("=\"") + attribute.second.toHtmlEscaped() + u'"');
        out.append(u'>');
        // "<b/>" is written as "<b></b>"; an opening tag alone would make all the following text
        // bold.
        if (tag.selfClosing && !voidElements().contains(tag.name))
            out.append(QStringLiteral("</") + tag.name + u'>');
    }
    // Writes the text after the last tag. Nothing is left when an unclosed comment or dropped
    // element ran to the end.
    flushText(n);
    // Trimming also removes the break left by a final closing block.
    return mode == Output::PlainText ? out.trimmed() : out;
}

} // namespace

QString HtmlSanitizer::sanitize(const QString &html)
{
    return process(html, Output::Html);
}

QString HtmlSanitizer::toPlainText(const QString &html)
{
    return process(html, Output::PlainText);
}
