#pragma once

#include <QString>

#include <string>

class QIODevice;

// An Illustrator file's page description as SVG text for the editor: the
// paths of its page body (from the line after "%%EndSetup" to
// "%%PageTrailer"), built from their move, line and curve operators, each
// painted path one black unfilled path element in a single group, in
// millimetres with the y axis pointing up.
class AIDocument
{
public:
    virtual ~AIDocument() = default;

    // The SVG text of the file, also kept as "ai2svg.svg" in the working
    // folder. Empty, with the reason in error, when the file cannot be read
    // or is no regular file of at most 64 MB.
    std::wstring ConvertToSvg(const std::wstring &path, QString *error = nullptr);

    // The same for the bytes the device gives, without the copy. Empty, with
    // the reason in error, for a drawing larger than the editor takes.
    static std::wstring DeviceToSvg(QIODevice &device, QString *error = nullptr);
};
