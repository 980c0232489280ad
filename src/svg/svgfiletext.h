#pragma once

#include <QByteArray>
#include <QString>

#include <string>
#include <string_view>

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

// How Decode takes a file's bytes: as UTF-8 text, refused, or in another
// way (compressed, or in another encoding).
enum class Reading { Utf8, Refused, Other };

// For a reader of UTF-8 text, which then refuses exactly what a reader of
// the decoded text refuses: the bytes that Decode would read as UTF-8 are
// checked as Decode checks them, and on Utf8 "text" holds them after any
// byte-order mark. The reader must take a line end of "\r\n" or "\r" as
// "\n", as Decode makes them.
Reading ReadAsUtf8(const QByteArray &bytes, std::string_view &text);

// A piece of such checked UTF-8 text, decoded as Decode decodes the whole:
// when it starts and ends outside a line end, it is the same characters as
// that piece of the decoded text.
std::wstring Widen(std::string_view piece);

// Whether the bytes start as a gzip stream does.
bool IsGzip(const QByteArray &bytes);

} // namespace SVGFileText
