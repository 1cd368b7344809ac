#pragma once
#include <QByteArray>
#include <QHash>
#include <QString>
#include <cstdint>

// The program's string table: Spanish texts 1 to 432, Basque texts 10001 to 10432, read once
// from the resource ":/cadenas.tsv" compiled into the program.

// Error raised for an id the table does not hold, as the runtime's resource call raises it.
constexpr int32_t kErrRecursoNoEncontrado = 326;

// Text of a raw id; a window passes n + Idioma. An id that is not in the table raises
// vb::Error kErrRecursoNoEncontrado naming the id; it never answers an empty text instead.
QString LoadResString(int id);

// Reads the table ahead, on any thread, while the program starts. A table that cannot be read is
// left to the first text asked for, which raises the error.
void PrepararTextos();

// Text n in the language of the interface: string n + the language's offset (Idioma). Windows read
// their texts through it; LoadResString is left for the texts of a fixed language.
QString Texto(int id);

// Reads the table's text form (id, TAB, text per line; # comments; \t \n \r \\ escapes).
// A malformed line or a repeated id raises vb::Error naming the line.
QHash<int, QString> AnalizarCadenas(const QByteArray& contenido);
