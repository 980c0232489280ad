#pragma once

#include <QByteArray>
#include <QString>

#include <string>

// The bytes of an SVG file as the text the reader works on: a gzip-compressed
// file (".svgz") is inflated, the encoding is taken from the byte-order mark
// or the XML declaration (UTF-8 when neither names one), and line ends
// become "\n" as XML has them. Bytes that are no text in their encoding are
// refused rather than replaced, so that a save never writes changed
// characters over the user's file.
namespace SVGFileText {

// False with a reason for the user when the bytes cannot be read as text.
bool Decode(const QByteArray &bytes, std::wstring &text, QString &error);

// The text as UTF-8, the encoding every saved drawing has: byte for byte
// what Qt's own conversion gives, without its copy through UTF-16 (which
// took longer than writing the drawing's text).
QByteArray Encode(const std::wstring &text);

// Whether the bytes start as a gzip stream does.
bool IsGzip(const QByteArray &bytes);

} // namespace SVGFileText
