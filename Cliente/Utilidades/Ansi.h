#pragma once
#include <optional>

#include <QByteArray>
#include <QString>

// The one-byte code page of the files this program exchanges with other installations (the
// taxpayer interchange file and the import's error file): Windows-1252, through the C library's
// converter, since Qt's own converters do not know it.

// The text in Windows-1252, one byte a character; nothing when a character has no byte there.
std::optional<QByteArray> AWindows1252(const QString& texto);

// Bytes read from such a file. Every byte gives one character: the five bytes the code page
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) give the control character of the same number,
// as the platform of origin reads them, so that a damaged file still reads at its full width.
QString DesdeWindows1252(const QByteArray& bytes);
