#pragma once
#include <optional>
#include <string>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The one-byte code page of the files this program exchanges with other installations (the
// taxpayer interchange file and the import's error file): Windows-1252, through the C library's
// converter, since Qt's own converters do not know it.

// The text in Windows-1252, one byte a character; nothing when a character has no byte there.
std::optional<QByteArray> AWindows1252(const QString& texto);

// Bytes read from such a file. Every byte gives one character: the five bytes the code page
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) give the control character of the same number,
// as the platform of origin reads them, so that a damaged file still reads at its full width.
QString DesdeWindows1252(QByteArrayView bytes);

// Whether the bytes, read as DesdeWindows1252 reads them, hold a control character: a C0 one (U+0000
// to U+001F, TAB, CR and LF among them), DEL (U+007F) or a C1 one (U+0080 to U+009F). No text of the files holds
// one, and no field may take one: a TAB would show as a gap and print as nothing.
bool TieneControl(QByteArrayView bytes);

// The same characters in UTF-8, as DesdeWindows1252(bytes).toUtf8() gives them, into `salida`
// (whose room is used again): a file read field by field needs no text of its own for each.
void Windows1252AUtf8(QByteArrayView bytes, std::string& salida);
