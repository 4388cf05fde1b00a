#pragma once

#include <QString>

// Tafsir texts are HTML from the file host, drawn by the rich-text renderer of the
// views. That renderer fetches images and style sheets by itself, so a text must reach
// it with nothing that loads from outside or could act: only formatting tags and
// attributes from a fixed list survive, script-like elements go with their content,
// links keep only web and mail addresses, and inline styles lose anything with url().
// Text outside tags is kept as it is; a stray "<" becomes "&lt;".
class HtmlSanitizer
{
public:
    HtmlSanitizer() = delete;

    [[nodiscard]] static QString sanitize(const QString &html);

    // The visible text of an HTML fragment: tags dropped, the common entities decoded.
    // Used to judge a tafsir's direction and to show it plainly.
    [[nodiscard]] static QString toPlainText(const QString &html);
};
